#include "framekit/common/win32/DraggedData.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <cwchar>

namespace FrameKit {

namespace {

constexpr UINT kCountFiles = 0xFFFFFFFF;

/// Whether a file list ends, as it must, with an empty name inside its own block. The system's reader trusts the
/// header's offset and walks on to the first empty name wherever that lies, and the list comes from another program.
bool isWholeFileList(HGLOBAL memory) {
    const SIZE_T size = GlobalSize(memory);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(memory));
    if (!bytes) return false;
    bool whole = false;
    if (size >= sizeof(DROPFILES)) {
        DROPFILES header;
        std::memcpy(&header, bytes, sizeof header);
        const SIZE_T width = header.fWide ? sizeof(wchar_t) : 1;
        const auto endsName = [&](SIZE_T at) { return bytes[at] == 0 && bytes[at + width - 1] == 0; };
        // The end of one name followed by that of another, empty one.
        for (SIZE_T at = header.pFiles; !whole && at <= size && size - at >= 2 * width; at += width) {
            whole = endsName(at) && endsName(at + width);
        }
    }
    GlobalUnlock(memory);
    return whole;
}

/// One format of a data object, in global memory.
class Medium {
public:
    Medium(IDataObject* source, CLIPFORMAT format) {
        FORMATETC request{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        obtained = source && SUCCEEDED(source->GetData(&request, &medium));
    }
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;
    ~Medium() {
        if (obtained) ReleaseStgMedium(&medium);
    }

    bool exists() const { return obtained; }
    HGLOBAL memory() const { return obtained && medium.tymed == TYMED_HGLOBAL ? medium.hGlobal : nullptr; }

    UINT queryFile(UINT index, wchar_t* buffer = nullptr, UINT capacity = 0) const {
        return memory() && isWholeFileList(memory())
                   ? DragQueryFileW(static_cast<HDROP>(memory()), index, buffer, capacity)
                   : 0;
    }

private:
    STGMEDIUM medium{};
    bool obtained;
};

}  // namespace

DraggedData::DraggedData(IDataObject* source, CLIPFORMAT textFormat) : source(shareComObject(source)) {
    text = Medium(source, textFormat).exists();
    itemCount = text ? 1 : static_cast<int32_t>(Medium(source, CF_HDROP).queryFile(kCountFiles));
}

std::optional<std::wstring> DraggedData::wideText() const {
    const Medium medium(source.get(), CF_UNICODETEXT);
    const HGLOBAL memory = medium.memory();
    const auto* characters = static_cast<const wchar_t*>(memory ? GlobalLock(memory) : nullptr);
    if (!characters) return std::nullopt;
    // The other program may have left the terminator out.
    std::wstring result(characters, wcsnlen(characters, GlobalSize(memory) / sizeof(wchar_t)));
    GlobalUnlock(memory);
    return result;
}

std::optional<std::wstring> DraggedData::filePath(int32_t index) const {
    if (index < 0) return std::nullopt;
    const Medium files(source.get(), CF_HDROP);
    const UINT length = files.queryFile(index);
    if (length == 0) return std::nullopt;
    std::wstring path(length, L'\0');
    files.queryFile(index, path.data(), length + 1);
    return path;
}

}  // namespace FrameKit
