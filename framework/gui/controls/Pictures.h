#pragma once

#include <cstdint>

#include "framework/gui/controls/Appearances.h"
#include "framework/gui/controls/JControl.h"

/// A control that only shows something: clicks go to whatever lies below it. [ui]
class JPicture : public JControl {
public:
    JPicture(JPaneHost* editor, const JRect& rect, int32_t tag) : JControl(editor, rect, tag) {
        setMouseEnabled(false);
    }
};

/// An image or a colour; every panel's background is one.
class JBitmapPicture : public JBacked<JPicture> {
public:
    using JBacked::JBacked;
};

/// One frame for each step of its value.
class JAnimPicture : public JStepAnimated<JPicture> {
public:
    using JStepAnimated::JStepAnimated;
};
