/*
 * Serves a single program's record by index, and works out the kind and whole-number range of a
 * parameter from its flags, value names and limits.
 */
#include "bindings/vst2/JVstParameterStorage.h"

#include <cmath>

#include "framework/dsp/Numbers.h"

void JVstParameterStorage::copyProgram(int32_t from, int32_t to) {
    if (hasProgram(from) && hasProgram(to)) programRecords[to] = programRecords[from];
}

// For a program that does not exist the buffer stays as it was, without even an end of string.
void JVstParameterStorage::programNameAt(int32_t program, char* buffer, int32_t maxLen) const {
    if (hasProgram(program)) programRecords[program].name.copyTo(buffer, maxLen);
}

void JVstParameterStorage::setProgramNameAt(int32_t program, const char* name) {
    if (hasProgram(program)) programRecords[program].name.assign(name);
}

float JVstParameterStorage::valueAt(int32_t program, int32_t index) const {
    return hasProgram(program) && hasParameter(index) ? programRecords[program].values[index].get() : 0.0f;
}

// NaN is dropped before the clamp because it compares false with both limits. A value of 1.5 is
// stored as 1.
void JVstParameterStorage::setValueAt(int32_t program, int32_t index, float normalized) {
    if (!hasProgram(program) || !hasParameter(index) || std::isnan(normalized)) return;
    programRecords[program].values[index] = clampToUnit(normalized);
}

JParameterKind JVstParameterStorage::parameterKind(int32_t index) const {
    return getFlags(index) & JParameterFlags::kShownAsList ? JParameterKind::kList : getKind(index);
}

int32_t JVstParameterStorage::integerMinimum(int32_t index) const {
    return getValueNameCount(index) > 0 ? 0 : truncateToInt(getMin(index));
}

// With value names the numbers are positions in the list, so three names give 0 to 2. Otherwise
// the limit loses its fraction.
int32_t JVstParameterStorage::integerMaximum(int32_t index) const {
    const int32_t names = getValueNameCount(index);
    return names > 0 ? names - 1 : truncateToInt(getMax(index));
}
