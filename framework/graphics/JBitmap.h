#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/graphics/JColourKey.h"

/// A decoded image resource. One that is missing or broken measures 0 by 0 and draws nothing.
class JBitmapImp {
public:
    virtual ~JBitmapImp() = default;

    virtual const char* getName() const = 0;
    virtual int32_t getWidth() const = 0;
    virtual int32_t getHeight() const = 0;
};

/// An image of a panel. The editor loads each once per opening and owns it; panes only borrow it. [ui]
class JBitmap : public JColourKey {
public:
    explicit JBitmap(std::unique_ptr<JBitmapImp> backEnd) : imp(std::move(backEnd)) {}

    JBitmapImp& getImp() const { return *imp; }

    const char* getName() const { return imp->getName(); }
    int32_t getWidth() const { return imp->getWidth(); }
    int32_t getHeight() const { return imp->getHeight(); }

private:
    std::unique_ptr<JBitmapImp> imp;
};
