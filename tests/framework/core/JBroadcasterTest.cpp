/*
 * Checks that a link between a broadcaster and a listener is seen from both sides, is made only
 * once, and ends when either object is destroyed. TagLog collects the tags it receives, so the
 * tests can compare whole lists to see what arrived and in which order.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/JBroadcaster.h"

namespace {

struct TagLog : JListener {
    void receiveValue(int32_t tag, float) override { tags.push_back(tag); }
    // Negated to tell messages from values in the same list: value 1 and then message 2 give {1,
    // -2}.
    void receiveMessage(int32_t tag, void*) override { tags.push_back(-tag); }
    std::vector<int32_t> tags;
};

TEST(Broadcaster, LinksOnceFromEitherSide) {
    JBroadcaster broadcaster;
    TagLog listener;
    EXPECT_FALSE(broadcaster.addListener(nullptr));
    EXPECT_TRUE(listener.addBroadcaster(&broadcaster));
    EXPECT_FALSE(broadcaster.addListener(&listener));

    broadcaster.broadcastValue(1, 0.5f);
    broadcaster.broadcastMessage(2, nullptr);
    EXPECT_EQ(listener.tags, (std::vector<int32_t>{1, -2}));

    EXPECT_TRUE(broadcaster.removeListener(&listener));
    EXPECT_FALSE(listener.hasBroadcaster(&broadcaster));
    EXPECT_FALSE(listener.removeBroadcaster(&broadcaster));
}

TEST(Broadcaster, SkipsWhatIsDisabled) {
    JBroadcaster broadcaster;
    TagLog deaf;
    TagLog awake;
    broadcaster.addListener(&deaf);
    broadcaster.addListener(&awake);
    deaf.setEnabled(false);
    broadcaster.broadcastValue(1, 0.0f);
    // With the broadcaster itself off, tag 2 must not reach even the enabled listener.
    broadcaster.setEnabled(false);
    broadcaster.broadcastValue(2, 0.0f);
    EXPECT_TRUE(deaf.tags.empty());
    EXPECT_EQ(awake.tags, std::vector<int32_t>{1});
}

TEST(Broadcaster, EitherSideMayGoFirst) {
    auto broadcaster = std::make_unique<JBroadcaster>();
    auto early = std::make_unique<TagLog>();
    TagLog late;
    broadcaster->addListener(early.get());
    broadcaster->addListener(&late);

    // The dying listener has to unlink itself, or the next broadcast would call a destroyed
    // object.
    early.reset();
    broadcaster->broadcastValue(1, 0.0f);
    EXPECT_EQ(late.tags.size(), 1u);

    // Kept for comparing addresses only; it must not be dereferenced after the reset.
    const JBroadcaster* gone = broadcaster.get();
    broadcaster.reset();
    EXPECT_FALSE(late.hasBroadcaster(gone));
}

}  // namespace
