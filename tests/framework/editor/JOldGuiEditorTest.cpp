/*
 * Checks editors that stack their panes in a background and an overlay layer, of which one is
 * shown at a time. The typed tests run for both editor classes, while the last one needs the hover
 * layer of JOldHoverGuiEditor. A test fills the layers either in the build callback or by hand
 * after opening, then calls drawn(), which ticks once and lists the bitmaps and probe texts that
 * were painted.
 */
#include "framework/editor/JOldGuiEditor.h"
#include "framework/gui/controls/Pictures.h"
#include "tests/framework/editor/EditorBench.h"
#include "tests/framework/gui/DrawnTexts.h"
#include "tests/framework/gui/ProbePane.h"

namespace {

// The using declarations make the two layers public here, so that tests can reach the view,
// content and picture inside them.
template <typename Base>
struct LayeredEditor : ScriptedEditor<Base> {
    using ScriptedEditor<Base>::ScriptedEditor;
    using Base::background;
    using Base::overlay;
    void handleProductMessage(int32_t id, void*) override { productMessages.push_back(id); }
    std::vector<int32_t> productMessages;
};

// The bench depends on the template parameter, so its members are found only through this->.
template <typename Base>
struct Layers : EditorBench<LayeredEditor<Base>> {
    std::unique_ptr<ProbePane> probe(const char* name) {
        return std::make_unique<ProbePane>(this->editor.get(), JRect{0, 0, 10, 10}, name, log);
    }

    /// The bitmaps and then the probes that the next tick draws.
    ProbeLog drawn() {
        this->tick();
        // Bitmaps are listed ahead of all texts, whatever order they were painted in, so the
        // result says nothing about which of the two came first.
        ProbeLog names = this->window.bitmapNames();
        for (const std::string& text : takeDrawnTexts(this->window)) names.push_back(text);
        return names;
    }

    ProbeLog log;
};

using BothEditors = testing::Types<JOldGuiEditor, JOldHoverGuiEditor>;
TYPED_TEST_SUITE(Layers, BothEditors);

TYPED_TEST(Layers, ShowsEitherTheBackgroundOrTheOverlay) {
    auto& editor = *this->editor;
    this->wrapper.bitmapSizes["over.png"] = {50, 50};
    // No create call is needed before these: setting an image is enough to have a layer that takes
    // views.
    editor.build = [&] {
        editor.setBackgroundImage("back.png");
        editor.addViewToBackground(this->probe("knob"));
        editor.setOverlayDisabledImage("over.png");
        editor.addViewToOverlay(this->probe("credits"));
    };
    for (int opening = 0; opening < 2; ++opening) {
        editor.open({});
        EXPECT_EQ(this->drawn(), (ProbeLog{"back.png", "knob"}));
        editor.showOverlay();
        EXPECT_EQ(this->drawn(), (ProbeLog{"over.png", "credits"}));
        editor.showBackground();
        EXPECT_EQ(this->drawn(), (ProbeLog{"back.png", "knob"}));
        EXPECT_FALSE(this->tick());
        editor.close();
        // Asking for the overlay while closed must do no harm and must not carry over: the second
        // round again starts with the background.
        editor.showOverlay();
    }
}

TYPED_TEST(Layers, ThePictureIsNeverDrawnWithoutWhatStandsOnIt) {
    auto& editor = *this->editor;
    this->wrapper.bitmapSizes["grey.png"] = {200, 100};
    editor.open({});
    editor.createBackground("back.png");
    editor.addViewToBackground(this->probe("knob"));
    // The meter has an empty rectangle and no tag. It is there only to show that channel 1 reaches
    // it through the second argument.
    const JControl* meter = editor.addMeterToBackground(std::make_unique<JControl>(&editor, JRect{}, kNoTag), 1);
    this->levels.reset(1, 0.5f);
    this->drawn();
    EXPECT_EQ(meter->getValue(), 0.5f);

    // The picture lies under the knob, so painting it alone would wipe the knob out. Marking just
    // the picture must therefore bring both back.
    editor.background.picture->setDirty(true);
    EXPECT_EQ(this->drawn(), (ProbeLog{"back.png", "knob"}));
    editor.setBackgroundDisabledImage("grey.png");
    editor.background.picture->setEnabled(false);
    EXPECT_EQ(this->drawn(), (ProbeLog{"grey.png", "knob"}));
}

TYPED_TEST(Layers, TakeTheEditorsNewSize) {
    auto& editor = *this->editor;
    editor.open({});
    editor.createBackground("back.png");
    editor.createOverlayBackground("missing.png");
    editor.setSize(640, 399);
    // View, content and picture are separate panes. If one of them kept its old rectangle, part of
    // the enlarged layer would be cut off or stay unpainted.
    for (const auto* layer : {&editor.background, &editor.overlay}) {
        EXPECT_EQ(layer->view->getRect(), (JRect{0, 0, 640, 399}));
        EXPECT_EQ(layer->content->getRect(), layer->view->getRect());
        EXPECT_EQ(layer->picture->getRect(), layer->view->getRect());
    }
}

TYPED_TEST(Layers, PassOnTheMessagesThatTheBaseRefuses) {
    EXPECT_TRUE(this->editor->handleMessage(JEffectNotification::kProcessStarted, nullptr));
    EXPECT_FALSE(this->editor->handleMessage(JEffectNotification::kUser, nullptr));
    EXPECT_FALSE(this->editor->handleMessage(JEffectNotification{11}, nullptr));
    // The process message is taken by the base and does not get here. The others arrive as their
    // distance from kUser, which is 10000: kUser itself gives 0, and code 11 gives 11 - 10000 =
    // -9989. The caller still gets false for both.
    EXPECT_EQ(this->editor->productMessages, (std::vector{0, -9989}));
}

using HoverLayers = Layers<JOldHoverGuiEditor>;

TEST_F(HoverLayers, AFloatingPaneComesAndGoesWithoutTheControlsBeingDrawn) {
    editor->open({});
    editor->createBackground("back.png");
    JPane* label = editor->addViewToBackgroundHover(probe("label"));
    editor->addViewToBackground(probe("knob"));
    // The label was added before the knob but is drawn after it, because the hover layer lies on
    // top.
    EXPECT_EQ(drawn(), (ProbeLog{"back.png", "knob", "label"}));

    label->hide();
    // Removing the label changes the window, so the tick reports drawing. Nothing painted by that
    // tick is cleared before drawn() looks, so the empty list shows that neither picture nor knob
    // was painted again.
    EXPECT_TRUE(tick());
    EXPECT_EQ(drawn(), ProbeLog{});
    label->show();
    EXPECT_EQ(drawn(), ProbeLog{"label"});
}

}  // namespace
