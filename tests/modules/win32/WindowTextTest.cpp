/*
 * Opens and closes a plug-in's editor and counts the user32 calls that its module makes for the
 * window, 8-bit and wide apart. While the test runs, entries of the module's import table point at
 * counting functions, which add to gNarrow or gWide and then pass the call on to the real
 * function. The counters have to be cleared before the editor opens and compared after it has
 * closed. The redirections put the old entries back when they go out of scope.
 */
#include <windows.h>

#include <cstring>

#include "tests/modules/Deliverables.h"
#include "tests/support/window/TestWindow.h"

namespace {

/// The calls of one kind, 8-bit or wide, that a module made for the window of its panel.
struct Calls {
    int cursors = 0;
    int registrations = 0;
    int creations = 0;
    int unregistrations = 0;

    // Compares all four counters, so one expectation covers a whole set, including the calls that
    // must not have happened.
    bool operator==(const Calls&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Calls& calls) {
        return out << calls.cursors << " cursors, " << calls.registrations << " registrations, " << calls.creations
                   << " creations, " << calls.unregistrations << " unregistrations";
    }
};
Calls gNarrow;
Calls gWide;

// The counting functions pass their calls on through these pointers. Only the import table of the
// module under test is changed, so a call made from here does not come back to a counter.
decltype(&LoadCursorA) gLoadCursorA = LoadCursorA;
decltype(&LoadCursorW) gLoadCursorW = LoadCursorW;
decltype(&RegisterClassA) gRegisterClassA = RegisterClassA;
decltype(&RegisterClassW) gRegisterClassW = RegisterClassW;
decltype(&CreateWindowExA) gCreateWindowExA = CreateWindowExA;
decltype(&CreateWindowExW) gCreateWindowExW = CreateWindowExW;
decltype(&UnregisterClassA) gUnregisterClassA = UnregisterClassA;
decltype(&UnregisterClassW) gUnregisterClassW = UnregisterClassW;

// The signature and WINAPI have to match the real function exactly, since the module calls through
// the slot as if user32 were behind it. On 32-bit x86 the callee clears the stack, so another
// convention would corrupt it.
HCURSOR WINAPI countLoadCursorA(HINSTANCE instance, LPCSTR name) {
    ++gNarrow.cursors;
    return gLoadCursorA(instance, name);
}
HCURSOR WINAPI countLoadCursorW(HINSTANCE instance, LPCWSTR name) {
    ++gWide.cursors;
    return gLoadCursorW(instance, name);
}
ATOM WINAPI countRegisterClassA(const WNDCLASSA* description) {
    ++gNarrow.registrations;
    return gRegisterClassA(description);
}
ATOM WINAPI countRegisterClassW(const WNDCLASSW* description) {
    ++gWide.registrations;
    return gRegisterClassW(description);
}
HWND WINAPI countCreateWindowExA(DWORD extendedStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                                 int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID data) {
    ++gNarrow.creations;
    return gCreateWindowExA(extendedStyle, className, title, style, x, y, width, height, parent, menu, instance, data);
}
HWND WINAPI countCreateWindowExW(DWORD extendedStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y,
                                 int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID data) {
    ++gWide.creations;
    return gCreateWindowExW(extendedStyle, className, title, style, x, y, width, height, parent, menu, instance, data);
}
BOOL WINAPI countUnregisterClassA(LPCSTR className, HINSTANCE instance) {
    ++gNarrow.unregistrations;
    return gUnregisterClassA(className, instance);
}
BOOL WINAPI countUnregisterClassW(LPCWSTR className, HINSTANCE instance) {
    ++gWide.unregistrations;
    return gUnregisterClassW(className, instance);
}

/// Points one entry of a module's import table elsewhere while it lives. A function that the module does not import
/// is left alone: the module cannot call it.
class Redirection {
public:
    // Finds the slot, saves its content and only then overwrites it. When nothing is found, slot
    // stays null and the destructor has nothing to put back.
    template <typename Function>
    Redirection(HMODULE module, const char* name, Function replacement) : slot(findSlot(module, name)) {
        if (!slot) return;
        original = *slot;
        write(reinterpret_cast<void*>(replacement));
    }
    // One object owns one slot and restores it once. The array in the test builds its elements in
    // place and needs no copy.
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        if (slot) write(original);
    }

private:
    // Follows the headers of the loaded image to its import descriptors, which end with one whose
    // Name is zero. The offsets in them count from the address where the module is loaded, hence
    // the additions to base. Returns the address of the slot, or null if the name is not imported.
    static void** findSlot(HMODULE module, const char* name) {
        const auto* const base = reinterpret_cast<const char*>(module);
        const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const DWORD imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name;
             ++library) {
            if (lstrcmpiA(base + library->Name, "user32.dll") != 0) continue;
            // Two tables run in parallel. The loader has overwritten the one at FirstThunk with
            // function addresses, so the names have to come from OriginalFirstThunk, and both
            // pointers must advance together.
            auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<char*>(base) + library->FirstThunk);
            for (; names->u1.AddressOfData; ++names, ++slots) {
                // An import by ordinal carries a number in place of the offset of a name, so it
                // must not be followed.
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                    return reinterpret_cast<void**>(&slots->u1.Function);
            }
        }
        return nullptr;
    }

    void write(void* target) {
        DWORD protection = 0;
        // The page of the table may be read-only, so it is opened for this one store. The second
        // call brings back the old protection; it reuses the variable because VirtualProtect
        // insists on somewhere to write the previous value.
        VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection);
        *slot = target;
        VirtualProtect(slot, sizeof(void*), protection, &protection);
    }

    void** const slot;
    void* original = nullptr;
};

class WindowText : public ModuleTest {};
QM_TEST_DELIVERABLES(WindowText);

TEST_P(WindowText, MakesThePanelsWindowWithTheFunctionsOfItsFormat) {
    const auto module = GetModuleHandleA(GetParam().file);
    ASSERT_TRUE(module);
    // All eight entries are redirected whatever the format, so that a call of the wrong kind is
    // counted too. This has to happen before the editor opens.
    const Redirection redirections[] = {
        {module, "LoadCursorA", countLoadCursorA},           {module, "LoadCursorW", countLoadCursorW},
        {module, "RegisterClassA", countRegisterClassA},     {module, "RegisterClassW", countRegisterClassW},
        {module, "CreateWindowExA", countCreateWindowExA},   {module, "CreateWindowExW", countCreateWindowExW},
        {module, "UnregisterClassA", countUnregisterClassA}, {module, "UnregisterClassW", countUnregisterClassW},
    };
    // The counters are globals and would otherwise carry over from the format tested before.
    gNarrow = {};
    gWide = {};

    TestWindow window(700, 450);
    ASSERT_TRUE(plugin->openEditor(window.handle()));
    pumpMessages();
    // Closing belongs to what is counted: the first unregistration comes before the class is
    // registered, the second one here.
    plugin->closeEditor();

    // Both look for a class left behind before they register their own.
    const Calls used{.cursors = 1, .registrations = 1, .creations = 1, .unregistrations = 2};
    // For VST3 the wide counters must read 1, 1, 1 and 2 and the 8-bit ones zero; for every other
    // format it is the other way round.
    const bool isWide = GetParam().format == Format::kVst3;
    EXPECT_EQ(gWide, isWide ? used : Calls{});
    EXPECT_EQ(gNarrow, isWide ? Calls{} : used);
}

}  // namespace
