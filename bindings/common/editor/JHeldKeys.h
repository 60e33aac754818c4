#pragma once

#include <vector>

#include "framekit/common/Input.h"

class JEvent;
class JGuiEditor;

/// Passes a host's keys to an editor, and tells a press from its repeats, which hosts report alike. [ui]
///
/// Only a key that the editor used counts as held: the repeats of any other arrive as new presses.
class JHeldKeys {
public:
    /// Both answer whether the editor used the key.
    bool press(JGuiEditor& editor, JEvent& event, const FrameKit::KeyRecord& key);
    bool release(JGuiEditor& editor, JEvent& event, const FrameKit::KeyRecord& key);

private:
    std::vector<FrameKit::KeyRecord> keys;
};
