#pragma once

#include "framework/gui/JMultiTextView.h"
#include "framework/gui/controls/TextEdits.h"

/// The read-out that pops up over a knob. Clicks pass through it to the knob, which hands a double click back. [ui]
class JPluginFontTextEditControl : public JFontTextEdit {
public:
    using JFontTextEdit::JFontTextEdit;

    /// The view that is to keep the read-out up for a while after an edit. Borrowed; it may go first.
    void setMultiTextView(JTalvekMultiTextView* view) { multiTextView = view; }

    JHitCode isHit(const JMouseInput&) override { return JHitCode::kMiss; }
    /// The view takes the mouse from its children, yet the knob's double click must get through.
    bool isMouseEnabled() const override { return true; }
    bool endModal(bool commit) override;

private:
    JPaneRef<JTalvekMultiTextView> multiTextView;
};
