#pragma once

#include "framekit/common/Input.h"
#include "framework/graphics/Input.h"

/// The character that the virtual key stands for, or else the low byte of the record's own.
char translateKeyCharacter(const FrameKit::KeyRecord& key);

/// Some hosts give a special key only as its control character, which therefore counts before the virtual key.
JKeyCode translateKeyCode(const FrameKit::KeyRecord& key);

JModifierFlags translateKeyModifiers(const FrameKit::KeyRecord& key);
