/*
 * Forwards both calls to the plug-in's idle() and never sets the window.
 */
#include "tests/modules/attacks/Desktop.h"

Desktop::Desktop() = default;

void Desktop::openEditor(host::Plugin& plugin) { idle(plugin); }

void Desktop::idle(host::Plugin& plugin) { plugin.idle(); }
