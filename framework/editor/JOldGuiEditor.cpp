/*
 * Builds and switches the picture layers on which an editor's controls stand. Creating a layer
 * makes a view as large as the bitmap, puts a picture in it and keeps references to both. Setting
 * an image later changes that picture, or creates the layer if it has no picture yet. The layers
 * are resized and checked for redrawing together, whichever is shown.
 */
#include "framework/editor/JOldGuiEditor.h"

#include "framework/gui/JOffscreenView.h"
#include "framework/gui/controls/Pictures.h"

namespace {

JRect boundsOf(const JBitmap& bitmap) { return {0, 0, bitmap.getWidth(), bitmap.getHeight()}; }

}  // namespace

void JOldGuiEditor::setSize(int32_t newWidth, int32_t newHeight) {
    const auto resize = [&](JPane* pane) {
        // Keeps the pane's position and changes only its size. A layer that was not created gives
        // null and is passed over.
        if (pane) pane->setRect(JRect::fromSize(pane->getPosition(), newWidth, newHeight));
    };
    for (const Layer* layer : {&background, &overlay}) {
        resize(layer->view.get());
        resize(layer->picture.get());
    }
    // Last, since the host may paint as soon as it hears of the new size.
    JGuiEditor::setSize(newWidth, newHeight);
}

void JOldGuiEditor::draw(JCanvas& canvas, uint32_t flags, const JRect& area) {
    for (const Layer* layer : {&background, &overlay}) {
        // Drawn alone, the picture would wipe out the controls that stand on it.
        if (layer->view && layer->picture && layer->picture->needsRedraw()) layer->view->setDirty(true);
    }
    JGuiEditor::draw(canvas, flags, area);
}

bool JOldGuiEditor::handleMessage(JEffectNotification code, void* data) {
    if (JGuiEditor::handleMessage(code, data)) return true;
    // The id counts from kUser, so kUser + 2 arrives as 2. A lower code that the base refused
    // arrives as a negative id, which an override must expect.
    handleProductMessage(static_cast<int32_t>(code) - static_cast<int32_t>(JEffectNotification::kUser), data);
    return false;
}

JOldGuiEditor::Layer JOldGuiEditor::createLayerViews(const JRect& bounds) {
    JView* view = addViewToRoot(std::make_unique<JOffscreenView>(this, bounds));
    // Without a separate part for controls, view and content are the same pane and hover stays
    // null. The picture is added by createLayer.
    return {.view = view, .content = view};
}

void JOldGuiEditor::createLayer(Layer& layer, const char* image) {
    JBitmap* bitmap = getBitmap(image);
    // The bitmap is dereferenced, so the image must be one that getBitmap finds. The assignment
    // drops only the references to an earlier layer.
    layer = createLayerViews(boundsOf(*bitmap));
    layer.picture = addControl(layer.content.get(), std::make_unique<JBitmapPicture>(this, boundsOf(*bitmap), kNoTag));
    layer.picture->setEnabledBitmap(bitmap, {});
    // Both states start with the same bitmap, so the picture looks alike enabled and disabled
    // until one of them is replaced.
    layer.picture->setDisabledBitmap(bitmap, {});
    invalidate(true);
}

void JOldGuiEditor::createOverlayBackground(const char* image) {
    createLayer(overlay, image);
    overlay.view->hide();
}

// Needs an existing picture, which the callers test for. The member pointer selects whether the
// enabled or the disabled bitmap changes.
void JOldGuiEditor::replaceImage(const Layer& layer, const char* image, SetBitmap setBitmap) {
    JBitmap* bitmap = getBitmap(image);
    // Only the picture takes the new bitmap's size; the layer's view keeps its own.
    layer.picture->setRect(boundsOf(*bitmap));
    (layer.picture.get()->*setBitmap)(bitmap, {});
    invalidate(true);
}

void JOldGuiEditor::setBackgroundImage(const char* image) {
    background.picture ? replaceImage(background, image, &JDrawBack::setEnabledBitmap) : createBackground(image);
}

void JOldGuiEditor::setBackgroundDisabledImage(const char* image) {
    // If this call has to create the layer, the image serves for the enabled state too.
    background.picture ? replaceImage(background, image, &JDrawBack::setDisabledBitmap) : createBackground(image);
}

void JOldGuiEditor::setOverlayImage(const char* image) {
    overlay.picture ? replaceImage(overlay, image, &JDrawBack::setEnabledBitmap) : createOverlayBackground(image);
}

void JOldGuiEditor::setOverlayDisabledImage(const char* image) {
    overlay.picture ? replaceImage(overlay, image, &JDrawBack::setDisabledBitmap) : createOverlayBackground(image);
}

void JOldGuiEditor::showInstead(const Layer& shown, const Layer& hidden) {
    if (shown.view) shown.view->show();
    if (hidden.view) hidden.view->hide();
    invalidate(true);
}

void JOldGuiEditor::addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) {
    if (control && record.placement == JControlDescriptor::Placement::kMeter) {
        // The tag is read before the move, which leaves control empty.
        const int32_t channel = control->getTag();
        addMeterToBackground(std::move(control), channel);
    } else {
        addControlToBackground(std::move(control));
    }
}

std::unique_ptr<JControl> JOldGuiEditor::createPictureFromDescriptor0(const JControlDescriptor& record) {
    // The image goes straight into a layer, so no control is left to hand back.
    if (record.image.name) createBackground(record.image.name);
    return nullptr;
}
