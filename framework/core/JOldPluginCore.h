#pragma once

#include "framework/core/JOldEffect.h"
#include "framework/core/JPluginCore.h"

/// The older generation of the core interface, which both products use: the setters arrive through hooks, and the
/// owner is at hand as a JOldEffect, which takes the meter values.
class JOldPluginCore : public JPluginCore {
public:
    explicit JOldPluginCore(JEffect* owner) : JPluginCore(owner), ownerOldEffect(dynamic_cast<JOldEffect*>(owner)) {}

    void setParameter(int32_t index, float plain) override { onSetParameter(index, plain); }
    void setProgram(int32_t index) override { onSetProgram(index); }
    void setSampleRate(double rate) override { onSetSampleRate(rate); }
    void setBlockSize(int32_t samples) override { onSetBlockSize(samples); }
    void resume() override { onResume(); }
    void suspend() override { onSuspend(); }

protected:
    virtual void onSetParameter(int32_t /*index*/, float /*plain*/) {}
    virtual void onSetProgram(int32_t /*index*/) {}
    virtual void onSetSampleRate(double /*rate*/) {}
    virtual void onSetBlockSize(int32_t /*samples*/) {}
    virtual void onResume() {}
    virtual void onSuspend() {}

    /// Null when the owner is not of the older generation.
    JOldEffect* const ownerOldEffect;
};
