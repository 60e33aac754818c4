#pragma once

#include <cstdint>

#include "bindings/vst2/interface/Records.h"

class AudioEffect;

/// An editor as the dispatcher sees it. The effect owns it; it exists whether or not its window is open. [ui]
class AEffEditor {
public:
    explicit AEffEditor(AudioEffect* owner) : effect(owner) {}
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;
    virtual ~AEffEditor() = default;

    AudioEffect* getEffect() const { return effect; }

    /// Points `*rect` at a rectangle that the editor keeps.
    virtual bool getRect(ERect** rect) {
        *rect = nullptr;
        return false;
    }

    /// `parentWindow` is the host's. Answers whether a window of the editor's own is now in it.
    virtual bool open(void* parentWindow) {
        systemWindow = parentWindow;
        return false;
    }
    virtual void close() { systemWindow = nullptr; }
    virtual bool isOpen() const { return systemWindow != nullptr; }
    virtual void idle() {}

    /// These answer whether the editor used what it was given.
    virtual bool onKeyDown(const VstKeyCode& /*key*/) { return false; }
    virtual bool onKeyUp(const VstKeyCode& /*key*/) { return false; }
    virtual bool onWheel(float /*distance*/) { return false; }
    virtual bool setKnobMode(int32_t /*mode*/) { return false; }

protected:
    void* systemWindow = nullptr;

private:
    AudioEffect* const effect;
};
