#pragma once

#include "bindings/vst3/interface/IParameterChanges.h"

namespace Brontal {

/// In pixels.
struct ViewRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const ViewRect&) const = default;
};

/// The parent is a window handle, in which the view makes a child window of its own.
inline constexpr char kWindowHandlePlatform[] = "HWND";

/// The bits of a key event's modifiers.
namespace KeyModifier {
constexpr int16_t kShift = 1;
constexpr int16_t kAlternate = 2;
constexpr int16_t kCommand = 4;  ///< the Ctrl key
constexpr int16_t kControl = 8;  ///< the Windows key
}  // namespace KeyModifier

class IPlugFrame;

class IPlugView : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);

    virtual Result VST3_CALL isPlatformTypeSupported(const char* type) = 0;
    virtual Result VST3_CALL attached(void* parent, const char* type) = 0;
    virtual Result VST3_CALL removed() = 0;
    virtual Result VST3_CALL onWheel(float distance) = 0;
    /// `virtualKey` is 0 for a key that is only a character.
    virtual Result VST3_CALL onKeyDown(char16_t character, int16_t virtualKey, int16_t modifiers) = 0;
    virtual Result VST3_CALL onKeyUp(char16_t character, int16_t virtualKey, int16_t modifiers) = 0;
    virtual Result VST3_CALL getSize(ViewRect* size) = 0;
    virtual Result VST3_CALL onSize(ViewRect* size) = 0;
    virtual Result VST3_CALL onFocus(Bool8 state) = 0;
    virtual Result VST3_CALL setFrame(IPlugFrame* frame) = 0;
    virtual Result VST3_CALL canResize() = 0;
    virtual Result VST3_CALL checkSizeConstraint(ViewRect* size) = 0;
};

class IPlugFrame : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);

    /// Calls the view's `onSize` before it returns.
    virtual Result VST3_CALL resizeView(IPlugView* view, ViewRect* size) = 0;
};

namespace Vst {

class IParameterFinder : public FUnknown {
public:
    static constexpr TUID kId = makeTuid(0x0F618302, 0x215D4587, 0xA512073C, 0x77B9D383);

    virtual Result VST3_CALL findParameter(int32_t x, int32_t y, ParamID& id) = 0;
};

}  // namespace Vst

}  // namespace Brontal
