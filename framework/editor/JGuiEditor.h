#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/JBroadcaster.h"
#include "framework/core/JEffectCodes.h"
#include "framework/editor/JDescriptorBuilder.h"
#include "framework/editor/JInputRouter.h"
#include "framework/editor/JLatest.h"
#include "framework/graphics/JBitmap.h"
#include "framework/gui/Collections.h"
#include "framework/gui/JEditorWrapper.h"
#include "framework/gui/JTooltip.h"
#include "framework/gui/JView.h"

class JControl;
class JParameterStorageBase;
class JVuBuffer;
enum class JKnobMode : int32_t;
enum class JSliderDragMode : int32_t;

/// What every panel is built on. It owns the panes and bitmaps, routes input to them, sends the controls' values to
/// the host, and at each idle tick brings controls and meters up to date by polling. [ui] unless marked.
///
/// The host may close the editor from inside any call that sends it a value. Panes and bitmaps then last until the
/// editor's outermost call returns, but are cut off at once: a subclass keeps its panes in `JPaneRef`s and tests them
/// after such a call. This class also survives being deleted there; code of a subclass that runs afterwards does not,
/// so a binding puts that off.
class JGuiEditor : public JListener, public JDescriptorBuilder {
public:
    /// `queryObject` answers this one with the editor itself.
    static constexpr int32_t kEditorObjectId = 5000;

    /// `wrapper` must outlive the editor.
    explicit JGuiEditor(JEditorWrapper* wrapper);
    /// Closes the editor, by which time a subclass's hooks are no longer called.
    ~JGuiEditor() override;

    // Life cycle and size

    /// Builds the panel, sizes the editor to it and shows the current values. Both may repeat, and do nothing twice.
    virtual void open(JPoint origin);
    virtual void close();
    bool isOpen() const { return opened; }

    void setPosition(JPoint position);
    JPoint getPosition() const { return getRootView() ? getRootView()->getPosition() : JPoint{}; }
    /// While open, resizes the host's window too.
    virtual void setSize(int32_t newWidth, int32_t newHeight);
    void getSize(int32_t& widthOut, int32_t& heightOut) const;

    // Idle and drawing

    /// The periodic call, which also stands in for mouse movement.
    virtual void onIdle(const JMouseInput& mouse);
    /// False means that a draw pass would change nothing on the screen.
    bool needsRedraw() const;
    /// Draws the dirty panes and those that `area` touches.
    virtual void draw(JCanvas& canvas, uint32_t flags, const JRect& area);
    /// Draws everything.
    void redraw(JCanvas& canvas, uint32_t flags);
    void invalidate(bool dirty) override;
    void requestPaint() override { paintRequested = true; }

    // Input

    JPane* findPaneAt(const JMouseInput& mouse) const { return router->findPaneAt(mouse); }
    /// The first two answer whether a pane tracks the mouse, the third always false.
    virtual bool mouseDown(const JMouseInput& mouse);
    virtual bool mouseDrag(const JMouseInput& mouse);
    virtual bool mouseUp(const JMouseInput& mouse);
    /// These answer whether the input was used.
    virtual bool mouseWheel(const JWheelInput& wheel);
    virtual bool keyDown(const JKeyInput& key);
    virtual bool keyRepeat(const JKeyInput& key);
    virtual bool keyUp(const JKeyInput& key);
    /// Either cancels the modal pane.
    void focusGained();
    void focusLost();

    void setInputBlocked(bool state) { router->blocked = state; }
    bool isInputBlocked() const { return router->blocked; }
    void setModalPane(JPane* pane) override;
    JPane* getModalPane() const override { return router->modal.get(); }
    JPane* getTrackingPane() const override { return router->tracking.get(); }
    JPane* getHoveredPane() const override { return router->hovered.get(); }
    JPane* getFocusPane() const override { return router->focus.get(); }

    /// For the dials and the sliders that the panel has now.
    void setKnobMode(JKnobMode mode);
    void setSliderDragMode(JSliderDragMode mode);

    // The effect and the binding

