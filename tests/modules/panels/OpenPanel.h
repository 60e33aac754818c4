#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/modules/Listening.h"
#include "tests/modules/panels/User.h"

/// One instance of a module in one of the desk's windows, open from the start, and a user in front of it.
/// `module` and `plugin` belong to the ui thread; the functions here are for the test's.
class OpenPanel {
public:
    explicit OpenPanel(const Deliverable& file, size_t windowIndex = 0);
    OpenPanel(const OpenPanel&) = delete;
    OpenPanel& operator=(const OpenPanel&) = delete;
    ~OpenPanel();

    void open();
    void close();

    float value(int32_t parameter);
    void setValue(int32_t parameter, float normalized);
    double levelDb();
    /// The edit calls since the last time of asking, with each run of changes as one: "begin 4, change 4, end 4".
    std::string takeGestures();
    host::Picture picture();
    /// Waits for the screen, which may lag behind the window.
    bool comesToShow(const host::Picture& expected);
    /// The share of the panel's pixels that equal those of an image in resources/.
    double likenessTo(const std::string& image);

    /// Double-clicks the gain's knob, and answers whether that opened its text field.
    bool openTextField();
    bool hasTextField();
    bool cursorIsShown();

    // The output gain's knob, on which gestures are tried. Its sweep of 300 degrees has its middle at the top.
    const int32_t gain;
    const float gainStep;
    const JPoint knobTop;
    const JPoint knobRight;

    Desk& desk = Desk::instance();
    host::PanelWindow& window;
    User user{window};
    std::unique_ptr<host::ModuleFile> module;
    std::unique_ptr<host::Plugin> plugin;
};

/// What takeGestures() answers after one whole gesture on that parameter.
std::string oneGestureOn(int32_t parameter);

/// Tests with real input are slow, so they keep to the files that ship.
#define QM_TEST_PANELS(Suite, ...) QM_TEST_DELIVERABLES(Suite, kThisProcessor __VA_OPT__(, ) __VA_ARGS__)

class PanelTest : public testing::TestWithParam<Deliverable>, protected OpenPanel {
protected:
    PanelTest() : OpenPanel(GetParam()) {}
};
