/*
 * Serves a block of memory as a COM stream: `Read` copies from `position` and advances it, and
 * `Seek` and `Revert` move it. `position` never passes the end of the data, which `Read` relies
 * on.
 */
#include "framekit/vst3/ResourceStream.h"

#include <algorithm>
#include <cstdint>

namespace FrameKit::inline Vst3 {

HRESULT ResourceStream::QueryInterface(REFIID interfaceId, void** object) {
    if (!object) return E_POINTER;
    const bool known =
        interfaceId == IID_IUnknown || interfaceId == IID_ISequentialStream || interfaceId == IID_IStream;
    *object = known ? static_cast<IStream*>(this) : nullptr;
    if (!known) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG ResourceStream::Release() {
    // Kept in a local, because the member is gone after `delete this`.
    const ULONG remaining = --referenceCount;
    if (remaining == 0) delete this;
    return remaining;
}

HRESULT ResourceStream::Read(void* buffer, ULONG count, ULONG* countRead) {
    // Subtracting cannot wrap, whereas `position + count` could. With 10 bytes and `position` 8, a
    // count of 2 fits and 3 does not.
    const bool fits = count <= data.size() - position;
    if (countRead) *countRead = fits ? count : 0;
    if (!fits) return S_FALSE;
    std::ranges::copy(data.subspan(position, count), static_cast<std::byte*>(buffer));
    position += count;
    return S_OK;
}

HRESULT ResourceStream::Seek(LARGE_INTEGER offset, DWORD origin, ULARGE_INTEGER* newPosition) {
    if (origin > STREAM_SEEK_END) return STG_E_INVALIDFUNCTION;
    // Unsigned, so that a place before the start comes out as one far beyond the end.
    const uint64_t target = static_cast<uint64_t>(offset.QuadPart) + (origin == STREAM_SEEK_CUR ? position : 0);
    // The very end is refused too, though reading can arrive there.
    const bool possible = origin != STREAM_SEEK_END && target < data.size();
    if (possible) position = static_cast<size_t>(target);
    // Reported after a refused move as well, as the unchanged position.
    if (newPosition) newPosition->QuadPart = position;
    return possible ? S_OK : S_FALSE;
}

HRESULT ResourceStream::Revert() {
    position = 0;
    return S_OK;
}

HRESULT ResourceStream::Stat(STATSTG* status, DWORD) {
    if (!status) return STG_E_INVALIDPOINTER;
    *status = {.type = STGTY_STREAM};
    status->cbSize.QuadPart = data.size();
    return S_OK;
}

}  // namespace FrameKit::inline Vst3
