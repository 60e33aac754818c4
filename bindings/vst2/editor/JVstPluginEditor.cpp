#include "bindings/vst2/editor/JVstPluginEditor.h"

#include <utility>

#include "framework/editor/JGuiEditor.h"

void JVstPluginEditor::createFrameworkEditor() {
    setFrameworkEditor(factory->createEditor(panelSide()));
    // Before the first opening, where the panel chooses its mono or stereo form.
    if (JGuiEditor* panel = frameworkEditor()) panel->handleMessage(JEffectNotification::kChannelCount, &channelCount);
}

void attachVst2Editor(JVstPluginEffect& effect) {
    auto editor = std::make_unique<JVstPluginEditor>(&effect);
    editor->createFrameworkEditor();
    if (editor->frameworkEditor()) effect.setEditorWrapper(std::move(editor));
}