    /// False for a code that is not the editor's, or one that lacks its value.
    /// The four attachments are [ui] and act at once, since the object they replace is about to go. All others are
    /// [any], the audio thread included: they are only noted, and reach their hooks at the next idle tick.
    virtual bool handleMessage(JEffectNotification code, void* data);
    /// [any]
    bool queryObject(int32_t id, void** out);
    bool sendToEffect(int32_t id, void* data) { return host->sendMessageToEffect(id, data); }
    bool queryEffect(JEffectProperty property, void* out) { return host->getEffectInfo(property, out); }
    JEditorWrapper* getEditorWrapper() const override { return host; }
    void runHostIdle() override { host->idle(); }

    void setParameterStorage(JParameterStorageBase* newStorage);
    JParameterStorageBase* getParameterStorage() const { return storage; }
    void setVuBuffer(JVuBuffer* buffer) { vuBuffer = buffer; }
    /// [any] 0 until the binding has told.
    void setChannelCount(int32_t count) { channelCount = count; }
    int32_t getChannelCount() const { return channelCount; }

    // Values. A control's tag is the index of its parameter.

    void receiveValue(int32_t tag, float value) override { setParameterFromControl(tag, value); }
    /// Sends a parameter's value, limited to 0..1, to the host, then shows it. Any other tag's is only shown.
    virtual void setParameterFromControl(int32_t index, float value);
    /// Shows a value on the controls with that tag. The next idle tick then cancels the modal pane.
    virtual void setControlsValue(int32_t index, float value);
    /// Only shows it: polling goes on comparing with the value before.
    void setControlsValueNoCache(int32_t tag, float value);
    /// Shows whatever has changed in the storage: the only way in for automation and program changes.
    virtual void refreshChangedParameters();
    /// Has the controls of a parameter, or with `kAnyTag` all controls, read its range, step and default again.
    virtual void onParameterResync(int32_t index);

    /// For the controls with that tag, or with `kAnyTag` for all.
    void showControlsWithTag(int32_t tag);
    void hideControlsWithTag(int32_t tag);
    void setControlsDirtyWithTag(int32_t tag, bool state);
    void setControlsEnabledWithTag(int32_t tag, bool state);
    void setControlsMouseEnabledWithTag(int32_t tag, bool state);

    // Meters. A meter's tag is its channel in the meter buffer.

    void updateMeters();
    /// A processor that stops leaves its last readings behind, so the meters fade out instead.
    void setActive(bool state);
    /// The factor on every reading.
    float getMeterLevel() const { return active ? 1.0f : fadeLevel; }
    void startMeterFade();
    void stopMeterFade();
    void stepMeterFade();

    // Building the panel. Each `add` takes the pane over and answers it; it ignores null.

    /// Null while closed.
    JView* getRootView() const { return router->root.get(); }
    JBitmap* getBitmap(const char* name) override;

    template <typename Pane>
    Pane* addPane(JView* parent, std::unique_ptr<Pane> pane) {
        if (pane) adoptPane(parent, *pane);
        return pane.release();
    }
    template <typename Pane>
    Pane* addView(JView* parent, std::unique_ptr<Pane> pane) {
        return addPane(parent, std::move(pane));
    }
    /// A control follows its parameter, and what it broadcasts goes to the host.
    template <typename Control>
    Control* addControl(JView* parent, std::unique_ptr<Control> control) {
        Control* added = addPane(parent, std::move(control));
        if (added) bindControl(*added);
        return added;
    }
    /// A meter follows its channel and takes no mouse input.
    template <typename Control>
    Control* addMeterControl(JView* parent, std::unique_ptr<Control> meter) {
        Control* added = addPane(parent, std::move(meter));
        if (added) bindMeter(*added);
        return added;
    }
    template <typename Pane>
    Pane* addViewToRoot(std::unique_ptr<Pane> pane) {
        return addView(getRootView(), std::move(pane));
    }
    template <typename Control>
    Control* addControlToRoot(std::unique_ptr<Control> control) {
        return addControl(getRootView(), std::move(control));
    }
    template <typename Control>
    Control* addMeterControlToRoot(std::unique_ptr<Control> meter) {
        return addMeterControl(getRootView(), std::move(meter));
    }

