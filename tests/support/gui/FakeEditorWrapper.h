/*
 * Stands in for the binding between an editor and its plug-in, without a window or an effect.
 * Calls from the editor are either recorded in public members or answered by functions that the
 * test assigns. The bitmaps and text fields it creates are fakes as well, and an open text field
 * can be reached through the wrapper.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/gui/JEditorWrapper.h"
#include "tests/support/gui/FakeBitmap.h"
#include "tests/support/gui/FakeMatrixMenuImp.h"
#include "tests/support/gui/FakeTextEditImp.h"
#include "tests/support/gui/PrintGeometry.h"

/// A binding that writes down what its editor asks of it. A test sets the functions for the answers it needs.
struct FakeEditorWrapper : JEditorWrapper {
    using Edit = std::pair<int32_t, float>;

    // With no function set, the answer is false, as for a request that was refused.
    bool sendMessageToEffect(int32_t id, void* data) override { return onMessage && onMessage(id, data); }
    bool getEffectInfo(JEffectProperty id, void* out) override { return onEffectInfo && onEffectInfo(id, out); }
    void setParameterFromEditor(int32_t index, float normalized) override {
        // Recorded before the callback runs, so `onEdit` already finds its own edit at the back of
        // `edits`.
        edits.emplace_back(index, normalized);
        if (onEdit) onEdit(index, normalized);
    }
    void resizeEditor(int32_t width, int32_t height) override { windowSize = {width, height}; }
    void idle() override { ++idles; }

    std::unique_ptr<JBitmapImp> createBitmapImp(const char* name) override {
        bitmapsLoaded.emplace_back(name);
        // Looking up an unknown name adds it to the map with a default `JPoint`, so the map grows
        // as bitmaps are asked for.
        const JPoint size = bitmapSizes[name];
        return std::make_unique<FakeBitmapImp>(name, size.x, size.y);
    }
    std::unique_ptr<JMatrixMenuImp> createMatrixMenuImp() override {
        return std::make_unique<FakeMatrixMenuImp>(onMenu);
    }
    // The field keeps a reference to `openField` and reads it even in its destructor, so this
    // wrapper must outlive it.
    std::unique_ptr<JTextEditImp> createTextEditImp() override { return std::make_unique<FakeTextEditImp>(openField); }

    void* getModuleInstance() override { return nullptr; }
    void* getSystemWindow() override { return nullptr; }

    std::function<bool(int32_t id, void* data)> onMessage;
    std::function<bool(JEffectProperty id, void* out)> onEffectInfo;
    std::function<void(int32_t index, float normalized)> onEdit;
    FakeMatrixMenuImp::User onMenu;
    std::map<std::string, JPoint> bitmapSizes;  ///< Any other name is a missing resource.

    std::vector<Edit> edits;
    std::vector<std::string> bitmapsLoaded;
    // Null while no field is open. All fields share this one slot, so if a second opens, the first
    // no longer counts as editing.
    FakeTextEditImp* openField = nullptr;
    JPoint windowSize;
    int idles = 0;
};
