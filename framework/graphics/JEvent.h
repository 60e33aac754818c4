#pragma once

#include <cstdint>
#include <memory>

#include "framework/graphics/Geometry.h"
#include "framework/graphics/Input.h"

enum class JCursorShape : int32_t { kArrow = 0, kHand = 1 };

/// The platform's mouse, keyboard and clock as seen from one window. Points are relative to its top-left corner.
class JEventImp {
public:
    virtual ~JEventImp() = default;

    /// Another back end on the same window, for a holder that outlives the input call.
    virtual std::unique_ptr<JEventImp> clone() const = 0;

    virtual JPoint getMousePosition() const = 0;
    virtual JMouseButtons getMouseButtons() const = 0;
    virtual JModifierFlags getModifiers() const = 0;
    virtual uint32_t getTime() const = 0;
    virtual uint32_t getDoubleClickTime() const = 0;

    virtual void setArrowCursor() = 0;
    virtual void setCursorShape(JCursorShape shape) = 0;
    /// These two are counted: each hide needs its show.
    virtual void showCursor() = 0;
    virtual void hideCursor() = 0;
    virtual void setCursorPosition(JPoint device) = 0;
    virtual JPoint getCursorPosition() const = 0;
};

/// Reads the input state as it is now and steers the cursor, in the coordinates of whoever holds it. [ui]
/// An event lives for one call from the binding: do not keep it.
class JEvent : public JCoordinateSystem {
public:
    explicit JEvent(JEventImp& backEnd) : imp(backEnd) {}

    JEventImp& getImp() const { return imp; }

    JPoint getMousePosition() const { return pointToLocal(imp.getMousePosition()); }
    JMouseButtons getMouseButtons() const { return imp.getMouseButtons(); }
    JModifierFlags getModifiers() const { return imp.getModifiers(); }
    uint32_t getTime() const { return imp.getTime(); }
    /// All four of the above.
    JMouseInput readMouse() { return {*this, getMousePosition(), getMouseButtons(), getModifiers(), getTime()}; }

    /// In milliseconds; 0 goes back to the user's system setting.
    void setDoubleClickTime(uint32_t time) { doubleClickTime = time; }
    uint32_t getDoubleClickTime() const { return doubleClickTime != 0 ? doubleClickTime : imp.getDoubleClickTime(); }

    void setArrowCursor() { imp.setArrowCursor(); }
    void setCursor(JCursorShape shape) {
        shape == JCursorShape::kArrow ? imp.setArrowCursor() : imp.setCursorShape(shape);
    }
    /// To keep the cursor hidden from one call to the next, use `JHiddenCursor`.
    void showCursor() { imp.showCursor(); }
    void hideCursor() { imp.hideCursor(); }
    void setCursorPosition(JPoint local) { imp.setCursorPosition(pointToDevice(local)); }
    JPoint getCursorPosition() const { return pointToLocal(imp.getCursorPosition()); }

private:
    JEventImp& imp;
    uint32_t doubleClickTime = 0;
};

/// Puts an event's origin back at the end of the scope.
class JEventStateSt {
public:
    explicit JEventStateSt(JEvent& guarded) : event(guarded), origin(guarded.getOrigin()) {}
    JEventStateSt(const JEventStateSt&) = delete;
    JEventStateSt& operator=(const JEventStateSt&) = delete;
    ~JEventStateSt() { event.setOrigin(origin); }

private:
    JEvent& event;
    JPoint origin;
};

/// Hides the cursor for as long as it lives, so that a control destroyed in mid-drag cannot leave the host without one.
class JHiddenCursor {
public:
    explicit JHiddenCursor(const JEvent& event) : imp(event.getImp().clone()) { imp->hideCursor(); }
    JHiddenCursor(const JHiddenCursor&) = delete;
    JHiddenCursor& operator=(const JHiddenCursor&) = delete;
    ~JHiddenCursor() { imp->showCursor(); }

private:
    std::unique_ptr<JEventImp> imp;
};
