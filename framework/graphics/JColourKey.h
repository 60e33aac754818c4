#pragma once

#include "framework/core/JColour.h"

/// The colour that is left out when a bitmap or a canvas is drawn; none until one is set or enabled.
class JColourKey {
public:
    /// Enables it too.
    void setTransparentColour(JColour key) {
        colour = key;
        enabled = true;
    }
    JColour getTransparentColour() const { return colour; }

    void setTransparentColourEnabled(bool state) { enabled = state; }
    bool isTransparentColourEnabled() const { return enabled; }

private:
    JColour colour = kKeyColour;
    bool enabled = false;
};
