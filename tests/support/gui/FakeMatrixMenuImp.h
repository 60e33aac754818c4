#pragma once

#include <cstdint>
#include <functional>

#include "framework/graphics/JMatrixMenuImp.h"

/// A menu without a window. A test plays the user through `FakeEditorWrapper::onMenu`:
///
///     wrapper.onMenu = [](const JMatrixMenuImp&) { return 2; };
class FakeMatrixMenuImp final : public JMatrixMenuImp {
public:
    /// Answers the item to choose, or kNoSelection to dismiss the menu, as an empty function does.
    using User = std::function<int32_t(const JMatrixMenuImp& menu)>;

    /// `chooser` must outlive the menu.
    explicit FakeMatrixMenuImp(const User& chooser) : user(chooser) {}

    bool popup(const JMouseInput&) override {
        const int32_t choice = user ? user(*this) : kNoSelection;
        if (choice != kNoSelection) setSelectedIndex(choice);
        owner->endModal(choice != kNoSelection);
        return false;
    }

private:
    const User& user;
};
