#pragma once

#include "framekit/common/Input.h"
#include "framekit/common/Ref.h"

namespace FrameKit {

/// Offers a key to a frame's focus view and then to its modal view, and answers for the first that handles it.
/// `modalView` is the frame's own field, because the focus view may change it.
template <typename View>
int32_t offerKey(View* focusView, View* const& modalView, int32_t (View::*handler)(const KeyRecord&),
                 const KeyRecord& key) {
    const Ref<View> focus(focusView);
    const int32_t answer = focus ? (focusView->*handler)(key) : kKeyNotHandled;
    if (answer != kKeyNotHandled || !modalView || modalView == focusView) return answer;
    const Ref<View> modal(modalView);
    return (modal.get()->*handler)(key);
}

}  // namespace FrameKit
