// What holds for both panels.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "products/compressor/Marisel7281Layout.h"
#include "products/equaliser/Marisel7269Layout.h"
#include "tests/products/panels/PanelRig.h"

namespace {

// Each test below runs once per product, with the panel already open.
class Panel : public testing::TestWithParam<Product> {
protected:
    void SetUp() override { rig.open(); }

    // The parameter must have a read-out row, because the search result is used without a check.
    const ReadoutRow& readoutOf(int32_t parameter) const {
        return *std::ranges::find(layout.readouts, parameter, &ReadoutRow::parameter);
    }
    JRect boxOf(int32_t parameter) const { return readoutOf(parameter).box.placedAt(readoutOf(parameter).at); }

    std::string displayText(int32_t parameter) const {
        char text[kMaxTextLength + 1] = {};
        rig.effect->getParameterStorage()->getDisplayText(parameter, text, kMaxTextLength);
        // Skips the leading blanks, as textShown does, so the two can be compared directly. The
        // text must contain something other than blanks.
        return text + std::string_view(text).find_first_not_of(' ');
    }

    /// The parameters that the host has been sent since the last call.
    std::set<int32_t> takeEdited() {
        std::set<int32_t> edited;
        // Taking the list leaves an empty one behind, and the set folds repeated edits of a
        // parameter into one.
        for (const auto& [parameter, value] : std::exchange(rig.wrapper.edits, {})) edited.insert(parameter);
        return edited;
    }

