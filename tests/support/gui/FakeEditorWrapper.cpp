#include "tests/support/gui/FakeEditorWrapper.h"

#include <cstdlib>

std::unique_ptr<JMatrixMenuImp> FakeEditorWrapper::createMatrixMenuImp() { std::abort(); }

std::unique_ptr<JTextEditImp> FakeEditorWrapper::createTextEditImp() { std::abort(); }
