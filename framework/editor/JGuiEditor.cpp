// The panel's life: opening, closing, the panes and bitmaps in between, and drawing them.

#include "framework/editor/JGuiEditor.h"

#include <algorithm>

#include "framework/graphics/JCanvas.h"
#include "framework/gui/controls/JControl.h"

namespace {

bool isInside(const JPane* pane, const JView* root) {
    while (pane && pane != root) pane = pane->getParent();
    return pane != nullptr;
}

void drawOnTop(JPane& modal, JCanvas& canvas, uint32_t flags) {
    const JCanvasStateSt canvasState(canvas);
    canvas.setOrigin(canvas.getOrigin() + modal.getOriginInRoot());
    modal.draw(canvas, flags);
}

/// Drawing the panel and then the modal pane over it would flicker, and would paint over a native text field.
void drawAround(JPane& modal, JView& root, JCanvas& window, uint32_t flags, const JRect& area) {
    const JRect all = root.getRect();
    const JRect hole = modal.getDrawRect().movedBy(modal.getOriginInRoot());

    JOffscreenCanvas panel(window, all);
    root.drawIfNeeded(panel, flags, area.isUnset() ? area : panel.rectToDevice(window.rectToLocal(area)));
    drawOnTop(modal, window, flags);
    if (!panel.isDirty()) return;

    for (const JRect& band :
         {JRect{all.left, all.top, all.right, hole.top}, JRect{all.left, hole.top, hole.left, hole.bottom},
          JRect{hole.right, hole.top, all.right, hole.bottom}, JRect{all.left, hole.bottom, all.right, all.bottom}}) {
        window.setClipRect(band);
        window.drawCanvas(panel, band, band.topLeft());
    }
}

}  // namespace

/// Panes and bitmaps that the editor has given up while a call on the stack may still use them. A `JPaneHold` is a
/// share in this record.
struct JGuiEditor::Retired {
    Retired() = default;
    Retired(const Retired&) = delete;
    Retired& operator=(const Retired&) = delete;
    ~Retired() {
        for (std::unique_ptr<JPane>& pane : panes) pane.reset();
    }

    std::vector<std::unique_ptr<JBitmap>> bitmaps;
    std::vector<std::unique_ptr<JPane>> panes;  ///< Deleted in this order, and before the bitmaps they borrow.
};

JGuiEditor::JGuiEditor(JEditorWrapper* wrapper) : host(wrapper) {}

JGuiEditor::~JGuiEditor() {
    // Not `close`, whose hooks have gone with the subclass, and which would leave what a failed opening has built.
    opened = false;
    router->endModal(false);
    discardPanel();
}

void JGuiEditor::open(JPoint origin) {
    if (opened) return;
    discardPanel();
    queryEffect(JEffectProperty::kParameterStorage, &storage);
    queryEffect(JEffectProperty::kVuBuffer, &vuBuffer);

    JView* root = addView(nullptr, std::make_unique<JView>(this, JRect{}));
    router->root = root;
    buildGui();
    root->growToFitChildren();
    root->moveTo(origin);
    width = root->getRect().width();
    height = root->getRect().height();

    showAllParameters();
    announceEffectSettings();
    opened = true;
    invalidate(true);
}

void JGuiEditor::close() {
    if (!opened) return;
    opened = false;
    const JPaneHold hold = holdPanes();
    // A native text field has to go now: the window it stands on will not wait for the hold to end.
    router->endModal(false);
    onPaneLeft(nullptr);
    destroyGui();
    discardPanel();
    storage = nullptr;
    vuBuffer = nullptr;
}

void JGuiEditor::discardPanel() {
    const std::shared_ptr<Retired> discarded = shareRetired();
    while (JPane* last = panes.getAt(panes.count() - 1)) removePane(last, true);
    for (JBitmap* bitmap : bitmaps) discarded->bitmaps.emplace_back(bitmap);
    bitmaps.removeAll(false);
}

