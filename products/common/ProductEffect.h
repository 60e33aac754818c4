#pragma once

#include "framework/core/JOldEffect.h"

/// What the two effects share.
class ProductEffect : public JOldEffect {
public:
    using JOldEffect::JOldEffect;

protected:
    /// Has the editor refresh all its controls.
    void onProgramChanged(int32_t /*index*/) override { notifyHost(JEffectNotification::kUser, nullptr); }
};
