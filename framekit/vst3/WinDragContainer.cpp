#include "framekit/vst3/WinDragContainer.h"

#include <shlobj.h>

#include <cwchar>

#include "framekit/vst3/Utf8.h"

namespace FrameKit::inline Vst3 {

const char* WinDragContainer::first(int32_t& size, Type& type) {
    position = 0;
    return next(size, type);
}

const char* WinDragContainer::next(int32_t& size, Type& type) {
    size = 0;
    type = data.hasSource() ? Type::kNothing : Type::kNoDataObject;
    if (position >= data.count()) return nullptr;

    const int32_t index = position++;
    std::optional<std::wstring> text = data.isText() ? data.wideText() : data.filePath(index);
    if (!text) return nullptr;
    if (!data.isText()) resolveShellLink(*text);

    item = toUtf8(*text);
    size = static_cast<int32_t>(item.size());
    type = data.isText() ? Type::kUtf8Text : Type::kFile;
    return item.c_str();
}

CDragContainer::Type WinDragContainer::getType(int32_t) const {
    if (!data.hasSource()) return Type::kNoDataObject;
    return data.isText() ? Type::kText : Type::kFile;
}

bool resolveShellLink(std::wstring& path) {
    // The extension of the file's name begins at the path's last dot: one in a folder's name is followed by a
    // separator, and then no ".lnk".
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || _wcsicmp(path.c_str() + dot, L".lnk") != 0) return false;

    void* object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, &object)))
        return false;
    const ComRef<IShellLinkW> link(static_cast<IShellLinkW*>(object));
    if (FAILED(link->QueryInterface(IID_IPersistFile, &object))) return false;
    const ComRef<IPersistFile> file(static_cast<IPersistFile*>(object));

    constexpr WORD kTimeOutMs = 500;
    constexpr int kLongestPath = 2048;
    wchar_t target[kLongestPath] = {};
    WIN32_FIND_DATAW details{};
    // A shortcut to something other than a file resolves well enough, to an empty path.
    const bool found = SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
                       SUCCEEDED(link->Resolve(nullptr, MAKELONG(SLR_NO_UI | SLR_ANY_MATCH, kTimeOutMs))) &&
                       SUCCEEDED(link->GetPath(target, kLongestPath, &details, SLGP_SHORTPATH)) && target[0] != L'\0';
    if (found) path = target;
    return found;
}

}  // namespace FrameKit::inline Vst3
