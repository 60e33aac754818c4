/*
 * Checks the built module as the loader sees it: its headers, size on disk, imports and exports.
 * The lookups start at the module's base and follow relative addresses from header to table, so
 * the module must stay loaded throughout.
 */
#include <windows.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/modules/Deliverables.h"

namespace {

/// Reads the headers of the module as Windows has mapped it.
class FileFormat : public ModuleTest {
protected:
    template <typename Record>
    const Record* at(DWORD address) const {
        return reinterpret_cast<const Record*>(image + address);
    }
    const IMAGE_NT_HEADERS& headers() const { return *at<IMAGE_NT_HEADERS>(at<IMAGE_DOS_HEADER>(0)->e_lfanew); }
    DWORD directory(int entry) const { return headers().OptionalHeader.DataDirectory[entry].VirtualAddress; }

    // A module's handle is the address of its image. It is looked up while the fixture is
    // constructed, so the base class must have loaded the file by then.
    const char* const image = reinterpret_cast<const char*>(GetModuleHandleA(GetParam().file));
};
QM_TEST_DELIVERABLES(FileFormat);

TEST_P(FileFormat, IsASmallStrippedLibraryOfItsWidth) {
    const IMAGE_FILE_HEADER& file = headers().FileHeader;
    EXPECT_EQ(file.Machine, kThisProcessor == Processor::kI386 ? IMAGE_FILE_MACHINE_I386 : IMAGE_FILE_MACHINE_AMD64);
    EXPECT_TRUE(file.Characteristics & IMAGE_FILE_DLL);
    EXPECT_EQ(file.NumberOfSymbols, 0u);
    EXPECT_LE(std::filesystem::file_size(GetParam().path()), 3'000'000u);
}

TEST_P(FileFormat, ImportsOnlyWhatWindowsHas) {
    const std::set<std::string> system{"gdi32.dll", "gdiplus.dll", "kernel32.dll", "msvcrt.dll",
                                       "ole32.dll", "shell32.dll", "user32.dll",   "winmm.dll"};
    const auto* import = at<IMAGE_IMPORT_DESCRIPTOR>(directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
    // An empty table would let the loop below pass without checking a name.
    ASSERT_NE(import->Name, 0u);
    for (; import->Name != 0; ++import) {
        // A copy, because the lowering works in place: `KERNEL32.dll` becomes `kernel32.dll`.
        std::string name = at<char>(import->Name);
        CharLowerA(name.data());
        EXPECT_TRUE(system.contains(name)) << name;
    }
}

TEST_P(FileFormat, ExportsItsEntriesAndNothingElse) {
    const auto& exports = *at<IMAGE_EXPORT_DIRECTORY>(directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports.NumberOfNames; ++i)
        names.emplace_back(at<char>(at<DWORD>(exports.AddressOfNames)[i]));
    // Equal counts leave no room for a function exported by number alone.
    EXPECT_EQ(exports.NumberOfFunctions, exports.NumberOfNames);

    if (GetParam().format == Format::kVst3) {
        EXPECT_EQ(names, (std::vector<std::string>{"ExitDll", "GetPluginFactory", "InitDll"}));
    } else {
        // The name table is sorted by character code, so capitals come before small letters.
        ASSERT_EQ(names, (std::vector<std::string>{"VSTPluginMain", "main"}));
        const DWORD* const functions = at<DWORD>(exports.AddressOfFunctions);
        EXPECT_EQ(functions[0], functions[1]);
    }
}

}  // namespace
