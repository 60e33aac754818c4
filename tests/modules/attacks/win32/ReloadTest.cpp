// A host that scans its plug-ins loads and unloads each of them again and again, in one process.

#include <windows.h>

#include <vector>

#include "host/win32/HeapUse.h"
#include "tests/modules/Listening.h"
#include "tests/modules/attacks/Desktop.h"
#include "tests/support/window/TestWindow.h"

namespace {

/// What a process can run out of. Each is counted by trying, since not every system keeps the totals.
struct Resources {
    static Resources count() { return {usedTlsSlots(), openHandles(), host::HeapUse::now().bytes, reservedBytes()}; }

    int64_t tlsSlots;
    int64_t handles;
    int64_t heap;
    int64_t addressSpace;

private:
    static int64_t usedTlsSlots() {
        constexpr int64_t kSlotsOfAProcess = 1088;
        std::vector<DWORD> taken;
        for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc()) taken.push_back(slot);
        for (const DWORD slot : taken) TlsFree(slot);
        return kSlotsOfAProcess - std::ssize(taken);
    }

    /// Both kinds are small numbers.
    static int64_t openHandles() {
        int64_t found = 0;
        for (uintptr_t number = 1; number < 0x1000; ++number) {
            DWORD flags = 0;
            found += GetHandleInformation(reinterpret_cast<HANDLE>(4 * number), &flags) != 0;
            found += GetObjectType(reinterpret_cast<HGDIOBJ>(number)) != 0;
        }
        return found;
    }

    static int64_t reservedBytes() {
        int64_t bytes = 0;
        MEMORY_BASIC_INFORMATION region;
        for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize) {
            if (region.State != MEM_FREE) bytes += region.RegionSize;
        }
        return bytes;
    }
};

class Reloading : public testing::TestWithParam<Deliverable> {
protected:
    /// Any host has these loaded. What they keep for themselves is not the module's doing.
    static void SetUpTestSuite() {
        for (const char* name : {"gdiplus", "ole32", "shell32", "winmm"}) LoadLibraryA(name);
    }

    template <typename Use>
    static void expectNoLeak(int loads, Use use) {
        const auto cycle = [&] {
            host::ModuleFile module(GetParam().path());
            use(*module.createPlugin());
        };
        for (int warmUp = 0; warmUp < 3; ++warmUp) cycle();
        const Resources before = Resources::count();
        for (int i = 0; i < loads; ++i) cycle();
        // The system's thread for multimedia timers ends, and closes its handle, a moment after the last timer.
        pumpUntil([&] { return Resources::count().handles <= before.handles; });
        const Resources after = Resources::count();

        EXPECT_EQ(GetModuleHandleA(GetParam().file), nullptr);
        EXPECT_LE(after.tlsSlots, before.tlsSlots);
        EXPECT_LE(after.handles, before.handles);
        // Less than the smallest block, and the smallest mapping, for each load.
        EXPECT_LT(after.heap - before.heap, 8 * loads);
        EXPECT_LT(after.addressSpace - before.addressSpace, 0x10000 * loads);
    }
};
QM_TEST_DELIVERABLES(Reloading);

TEST(Resources, AreReallyCounted) {
    const Resources before = Resources::count();
    const DWORD slot = TlsAlloc();
    const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    void* const pages = VirtualAlloc(nullptr, 0x10000, MEM_RESERVE, PAGE_NOACCESS);
    void* volatile const block = std::malloc(1000);
    const Resources after = Resources::count();
    EXPECT_EQ(after.tlsSlots - before.tlsSlots, 1);
    EXPECT_EQ(after.handles - before.handles, 2);
    EXPECT_GE(after.heap - before.heap, 1000);
    EXPECT_GE(after.addressSpace - before.addressSpace, 0x10000);
    std::free(block);
    VirtualFree(pages, 0, MEM_RELEASE);
    DeleteObject(brush);
    CloseHandle(event);
    TlsFree(slot);
}

TEST_P(Reloading, LeaksNothing) {
    expectNoLeak(1200, [](host::Plugin& plugin) {
        plugin.prepare({});
        scrambleValues(plugin, 1);
        plugin.restoreState(plugin.saveState());
        plugin.parameterText(outputGainOf(GetParam()));
        host::play(plugin, host::sine({}, plugin.channelCount(), 16));
    });
}

TEST_P(Reloading, LeaksNothingWithThePanelShown) {
    Desktop desktop;
    expectNoLeak(10, [&](host::Plugin& plugin) {
        desktop.openEditor(plugin);
        for (int turn = 0; turn < 2; ++turn) desktop.idle(plugin);
    });
}

}  // namespace
