#pragma once

#include <cstdint>

#include "framework/gui/Collections.h"
#include "framework/gui/JPane.h"

/// A pane that holds other panes, placed relative to its top-left corner. It does not own them. [ui]
/// A later child covers an earlier one, both when drawn and when clicked.
class JView : public JPane {
public:
    JView(JPaneHost* owner, const JRect& bounds);
    ~JView() override;

    /// Both answer false, and change nothing, for null or when there is nothing to do. A pane has one parent: adding
    /// it here takes it from another.
    virtual bool addChild(JPane* child);
    bool removeChild(JPane* child);
    void removeAllChildren();
    bool containsChild(const JPane* child) const { return children.contains(child); }
    int32_t getChildCount() const { return children.count(); }

    /// Moves the right and bottom edges out as far as the children reach.
    void growToFitChildren();

    /// Draws all of the view when it needs it itself, else only the children that do.
    void drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area) override;
    void draw(JCanvas& canvas, uint32_t flags) override;
    void drawChildIfNeeded(JPane& child, JCanvas& canvas, uint32_t flags, const JRect& area);
    void drawChildrenIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area);
    void drawChild(JPane& child, JCanvas& canvas, uint32_t flags);
    void drawChildren(JCanvas& canvas, uint32_t flags);

    /// Answers a descendant, never the view, and none for a point outside the view.
    JPane* hitTest(const JMouseInput& mouse) override;

protected:
    const JTemplatePaneCollection<JPane>& getChildren() const { return children; }

private:
    JTemplatePaneCollection<JPane> children;
};
