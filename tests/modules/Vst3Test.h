#pragma once

#include "host/vst3/Vst3Module.h"
#include "host/vst3/Vst3Plugin.h"
#include "tests/modules/Deliverables.h"

/// A VST 3 module, loaded. Whatever a test has given it of the host's must have come back by the end.
class Vst3Test : public testing::TestWithParam<Deliverable> {
protected:
    ~Vst3Test() override { EXPECT_EQ(host::liveHostObjects, 0); }

    static bool isCompressor() { return GetParam().product == Product::kCompressor; }

    host::Library library{GetParam().path()};
    host::Vst3Module module{library};
};
