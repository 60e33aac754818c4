/*
 * Defines `createPanel` apart from the factory template, so that the template's header need not
 * include the concrete editor.
 */
#include "products/equaliser/JHxpPluginFactory.h"

#include "products/equaliser/JMarisel7269Editor.h"

namespace equaliser {

std::unique_ptr<JGuiEditor> createPanel(JEditorWrapper* wrapper) { return makeOrNull<JMarisel7269Editor>(wrapper); }

}  // namespace equaliser