    /// Safe at any time, also on the pane that is being called. Without `destroy` the pane stays in its view, and is
    /// answered to a caller who must delete it before the editor. One that is not the editor's is left alone.
    std::unique_ptr<JPane> removePane(JPane* pane, bool destroy);
    std::unique_ptr<JPane> removeView(JPane* pane, bool destroy) { return removePane(pane, destroy); }
    std::unique_ptr<JPane> removeControl(JControl* control, bool destroy);
    std::unique_ptr<JPane> removeMeterControl(JControl* meter, bool destroy) { return removeControl(meter, destroy); }

    void createTooltip() override;
    [[nodiscard]] JPaneHold holdPanes() override;

protected:
    /// The root view exists, and the storage is attached if the effect has one.
    virtual void buildGui() {}
    /// The panes still exist.
    virtual void destroyGui() {}
    /// At every idle tick, once the hovered pane is known.
    virtual void idleHook(const JMouseInput& /*mouse*/) {}

    virtual bool onUnhandledWheel(const JWheelInput& /*wheel*/) { return false; }
    virtual bool onUnhandledKeyDown(const JKeyInput& /*key*/) { return false; }
    virtual bool onUnhandledKeyRepeat(const JKeyInput& /*key*/) { return false; }
    virtual bool onUnhandledKeyUp(const JKeyInput& /*key*/) { return false; }
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}

    virtual void onCoreAttached(void* /*core*/) {}
    virtual void onMidiEventsAttached(void* /*events*/) {}
    virtual void onProcessingStarted() {}
    virtual void onProcessingStopped() {}
    /// These four also come at every opening.
    virtual void onSampleRate(double /*rate*/) {}
    virtual void onBlockSize(int32_t /*samples*/) {}
    virtual void onBypassChanged(bool /*bypassed*/) {}
    virtual void onInputLatency(int32_t /*samples*/) {}

    void addDescriptorControl(const JControlDescriptor& record, std::unique_ptr<JControl> control) override;
    const JTemplatePaneCollection<JControl>& getControls() const override { return controls; }

private:
    class Call;
    struct Retired;

    /// What `handleMessage` has noted for the next idle tick.
    struct Notices {
        JLatest<double> sampleRate;
        JLatest<int32_t> blockSize;
        JLatest<bool> processing;
        JLatest<bool> bypass;
        JLatest<int32_t> inputLatency;
        std::atomic<int32_t> resyncIndex = kNoTag;
    };

    void adoptPane(JView* parent, JPane& pane);
    void bindControl(JControl& control);
    void bindMeter(JControl& meter);
    std::shared_ptr<Retired> shareRetired();
    void discardPanel();
    void showAllParameters();

    void announceEffectSettings();
    void noteResync(int32_t index);
    void deliverNotices();

    JEditorWrapper* host;
    JParameterStorageBase* storage = nullptr;
    JVuBuffer* vuBuffer = nullptr;
    Notices notices;
    JShared<int32_t> channelCount;

    JTemplatePaneCollection<JPane> panes;        ///< Owned; the root view comes first.
    JTemplateBitmapCollection<JBitmap> bitmaps;  ///< Owned.
    JTemplatePaneCollection<JControl> controls;
    JTemplatePaneCollection<JControl> meters;
    std::unique_ptr<JTooltip> tooltip;

    std::shared_ptr<JInputRouter> router = std::make_shared<JInputRouter>();
    std::weak_ptr<Retired> retired;
    std::shared_ptr<void> lifetime = std::make_shared<char>();

    std::vector<float> currentValues;
    std::vector<float> shownValues;

    int32_t width = 0;
    int32_t height = 0;
    bool opened = false;
    bool paintRequested = false;
    bool endModalRequested = false;
    bool active = true;
    float fadeLevel = 0.0f;
};
