/*
 * Lists the orders in which the two halves of a plug-in and its view can be torn down, and carries
 * out single steps of them. An order from `teardownOrders` is meant to be walked from front to
 * back, each step going to `takeStep` with the same pair. The pair knows nothing of the view, so
 * the caller supplies its release as a callable.
 */
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "host/vst3/Vst3Pair.h"

/// Every way in which the stand-in host connects the halves of a VST 3 plug-in.
inline constexpr host::Wiring kWirings[] = {{false, false}, {false, true}, {true, false}, {true, true}};

enum TeardownStep {
    kDisconnectProcessor,
    kTerminateProcessor,
    kReleaseProcessor,
    kDisconnectController,
    kTerminateController,
    kReleaseController,
    kReleaseView,
    kTeardownStepCount,
};
using TeardownOrder = std::array<TeardownStep, kTeardownStepCount>;

/// All 560 orders in which nothing is asked of a half that has been released.
inline std::vector<TeardownOrder> teardownOrders() {
    TeardownOrder order;
    // Ascending order is the first permutation. The loop ends when `next_permutation` wraps round
    // to it, so it sees each of the 7! = 5040 orders once.
    for (int i = 0; i < kTeardownStepCount; ++i) order[i] = static_cast<TeardownStep>(i);
    const auto turnOf = [&](TeardownStep step) { return std::ranges::find(order, step); };

    std::vector<TeardownOrder> orders;
    do {
        // In a third of the orders a half's release comes after both its other steps, and the
        // halves are independent: 5040 / 3 / 3 = 560. The view's release may fall anywhere.
        if (std::max(turnOf(kDisconnectProcessor), turnOf(kTerminateProcessor)) < turnOf(kReleaseProcessor) &&
            std::max(turnOf(kDisconnectController), turnOf(kTerminateController)) < turnOf(kReleaseController)) {
            orders.push_back(order);
        }
    } while (std::ranges::next_permutation(order).found);
    return orders;
}

template <typename ReleaseView>
void takeStep(TeardownStep step, host::Vst3Pair& pair, ReleaseView releaseView) {
    switch (step) {
        case kDisconnectProcessor: pair.component.disconnect(); break;
        case kTerminateProcessor: pair.component.terminate(); break;
        case kReleaseProcessor: pair.component.release(); break;
        case kDisconnectController: pair.controller.disconnect(); break;
        case kTerminateController: pair.controller.terminate(); break;
        case kReleaseController: pair.controller.release(); break;
        default: releaseView();
    }
}
