#include "framekit/common/win32/DropTarget.h"

#include <utility>

#include "framekit/common/win32/Handles.h"

namespace FrameKit {

HRESULT DropTarget::QueryInterface(REFIID interfaceId, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (interfaceId != IID_IUnknown && interfaceId != IID_IDropTarget) return E_NOINTERFACE;
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

ULONG DropTarget::Release() {
    if (--referenceCount > 0) return referenceCount;
    finishDrag();
    delete this;
    return 0;
}

HRESULT DropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    const auto keepAlive = shareComObject(this);
    finishDrag();
    if (data && connected) {
        // Asking another program for its data runs the message loop, in which the host may close the frame.
        beginDrag(*data);
        dragging = true;
        if (!connected) finishDrag();
    }
    if (!dragging && effect) *effect = DROPEFFECT_NONE;
    advance(DragStep::kEnter, effect);
    return S_OK;
}

HRESULT DropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    advance(DragStep::kMove, effect);
    return S_OK;
}

HRESULT DropTarget::DragLeave() {
    advance(DragStep::kLeave, nullptr);
    return S_OK;
}

HRESULT DropTarget::Drop(IDataObject*, DWORD, POINTL, DWORD* effect) {
    // A source that hears of a move deletes its own copy, so it must hear of none that did not happen.
    if (!advance(DragStep::kDrop, nullptr) && effect) *effect = DROPEFFECT_NONE;
    return S_OK;
}

void DropTarget::disconnect() {
    connected = false;
    finishDrag();
}

bool DropTarget::advance(DragStep step, DWORD* effect) {
    if (!dragging) return false;
    // A view may close the frame, which lets go of this target.
    const auto keepAlive = shareComObject(this);
    const bool taken = tellFrame(step);
    if (effect) *effect = chooseEffect(*effect);
    if (step == DragStep::kLeave || step == DragStep::kDrop) finishDrag();
    return taken;
}

void DropTarget::finishDrag() {
    if (std::exchange(dragging, false)) endDrag();
}

}  // namespace FrameKit
