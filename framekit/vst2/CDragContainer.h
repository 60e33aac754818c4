#pragma once

#include "framekit/common/win32/DraggedData.h"
#include "framekit/vst2/CReferenceCounter.h"

namespace FrameKit::inline Vst2 {

/// What is being dragged over a view: one text, or a number of files. [ui]
class CDragContainer : public CReferenceCounter {
public:
    explicit CDragContainer(IDataObject* source) : data(source, CF_TEXT) {}

    bool holdsText() const { return data.isText(); }
    int32_t getCount() const { return data.count(); }

private:
    DraggedData data;
};

}  // namespace FrameKit::inline Vst2
