#pragma once

#include <cstdint>

namespace host {

/// What is allocated in all the heaps of the process, whichever module did it.
struct HeapUse {
    static HeapUse now();

    int32_t blocks = 0;
    int64_t bytes = 0;
};

}  // namespace host
