#pragma once

// The GDI+ header takes the COM stream types for granted, and a lean windows.h leaves them out.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
