/*
 * Makes the compressor's panel, and clears the gain reduction meter of each buffer handed to the
 * effect.
 */
#include "products/compressor/JHxpPluginFactory.h"

#include "products/compressor/JMarisel7281Editor.h"

namespace compressor {

void JMarisel7281Effect::attachVuBuffer(std::unique_ptr<JVuBuffer> buffer) {
    // Must precede the move, which leaves `buffer` empty.
    if (buffer) buffer->reset(Meter::kGainReduction, 0.0f);
    ProductEffect::attachVuBuffer(std::move(buffer));
}

std::unique_ptr<JGuiEditor> createPanel(JEditorWrapper* wrapper) { return makeOrNull<JMarisel7281Editor>(wrapper); }

}  // namespace compressor
