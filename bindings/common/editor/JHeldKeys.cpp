/*
 * Keeps a list of the keys the editor has used, which decides whether a press reaches it as new or
 * as a repeat.
 */
#include "bindings/common/editor/JHeldKeys.h"

#include "bindings/common/editor/KeyTables.h"
#include "framework/editor/JGuiEditor.h"
#include "framework/graphics/JEvent.h"

namespace {

JKeyInput inputOf(JEvent& event, const FrameKit::KeyRecord& key) {
    return {event, translateKeyCharacter(key), translateKeyModifiers(key), translateKeyCode(key), event.getTime()};
}

}  // namespace

bool JHeldKeys::press(JGuiEditor& editor, JEvent& event, const FrameKit::KeyRecord& key) {
    // Taken out first and put back only if used, so a key is never listed twice.
    const bool wasHeld = std::erase(keys, key) != 0;
    const JKeyInput input = inputOf(event, key);
    const bool used = wasHeld ? editor.keyRepeat(input) : editor.keyDown(input);
    if (used) keys.push_back(key);
    return used;
}

bool JHeldKeys::release(JGuiEditor& editor, JEvent& event, const FrameKit::KeyRecord& key) {
    // Forgotten whether or not the editor uses the release.
    std::erase(keys, key);
    return editor.keyUp(inputOf(event, key));
}
