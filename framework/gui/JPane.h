#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/graphics/Geometry.h"
#include "framework/graphics/Input.h"
#include "framework/graphics/JEvent.h"
#include "framework/gui/JPaneHost.h"

class JCanvas;
class JView;

/// The tag of a pane that stands for no parameter.
inline constexpr int32_t kNoTag = -2;
/// Given to an operation that filters by tag, matches every pane.
inline constexpr int32_t kAnyTag = -1;

/// Where a point lies on a pane. Controls name further values for their own regions; all but a miss take the click.
enum class JHitCode : int32_t { kMiss = 0, kInside = 1 };

/// Anything in a panel that is drawn or takes input. [ui]
///
/// The editor calls the *entries* with points in root coordinates. An entry checks the pane's flags and calls the
/// matching *hook* with the point, and the event's origin, moved to the parent's coordinates: those of the pane's own
/// rectangles, in which it also draws.
class JPane {
public:
    /// `owner` may be null. It must outlive the pane or call `leaveEditor`.
    explicit JPane(JPaneHost* owner);
    JPane(const JPane&) = delete;
    JPane& operator=(const JPane&) = delete;
    /// Leaves the parent view.
    virtual ~JPane();

    /// Never null; see `JPaneHost`.
    JPaneHost* getEditor() const { return editor; }
    /// Cuts the pane off ahead of its deletion: its editor hears no more of it and every `JPaneRef` to it turns null.
    virtual void leaveEditor();
    void runHostIdle() { editor->runHostIdle(); }

    /// For `JView` alone.
    void setParent(JView* view) { parent = view; }
    JView* getParent() const { return parent; }

    void setTag(int32_t newTag) { tag = newTag; }
    int32_t getTag() const { return tag; }

    void setTooltipText(const char* text);
    const char* getTooltipText() const { return tooltipText.c_str(); }

    // Geometry, in the parent's coordinates.

    virtual void setRect(const JRect& newRect);
    const JRect& getRect() const { return rect; }
    void moveTo(JPoint position) { setRect(rect.movedTo(position)); }
    JPoint getPosition() const { return rect.topLeft(); }
    /// Where the parent's (0, 0) lies in root coordinates.
    JPoint getOriginInRoot() const;

    /// These two are set relative to the pane's top-left corner, and read in the parent's coordinates. Unset, they
    /// are the whole pane.
    void setDrawRect(const JRect& relative) { drawRect = relative; }
    virtual JRect getDrawRect() const { return placed(drawRect); }
    void setHitRect(const JRect& relative) { hitRect = relative; }
    virtual JRect getHitRect() const { return placed(hitRect); }

    // State. A flag counts only when every ancestor has it too, whereas one dirty ancestor is enough for a redraw.

    void show();
    void hide();
    bool isVisible() const;
    void setDirty(bool state) { dirty = state; }
    virtual bool needsRedraw() const;
    /// Chooses the look only; input has its own flags.
    void setEnabled(bool state);
    bool isEnabled() const;
    void setMouseEnabled(bool state) { mouseEnabled = state; }
    virtual bool isMouseEnabled() const;
    void setWheelEnabled(bool state) { wheelEnabled = state; }
    bool isWheelEnabled() const;
    void setKeysEnabled(bool state) { keysEnabled = state; }
    bool isKeysEnabled() const;

    /// The same, when `wanted` is the pane's tag or `kAnyTag`.
    void showIfTag(int32_t wanted);
    void hideIfTag(int32_t wanted);
    void setDirtyIfTag(int32_t wanted, bool state);
    void setEnabledIfTag(int32_t wanted, bool state);
    void setMouseEnabledIfTag(int32_t wanted, bool state);
    void setWheelEnabledIfTag(int32_t wanted, bool state);
    void setKeysEnabledIfTag(int32_t wanted, bool state);

    // Drawing entries. `flags` is passed through untouched; `area` is in the canvas's device coordinates.

    /// Draws the pane when it is dirty or `area` touches it.
    virtual void drawIfNeeded(JCanvas& canvas, uint32_t flags, const JRect& area);
    virtual void draw(JCanvas& canvas, uint32_t flags);
    bool isAffectedByRect(JCanvas& canvas, uint32_t flags, const JRect& area);

    // Input entries. Releases, `mouseLeave` and `mouseMove` reach a pane whatever its flags, so that it can finish.

