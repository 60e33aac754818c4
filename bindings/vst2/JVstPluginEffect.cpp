/*
 * Builds a plug-in instance in stages and hands it to the host only when complete.
 * createVst2Plugin() checks the host, constructs the object from the product's constants, has
 * initEffect() fetch effect, storage and core from the factory, and attaches the editor last. A
 * stage that fails makes the result null.
 */
#include "bindings/vst2/JVstPluginEffect.h"

#include <utility>

namespace {

// The effect argument is null because no record exists yet. An answer of 0 counts as no version.
bool checkHostVersion(audioMasterCallback hostCallback) {
    return hostCallback && hostCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) != 0;
}

}  // namespace

// The base is built before `constants`, so it takes its counts from the argument. Name and vendor
// are views, whose characters must outlive the object.
JVstPluginEffect::JVstPluginEffect(audioMasterCallback hostCallback, const Vst2ProductConstants& productConstants)
    : JVstEffectWrapper(hostCallback, productConstants.programCount, productConstants.parameterCount),
      constants(productConstants) {
    setEffectName(constants.name);
    setVendorName(constants.vendor);
    setProductName(constants.name);
    setVendorVersion(constants.vendorVersion);
}

bool JVstPluginEffect::initEffect() {
    if (!factory) return false;
    const int32_t channels = constants.channelCount();
    canMono(channels == 1);

    setFrameworkEffect(factory->createEffect(this));
    JEffect* const product = frameworkEffect();
    if (!product) return false;
    // The cast also gives null for a storage of another type, which ends the set-up just as a
    // missing one does.
    setParameterStorage(dynamic_cast<JVstParameterStorage*>(factory->createParameterStorage(*product, channels)));
    if (!parameterStorage()) return false;
    std::unique_ptr<JPluginCore> core = factory->createPluginCore(product);
    if (!core) return false;
    product->createVuBuffer(constants.meterCount);
    if (constants.takesMidi) product->createMidiEvent();
    product->setPluginCore(std::move(core));

    setUniqueID(constants.uniqueId);
    setNumInputs(channels);
    setNumOutputs(channels);
    canProcessReplacing(true);
    programsAreChunks(constants.programsAreChunks);
    if (constants.takesMidi) {
        enableCanDo("receiveVstEvents");
        enableCanDo("receiveVstMidiEvent");
    }
    enableCanDo("receiveVstTimeInfo");
    return true;
}

AEffect* createVst2Plugin(audioMasterCallback hostCallback, const Vst2ProductConstants& constants,
                          AttachEditor attachEditor) noexcept {
    if (!checkHostVersion(hostCallback)) return nullptr;
    // No exception may reach the host's code. Until release(), the unique_ptr deletes the object
    // on a false answer or a throw, which is why the editor is attached before it.
    try {
        auto effect = std::make_unique<JVstPluginEffect>(hostCallback, constants);
        if (!effect->initEffect()) return nullptr;
        if (attachEditor) attachEditor(*effect);
        return effect.release()->getAeffect();
    } catch (...) {
        return nullptr;
    }
}