std::shared_ptr<JGuiEditor::Retired> JGuiEditor::shareRetired() {
    std::shared_ptr<Retired> shared = retired.lock();
    if (!shared) retired = shared = std::make_shared<Retired>();
    return shared;
}

JPaneHold JGuiEditor::holdPanes() { return shareRetired(); }

void JGuiEditor::setPosition(JPoint position) {
    if (opened) getRootView()->moveTo(position);
}

void JGuiEditor::setSize(int32_t newWidth, int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    if (!opened) return;
    getRootView()->setRect(JRect::fromSize(getPosition(), width, height));
    host->resizeEditor(width, height);
}

void JGuiEditor::getSize(int32_t& widthOut, int32_t& heightOut) const {
    widthOut = width;
    heightOut = height;
}

JBitmap* JGuiEditor::getBitmap(const char* name) {
    if (JBitmap* cached = bitmaps.findByName(name)) return cached;
    auto bitmap = std::make_unique<JBitmap>(host->createBitmapImp(name));
    bitmaps.add(bitmap.get());
    return bitmap.release();
}

void JGuiEditor::adoptPane(JView* parent, JPane& pane) {
    if (parent) parent->addChild(&pane);
    panes.add(&pane);
}

void JGuiEditor::bindControl(JControl& control) {
    control.setParameterStorage(storage);
    control.addListener(this);
    controls.add(&control);
}

void JGuiEditor::bindMeter(JControl& meter) {
    meter.setMouseEnabled(false);
    meters.add(&meter);
}

void JGuiEditor::addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) {
    if (record.placement == JControlDescriptor::Placement::kMeter) {
        addMeterControlToRoot(std::move(control));
    } else {
        addControlToRoot(std::move(control));
    }
}

std::unique_ptr<JPane> JGuiEditor::removeControl(JControl* control, bool destroy) {
    return removePane(control, destroy);
}

std::unique_ptr<JPane> JGuiEditor::removePane(JPane* pane, bool destroy) {
    if (!panes.remove(pane, false)) return nullptr;
    std::unique_ptr<JPane> removed(pane);
    if (pane == getModalPane()) router->endModal(false);

    auto* control = dynamic_cast<JControl*>(pane);
    if (control) {
        controls.remove(control, false);
        meters.remove(control, false);
        control->setParameterStorage(nullptr);
    }
    if (!destroy) return removed;

    // Its listeners stay registered, because this may be happening inside its broadcast.
    if (control) static_cast<JBroadcaster*>(control)->setEnabled(false);
    if (JView* parent = pane->getParent()) parent->removeChild(pane);
    pane->leaveEditor();
    invalidate(true);
    shareRetired()->panes.push_back(std::move(removed));
    return nullptr;
}

void JGuiEditor::createTooltip() {
    if (!tooltip) tooltip = std::make_unique<JTooltip>();
}

void JGuiEditor::invalidate(bool dirty) {
    if (JView* root = getRootView()) root->setDirty(dirty);
}

bool JGuiEditor::needsRedraw() const {
    const JView* root = getRootView();
    // The children of a removed view are never drawn, and so never become clean.
    const auto isStale = [&](const JPane* pane) {
        return pane->needsRedraw() && pane->isVisible() && isInside(pane, root);
    };
    return root && (paintRequested || std::ranges::any_of(panes, isStale));
}

void JGuiEditor::draw(JCanvas& canvas, uint32_t flags, const JRect& area) {
    JView* root = getRootView();
    if (!root) return;
    const JCanvasStateSt canvasState(canvas);
    JPane* modal = getModalPane();
    if (modal && !canvas.isOffscreen()) {
        drawAround(*modal, *root, canvas, flags, area);
    } else {
        root->drawIfNeeded(canvas, flags, area);
        if (modal) drawOnTop(*modal, canvas, flags);
    }
    paintRequested = false;
}

void JGuiEditor::redraw(JCanvas& canvas, uint32_t flags) {
    invalidate(true);
    draw(canvas, flags, {});
}
