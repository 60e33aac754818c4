/*
 * Loads a module, opens its editor in a desk window and carries the tests' questions to the ui
 * thread. Calls into the plug-in go through `desk.ui`, which blocks until the work is done, so
 * using these functions from inside such work would wait forever. Those that change something also
 * settle the desk, so the panel has caught up when they return.
 */
#include "tests/modules/panels/OpenPanel.h"

#include <functional>
#include <numeric>

namespace {

constexpr int32_t kGripRadius = 15;

bool isCompressor(const Deliverable& file) { return file.product == Product::kCompressor; }
JPoint knobCentreOf(const Deliverable& file) { return isCompressor(file) ? JPoint{433, 106} : JPoint{80, 341}; }

std::string describe(const std::vector<host::Edit>& edits) {
    constexpr const char* kVerbs[] = {"begin ", "change ", "end "};
    std::string all;
    std::string previous;
    for (const host::Edit& edit : edits) {
        const std::string call = kVerbs[static_cast<int>(edit.kind)] + std::to_string(edit.parameter);
        // Only runs of changes are merged; a begin or end that comes twice stays in the text, so a
        // test sees it.
        if (call == previous && edit.kind == host::Edit::Kind::kChange) continue;
        all += (all.empty() ? "" : ", ") + call;
        previous = call;
    }
    return all;
}

}  // namespace

// `window` is taken from `desk`, so `desk` has to stay declared before it in the class.
OpenPanel::OpenPanel(const Deliverable& file, size_t windowIndex)
    : gain(outputGainOf(file)),
      gainStep(isCompressor(file) ? 0.0033f : 1.0f / 240),
      knobTop(knobCentreOf(file) - JPoint{0, kGripRadius}),
      knobRight(knobCentreOf(file) + JPoint{kGripRadius, 0}),
      window(desk.window(windowIndex)) {
    user.leave();
    desk.ui([&] {
        module = std::make_unique<host::ModuleFile>(file.path());
        plugin = module->createPlugin();
        plugin->prepare({});
        desk.serve(*plugin);
    });
    open();
}

OpenPanel::~OpenPanel() {
    // The button belongs to the whole system, so a test that stopped in mid-drag must not leave it
    // down for the next.
    user.release();
    desk.ui([&] {
        window.closeEditor();
        plugin.reset();
        module.reset();
    });
    // Whatever the module has left running crashes now.
    desk.settle();
}

void OpenPanel::open() {
    desk.ui([&] { window.openEditor(*plugin); });
    desk.settle();
}

void OpenPanel::close() {
    desk.ui([&] { window.closeEditor(); });
    desk.settle();
}

float OpenPanel::value(int32_t parameter) {
    return desk.ui([&] { return plugin->getParameter(parameter); });
}

void OpenPanel::setValue(int32_t parameter, float normalized) {
    desk.ui([&] { plugin->setParameter(parameter, normalized); });
    desk.settle();
}

double OpenPanel::levelDb() {
    return desk.ui([&] { return settledLevelDb(*plugin); });
}

std::string OpenPanel::takeGestures() {
    return describe(desk.ui([&] { return plugin->takeEdits(); }));
}

host::Picture OpenPanel::picture() {
    desk.settle();
    return desk.ui([&] { return window.picture(); });
}

bool OpenPanel::comesToShow(const host::Picture& expected) {
    return desk.eventually([&] { return window.picture() == expected; });
}

double OpenPanel::likenessTo(const std::string& image) {
    const host::Picture artwork = host::Picture::load(QM_RESOURCE_DIR "/" + image);
    const host::Picture shown = picture();
    // The sum below walks the artwork as far as the shown picture goes, so the sizes must agree
    // first.
    if (shown.size != artwork.size) return 0.0;
    // Adds one for each equal pair of pixels, so 3 of 4 give 0.75.
    const double equal = std::inner_product(shown.pixels.begin(), shown.pixels.end(), artwork.pixels.begin(), 0,
                                            std::plus(), std::equal_to());
    return equal / static_cast<double>(shown.pixels.size());
}

bool OpenPanel::openTextField() {
    user.moveTo(knobTop);
    user.doubleClick();
    return hasTextField();
}

bool OpenPanel::hasTextField() {
    const HWND frame = GetWindow(window.handle(), GW_CHILD);
    // Without an editor there is no frame, and a null parent would make the search cover the
    // desktop's windows.
    return frame && FindWindowExA(frame, nullptr, "EDIT", nullptr);
}

bool OpenPanel::cursorIsShown() {
    // The count that says so is kept per thread, and can be read only by changing it.
    return desk.ui([] {
        // Down and up again leaves the count as it was: 0 goes to -1 and back to 0, which means
        // shown.
        ShowCursor(FALSE);
        return ShowCursor(TRUE) >= 0;
    });
}

std::string oneGestureOn(int32_t parameter) {
    using enum host::Edit::Kind;
    return describe({{kBegin, parameter}, {kChange, parameter}, {kEnd, parameter}});
}
