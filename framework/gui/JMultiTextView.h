#pragma once

#include <cstdint>
#include <optional>

#include "framework/gui/JView.h"

/// Holds one text per control and shows only the one whose tag is that of the pressed, or else the hovered, pane.
/// After a release the text lingers for a moment. All changes happen at idle ticks. [ui]
class JMultiTextView : public JView {
public:
    using JView::JView;

    /// The child starts hidden and takes no mouse input.
    bool addChild(JPane* child) override;
    void onMouseMove(const JMouseInput& mouse) override;

protected:
    /// Shows the texts with this tag and hides all others.
    void showTag(int32_t newTag);

    uint32_t lingerTime = 500;  ///< milliseconds
    std::optional<uint32_t> lingerStart;

private:
    int32_t shownTag = kNoTag;
    bool followsPress = false;
};

/// A multi-text view that does not linger after a release, but does after a value has been typed.
class JTalvekMultiTextView : public JMultiTextView {
public:
    using JMultiTextView::JMultiTextView;

    /// Keeps the text of `control` up for two seconds from the next tick, or until another control is used.
    void showEditedControl(JPane* control);
    void onMouseMove(const JMouseInput& mouse) override;

private:
    bool keepsEditedControl(uint32_t now) const;

    JPaneRef<> editedControl;
    std::optional<uint32_t> editTime;
};
