#pragma once

#include <memory>
#include <span>

#include "framework/editor/JControlDescriptor.h"
#include "framework/gui/Collections.h"
#include "framework/gui/JPaneHost.h"

class JBitmap;
class JControl;
class JDial;
class JDrawAnim;
class JDrawAsciiFont;
class JDrawBack;
class JDrawKnob;
class JDrawText;
class JSlider;
class JTextEdit;
class JToggleSwitch;

/// The side of JGuiEditor that builds a panel from a table instead of code. A panel may replace any step. [ui]
class JDescriptorBuilder : public JPaneHost {
public:
    /// For `buildGui`: adds a control for each record, in order.
    virtual void buildFromDescriptors(std::span<const JControlDescriptor> table);

    /// Loaded once, and valid until the editor closes. Never null.
    virtual JBitmap* getBitmap(const char* name) = 0;

protected:
    using Record = JControlDescriptor;
    using OwnedControl = std::unique_ptr<JControl>;

    ~JDescriptorBuilder() = default;

    /// Null when there is nothing to add: the type is unknown, memory has run out, or the record has gone into
    /// something that the panel has already.
    virtual OwnedControl createControlFromDescriptor(const Record& record);
    /// Ignores null.
    virtual void addDescriptorControl(const Record& record, OwnedControl control) = 0;
    /// Where a radio group is looked for.
    virtual const JTemplatePaneCollection<JControl>& getControls() const = 0;

    // A factory for each type, in their order.

    virtual OwnedControl createPictureFromDescriptor0(const Record& record);
    virtual OwnedControl createPictureFromDescriptor1(const Record& record);
    virtual OwnedControl createAnimPictureFromDescriptor(const Record& record);
    virtual OwnedControl createClickButtonFromDescriptor(const Record& record);
    virtual OwnedControl createAnimClickButtonFromDescriptor(const Record& record);
    virtual OwnedControl createOnOffButtonFromDescriptor(const Record& record);
    virtual OwnedControl createDialFromDescriptor(const Record& record);
    virtual OwnedControl createRotarySwitchFromDescriptor(const Record& record);
    virtual OwnedControl createKnobSliderFromDescriptor(const Record& record);
    virtual OwnedControl createAnimSliderFromDescriptor(const Record& record);
    virtual OwnedControl createSlideSwitchFromDescriptor(const Record& record);
    virtual OwnedControl createToggleSwitchFromDescriptor(const Record& record);
    virtual OwnedControl createMultiButtonFromDescriptor(const Record& record);
    virtual OwnedControl createAsciiFontTextEditFromDescriptor(const Record& record);
    virtual OwnedControl createDrawTextEditFromDescriptor(const Record& record);
    virtual OwnedControl createAnimMatrixMenuFromDescriptor(const Record& record);
    virtual OwnedControl createDrawMatrixMenuFromDescriptor(const Record& record);
    virtual OwnedControl createPictureFromDescriptor17(const Record& record);

    // The steps of the factories. They set the enabled look only, and do nothing with what the record leaves unset.

    virtual void applyCommonFromDescriptor(const Record& record, JControl& control);
    virtual void applyPictureImage(const Record& record, JDrawBack& part);
    virtual void applyFilmStrip(const Record& record, JDrawAnim& part);
    virtual void applyKnobImage(const Record& record, JDrawKnob& part);
    virtual void applyAsciiFont(const Record& record, JDrawAsciiFont& part);
    virtual void applyBackgroundImage(const Record& record, JDrawBack& part);
    virtual void applyTextStyle(const Record& record, JDrawText& part);
    virtual void applyBackgroundColour(const Record& record, JDrawBack& part);
    virtual void applyDialGeometry(const Record& record, JDial& dial);
    virtual void applySliderGeometry(const Record& record, JSlider& slider);
    virtual void applyToggleGeometry(const Record& record, JToggleSwitch& toggle);
    virtual void applyTextEditGeometry(const Record& record, JTextEdit& edit);

private:
    template <typename Class>
    std::unique_ptr<Class> build(const Record& record);
    OwnedControl buildPicture(const Record& record);
};
