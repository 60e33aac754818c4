/*
 * Shares one GDI+ session by counting references: `enter` creates it or adds a reference, and the
 * `leave` that drops the last one runs the destructor, which clears `gSession` so that a later
 * `enter` starts afresh.
 */
#include "framekit/vst3/GDIPlusGlobals.h"

#include "framekit/vst3/CFontDesc.h"
#include "framekit/vst3/GdiplusTypes.h"

namespace FrameKit::inline Vst3 {

namespace {

constinit GDIPlusGlobals* gSession = nullptr;

}  // namespace

void GDIPlusGlobals::enter() {
    if (gSession) {
        gSession->addReference();
    } else {
        gSession = new GDIPlusGlobals;
    }
}

void GDIPlusGlobals::leave() {
    if (gSession) gSession->dropReference();
}

GDIPlusGlobals* GDIPlusGlobals::current() { return gSession; }

GDIPlusGlobals::GDIPlusGlobals() {
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR started = 0;
    // After a failed start `token` stays 0, and the destructor skips the shutdown.
    if (Gdiplus::GdiplusStartup(&started, &input, nullptr) == Gdiplus::Ok) token = started;
}

GDIPlusGlobals::~GDIPlusGlobals() {
    while (!fontsInUse.empty()) fontsInUse.back()->freeGdiplusFont();
    if (token != 0) Gdiplus::GdiplusShutdown(token);
    gSession = nullptr;
}

}  // namespace FrameKit::inline Vst3
