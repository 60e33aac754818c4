#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Containers.h"
#include "framework/core/JHxpFactory.h"
#include "framework/editor/JGuiEditor.h"
#include "products/common/panel/PanelLayout.h"
#include "tests/support/gui/FakeEditorWrapper.h"
#include "tests/support/gui/RecordingCanvas.h"
#include "tests/support/gui/ScriptedEvent.h"

enum class Product { kCompressor, kEqualiser };

/// The folder that holds a product's images and their resource script, which has the folder's name.
std::string resourceFolderOf(Product product);
const PanelLayout& layoutOf(Product product);

inline JPoint centreOf(const JRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

/// A product's real effect, core and panel, with a user and a host. Its images have the sizes of the real files.
class PanelRig : private JEffectWrapper {
public:
    /// The panel is still closed.
    explicit PanelRig(Product product);
    ~PanelRig() override;

    /// Opens the panel and lets it settle.
    void open();
    /// Answers what the panel drew after one idle tick: nothing unless it asked to.
    std::vector<DrawCall> tick();
    /// Answers all that the panel shows now.
    std::vector<DrawCall> picture();

    void press(JPoint point);
    void dragBy(JPoint offset) { editor->mouseDrag(user.moveBy(offset)); }
    void release() { editor->mouseUp(user.release()); }
    void click(JPoint point);
    void doubleClick(JPoint point);

    /// As the host would.
    void setPlain(int32_t parameter, float plain);
    float plain(int32_t parameter) const { return effect->getParameterStorage()->getPlainValue(parameter); }

    /// The frame of the strip that is shown at that place, or -1.
    int32_t frameShown(const PanelImage& strip, JPoint at);
    /// The read-out font's characters within `area`, from left to right, without leading blanks.
    std::string textShown(const JRect& area);

    ScriptedEvent user;
    FakeEditorWrapper wrapper;
    std::unique_ptr<JHxpFactory> factory;
    std::unique_ptr<JEffect> effect;
    std::unique_ptr<JGuiEditor> editor;

private:
    bool notifyEditor(JEffectNotification code, void* data) override {
        return editor && editor->handleMessage(code, data);
    }
    bool queryEditor(int32_t, void**) override { return false; }
    void hostValue12(int32_t) override {}
    bool getTimeInfo(JTimeInfo*) override { return false; }
    int32_t getHostInfo(char*) override { return kNotDone; }
    bool getPlugInDirectory(char*, int32_t) override { return false; }

    RecordingCanvas canvas;
};
