#include "bindings/vst3/view/FrameKitEditor.h"

#include <string_view>

#include "bindings/common/editor/Conversions.h"
#include "bindings/vst3/base/Guarded.h"

namespace Brontal::Vst {

using FrameKit::CFrame;
using FrameKit::KeyRecord;

Result FrameKitEditor::isPlatformTypeSupported(const char* type) {
    return type && std::string_view(type) == kWindowHandlePlatform ? kResultOk : kInvalidArgument;
}

Result FrameKitEditor::attached(void* parent, const char* type) {
    const IPtr keepAlive(this);
    const Result result = guarded([&] {
        if (hasLostItsWindow()) closeFrame();
        idleTimer.start();
        if (openFrame(parent)) announceSize();
        // The host may have removed the view again while it resized its window.
        return frame ? EditorView::attached(parent, type) : kResultFalse;
    });
    if (result != kResultOk) removed();
    return result;
}

Result FrameKitEditor::removed() {
    const IPtr keepAlive(this);
    return guarded([&] {
        idleTimer.stop();
        closeFrame();
        return EditorView::removed();
    });
}

void FrameKitEditor::announceSize() {
    if (!frame) return;
    viewRect = {0, 0, frame->getBounds().width(), frame->getBounds().height()};
    ViewRect request = viewRect;
    if (plugFrame) plugFrame->resizeView(this, &request);
}

template <typename Deliver>
Result FrameKitEditor::offerToFrame(Deliver deliver) {
    const IPtr keepAlive(this);
    const FrameKit::Ref<CFrame> target = frame;
    return guarded([&] { return resultOf(target && deliver(*target)); });
}

Result FrameKitEditor::onWheel(float distance) {
    return offerToFrame([&](CFrame& target) {
        FrameKit::CPoint point;
        target.getCurrentMouseLocation(point);
        return target.onWheel(point, distance, target.getCurrentMouseButtons());
    });
}

Result FrameKitEditor::onKeyDown(char16_t character, int16_t virtualKey, int16_t modifiers) {
    const KeyRecord key = translateKey(character, virtualKey, modifiers);
    return offerToFrame([&](CFrame& target) { return target.onKeyDown(key) == FrameKit::kKeyHandled; });
}

Result FrameKitEditor::onKeyUp(char16_t character, int16_t virtualKey, int16_t modifiers) {
    const KeyRecord key = translateKey(character, virtualKey, modifiers);
    return offerToFrame([&](CFrame& target) { return target.onKeyUp(key) == FrameKit::kKeyHandled; });
}

KeyRecord FrameKitEditor::translateKey(char16_t character, int16_t virtualKey, int16_t modifiers) const {
    // Virtual keys from here on are the characters from '0' on.
    constexpr int32_t kFirstCharacterKey = 0x80;
    constexpr int32_t kLastOneByteCharacter = 0x7F;
    const bool isCharacterKey = character == 0 && virtualKey >= kFirstCharacterKey;
    const int32_t code = isCharacterKey ? virtualKey - kFirstCharacterKey + '0' : character;

    const auto ifSet = [&](int16_t hostBit, KeyRecord::Modifier bit) { return modifiers & hostBit ? int{bit} : 0; };
    return {code <= kLastOneByteCharacter ? code : 0, static_cast<FrameKit::VirtualKey>(virtualKey),
            static_cast<uint8_t>(
                ifSet(KeyModifier::kShift, KeyRecord::kShift) | ifSet(KeyModifier::kAlternate, KeyRecord::kAlternate) |
                ifSet(KeyModifier::kCommand, KeyRecord::kControl) | ifSet(KeyModifier::kControl, KeyRecord::kCommand))};
}

int32_t FrameKitEditor::knobMode() const {
    return static_cast<int32_t>(knobModeOf(static_cast<int32_t>(gKnobMode.load())));
}

bool FrameKitEditor::receiveNotification(FrameKit::CBaseObject*, const char* message) {
    if (message != FrameKit::kTimerFiredMessage) return false;
    const IPtr keepAlive(this);
    guarded([&] {
        // A host that destroys its window first must not be left with an open gesture or a hidden cursor.
        if (hasLostItsWindow()) return removed();
        if (frame) onIdleTimer();
        return kResultOk;
    });
    return true;
}

void FrameKitEditor::onIdleTimer() {
    if (frame) frame->idleUpdate();
}

}  // namespace Brontal::Vst
