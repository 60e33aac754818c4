#pragma once

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

/// What another program offers in a drag. It lives on the stack and only counts its references.
class DataObject final : public IDataObject {
public:
    DataObject& withText(std::wstring_view text) {
        formats[CF_UNICODETEXT].assign(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
        formats[CF_TEXT] = "text";
        return *this;
    }
    DataObject& withFiles(const std::vector<std::wstring>& paths) {
        const DROPFILES header{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
        std::string& bytes = formats[CF_HDROP].assign(reinterpret_cast<const char*>(&header), sizeof header);
        for (const std::wstring& path : paths) {
            bytes.append(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * sizeof(wchar_t));
        }
        bytes.append(sizeof(wchar_t), '\0');
        return *this;
    }

    /// Any bytes at all, as a careless or hostile program may offer them.
    DataObject& withBytes(CLIPFORMAT format, std::string bytes) {
        formats[format] = std::move(bytes);
        return *this;
    }

    /// Each medium names this object as its releaser, so one that is not released shows in the count.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* request, STGMEDIUM* medium) override {
        if (whileFetching) whileFetching();
        const auto found = formats.find(request->cfFormat);
        if (found == formats.end() || request->tymed != TYMED_HGLOBAL) return DV_E_FORMATETC;
        const HGLOBAL memory = handedOut.emplace_back(GlobalAlloc(GMEM_FIXED, found->second.size()));
        std::memcpy(memory, found->second.data(), found->second.size());
        *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = memory, .pUnkForRelease = this};
        AddRef();
        return S_OK;
    }
    ~DataObject() {
        EXPECT_EQ(references, 0u);
        for (const HGLOBAL memory : handedOut) GlobalFree(memory);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    /// A call to another program runs the message loop until the answer comes.
    std::function<void()> whileFetching;

private:
    ULONG references = 0;
    std::map<CLIPFORMAT, std::string> formats;
    std::vector<HGLOBAL> handedOut;
};
