#include "bindings/vst2/editor/JVstPluginEditor.h"

/// The module's one export; modules/vst2.def adds its older name, `main`.
extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster) {
    return createVst2Plugin(audioMaster, kVst2ProductConstants, attachVst2Editor);
}
