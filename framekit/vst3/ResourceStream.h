#pragma once

#include <windows.h>

#include <objidl.h>

#include <atomic>
#include <cstddef>
#include <span>

namespace FrameKit::inline Vst3 {

/// A read-only COM stream over a resource's memory, for GDI+ to decode. It starts with one reference.
class ResourceStream final : public IStream {
public:
    /// The memory must outlive the stream, as that of a resource does.
    explicit ResourceStream(std::span<const std::byte> data) : data(data) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++referenceCount; }
    ULONG STDMETHODCALLTYPE Release() override;

    /// All or nothing: `S_FALSE`, and no bytes, for a request that would pass the end.
    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG count, ULONG* countRead) override;
    /// `S_FALSE`, and no move, for a place outside the data and for any seek from the end.
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER offset, DWORD origin, ULARGE_INTEGER* newPosition) override;
    HRESULT STDMETHODCALLTYPE Revert() override;
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* status, DWORD flags) override;

    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

private:
    ~ResourceStream() = default;

    std::atomic<ULONG> referenceCount = 1;
    std::span<const std::byte> data;
    size_t position = 0;
};

}  // namespace FrameKit::inline Vst3
