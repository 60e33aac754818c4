/*
 * Calls a panel's OLE drop target directly, with a file and then with a text, and checks that it
 * reads both, refuses both at the drop and edits no parameter.
 */
#include "tests/modules/panels/OpenPanel.h"
#include "tests/support/window/DataObject.h"

namespace {

using Drops = PanelTest;
QM_TEST_PANELS(Drops);

TEST_P(Drops, OfFilesAndTextAreLookedAtAndDeclined) {
    user.moveTo(knobTop);
    desk.ui([&] {
        // Where OLE keeps the target that a window has registered.
        auto* target =
            static_cast<IDropTarget*>(GetPropA(GetWindow(window.handle(), GW_CHILD), "OleDropTargetInterface"));
        ASSERT_NE(target, nullptr);

        DataObject files;
        DataObject text;
        for (DataObject* data : {&files.withFiles({L"C:\\take.wav"}), &text.withText(L"-3 dB")}) {
            bool fetched = false;
            data->whileFetching = [&fetched] { fetched = true; };
            // The effect starts as a move, so the checks can tell who changes it: entering and
            // hovering must leave it alone, and the drop alone turns it into none.
            DWORD effect = DROPEFFECT_MOVE;
            EXPECT_EQ(target->DragEnter(data, 0, {}, &effect), S_OK);
            EXPECT_EQ(target->DragOver(0, {}, &effect), S_OK);
            EXPECT_TRUE(fetched);
            EXPECT_EQ(effect, DWORD{DROPEFFECT_MOVE});
            EXPECT_EQ(target->Drop(data, 0, {}, &effect), S_OK);
            EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
        }
    });
    EXPECT_EQ(takeGestures(), "");
}

}  // namespace
