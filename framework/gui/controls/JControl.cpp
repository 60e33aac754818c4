/*
 * Keeps a control's value and range in step with its bound parameter, and turns clicks, wheel and
 * keys into requests. A request only broadcasts; the shown value moves when setValue is called in
 * answer. Conversions try the control's own function first and then the bound storage, and
 * getBoundStorage decides at each call whether there is one.
 */
#include "framework/gui/controls/JControl.h"

#include "framework/core/JParameterStorageBase.h"
#include "framework/core/JText.h"
#include "framework/dsp/Numbers.h"
#include "framework/dsp/ValueFormat.h"

JControl::JControl(JPaneHost* editor, const JRect& rect, int32_t tag) : JPane(editor) {
    JPane::setRect(rect);
    setTag(tag);
}

void JControl::setParameterStorage(const JParameterStorageBase* parameters) {
    storage = parameters;
    if (storage) syncFromParameter(kAnyTag);
}

// The tag is looked up anew each time, so a control may hold a storage and still count as unbound.
const JParameterStorageBase* JControl::getBoundStorage() const {
    return storage && storage->hasParameter(getTag()) ? storage : nullptr;
}

void JControl::syncFromParameter(int32_t tag) {
    const int32_t index = getTag();
    if (!getBoundStorage() || (tag != index && tag != kAnyTag)) return;
    setStep(storage->getStep(index));
    setMinimum(storage->getMin(index));
    setMaximum(storage->getMax(index));
    setDefaultValue(storage->getDefaultValue(index));
    // The value comes last, so that an override of setValue already finds the new step and range.
    setValue(storage->getValue(index));
    // setValue marks the control dirty only when the value differs, but a new range can change the
    // picture at the same value.
    setDirty(true);
}

void JControl::setValue(float normalized) { setShown(value, normalized); }

void JControl::setValueIfTag(int32_t tag, float normalized) {
    if (tag == getTag()) setValue(normalized);
}

float JControl::normalizedToPlain(float normalized) const {
    if (converter.fromNormalized) return converter.fromNormalized(normalized, minimum, maximum);
    return getBoundStorage() ? storage->normalizedToPlain(getTag(), normalized) : normalized;
}

float JControl::plainToNormalized(float plain) const {
    if (converter.toNormalized) return converter.toNormalized(plain, minimum, maximum);
    return getBoundStorage() ? storage->plainToNormalized(getTag(), plain) : plain;
}

// The format function is told no length, so its text and terminator must fit in kValueTextSize
// bytes; maxLen applies only to the copy.
void JControl::formatWith(JValueConverter::Format format, float plain, char* out, int32_t maxLen) {
    char text[kValueTextSize] = {};
    format(plain, text);
    copyText(text, out, maxLen);
}

void JControl::formatPlainValue(float plain, char* out, int32_t maxLen) const {
    if (converter.format) {
        formatWith(converter.format, plain, out, maxLen);
    } else if (getBoundStorage()) {
        storage->formatPlainValue(getTag(), plain, out, maxLen);
    }
}

void JControl::formatNormalizedValue(float normalized, char* out, int32_t maxLen) const {
    formatPlainValue(normalizedToPlain(normalized), out, maxLen);
}

float JControl::offsetValue(float normalized, int32_t steps, float scale) const {
    if (getBoundStorage()) return storage->offsetValue(getTag(), normalized, steps, scale);
    // A step of 0 counts as 0.01 here: from 0.5, ten steps at scale 0.25 give 0.525.
    return clampToUnit(normalized + getStep() * static_cast<float>(steps) * scale);
}

void JControl::setKeySteps(int32_t arrowKey, int32_t pageKey) {
    smallKeyStep = arrowKey;
    largeKeyStep = pageKey;
}

bool JControl::mouseDown(const JMouseInput& mouse) {
    return isResetClick(mouse.modifiers) ? resetClick(mouse) : JPane::mouseDown(mouse);
}

bool JControl::resetClick(const JMouseInput& mouse) {
    // A control-click bypasses JPane::mouseDown, so visibility and mouse state are tested here.
    return isVisible() && isMouseEnabled() && callHook(&JControl::onResetClick, mouse);
}

bool JControl::onResetClick(const JMouseInput&) {
    // Goes out even when the default is already shown, since request does not compare.
    request(defaultValue);
    return false;
}

int32_t JControl::stepsOfKey(JKeyCode key) const {
    switch (key) {
        case JKeyCode::kUp: return smallKeyStep;
        case JKeyCode::kDown: return -smallKeyStep;
        case JKeyCode::kPageUp: return largeKeyStep;
        case JKeyCode::kPageDown: return -largeKeyStep;
        default: return 0;
    }
}

bool JControl::stepBy(int32_t steps) {
    // Other keys give 0 steps and end here. At 1.0 a page up is limited to 1.0 again, so
    // requestChange broadcasts nothing and answers false.
    return steps != 0 && requestChange(clampToUnit(offsetValue(value, steps, 1.0f)));
}

bool JControl::requestChange(float normalized) {
    if (normalized == value) return false;
    request(normalized);
    return true;
}

void JControl::requestStepChange(int32_t index) {
    // Steps are compared, not values, so choosing the current step does not move a value that lies
    // slightly off it.
    if (index != getStepIndex()) request(getSteps().valueOf(index));
}
