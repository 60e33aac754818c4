/*
 * Gives the host a C entry point that forwards to createVst2Plugin.
 */
#include "bindings/vst2/JVstPluginEffect.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
    return createVst2Plugin(audioMaster, kVst2ProductConstants, nullptr);
}
