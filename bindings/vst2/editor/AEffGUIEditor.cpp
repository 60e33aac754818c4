#include "bindings/vst2/editor/AEffGUIEditor.h"

#include <atomic>

#include "framekit/vst2/CDrawContext.h"

using FrameKit::CFrame;
using FrameKit::Ref;

namespace {

constexpr uint32_t kIdlePeriodMs = 100;
/// An idle that is due within this time is not put off any longer.
constexpr uint32_t kIdleLeadMs = 50;
constexpr uint32_t kNapMs = 4;

constinit std::atomic<int32_t> gHostKnobMode = 0;

}  // namespace

bool AEffGUIEditor::getRect(ERect** rect) {
    *rect = &windowRect;
    return true;
}

void AEffGUIEditor::idle() {
    if (frame && !inHostIdle) frame->idle();
}

bool AEffGUIEditor::onKeyDown(const VstKeyCode& key) {
    const Ref<CFrame> target = frame;
    return target && target->onKeyDown(recordOf(key)) == FrameKit::kKeyHandled;
}

bool AEffGUIEditor::onKeyUp(const VstKeyCode& key) {
    const Ref<CFrame> target = frame;
    return target && target->onKeyUp(recordOf(key)) == FrameKit::kKeyHandled;
}

bool AEffGUIEditor::onWheel(float distance) {
    const Ref<CFrame> target = frame;
    if (!target) return false;
    const Ref context = target->createDrawContext();
    FrameKit::CPoint point;
    context->getMouseLocation(point);
    return target->onWheel(context.get(), point, distance);
}

bool AEffGUIEditor::setKnobMode(int32_t mode) {
    gHostKnobMode = mode;
    return true;
}

int32_t AEffGUIEditor::knobMode() const { return gHostKnobMode; }

bool AEffGUIEditor::askHostToResize(int32_t width, int32_t height) {
    return plugIn.canHostDo("sizeWindow") && plugIn.sizeWindow(width, height);
}

void AEffGUIEditor::throttledIdle() {
    uint32_t now = getTicks();
    // By difference, so that the idle does not stop for seven weeks when the tick count wraps.
    if (const uint32_t wait = nextIdleTick - now; wait > 0 && wait <= kIdlePeriodMs + kNapMs) {
        Sleep(kNapMs);
        now += kNapMs;
        if (wait > kIdleLeadMs + kNapMs) return;
    }

    idle();
    if (MSG message; PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        // The filter lets a request to quit through as well, and that one is the host's to find.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
        } else {
            DispatchMessageA(&message);
        }
    }

    nextIdleTick = now + kIdlePeriodMs;
    inHostIdle = true;
    plugIn.masterIdle();
    inHostIdle = false;
}
