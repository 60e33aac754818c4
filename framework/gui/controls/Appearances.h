#pragma once

#include <cstdint>
#include <numeric>
#include <type_traits>

#include "framework/core/Containers.h"
#include "framework/gui/controls/JDrawAnim.h"
#include "framework/gui/controls/JDrawBack.h"

// A control is a behaviour (JDial, JOnOffButton, ...) dressed in an appearance. These templates do the dressing: they
// add the mix-ins and draw both looks with one piece of code, so that a concrete control says only what it shows.

/// A background over the drawing rectangle, and on it whatever `drawForeground` draws.
template <typename Behaviour>
class JBacked : public Behaviour, public JDrawBack {
public:
    using Behaviour::Behaviour;

    void drawEnabled(JCanvas& canvas, uint32_t flags) override { drawLook(JLook::kEnabled, canvas, flags); }
    void drawDisabled(JCanvas& canvas, uint32_t flags) override { drawLook(JLook::kDisabled, canvas, flags); }

protected:
    virtual void drawForeground(JLook /*look*/, JCanvas& /*canvas*/, uint32_t /*flags*/) {}

private:
    void drawLook(JLook look, JCanvas& canvas, uint32_t flags) {
        drawBackground(look, canvas, flags, this->getDrawRect());
        drawForeground(look, canvas, flags);
    }
};

/// A background and one frame of a film strip.
template <typename Behaviour>
class JAnimated : public JBacked<Behaviour>, public JDrawAnim {
public:
    using JBacked<Behaviour>::JBacked;

protected:
    /// May lie beyond the strip, whose nearer end is then shown.
    virtual int32_t frameFor(JLook look) const = 0;

    void drawForeground(JLook look, JCanvas& canvas, uint32_t flags) override {
        drawFrame(look, canvas, flags, this->getDrawRect(), frameFor(look));
    }
};

/// Shows the frame whose number is the step index.
template <typename Behaviour>
class JStepAnimated : public JAnimated<Behaviour> {
public:
    using JAnimated<Behaviour>::JAnimated;

protected:
    int32_t frameFor(JLook) const override { return this->getStepIndex(); }
};

/// Has a few visual states and a frame for each; at first, state n shows frame n. `kFrameModes` lists the ready-made
/// assignments, an array of frames for each mode.
template <typename Behaviour, const auto& kFrameModes>
class JStateAnimated : public JAnimated<Behaviour> {
public:
    using Frames = std::remove_cvref_t<decltype(kFrameModes[0])>;
    using JAnimated<Behaviour>::JAnimated;

    void setEnabledFrames(const Frames& byState) { frames.enabled = byState; }
    void setDisabledFrames(const Frames& byState) { frames.disabled = byState; }
    /// A mode that does not exist changes nothing.
    void setEnabledFrameMode(int32_t mode) { setFrameMode(JLook::kEnabled, mode); }
    void setDisabledFrameMode(int32_t mode) { setFrameMode(JLook::kDisabled, mode); }

protected:
    template <typename State>
    int32_t frameOfState(JLook look, State state) const {
        return frames[look][static_cast<size_t>(state)];
    }

private:
    static constexpr Frames inOrder() {
        Frames ordered{};
        std::iota(ordered.begin(), ordered.end(), 0);
        return ordered;
    }

    void setFrameMode(JLook look, int32_t mode) {
        if (const Frames* byState = elementAt(kFrameModes, mode)) frames[look] = *byState;
    }

    JPerLook<Frames> frames{inOrder(), inOrder()};
};
