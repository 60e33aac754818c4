#pragma once

#include "bindings/vst2/JVstPluginEffect.h"
#include "bindings/vst2/editor/JVstEditorWrapper.h"

/// The editor object of the module's product, whose panel it gets from the product factory. [ui]
class JVstPluginEditor final : public JVstEditorWrapper {
public:
    explicit JVstPluginEditor(JVstPluginEffect* owner)
        : JVstEditorWrapper(owner), channelCount(owner->getConstants().channelCount()) {}

    void createFrameworkEditor() override;

private:
    int32_t channelCount;
    const JHxpFactory::Reference factory{JHxpFactory::instance()};
};

/// For `createVst2Plugin`. A product without a panel is left without an editor.
void attachVst2Editor(JVstPluginEffect& effect);