    PanelRig rig{GetParam()};
    const PanelLayout& layout = layoutOf(GetParam());
};

// Takes a knob or a switch row, since both have a strip and a place; the centre is where the tests
// point and click.
JPoint spotOf(const auto& row) { return centreOf(row.strip.placedAt(row.at)); }

// A number as printed, and the normalised knob position from 0 to 1 at which it stands.
struct PrintedNumber {
    std::string text;
    float position = 0.0f;
};

/// What the artwork prints around each knob, by the name of its parameter.
std::map<std::string, std::vector<PrintedNumber>> readScales(Product product) {
    std::ifstream file(product == Product::kCompressor ? QM_RESOURCES "/artwork/compressor.scales"
                                                       : QM_RESOURCES "/artwork/equaliser.scales");
    std::map<std::string, std::vector<PrintedNumber>> scales;
    std::string names;
    for (std::string word; file >> word;) {
        const size_t at = word.find('@');
        if (word == "#") {
            std::getline(file, word);
        } else if (at == std::string::npos) {
            names = word;
        } else if (at > 0) {
            std::istringstream list(names);
            for (std::string name; std::getline(list, name, ',');)
                scales[name].push_back({word.substr(0, at), std::stof(word.substr(at + 1))});
        }
    }
    return scales;
}

TEST_P(Panel, EveryPrintedNumberStandsWhereItsParameterHasThatValue) {
    auto scales = readScales(GetParam());
    const JParameterStorageBase& storage = *rig.effect->getParameterStorage();
    for (const KnobRow& knob : layout.knobs) {
        const char* name = GetParam() == Product::kCompressor ? compressor::kParameters[knob.parameter].name
                                                              : equaliser::kParameters[knob.parameter].name;
        SCOPED_TRACE(name);
        // Looking up a missing name yields an empty list, so a knob without a scale fails here and
        // does not slip through the loop below.
        EXPECT_GE(countOf(scales[name]), 3);
        for (const auto& [text, position] : scales[name]) {
            rig.effect->setParameter(knob.parameter, position);
            // This mark is a word, not a number, so the displayed text is compared; std::stof
            // would throw on it.
            if (text == "LIMIT") {
                EXPECT_TRUE(displayText(knob.parameter).starts_with(text));
                continue;
            }
            // std::stof stops at the "k", so "2k" reads as 2 and is multiplied to 2000.
            const float printed = std::stof(text) * (text.ends_with('k') ? 1000.0f : 1.0f);
            // The margin is a thousandth of the printed number, plus a small constant that leaves
            // room when the number is 0.
            EXPECT_NEAR(storage.getPlainValue(knob.parameter), printed, 1e-4f + std::abs(printed) * 1e-3f);
        }
    }
}

TEST_P(Panel, EveryImageHasTheSizeThatIsAskedForAndIsEmbedded) {
    // Collects the images that the layout refers to; those outside the knob, switch and read-out
    // tables have to be listed by hand.
    std::vector<PanelImage> images{kReadoutFont};
    if (GetParam() == Product::kCompressor) {
        using namespace compressor;
        images.insert(images.end(), {kStereoFaceplate, kMonoFaceplate, kInputLeds, kReductionLeds});
    } else {
        using namespace equaliser;
        images.insert(images.end(), {kFaceplate, kHandles, kHzLabels, kDbLabels});
    }
    for (const SwitchRow& row : layout.switches) images.push_back(row.strip);
    for (const KnobRow& row : layout.knobs) images.push_back(row.strip);
    // One read-out leaves off the last row of its box.
    for (const ReadoutRow& row : layout.readouts) images.push_back({row.box.name, row.box.width, 15});

    std::map<std::string, JPoint> asked;
    for (const PanelImage& image : images) asked[image.name] = {image.width, image.frameHeight * image.frames};
    // Compares whole maps, so an image file that nothing asks for fails just like one that is
    // missing or has the wrong size.
    EXPECT_EQ(rig.wrapper.bitmapSizes, asked);

    const std::string folder = resourceFolderOf(GetParam());
    // The script is named after its folder: the part from the last slash on is appended once more,
    // as in "/compressor/compressor.rc".
    std::ifstream script(folder + folder.substr(folder.rfind('/')) + ".rc");
    std::string words;
    // Joins the words with single blanks, so the script's alignment and line breaks do not matter
    // in the search.
    for (std::string word; script >> word;) words += " " + word;
    for (const auto& [file, size] : asked) {
        std::string resource = file;
        std::ranges::transform(file, resource.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        std::ostringstream line;
        // The leading blank keeps a name from matching the tail of a longer one.
        line << ' ' << resource << " PNG \"" << file << '"';
        EXPECT_NE(words.find(line.str()), std::string::npos) << file;
    }
    for (const std::string& loaded : rig.wrapper.bitmapsLoaded) EXPECT_EQ(loaded.find("psw"), std::string::npos);
}

TEST_P(Panel, HasItsSizeWhetherClosedOrOpen) {
    // A second rig that is never opened shows that the size is known before the panel exists on
    // screen.
    const PanelRig closed(GetParam());
    for (const JGuiEditor* editor : {closed.editor.get(), rig.editor.get()}) {
        JPoint size;
        editor->getSize(size.x, size.y);
        EXPECT_EQ(size, (GetParam() == Product::kCompressor ? JPoint{530, 166} : JPoint{640, 399}));
    }
}

TEST_P(Panel, EachKnobMovesItsOwnParameterAndFollowsTheHost) {
    for (const KnobRow& knob : layout.knobs) {
        SCOPED_TRACE(knob.parameter);
        // Each value must differ from what the knob showed before, since the tick has to draw
        // something. The strip has a frame per hundredth, so 0.35 is frame 35.
        for (const auto& [value, frame] : {std::pair{0.0f, 0}, {1.0f, 100}, {0.35f, 35}}) {
            rig.effect->setParameter(knob.parameter, value);
            EXPECT_FALSE(rig.tick().empty());
            EXPECT_EQ(rig.frameShown(knob.strip, knob.at), frame);
        }
        // Values that come from the host must not be sent back to it as edits.
        EXPECT_TRUE(takeEdited().empty());

        rig.press(spotOf(knob));
        // Upwards is negative, so this drag is exactly one step up from the 0.35 left by the loop
        // above.
        rig.dragBy({0, -knob.pixelsPerStep});
        rig.release();
        EXPECT_EQ(takeEdited(), std::set{knob.parameter});
        const float step = rig.effect->getParameterStorage()->getStep(knob.parameter);
        EXPECT_NEAR(rig.effect->getParameter(knob.parameter), 0.35f + step, 1e-5f);
    }
}

TEST_P(Panel, EachSwitchTogglesItsOwnParameterAndFollowsTheHost) {
    for (const SwitchRow& button : layout.switches) {
        SCOPED_TRACE(button.parameter);
        // Ending with 0 leaves the switch off, so the first click below has to turn it on.
        for (const int32_t on : {1, 0}) {
            rig.effect->setParameter(button.parameter, static_cast<float>(on));
            rig.tick();
            EXPECT_EQ(rig.frameShown(button.strip, button.at), on);
        }
        for (const int32_t on : {1, 0}) {
            rig.click(spotOf(button));
            EXPECT_EQ(takeEdited(), std::set{button.parameter});
            EXPECT_EQ(rig.plain(button.parameter), on);
            // No tick is needed after the click, because frameShown asks for a full redraw.
            EXPECT_EQ(rig.frameShown(button.strip, button.at), on);
        }
    }
}

TEST_P(Panel, AReadoutShowsItsValueWhileItsKnobIsHoveredAndCoversNoKnob) {
    for (const KnobRow& knob : layout.knobs) {
        SCOPED_TRACE(knob.parameter);
        const JRect box = boxOf(knob.parameter);
        // From the second knob on, the pointer still rests on the previous one, so this also shows
        // that hovering one knob leaves another's read-out blank.
        EXPECT_EQ(rig.textShown(box), "");
        rig.user.moveTo(spotOf(knob));
        for (const float value : {0.0f, 0.7f, 1.0f}) {
            rig.effect->setParameter(knob.parameter, value);
            rig.tick();
            EXPECT_EQ(rig.textShown(box), displayText(knob.parameter));
        }
        // The knob itself is among the others, so its own read-out may not cover it either.
        for (const KnobRow& other : layout.knobs) EXPECT_FALSE(box.overlaps(other.strip.placedAt(other.at)));
    }
}

TEST_P(Panel, EveryValueIsInTheFontAndWholeInItsBox) {
    for (const KnobRow& knob : layout.knobs) {
        const ReadoutRow& readout = readoutOf(knob.parameter);
        const int32_t textRight = readout.textLeft + readout.textWidth;
        EXPECT_LE(textRight, readout.box.width);
        // Sweeps the range in 501 positions to meet long texts and changes of unit between the
        // ends. Writing to the storage is enough, because the panel takes no part here.
        for (int32_t step = 0; step <= 500; ++step) {
            rig.effect->getParameterStorage()->setValue(knob.parameter, static_cast<float>(step) / 500.0f);
            const std::string text = displayText(knob.parameter);
            // Every glyph leaves its first column blank, and "1" its second too.
            const int32_t blankColumns = text.front() == '1' ? 2 : 1;
            // The limit is textRight rather than textWidth, so the margin to the left of the text
            // area counts as room.
            ASSERT_LE(countOf(text) * kReadoutFont.width - blankColumns, textRight) << text;
            // textShown and the panel can handle just the characters that have a glyph in the
            // strip.
            ASSERT_EQ(text.find_first_not_of(kReadoutCharacters), std::string::npos) << text;
        }
    }
}

TEST_P(Panel, ATypedValueArrivesWithItsUnitAndNonsenseChangesNothing) {
    struct Case {
        int32_t parameter;
        const char* typed;
        float plain;
    };
    using C = compressor::Param;
    using E = equaliser::Param;
    // Besides units and prefixes, the cases cover entries beyond a limit: +15 dB ends at 12, 30k
    // at 25000 and a Q of 9 at 5. Times are held in milliseconds, so "0.03s" is 30.
    const std::vector<Case> cases = GetParam() == Product::kCompressor
                                        ? std::vector<Case>{{C::kThreshold, "-12.5 dB", -12.5f},
                                                            {C::kRatio, "4:1", 4.0f},
                                                            {C::kAttack, "0.03s", 30.0f},
                                                            {C::kRelease, "1.2 s", 1200.0f},
                                                            {C::kGain, "18db", 18.0f}}
                                        : std::vector<Case>{{E::kTrim, "-3 dB", -3.0f},
                                                            {E::kLfGain, "1 dB", 1.0f},
                                                            {E::kLmfGain, "2 dB", 2.0f},
                                                            {E::kMfGain, "3 dB", 3.0f},
                                                            {E::kHmfGain, "4 dB", 4.0f},
                                                            {E::kHfGain, "+15 dB", 12.0f},
                                                            {E::kLfFrequency, "35 Hz", 35.0f},
                                                            {E::kLmfFrequency, "0.35k", 350.0f},
                                                            {E::kMfFrequency, "1.2 kHz", 1200.0f},
                                                            {E::kHmfFrequency, "2k", 2000.0f},
                                                            {E::kHfFrequency, "30k", 25000.0f},
                                                            {E::kLmfQ, "0.9", 0.9f},
                                                            {E::kMfQ, "3", 3.0f},
                                                            {E::kHmfQ, "9", 5.0f}};
    // A knob added to the layout without a case here fails the test at once.
    ASSERT_EQ(cases.size(), layout.knobs.size());

    for (const auto& [parameter, typed, plain] : cases) {
        SCOPED_TRACE(typed);
        const KnobRow& knob = *std::ranges::find(layout.knobs, parameter, &KnobRow::parameter);
        rig.doubleClick(spotOf(knob));
        ASSERT_TRUE(rig.wrapper.openField);
        EXPECT_EQ(rig.wrapper.openField->rect, boxOf(parameter));
        rig.wrapper.openField->enter("loud");
        // Text that is no number must not reach the host, not even as an edit to the old value.
        EXPECT_TRUE(takeEdited().empty());

        // The field is opened anew for the second entry.
        rig.doubleClick(spotOf(knob));
        ASSERT_TRUE(rig.wrapper.openField);
        rig.wrapper.openField->enter(typed);
        EXPECT_EQ(takeEdited(), std::set{parameter});
        // The tolerance is relative because the values run from 0.9 to 25000; at 25000 it is 2.5.
        EXPECT_NEAR(rig.plain(parameter), plain, std::abs(plain) * 1e-4f);
    }
}

TEST_P(Panel, AReadoutTurnsNoKnobButOpensAtADoubleClick) {
    for (const KnobRow& knob : layout.knobs) {
        SCOPED_TRACE(knob.parameter);
        const JRect box = boxOf(knob.parameter);
        // The read-out appears while its knob is hovered, so the pointer goes there before the
        // press into the box.
        rig.user.moveTo(spotOf(knob));
        rig.tick();
        rig.press(centreOf(box));
        rig.dragBy({0, -40});
        rig.release();
        EXPECT_TRUE(takeEdited().empty());

        rig.doubleClick(centreOf(box));
        ASSERT_TRUE(rig.wrapper.openField);
        EXPECT_EQ(rig.wrapper.openField->rect, box);
        // Closes the field without an entry, so the next knob starts with none open.
        rig.wrapper.openField->pressEscape();
    }
}

TEST_P(Panel, DrawsNothingWhileNothingChanges) {
    // Off the panel, on the faceplate, on a knob, and on the equaliser's LF handle.
    for (const JPoint pointer : {JPoint{-50, -50}, {2, 2}, spotOf(layout.knobs[0]), {141, 108}}) {
        rig.user.moveTo(pointer);
        // The first tick may draw the change of hover; the three after it must stay empty.
        rig.tick();
        for (int tick = 0; tick < 3; ++tick) EXPECT_TRUE(rig.tick().empty());
    }
}

TEST_P(Panel, CanBeClosedInMidGestureAndShowsWhatChangedMeanwhileWhenReopened) {
    const KnobRow& knob = layout.knobs.back();
    // Takes the place of the rig's callback, so the drag's first edit closes the panel while the
    // button is still down.
    rig.wrapper.onEdit = [this](int32_t, float) { rig.editor->close(); };
    rig.press(spotOf(knob));
    rig.dragBy({0, -30});
    rig.release();
    ASSERT_FALSE(rig.editor->isOpen());
    // A gesture that is cut short must still give the mouse cursor back.
    EXPECT_TRUE(rig.user.isCursorVisible());

    // The new value reaches the closed editor by three ways: through the effect, as a control
    // value and as a received value. None of them may draw, and reopening must show it.
    rig.effect->setParameter(knob.parameter, 1.0f);
    rig.editor->setControlsValue(knob.parameter, 1.0f);
    rig.editor->receiveValue(knob.parameter, 1.0f);
    EXPECT_TRUE(rig.tick().empty());
    rig.open();
    EXPECT_EQ(rig.frameShown(knob.strip, knob.at), 100);
}

// The empty first argument leaves out the prefix, and the function names the runs by product
// instead of by number.
INSTANTIATE_TEST_SUITE_P(, Panel, testing::Values(Product::kCompressor, Product::kEqualiser), [](const auto& test) {
    return test.param == Product::kCompressor ? "Compressor" : "Equaliser";
});

}  // namespace
