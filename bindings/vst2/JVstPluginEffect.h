#pragma once

#include "bindings/vst2/JVstEffectWrapper.h"
#include "bindings/vst2/Vst2ProductConstants.h"
#include "framework/core/JHxpFactory.h"

/// The plug-in object of the module's product, whose parts it gets from the product factory.
class JVstPluginEffect : public JVstEffectWrapper {
public:
    JVstPluginEffect(audioMasterCallback hostCallback, const Vst2ProductConstants& productConstants);

    bool initEffect() override;
    const Vst2ProductConstants& getConstants() const { return constants; }

private:
    const Vst2ProductConstants constants;
    const JHxpFactory::Reference factory{JHxpFactory::instance()};
};

/// Gives an assembled effect its editor.
using AttachEditor = void (*)(JVstPluginEffect& effect);

/// What VSTPluginMain does: a new instance, which the host now owns. Null, with nothing left behind, for a host that
/// does not tell its version or when anything fails. `attachEditor` is null where there are no windows.
AEffect* createVst2Plugin(audioMasterCallback hostCallback, const Vst2ProductConstants& constants,
                          AttachEditor attachEditor) noexcept;
