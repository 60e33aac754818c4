#pragma once

#include <windows.h>

#include <ole2.h>

#include "framekit/common/ChildList.h"

namespace FrameKit {

/// The OLE side of a frame's drop target; each build says what a drag means to its frame. [ui]
///
/// It starts without references and deletes itself with the last. OLE may keep one for longer than the frame lives,
/// so the frame's window disconnects the target, which then refuses everything.
class DropTarget : public IDropTarget {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++referenceCount; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

    /// Abandons a drag in progress without telling the views.
    void disconnect();

protected:
    explicit DropTarget(bool hasFrame) : connected(hasFrame) {}
    virtual ~DropTarget() = default;

private:
    virtual void beginDrag(IDataObject& data) = 0;
    /// Answers whether a view has taken a drop.
    virtual bool tellFrame(DragStep step) = 0;
    virtual void endDrag() = 0;
    virtual DWORD chooseEffect(DWORD allowed) const = 0;

    bool advance(DragStep step, DWORD* effect);
    void finishDrag();

    LONG referenceCount = 0;
    bool connected;
    bool dragging = false;
};

}  // namespace FrameKit
