/*
 * Builds editors from tables of control descriptors and checks the controls that result: their
 * class, images, geometry, fonts and behaviour. A test hands a table to the bench, which reopens
 * the editor on it; the editor then builds its panel from that table. Mouse input comes from a
 * scripted user, edits are collected by the fake wrapper, and drawing goes to a recording canvas.
 * The later tests put all this together on one panel with a meter, a menu and popups.
 */
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/gui/JMultiTextView.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/JMatrixMenu.h"
#include "framework/gui/controls/JMultiButton.h"
#include "framework/gui/controls/JToggleSwitch.h"
#include "framework/gui/controls/Pictures.h"
#include "framework/gui/controls/Switches.h"
#include "framework/gui/controls/TextEdits.h"
#include "tests/framework/editor/EditorBench.h"
#include "tests/support/TestProduct.h"

namespace {

using namespace test_product;
using Record = JControlDescriptor;
using enum Record::Type;
using Edits = std::vector<FakeEditorWrapper::Edit>;

// Rebuilds from `table` whenever the panel is built, so the table must be set before the editor
// opens. The using declaration lets the tests reach `getControls`.
template <typename Base>
struct TableEditor : Base {
    using Base::Base;
    using Base::getControls;
    void buildGui() override { this->buildFromDescriptors(table); }
    std::vector<Record> table;
};

template <typename Base>
struct DescriptorBench : EditorBench<TableEditor<Base>> {
    // Runs after the base constructor and replaces its three plain parameters with those of the
    // test product, whose tags the tables use.
    DescriptorBench() {
        const JProductDescriptors product = descriptors();
        this->storage.initialize(product.parameters, product.programs);
    }

    void open(const std::vector<Record>& table) {
        // Closing first lets a test call this repeatedly, with the old panel gone before its table
        // is replaced.
        this->editor->close();
        this->editor->table = table;
        this->editor->open({});
    }
    /// The editor's control number `index`, which must be a `Control`.
    template <typename Control = JControl>
    Control& control(int32_t index = 0) {
        // The cast to a reference throws when the class is wrong, so a test fails at once instead
        // of using a mistyped control.
        return dynamic_cast<Control&>(*this->editor->getControls().atConst(index));
    }
    void drag(JPoint from, JPoint offset) {
        // Outlasts the double-click time, so that two presses in a row never count as a double
        // click.
        this->user.wait(2 * Desktop::kDoubleClickTime);
        this->editor->mouseDown(this->user.press(from));
        this->editor->mouseDrag(this->user.moveBy(offset));
        this->editor->mouseUp(this->user.release());
    }
    void click(JPoint point) { drag(point, {}); }
    // Empties the list as well, so each call returns just the edits made since the last one.
    Edits takeEdits() { return std::exchange(this->wrapper.edits, {}); }

