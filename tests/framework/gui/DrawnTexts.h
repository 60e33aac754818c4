#pragma once

#include <string>
#include <vector>

#include "tests/support/gui/RecordingCanvas.h"

/// The texts drawn since the last call: with probe panes, which panes were drawn and in what order.
inline std::vector<std::string> takeDrawnTexts(RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const DrawCall& call : canvas.calls(DrawCall::Kind::kText)) texts.push_back(call.text);
    canvas.clear();
    return texts;
}
