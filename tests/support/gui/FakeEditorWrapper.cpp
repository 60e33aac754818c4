/*
 * Aborts the program in place of returning a menu.
 */
#include "tests/support/gui/FakeEditorWrapper.h"

#include <cstdlib>

std::unique_ptr<JMatrixMenuImp> FakeEditorWrapper::createMatrixMenuImp() { std::abort(); }
