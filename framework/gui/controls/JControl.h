#pragma once

#include <cstdint>

#include "framework/core/JBroadcaster.h"
#include "framework/core/JParameterTables.h"
#include "framework/core/JSteps.h"
#include "framework/gui/JPane.h"

class JParameterStorageBase;

/// A pane that shows a normalised value and lets the user ask for another. [ui]
///
/// Input never changes the value: the control broadcasts (tag, value), and the editor tells the host and sets the value
/// back before the broadcast returns. A control is *bound* when it has a storage in which its tag is a parameter.
class JControl : public JPane, public JBroadcaster {
public:
    JControl(JPaneHost* editor, const JRect& rect, int32_t tag);

    // Unqualified, these mean the look; the broadcaster has a pair of the same name.
    using JPane::isEnabled;
    using JPane::setEnabled;

    /// Borrowed; may be null.
    void setParameterStorage(const JParameterStorageBase* parameters);
    /// When bound, and `tag` is the control's own or `kAnyTag`: takes step, range, default and value from the storage.
    virtual void syncFromParameter(int32_t tag);

    // The value shown. None of these broadcasts.

    /// Does not limit the value.
    virtual void setValue(float normalized);
    float getValue() const { return value; }
    /// `kAnyTag` is a tag like any other here.
    virtual void setValueIfTag(int32_t tag, float normalized);
    void setPlainValue(float plain) { setValue(plainToNormalized(plain)); }
    float getPlainValue() const { return normalizedToPlain(value); }
    void setOn(bool on) { setValue(valueOf(on)); }
    bool isOn() const { return isOn(value); }
    void setStepIndex(int32_t index) { setValue(getSteps().valueOf(index)); }
    int32_t getStepIndex() const { return getSteps().indexOf(value); }

    // The parameter's description. The default and the step are normalised, the range is plain.

    void setDefaultValue(float normalized) { defaultValue = normalized; }
    float getDefaultValue() const { return defaultValue; }
    void setStep(float normalized) { step = normalized; }
    float getStep() const { return step == 0.0f ? kDefaultStep : step; }
    JSteps getSteps() const { return JSteps(getStep()); }
    void setMinimum(float plain) { minimum = plain; }
    float getMinimum() const { return minimum; }
    void setMaximum(float plain) { maximum = plain; }
    float getMaximum() const { return maximum; }

    // Conversions: by the control's own function where it has one, else by the parameter's, else none.

    void setValueConverter(const JValueConverter& functions) { converter = functions; }
    void setFormatFunction(JValueConverter::Format function) { converter.format = function; }
    void setFromNormalizedFunction(JValueConverter::Convert function) { converter.fromNormalized = function; }
    void setToNormalizedFunction(JValueConverter::Convert function) { converter.toNormalized = function; }
    float normalizedToPlain(float normalized) const;
    float plainToNormalized(float plain) const;
    /// `out` holds `maxLen + 1` bytes, and is left as it is when nothing can format the value.
    void formatPlainValue(float plain, char* out, int32_t maxLen) const;
    void formatNormalizedValue(float normalized, char* out, int32_t maxLen) const;
    /// `normalized` moved by `steps * scale` steps and limited to 0..1.
    virtual float offsetValue(float normalized, int32_t steps, float scale) const;

    // Gestures. A control-click asks for the default, the wheel and the up, down and page keys for steps.

    void setResetOnCtrlClick(bool state) { resetOnCtrlClick = state; }
    bool isResetClick(JModifierFlags keys) const { return resetOnCtrlClick && hasFlag(keys, JModifierFlags::kControl); }
    void setFineOnShift(bool state) { fineOnShift = state; }
    bool isFineMode(JModifierFlags keys) const { return fineOnShift && hasFlag(keys, JModifierFlags::kShift); }
    /// The steps that an arrow key and a page key move.
    void setKeySteps(int32_t arrowKey, int32_t pageKey);
    int32_t getSmallKeyStep() const { return smallKeyStep; }
    int32_t getLargeKeyStep() const { return largeKeyStep; }

    bool mouseDown(const JMouseInput& mouse) override;
    /// The entry and the hook that a control-click takes in place of an ordinary press.
    bool resetClick(const JMouseInput& mouse);
    virtual bool onResetClick(const JMouseInput& mouse);
    /// These three answer false at the end of the range, so that the editor can offer the event elsewhere.
    bool onMouseWheel(const JWheelInput& wheel) override { return stepBy(wheel.distance); }
    bool onKeyDown(const JKeyInput& key) override { return stepBy(stepsOfKey(key.key)); }
    bool onKeyRepeat(const JKeyInput& key) override { return stepBy(stepsOfKey(key.key)); }

protected:
    static constexpr float valueOf(bool on) { return on ? 1.0f : 0.0f; }
    static constexpr bool isOn(float normalized) { return normalized >= 0.5f; }
    /// The factor by which fine mode slows a drag.
    static constexpr float dragSpeed(bool fine) { return fine ? kFineFactor : 1.0f; }
    /// Through a 256-byte buffer, into `maxLen + 1` bytes.
    static void formatWith(JValueConverter::Format format, float plain, char* out, int32_t maxLen);

    const JParameterStorageBase* getParameterStorage() const { return storage; }
    /// Null unless the control is bound.
    const JParameterStorageBase* getBoundStorage() const;
    bool isInside(const JMouseInput& mouse) { return isHit(mouse) != JHitCode::kMiss; }

    /// Broadcasts the value under the control's tag.
    void request(float normalized) { broadcastValue(getTag(), normalized); }
    /// The same unless the control shows it already; answers whether it did.
    bool requestChange(float normalized);
    void requestStepChange(int32_t index);

    /// Sets something that the picture depends on.
    template <typename State>
    void setShown(State& shown, State state) {
        if (shown == state) return;
        shown = state;
        setDirty(true);
    }

private:
    static constexpr float kDefaultStep = 0.01f;
    static constexpr float kFineFactor = 0.25f;

    int32_t stepsOfKey(JKeyCode key) const;
    bool stepBy(int32_t steps);

    const JParameterStorageBase* storage = nullptr;
    float value = 0.0f;
    float defaultValue = 0.0f;
    float step = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    JValueConverter converter;
    bool resetOnCtrlClick = true;
    bool fineOnShift = true;
    int32_t smallKeyStep = 1;
    int32_t largeKeyStep = 10;
};
