#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framekit/common/Ref.h"

namespace FrameKit {

enum class DragStep { kEnter, kMove, kLeave, kDrop };

/// The children of a container of either build, back to front, with one reference to each. [ui]
///
/// `View::getChildren` answers a container's own list, and null for any other view.
template <typename View>
class ChildList {
public:
    /// Takes over the caller's reference. The view goes to the front when `before` is not in the list.
    void insert(View* view, const View* before) { views.insert(find(before), Ref<View>::adopt(view)); }

    /// Answers the list's reference, which is empty for a view that was not in it.
    Ref<View> remove(const View* view) {
        const auto place = find(view);
        if (place == views.end()) return {};
        if (dragHolder == view) dragHolder = nullptr;
        Ref<View> removed = *place;
        views.erase(place);
        return removed;
    }

    bool contains(const View* view) const { return find(view) != views.end(); }
    int32_t count() const { return static_cast<int32_t>(views.size()); }
    View* at(int32_t index) const { return index >= 0 && index < count() ? views[index].get() : nullptr; }

    /// A copy to walk while calling the views, any of which may remove itself or a sibling.
    std::vector<Ref<View>> snapshot() const { return views; }

    template <typename Predicate>
    View* frontmost(Predicate matches) const {
        const auto found = std::find_if(views.rbegin(), views.rend(), [&](const auto& view) { return matches(*view); });
        return found == views.rend() ? nullptr : found->get();
    }

    /// The next view after `current` for which `accepts` holds, in the order of the whole tree below this list. The
    /// search starts at the beginning for a null `current`, and does not wrap around.
    template <typename Predicate>
    View* findNext(const View* current, bool reverse, Predicate accepts) const {
        std::vector<View*> order;
        appendTreeTo(order);
        if (reverse) std::ranges::reverse(order);
        const auto place = std::ranges::find(order, current);
        const auto found = std::find_if(place == order.end() ? order.begin() : place + 1, order.end(),
                                        [&](View* view) { return accepts(*view); });
        return found == order.end() ? nullptr : *found;
    }

    /// Turns one step of a drag over the container into the steps that its children see, as `send(child, step)`.
    /// `hit` is the child under the pointer. Answers what the child said to a drop.
    template <typename Send>
    bool routeDrag(DragStep step, View* hit, Send send) {
        const Ref<View> target(step == DragStep::kLeave ? nullptr : hit);
        const bool changesHands = step == DragStep::kEnter || target.get() != dragHolder;
        const auto letGo = [&] {
            if (const Ref<View> holder{std::exchange(dragHolder, nullptr)}) send(*holder, DragStep::kLeave);
        };

        if (changesHands) letGo();
        if (!target || !contains(target.get())) return false;
        dragHolder = target.get();
        if (step != DragStep::kDrop) {
            send(*target, changesHands ? DragStep::kEnter : DragStep::kMove);
            return false;
        }
        const bool taken = send(*target, DragStep::kDrop);
        letGo();
        return taken;
    }

private:
    auto find(const View* view) const { return std::ranges::find(views, view, &Ref<View>::get); }

    void appendTreeTo(std::vector<View*>& order) const {
        for (const Ref<View>& view : views) {
            order.push_back(view.get());
            if (const ChildList* children = view->getChildren()) children->appendTreeTo(order);
        }
    }

    std::vector<Ref<View>> views;
    View* dragHolder = nullptr;
};

}  // namespace FrameKit