    /// The part of the image that a fresh picture of the panel shows last.
    JRect shownPartOf(const std::string& image) {
        // Clearing first drops the calls of earlier drawing. The last match wins, and an image
        // that wasn't drawn gives an empty rectangle.
        this->window.clear();
        this->editor->redraw(this->window, 0);
        JRect part;
        for (const DrawCall& call : this->window.calls(DrawCall::Kind::kBitmap)) {
            if (call.text == image) part = call.from;
        }
        return part;
    }
};

using DescriptorBuilder = DescriptorBench<JGuiEditor>;
using LayeredDescriptorBuilder = DescriptorBench<JOldHoverGuiEditor>;

// Position and size: the control covers 10 to 70 across and 20 to 50 down.
constexpr Record::Box kBounds{10, 20, 60, 30};

TEST_F(DescriptorBuilder, MakesEachTypeWithItsImages) {
    using Images = std::vector<std::string>;
    const Images main{"main"};
    const Images both{"back", "main"};
    // The position in this list is the numeric value of the type, so the order must follow the
    // enumeration.
    const std::pair<std::type_index, Images> byType[] = {
        {typeid(JBitmapPicture), main},  {typeid(JBitmapPicture), main},      {typeid(JAnimPicture), both},
        {typeid(JClickButton), {}},      {typeid(JAnimClickButton), both},    {typeid(JAnimOnOffButton), both},
        {typeid(JAnimDial), both},       {typeid(JAnimRotarySwitch), both},   {typeid(JKnobSlider), both},
        {typeid(JAnimSlider), both},     {typeid(JAnimSlideSwitch), both},    {typeid(JAnimToggleSwitch), both},
        {typeid(JMultiButton), both},    {typeid(JAsciiFontTextEdit), both},  {typeid(JDrawTextEdit), {"back"}},
        {typeid(JAnimMatrixMenu), both}, {typeid(JDrawMatrixMenu), {"back"}}, {typeid(JBitmapPicture), main}};
    for (uint32_t type = 0; const auto& [expectedClass, images] : byType) {
        SCOPED_TRACE(type);
        // One record fills in the fields for all types at once; the images listed with each class
        // show which of the two it really uses.
        open({{.type = Record::Type{type++},
               .tag = kMode,
               .bounds = kBounds,
               .image = {"main"},
               .frameCount = 4,
               .background = {"back"},
               .knobWidth = 5,
               .knobHeight = 5,
               .glyphWidth = 6,
               .glyphHeight = 8}});
        ASSERT_EQ(editor->getControls().count(), 1);
        JControl& built = control();
        EXPECT_STREQ(typeid(built).name(), expectedClass.name());
        EXPECT_EQ(built.getTag(), kMode);

        editor->setSize(200, 100);
        window.clear();
        editor->redraw(window, 0);
        Images drawn = window.bitmapNames();
        // Merges neighbouring repeats, as when a control draws several parts of one image, but
        // keeps the order: background before main.
        drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
        EXPECT_EQ(drawn, images);
    }

    // The first value past the list is no known type, and the builder skips the record without
    // failing.
    open({{.type = Record::Type{std::size(byType)}}});
    EXPECT_EQ(editor->getControls().count(), 0);
}

TEST_F(DescriptorBuilder, PassesOnGeometry) {
    using enum JOrientation;
    open({{.type = kDial,
           .bounds = kBounds,
           .hitArea = {1, 2, 3, 4},
           .startAngle = 300,
           .endAngle = 60,
           .centre = {7, 8},
           .counterClockwise = true},
          {.type = kKnobSlider,
           .bounds = kBounds,
           .hitArea = {1, 2, 0, 4},
           .knobWidth = 10,
           .knobHeight = 6,
           .sliderDirection = Record::Direction::kLeft},
          {.type = kToggleSwitch, .bounds = kBounds, .toggleDirection = Record::Direction::kDown},
          {.type = kDrawTextEdit, .bounds = kBounds, .textArea = {1, 2, 3, 4}, .editing = Record::Editing::kDrag}});

    const auto& dial = control<JDial>(0);
    // The hit area is relative to the bounds: 10 + 1 and 20 + 2, then 3 wide and 4 high.
    EXPECT_EQ(dial.getHitRect(), (JRect{11, 22, 14, 26}));
    EXPECT_EQ(dial.getStartAngle(), 300);
    EXPECT_EQ(dial.getEndAngle(), 60);
    EXPECT_EQ(dial.getCentre(), (JPoint{7, 8}));
    EXPECT_EQ(dial.getDirectionFlags(), JDialDirection::kCounterClockwise);

    const auto& slider = control<JSlider>(1);
    // A hit area without width is ignored, and the full bounds apply.
    EXPECT_EQ(slider.getHitRect(), (JRect{10, 20, 70, 50}));
    // A knob 10 wide can travel 50 of the 60 units; the middle of that is 10 + 25 = 35.
    EXPECT_EQ(slider.getKnobRectAt(), (JRect{35, 20, 45, 26}));
    EXPECT_EQ(slider.getOrientation(), kHorizontal | kInverted);
    // Set after opening, the drag mode still has to reach a slider that already exists.
    editor->setSliderDragMode(JSliderDragMode::kKnobOnly);
    EXPECT_EQ(slider.getDragMode(), JSliderDragMode::kKnobOnly);

    EXPECT_EQ(control<JToggleSwitch>(2).getOrientation(), kVertical | kNormal);
    // Unlike the hit area, the text area isn't shifted by the bounds: {1, 2} with size 3 by 4 ends
    // at {4, 6}.
    EXPECT_EQ(control<JTextEdit>(3).getTextRect(), (JRect{1, 2, 4, 6}));
    EXPECT_EQ(control<JTextEdit>(3).getEditMode(), JEditMode::kDrag);
}

TEST_F(DescriptorBuilder, ChoosesAFontByTheGlyphHeight) {
    // A height between two font sizes takes the smaller, 17 to 14 and 13 to 12, except that 10
    // takes 11.
    for (const auto& [height, size] : {std::pair{18, 18}, {17, 14}, {14, 14}, {13, 12}, {11, 11}, {10, 11}, {9, 9}}) {
        open({{.type = kDrawMatrixMenu,
               .tag = kMode,
               .bounds = kBounds,
               .textColour = kRedColour,
               .backgroundColour = kBlueColour,
               .glyphHeight = height,
               .textAlignment = Record::Alignment::kRight}});
        window.clear();
        editor->redraw(window, 0);
        const DrawCall text = window.calls(DrawCall::Kind::kText).at(0);
        EXPECT_EQ(text.fontSize, size);
        EXPECT_EQ(text.colour, kRedColour);
        EXPECT_EQ(text.alignment, JTextAlignment::kRight | JTextAlignment::kVerticalCentre);
        EXPECT_EQ(window.calls(DrawCall::Kind::kFillRect).at(0).colour, kBlueColour);
    }
}

TEST_F(DescriptorBuilder, FitsAButtonToItsStrip) {
    const struct {
        Record::Type type;
        int32_t frameCount, pressedFrame;
        bool isOnWhilePressed;
    } cases[] = {{kAnimClickButton, 1, 0, true}, {kAnimClickButton, 2, 1, true}, {kOnOffButton, 1, 0, false},
                 {kOnOffButton, 2, 0, false},    {kOnOffButton, 3, 1, true},     {kOnOffButton, 4, 3, true}};
    // With up to two frames an on/off button has no picture for being pressed, so it switches at
    // the press and shows frame 0 for off. From three frames on it shows a pressed frame, and the
    // parameter stays on while the mouse is held. A click button leaves it on throughout.
    for (const auto& [type, frameCount, pressedFrame, isOnWhilePressed] : cases) {
        SCOPED_TRACE(frameCount);
        storage.setBoolValue(kPower, true);
        open(
            {{.type = type, .tag = kPower, .bounds = kBounds, .image = {"strip", {0, 100}}, .frameCount = frameCount}});
        editor->mouseDown(user.press({20, 30}));
        // A drag without movement, as when the mouse is held still.
        editor->mouseDrag(user.now());
        // The strip starts at 100 within the image and its frames are 30 high: frame 3 begins at
        // 190.
        EXPECT_EQ(shownPartOf("strip").top, 100 + pressedFrame * kBounds.height);
        EXPECT_EQ(storage.getBoolValue(kPower), isOnWhilePressed);
    }
}

// The two button parts share a tag but stand apart in the table, with a menu between them, so
// grouping can't rely on neighbouring records.
const std::vector<Record> kPanel = {
    {.type = kPanelPicture, .image = {"back.png"}},
    {.type = kDial,
     .tag = kGain,
     .bounds = {0, 0, 20, 20},
     .image = {"knob"},
     .frameCount = 5,
     .startAngle = 30,
     .endAngle = 330},
    {.type = kMultiButtonPart, .tag = kMode, .bounds = {30, 0, 10, 10}, .multiButtonValue = 0},
    {.type = kDrawMatrixMenu, .tag = kMode, .bounds = {60, 0, 20, 10}},
    {.type = kMultiButtonPart, .tag = kMode, .bounds = {40, 0, 10, 10}, .multiButtonValue = 3},
    {.type = kAnimSlider,
     .tag = 1,
     .placement = Record::Placement::kMeter,
     .bounds = {0, 50, 100, 1},
     .image = {"meter"},
     .frameCount = 100},
    {.type = kDrawTextEdit, .tag = kGain, .placement = Record::Placement::kPopup, .bounds = {0, 80, 40, 10}},
    {.type = kDrawTextEdit, .tag = kMode, .placement = Record::Placement::kPopup, .bounds = {50, 80, 40, 10}},
};

TEST_F(LayeredDescriptorBuilder, SharesOnePopupLayerAndOneRadioGroup) {
    open(kPanel);
    // Eight records give six controls: the two button parts become one, and the meter isn't among
    // the editor's controls.
    ASSERT_EQ(editor->getControls().count(), 6);
    // The record has no bounds, so the picture takes the size that the wrapper reports for its
    // bitmap.
    EXPECT_EQ(control<JBitmapPicture>(0).getRect(), (JRect{0, 0, 200, 100}));
    EXPECT_EQ(control<JMultiButton>(2).getParent(), control(0).getParent());
    // Both popup texts sit in one shared text view, while the button group has the same parent as
    // the panel picture.
    EXPECT_TRUE(dynamic_cast<JMultiTextView*>(control(4).getParent()));
    EXPECT_EQ(control(4).getParent(), control(5).getParent());
}

TEST_F(LayeredDescriptorBuilder, WorksThroughLifeAfterLife) {
    wrapper.onMenu = [](const JMatrixMenuImp&) { return 0; };
    // Storage, wrapper and meter outlive the panel, so each round first undoes what the last one
    // left: the gain it changed and the inactive state it ended in.
    for (int life = 0; life < 20; ++life) {
        storage.setValue(kGain, 0.0f);
        editor->setActive(true);
        open(kPanel);
        EXPECT_TRUE(tick());
        // With nothing changed since the first drawing, a second tick must not draw.
        EXPECT_FALSE(tick());

        storage.setValue(kGain, 0.5f);
        // A reset shows the level at once, without waiting for a block to end. The meter's tag of
        // 1 selects this channel.
        levels.reset(1, 0.75f);
        EXPECT_TRUE(tick());
        // Gain 0.5 on five frames is 0.5·4 = frame 2, each 20 high.
        EXPECT_EQ(shownPartOf("knob").top, 2 * 20);
        EXPECT_EQ(shownPartOf("meter").top, 75);

        // Dragging up by 125 raises the gain from 0.5 to 0.75, so the full range takes 500.
        drag({10, 10}, {0, -125});
        click({45, 5});
        click({65, 5});
        // The click at 45 hits the button part with value 3, which is sent as 1.0. The menu
        // answers 0, sent as 0.0.
        EXPECT_EQ(takeEdits(), (Edits{{kGain, 0.75f}, {kMode, 1.0f}, {kMode, 0.0f}}));

        editor->setActive(false);
        // Ten ticks of 20 make 200, in which the meter of the inactive editor falls from 75 to
        // 75/e, about 27.6.
        for (int i = 0; i < 10; ++i) tick();
        EXPECT_EQ(shownPartOf("meter").top, 27) << "1/e of the reading";
        editor->close();
    }
}

TEST_F(LayeredDescriptorBuilder, SurvivesBeingClosedUnderItsMenu) {
    open(kPanel);
    // The editor is closed while its own click is still being handled. The menu's choice of 2 then
    // comes back to a panel that is gone and must be dropped without an edit.
    wrapper.onMenu = [&](const JMatrixMenuImp&) {
        editor->close();
        return 2;
    };
    click({65, 5});
    EXPECT_EQ(takeEdits(), Edits{});
}

}  // namespace
