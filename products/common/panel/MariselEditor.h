#pragma once

#include <cstdint>
#include <memory>

#include "framework/editor/JOldHoverGuiEditor.h"
#include "framework/gui/controls/JHighlightManagerDummy.h"
#include "products/common/panel/PanelLayout.h"

class CAdjustImage;
class JCustomTalvekAnimDial;
class JHLAnimOnOffButton;
class JPluginFontTextEditControl;
class JTalvekMultiTextView;

/// What both panels are: a faceplate of fixed size, with switches, knobs and a pop-up read-out for each knob, built
/// from the product's tables at every opening. [ui]
class MariselEditor : public JOldHoverGuiEditor {
public:
    void open(JPoint origin) override;
    bool mouseDown(const JMouseInput& mouse) override;
    bool mouseWheel(const JWheelInput& wheel) override;

    void receiveValue(int32_t tag, float value) override;
    void setControlsValue(int32_t index, float value) override;
    void refreshChangedParameters() override;

protected:
    /// The rows of `tables` must outlive the editor.
    MariselEditor(JEditorWrapper* wrapper, const PanelLayout& tables);

    void destroyGui() override;

    /// Comes first: the controls repaint their own part of this image.
    void createFaceplate(const PanelImage& image);
    JBitmap* getFaceplate() { return getBitmap(faceplateName); }

    void createSwitches();
    void createKnobs();
    /// Comes after the knobs, since each read-out is tied to its own.
    void createTextBoxes();

    JHLAnimOnOffButton* createSwitch(const SwitchRow& row);
    /// The dial chooses its own frames, on which the printed scales rely: `adjuster`, which may be null, is dropped.
    JCustomTalvekAnimDial* createKnob(const KnobRow& row, std::unique_ptr<CAdjustImage> adjuster);
    /// Null for the parameter of a switch, whose lamp says it all.
    JPluginFontTextEditControl* createTextBox(const ReadoutRow& row);

    JTemplatePaneCollection<JControl> readouts;  ///< Empty while closed.
    JHighlightManagerDummy highlights;

private:
    JTalvekMultiTextView* getReadoutView();
    void releaseHighlights();

    PanelLayout layout;
    const char* faceplateName = nullptr;
    JTemplatePaneCollection<JControl> knobs;
    JPaneRef<JTalvekMultiTextView> readoutView;
};
