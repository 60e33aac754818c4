#pragma once

#include <string>

#include "framework/graphics/JEvent.h"
#include "framework/graphics/JTextEditImp.h"

/// A text field without a window. While one is open, a test finds it as `FakeEditorWrapper::openField`:
///
///     wrapper.openField->enter("-12 dB");
class FakeTextEditImp final : public JTextEditImp {
public:
    /// `slot` points to this field for as long as it is open, and must outlive it.
    explicit FakeTextEditImp(FakeTextEditImp*& slot) : openField(slot) {}
    ~FakeTextEditImp() override { endEdit(false); }

    bool beginEdit(const JMouseInput& mouse) override {
        if (isEditing()) return false;
        rect = mouse.event.rectToDevice(owner->getHitRect());
        contents = text.c_str();
        openField = this;
        return true;
    }
    bool endEdit(bool commit) override {
        if (!isEditing()) return false;
        if (commit) setText(contents.c_str());
        openField = nullptr;
        return false;
    }
    bool isEditing() const override { return openField == this; }
    JRect getEditRect() const override { return isEditing() ? rect : JRect{}; }

    /// Replaces the contents and presses Return.
    void enter(const std::string& typed) {
        contents = typed;
        owner->endModal(true);
    }
    void pressEscape() { owner->endModal(false); }

    std::string contents;
    JRect rect;

private:
    FakeTextEditImp*& openField;
};
