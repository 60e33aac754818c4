/*
 * Checks how an event translates pointer positions by its origin, how its double click time is
 * chosen, and that a hidden cursor is restored independently of the event it was made from.
 */
#include <optional>

#include <gtest/gtest.h>

#include "framework/graphics/JEvent.h"
#include "tests/support/gui/ScriptedEvent.h"

namespace {

TEST(Event, SpeaksInTheCoordinatesOfItsHolder) {
    ScriptedEvent user;
    user.moveTo({15, 25});
    {
        const JEventStateSt state(user.event);
        user.event.setOrigin({10, 20});
        EXPECT_EQ(user.event.getMousePosition(), (JPoint{5, 5}));
        user.event.setCursorPosition({1, 2});
        EXPECT_EQ(user.event.getCursorPosition(), (JPoint{1, 2}));
    }
    // The cursor was set to {1, 2} from origin {10, 20}, so without the origin it is at {11, 22}.
    EXPECT_EQ(user.event.getMousePosition(), (JPoint{11, 22}));
}

TEST(Event, ItsOwnDoubleClickTimeOverridesTheSystems) {
    ScriptedEvent user;
    user.event.setDoubleClickTime(120);
    EXPECT_EQ(user.event.getDoubleClickTime(), 120u);
    // Zero removes the override instead of asking for no time at all.
    user.event.setDoubleClickTime(0);
    EXPECT_EQ(user.event.getDoubleClickTime(), Desktop::kDoubleClickTime);
}

TEST(Event, AHiddenCursorComesBackAfterItsEventHasGone) {
    std::optional<ScriptedEventImp> imp(std::in_place);
    // Holding the desktop here lets the test read the counter after the event has been destroyed.
    const std::shared_ptr<Desktop> desktop = imp->state;
    std::optional<JHiddenCursor> hidden(std::in_place, JEvent(*imp));
    imp.reset();
    EXPECT_EQ(desktop->cursorHides, 1);
    hidden.reset();
    EXPECT_EQ(desktop->cursorHides, 0);
}

}  // namespace
