/*
 * Compares what a panel shows with its artwork and with earlier pictures of itself, after it was
 * covered, after the host changed values, while sound is played and after a change of channel
 * count. Each test keeps a picture as reference, disturbs the panel, and waits with `comesToShow`
 * for the reference to return.
 */
#include "host/vst2/Vst2Plugin.h"
#include "tests/modules/panels/OpenPanel.h"

namespace {

constexpr const char* kStereoCompressor = "compressor/marisel_7281_bak.png";
constexpr const char* kMonoCompressor = "compressor/marisel_7281_mono_bak.png";
constexpr const char* kEqualiser = "equaliser/marisel_7269_textbox_back.png";
/// Controls and curves cover the rest.
constexpr double kVisibleShareOfFaceplate = 0.75;

using PanelPicture = PanelTest;
QM_TEST_PANELS(PanelPicture);

TEST_P(PanelPicture, ShowsItsArtworkAlsoAfterBeingCovered) {
    const bool compressor = GetParam().product == Product::kCompressor;
    const host::Picture opened = picture();
    EXPECT_EQ(opened.size, compressor ? (host::Size{530, 166}) : (host::Size{640, 399}));
    EXPECT_GT(likenessTo(compressor ? kStereoCompressor : kEqualiser), kVisibleShareOfFaceplate);

    // The system keeps the pixels under another top-level window, but not those under a child.
    for (const DWORD style : {DWORD{WS_POPUP}, DWORD{WS_CHILD}}) {
        const RECT panel = window.editorRect();
        // A popup is placed in screen coordinates and a child in its parent's, so both corners
        // mean the same spot on the panel, 30 right and 20 down.
        const POINT corner = style == WS_POPUP ? POINT{panel.left + 30, panel.top + 20} : POINT{30, 20};
        const HWND cover = desk.ui([&] {
            const HWND parent = style == WS_POPUP ? window.handle() : GetWindow(window.handle(), GW_CHILD);
            const HWND made = CreateWindowA("STATIC", "", style | SS_WHITERECT, corner.x, corner.y, 400, 120, parent,
                                            nullptr, nullptr, nullptr);
            ShowWindow(made, SW_SHOWNA);
            return made;
        });
        // Waits for the cover to be seen; otherwise the next wait could succeed before anything
        // was hidden.
        EXPECT_TRUE(desk.eventually([&] { return window.picture() != opened; }));
        // A window can be destroyed only by the thread that created it.
        desk.ui([&] { DestroyWindow(cover); });
        EXPECT_TRUE(comesToShow(opened));
    }
}

TEST_P(PanelPicture, FollowsTheHostsValuesStateAndPrograms) {
    const host::Picture factory = picture();
    const host::Bytes factoryState = desk.ui([&] { return plugin->saveState(); });
    setValue(gain, 1.0f);
    const host::Picture turnedUp = picture();
    EXPECT_FALSE(turnedUp == factory);

    if (GetParam().format == Format::kVst2) {
        auto& vst2 = static_cast<host::Vst2Plugin&>(*plugin);
        // The second program still holds the factory values, and going back to the first must
        // bring back the raised gain.
        desk.ui([&] { vst2.dispatch(effSetProgram, 0, 1); });
        EXPECT_TRUE(comesToShow(factory));
        desk.ui([&] { vst2.dispatch(effSetProgram, 0, 0); });
        EXPECT_TRUE(comesToShow(turnedUp));
    }
    desk.ui([&] { plugin->restoreState(factoryState); });
    EXPECT_TRUE(comesToShow(factory));
    // Changes that come from the host must not be reported back to it as edits.
    EXPECT_EQ(takeGestures(), "");
}

class CompressorPicture : public PanelTest {
protected:
    void play(double levelDb, int32_t frames) {
        desk.ui([&] { host::play(*plugin, host::sine({.levelDb = levelDb}, plugin->channelCount(), frames)); });
    }
};
QM_TEST_PANELS(CompressorPicture, Product::kCompressor);

TEST_P(CompressorPicture, MetersMoveWithTheSignalAndFadeInVst3WhenItStops) {
    const host::Picture dark = picture();
    play(-20.0, 9600);
    const host::Picture moderate = picture();
    play(0.0, 9600);
    const host::Picture loud = picture();
    EXPECT_FALSE(moderate == dark);
    EXPECT_FALSE(loud == moderate);

    // Stopping a VST 3 plug-in is enough to darken the meters; otherwise 480,000 frames at -200 dB
    // let them fall.
    if (GetParam().format == Format::kVst3) {
        desk.ui([&] { plugin->setActive(false); });
    } else {
        play(-200.0, 10 * 48000);
    }
    EXPECT_TRUE(comesToShow(dark));
}

using Vst3Picture = PanelTest;
QM_TEST_PANELS(Vst3Picture, Format::kVst3);

TEST_P(Vst3Picture, IsRebuiltAndStillWorksAfterAChangeToMono) {
    setValue(gain, 0.1f);
    const host::Picture stereo = picture();
    ASSERT_TRUE(desk.ui([&] { return plugin->prepare({.channels = 1}); }));
    if (GetParam().product == Product::kCompressor) {
        // The compressor has a mono faceplate of its own, so here it must match that better than
        // the stereo one; the equaliser keeps its look.
        EXPECT_GT(likenessTo(kMonoCompressor), likenessTo(kStereoCompressor));
    } else {
        EXPECT_TRUE(comesToShow(stereo));
    }

    user.moveTo(knobTop);
    user.turnWheel(1);
    EXPECT_NEAR(value(gain), 0.1f + gainStep, 1e-5);
    user.leave();
    setValue(gain, 0.1f);
    ASSERT_TRUE(desk.ui([&] { return plugin->prepare({.channels = 2}); }));
    EXPECT_TRUE(comesToShow(stereo));
}

}  // namespace
