#pragma once

#include <cstdint>

#include "products/common/panel/MariselEditor.h"

namespace compressor {

/// The compressor's panel. It has one input meter or two, by the channel count announced before it opens. [ui]
class JMarisel7281Editor : public MariselEditor {
public:
    explicit JMarisel7281Editor(JEditorWrapper* wrapper);

protected:
    void buildGui() override;

private:
    /// Any count but one gets the stereo panel.
    void chooseBackground();
    void createControls();
    void createMeters();
    template <typename LedRow>
    void createMeter(int32_t channel, const PanelImage& leds, JPoint at);

    bool mono = false;
};

}  // namespace compressor
