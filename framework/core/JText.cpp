/*
 * Tests the length before it reads, so a `text` of `maxLen` or more characters needs no
 * terminator.
 */
#include "framework/core/JText.h"

#include <algorithm>

void copyText(const char* text, char* buffer, int32_t maxLen) {
    if (!text || !buffer || maxLen < 1) return;
    int32_t length = 0;
    for (; length < maxLen && text[length] != '\0'; ++length) buffer[length] = text[length];
    std::fill(buffer + length, buffer + maxLen + 1, '\0');
}
