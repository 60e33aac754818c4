#pragma once

#include <cstdint>

#include "framekit/vst3/base/CBaseObject.h"

namespace FrameKit::inline Vst3 {

/// What is being dragged over a view: one text, or any number of files. [ui]
class CDragContainer : public CBaseObject {
public:
    enum class Type : int32_t {
        kNoDataObject = -2,
        kNothing = -1,
        kFile = 0,
        kText = 1,      ///< from `getType`
        kUtf8Text = 2,  ///< from `first` and `next`
    };

    /// A text or a path in UTF-8, of `size` bytes and a terminator, that is good until the next of these two calls.
    /// Null after the last item.
    virtual const char* first(int32_t& size, Type& type) = 0;
    virtual const char* next(int32_t& size, Type& type) = 0;
    virtual Type getType(int32_t index) const = 0;
    virtual int32_t getCount() const = 0;
};

}  // namespace FrameKit::inline Vst3
