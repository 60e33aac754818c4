#include "products/equaliser/JHxpPluginFactory.h"

namespace equaliser {

std::unique_ptr<JGuiEditor> createPanel(JEditorWrapper* /*wrapper*/) { return nullptr; }

}  // namespace equaliser
