#pragma once

#include <string>

#include "framekit/common/win32/DraggedData.h"
#include "framekit/vst3/CDragContainer.h"

namespace FrameKit::inline Vst3 {

/// The items of an OLE data object. A shortcut is handed out as its target. [ui]
class WinDragContainer : public CDragContainer {
public:
    explicit WinDragContainer(IDataObject* source) : data(source, CF_UNICODETEXT) {}

    const char* first(int32_t& size, Type& type) override;
    const char* next(int32_t& size, Type& type) override;
    Type getType(int32_t index) const override;
    int32_t getCount() const override { return data.count(); }

private:
    DraggedData data;
    int32_t position = 0;
    std::string item;
};

/// Replaces the path of a shortcut by the short path of its target, and leaves any other alone. A path counts as a
/// shortcut's when the extension of the file's name, from its last dot on, is ".lnk" in any case.
bool resolveShellLink(std::wstring& path);

}  // namespace FrameKit::inline Vst3
