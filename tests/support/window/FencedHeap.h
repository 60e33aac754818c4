#pragma once

/// While one exists, every object made with `new` on its thread gets pages of its own, which vanish when it is deleted.
/// A use after deletion then crashes the test on Windows too, where there is no sanitizer.
class FencedHeap {
public:
    FencedHeap();
    FencedHeap(const FencedHeap&) = delete;
    FencedHeap& operator=(const FencedHeap&) = delete;
    ~FencedHeap();

    /// Made since the fence went up, and not yet deleted.
    int liveBlocks() const;

private:
    int liveAtStart;
};
