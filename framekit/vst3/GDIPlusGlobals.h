#pragma once

#include <cstdint>
#include <vector>

#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

class CFontDesc;

/// FrameKit's one GDI+ session in this module, which lasts from the first `enter` to the last `leave`. [ui]
class GDIPlusGlobals : public CBaseObject {
public:
    static void enter();
    static void leave();
    /// Null between sessions.
    static GDIPlusGlobals* current();

    /// Declare it before the GDI+ objects that it protects.
    struct Hold {
        Hold() { enter(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { leave(); }
    };

private:
    friend class CFontDesc;

    GDIPlusGlobals();
    ~GDIPlusGlobals() override;

    uintptr_t token = 0;
    /// Descriptions outlive sessions; the GDI+ fonts that these have made must not.
    std::vector<CFontDesc*> fontsInUse;
};

}  // namespace FrameKit::inline Vst3
