#pragma once

#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "framework/core/JParameterStorageBase.h"
#include "framework/core/JVuBuffer.h"
#include "framework/editor/JOldHoverGuiEditor.h"
#include "tests/support/gui/FakeEditorWrapper.h"
#include "tests/support/gui/RecordingCanvas.h"
#include "tests/support/gui/ScriptedEvent.h"

/// An editor whose panel the test builds.
template <typename Base>
struct ScriptedEditor : Base {
    using Base::Base;
    void buildGui() override { build(); }
    std::function<void()> build = [] {};
};

/// A closed editor on an effect with three parameters and two meters. Edits reach the storage, as with a host.
template <typename Editor>
struct EditorBench : testing::Test {
    static constexpr std::array<float, 3> kInitialValues{0.25f, 0.5f, 0.75f};
    static constexpr uint32_t kTick = 20;

    EditorBench() {
        const std::array<JParameterDescriptor, kInitialValues.size()> parameters;
        storage.initialize(parameters, std::array{JProgramDescriptor{"Init", kInitialValues.data()}});
        wrapper.bitmapSizes["back.png"] = {200, 100};
        wrapper.onEdit = [this](int32_t index, float value) { storage.setValue(index, value); };
        wrapper.onEffectInfo = [this](JEffectProperty property, void* out) {
            const auto answer = [out](auto value) { return *static_cast<decltype(value)*>(out) = value, true; };
            return (property == JEffectProperty::kParameterStorage && answer(&storage)) ||
                   (property == JEffectProperty::kVuBuffer && answer(&levels)) ||
                   (property == JEffectProperty::kSampleRate && answer(96000.0));
        };
    }

    /// One tick as a binding runs it. True when it had to draw.
    bool tick() {
        editor->onIdle(user.wait(kTick));
        if (!editor->needsRedraw()) return false;
        editor->draw(window, 0, {});
        return true;
    }

    JParameterStorageBase storage;
    JVuBuffer levels{2};
    FakeEditorWrapper wrapper;
    ScriptedEvent user;
    RecordingCanvas window;
    std::unique_ptr<Editor> editor = std::make_unique<Editor>(&wrapper);
};
