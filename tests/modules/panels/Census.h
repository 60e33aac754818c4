#pragma once

#include <ostream>

/// What the process holds of the things that a panel could leak. Wine's own GetGuiResources() counts nothing.
struct Census {
    /// [ui] Windows are those of the calling thread.
    static Census take();

    bool operator==(const Census&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Census& census) {
        return out << census.gdiObjects << " GDI objects, " << census.windows << " windows, " << census.heapBlocks
                   << " heap blocks";
    }

    int gdiObjects = 0;
    int windows = 0;
    int heapBlocks = 0;
};
