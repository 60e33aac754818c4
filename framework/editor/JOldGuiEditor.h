#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/editor/JGuiEditor.h"

class JBitmapPicture;
class JDrawBack;

/// An editor whose controls stand on a background image, in a view that is put together out of sight. A second such
/// layer, the overlay, can be shown in its place.
class JOldGuiEditor : public JGuiEditor {
public:
    using JGuiEditor::JGuiEditor;

    /// The layers take the new size too.
    void setSize(int32_t newWidth, int32_t newHeight) override;
    void draw(JCanvas& canvas, uint32_t flags, const JRect& area) override;
    /// Passes what the base refuses to `handleProductMessage`, and still answers false.
    bool handleMessage(JEffectNotification code, void* data) override;

    /// A new layer as large as the image; an earlier one stays beneath it. The overlay starts hidden.
    void createBackground(const char* image) { createLayer(background, image); }
    void createOverlayBackground(const char* image);

    /// Each creates its layer when there is none.
    void setBackgroundImage(const char* image);
    void setBackgroundDisabledImage(const char* image);
    void setOverlayImage(const char* image);
    void setOverlayDisabledImage(const char* image);

    void showBackground() { showInstead(background, overlay); }
    void showOverlay() { showInstead(overlay, background); }

    // Without its layer, a pane goes into the root view.

    template <typename Control>
    Control* addControlToBackground(std::unique_ptr<Control> control) {
        return addControl(orRoot(background.content), std::move(control));
    }
    template <typename Pane>
    Pane* addViewToBackground(std::unique_ptr<Pane> pane) {
        return addView(orRoot(background.content), std::move(pane));
    }
    template <typename Control>
    Control* addMeterToBackground(std::unique_ptr<Control> meter, int32_t channel) {
        return addMeterTo(background, std::move(meter), channel);
    }
    template <typename Control>
    Control* addControlToOverlay(std::unique_ptr<Control> control) {
        return addControl(orRoot(overlay.content), std::move(control));
    }
    template <typename Pane>
    Pane* addViewToOverlay(std::unique_ptr<Pane> pane) {
        return addView(orRoot(overlay.content), std::move(pane));
    }
    template <typename Control>
    Control* addMeterToOverlay(std::unique_ptr<Control> meter, int32_t channel) {
        return addMeterTo(overlay, std::move(meter), channel);
    }

protected:
    /// The panes of one layer, which belong to the editor and turn null when it closes.
    struct Layer {
        JPaneRef<JView> view;
        JPaneRef<JView> content;  ///< Where its controls go: the view, or a part of it.
        JPaneRef<JView> hover;    ///< Where panes go that float over the controls, if it has such a part.
        JPaneRef<JBitmapPicture> picture;
    };

    /// [any] Called on the sender's thread, because `data` lives no longer: it must leave the panes alone.
    virtual void handleProductMessage(int32_t /*id*/, void* /*data*/) {}
    /// Adds the views of a new layer to the root view.
    virtual Layer createLayerViews(const JRect& bounds);

    /// Into the background layer.
    void addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) override;
    /// Makes the record's image the background, and answers null.
    std::unique_ptr<JControl> createPictureFromDescriptor0(const JControlDescriptor& record) override;

    JView* orRoot(const JPaneRef<JView>& view) const { return view ? view.get() : getRootView(); }

    Layer background;
    Layer overlay;

private:
    using SetBitmap = void (JDrawBack::*)(const JBitmap*, JPoint);

    template <typename Control>
    Control* addMeterTo(const Layer& layer, std::unique_ptr<Control> meter, int32_t channel) {
        if (meter) meter->setTag(channel);
        return addMeterControl(orRoot(layer.content), std::move(meter));
    }

    void createLayer(Layer& layer, const char* image);
    void replaceImage(const Layer& layer, const char* image, SetBitmap setBitmap);
    void showInstead(const Layer& shown, const Layer& hidden);
};