    /// The pane that takes a click at the point, or null.
    virtual JPane* hitTest(const JMouseInput& mouse);
    /// Marks a double click and offers `beginModal` first. True keeps the pane tracking the mouse; so for the drag.
    virtual bool mouseDown(const JMouseInput& mouse);
    virtual bool mouseDrag(const JMouseInput& mouse);
    virtual bool mouseUp(const JMouseInput& mouse);
    virtual void mouseEnter(const JMouseInput& mouse);
    virtual void mouseLeave(const JMouseInput& mouse);
    /// Comes at every idle tick, wherever the mouse is.
    virtual void mouseMove(const JMouseInput& mouse);
    /// True means handled; so for the keys.
    virtual bool mouseWheel(const JWheelInput& wheel);
    virtual bool keyDown(const JKeyInput& key);
    virtual bool keyRepeat(const JKeyInput& key);
    virtual bool keyUp(const JKeyInput& key);
    /// True when the pane has become the editor's modal pane, which is offered all input first.
    virtual bool beginModal(const JMouseInput& mouse);
    virtual bool endModal(bool commit);

    // Hooks. They are public because a compound control passes them on to its parts.

    virtual void drawEnabled(JCanvas& /*canvas*/, uint32_t /*flags*/) {}
    virtual void drawDisabled(JCanvas& /*canvas*/, uint32_t /*flags*/) {}
    virtual bool intersectsRect(JCanvas& canvas, uint32_t flags, const JRect& localArea);
    virtual JHitCode isHit(const JMouseInput& mouse);
    virtual bool onMouseDown(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onMouseDrag(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onMouseUp(const JMouseInput& /*mouse*/) { return false; }
    virtual void onMouseEnter(const JMouseInput& /*mouse*/) {}
    virtual void onMouseLeave(const JMouseInput& /*mouse*/) {}
    virtual void onMouseMove(const JMouseInput& /*mouse*/) {}
    virtual bool onMouseWheel(const JWheelInput& /*wheel*/) { return false; }
    virtual bool onKeyDown(const JKeyInput& /*key*/) { return false; }
    virtual bool onKeyRepeat(const JKeyInput& /*key*/) { return false; }
    virtual bool onKeyUp(const JKeyInput& /*key*/) { return false; }
    virtual bool onBeginModal(const JMouseInput& /*mouse*/) { return false; }
    virtual bool onEndModal(bool /*commit*/) { return false; }
    virtual void reservedHook() {}

protected:
    /// The step from an entry to its hook: `callHook(&JPane::onMouseDown, mouse)`.
    template <typename Result, typename Pane, typename Input>
    Result callHook(Result (Pane::*hook)(const Input&), Input input) {
        const JEventStateSt eventState(input.event);
        input.event.setOrigin(getOriginInRoot());
        if constexpr (requires { input.point; }) input.point = input.event.pointToLocal(input.point);
        return (static_cast<Pane*>(this)->*hook)(input);
    }

private:
    template <typename Pane>
    friend class JPaneRef;

    struct Click {
        JPoint point;
        uint32_t time = 0;
        bool wasDouble = false;
    };

    JRect placed(const JRect& relative) const { return relative.isUnset() ? rect : relative.movedBy(rect.topLeft()); }
    bool matchesTag(int32_t wanted) const { return wanted == kAnyTag || wanted == tag; }
    bool takesMouse() const { return isVisible() && isMouseEnabled(); }
    bool takesKeys() const { return isVisible() && isKeysEnabled(); }
    bool completesDoubleClick(const JMouseInput& mouse) const;
    JMouseInput markedAsLastClick(const JMouseInput& mouse) const;

    JPaneHost* editor;
    JView* parent = nullptr;
    std::shared_ptr<void> lifetime;
    JRect rect;
    JRect drawRect;
    JRect hitRect;
    int32_t tag = kNoTag;
    bool visible = true;
    bool dirty = true;
    bool enabled = true;
    bool mouseEnabled = true;
    bool wheelEnabled = true;
    bool keysEnabled = true;
    std::optional<Click> lastClick;
    std::string tooltipText;
};

/// A borrowed pointer to a pane that turns null when the pane is deleted or leaves its editor.
template <typename Pane = JPane>
class JPaneRef {
public:
    JPaneRef() = default;
    JPaneRef(Pane* target) : pane(target) {
        if (target) lifetime = static_cast<const JPane*>(target)->lifetime;
    }

    Pane* get() const { return lifetime.expired() ? nullptr : pane; }
    Pane* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Pane* pane = nullptr;
    std::weak_ptr<void> lifetime;
};
