#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framekit/common/win32/Handles.h"

namespace FrameKit {

/// What another program is dragging: one text or, when it offers none, a list of files. [ui]
class DraggedData {
public:
    /// Keeps a reference to `source`, which may be null. `textFormat` is the clipboard format that counts as text.
    DraggedData(IDataObject* source, CLIPFORMAT textFormat);

    bool hasSource() const { return source != nullptr; }
    bool isText() const { return text; }
    int32_t count() const { return itemCount; }

    /// For `CF_UNICODETEXT` only.
    std::optional<std::wstring> wideText() const;
    std::optional<std::wstring> filePath(int32_t index) const;

private:
    ComRef<IDataObject> source;
    bool text = false;
    int32_t itemCount = 0;
};

}  // namespace FrameKit
