/*
 * Lets one test body drive a plug-in editor in either format. A rig stands in for the host: it
 * owns the parent window, passes input to the plug-in, and notes the calls that come back in
 * `calls`, running `onCall` inside each so that a test can interfere at that moment. The two rigs
 * translate the same actions into VST 2 opcodes or VST 3 interface calls. The base constructor
 * announces which panel is wanted, so it has to run before the plug-in makes its editor.
 */
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bindings/vst2/interface/AEffect.h"
#include "bindings/vst3/JVst3ControllerWrapper.h"
#include "framework/core/JParameterStorageBase.h"
#include "framework/editor/JGuiEditor.h"
#include "tests/support/window/TestWindow.h"

using Lines = std::vector<std::string>;
using Steps = std::deque<std::function<void()>>;

/// A panel of 120 x 80 that writes down the input it gets, and sets the parameters in `edits` for each.
class SpyPanel : public JGuiEditor {
public:
    using JGuiEditor::JGuiEditor;
    Lines take() { return std::exchange(lines, {}); }

    bool mouseDown(const JMouseInput& mouse) override { return note("down", mouse); }
    // Moves without a button are refused and set nothing. Drags leave no line, as their number
    // depends on the messages the system sends.
    bool mouseDrag(const JMouseInput& mouse) override { return mouse.buttons != JMouseButtons::kNone && edit(); }
    // Answers false whatever `usesInput` says.
    bool mouseUp(const JMouseInput& mouse) override { return note("up", mouse), false; }
    bool mouseWheel(const JWheelInput& wheel) override;
    bool keyDown(const JKeyInput& key) override { return note("press", key); }
    bool keyRepeat(const JKeyInput& key) override { return note("repeat", key); }
    bool keyUp(const JKeyInput& key) override { return note("release", key); }

    // The answer to presses, keys, the wheel and drags with a button held.
    bool usesInput = true;
    // Serves one input and is then empty. Presses and releases of the mouse leave it alone.
    std::vector<int32_t> edits;

private:
    void buildGui() override;
    bool note(const std::string& what, const JMouseInput& mouse);
    bool note(const std::string& what, const JKeyInput& key);
    bool edit();

    Lines lines;
};

/// One plug-in with a host's window for its editor, driven in the terms that both formats have.
class Rig {
public:
    // Chosen once, at construction.
    enum class Panel { kCompressor, kSpy };

    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    virtual ~Rig() = default;

    virtual void open() = 0;
    virtual void close() = 0;
    /// Lets go of the plug-in, without closing the editor first.
    virtual void dispose() = 0;
    /// One idle tick, with the painting that comes of it.
    virtual void idle() = 0;
    virtual bool keyDown(char character, int16_t virtualKey = 0, int16_t modifiers = 0) = 0;
    virtual bool keyUp(char character, int16_t virtualKey = 0, int16_t modifiers = 0) = 0;
    virtual bool wheel(float distance) = 0;
    virtual void setKnobMode(int32_t mode) = 0;
    virtual JPoint size() = 0;
    /// With the real pointer: presses at `at`, lets the editor see each step, and releases.
    virtual void drag(JPoint at, Steps steps) = 0;

    // Valid only for a rig built with `kSpy`, and while its editor exists, as the cast checks
    // neither.
    SpyPanel& spy() const { return static_cast<SpyPanel&>(*panel); }
    Lines takeCalls() { return std::exchange(calls, {}); }

    // A member of the base, so it outlives the derived destructors, which dispose of the plug-in
    // first.
    TestWindow window{530, 166};
    // Not owned. The factory sets it when the plug-in makes its editor.
    JGuiEditor* panel = nullptr;
    /// "begin 1", "set 1", "end 1", "resize"; a line that repeats is noted once.
    Lines calls;
    /// Runs inside each of those calls.
    std::function<void(const std::string&)> onCall;

protected:
    // Records this rig as the newest, and the kind of panel, for the factory to read.
    explicit Rig(Panel kind);
    void note(const std::string& call);
    static void setButton(bool down);
};

class Vst2Rig final : public Rig {
public:
    explicit Vst2Rig(Panel kind);
    // Called here and not in `~Rig`, where a virtual call would no longer reach this class. A test
    // may have disposed already, so `dispose` has to bear a second call.
    ~Vst2Rig() override { dispose(); }

    void open() override { dispatch(effEditOpen, 0, 0, window.handle()); }
    void close() override { dispatch(effEditClose); }
    void dispose() override;
    void idle() override;
    bool keyDown(char character, int16_t virtualKey = 0, int16_t modifiers = 0) override {
        // The opcode has no fields of its own for a key: the character travels as the index, the
        // virtual key as the value and the modifiers as the float option, which holds these small
        // numbers exactly.
        return dispatch(effEditKeyDown, character, virtualKey, nullptr, modifiers);
    }
    bool keyUp(char character, int16_t virtualKey = 0, int16_t modifiers = 0) override {
        return dispatch(effEditKeyUp, character, virtualKey, nullptr, modifiers);
    }
    bool wheel(float distance) override;
    void setKnobMode(int32_t mode) override { dispatch(effSetEditKnobMode, 0, mode); }
    JPoint size() override;
    void drag(JPoint at, Steps steps) override;

private:
    // Static, since the VST 2 interface takes a plain function pointer.
    static intptr_t hostCallback(AEffect* effect, HostOpcode opcode, int32_t index, intptr_t, void*, float);
    intptr_t dispatch(EffectOpcode opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr,
                      float option = 0);
    void runNextStep();

    AEffect* effect = nullptr;
    Steps pendingSteps;
};

/// The controller has no processor: the panel reads a storage of the rig's.
class Vst3Rig final : public Rig, private Brontal::Vst::IComponentHandler, private Brontal::IPlugFrame {
public:
    explicit Vst3Rig(Panel kind);
    ~Vst3Rig() override { dispose(); }

    void open() override;
    void close() override { view->removed(); }
    void dispose() override;
    void idle() override;
    bool keyDown(char character, int16_t virtualKey = 0, int16_t modifiers = 0) override {
        // Only `kResultOk` counts as used; any other result reads as a refusal.
        return view->onKeyDown(character, virtualKey, modifiers) == Brontal::kResultOk;
    }
    bool keyUp(char character, int16_t virtualKey = 0, int16_t modifiers = 0) override {
        return view->onKeyUp(character, virtualKey, modifiers) == Brontal::kResultOk;
    }
    bool wheel(float distance) override { return view->onWheel(distance) == Brontal::kResultOk; }
    void setKnobMode(int32_t mode) override { controller->setKnobMode(Brontal::Vst::KnobMode{mode}); }
    JPoint size() override;
    void drag(JPoint at, Steps steps) override;

    // Public, so that tests can call the controller and the view directly, beyond what both
    // formats share.
    Brontal::IPtr<JVst3ControllerWrapper> controller;
    Brontal::IPtr<Brontal::IPlugView> view;

private:
    using Result = Brontal::Result;
    using ParamID = Brontal::Vst::ParamID;

    Result VST3_CALL queryInterface(const Brontal::TUID&, void**) override { return Brontal::kNoInterface; }
    // The rig belongs to the test and not to its references, so the count is fixed and a release
    // deletes nothing.
    uint32_t VST3_CALL addRef() override { return 1; }
    uint32_t VST3_CALL release() override { return 1; }
    Result VST3_CALL beginEdit(ParamID id) override { return answer("begin " + std::to_string(id)); }
    // The value is dropped, as tests compare just the order of the calls.
    Result VST3_CALL performEdit(ParamID id, double) override { return answer("set " + std::to_string(id)); }
    Result VST3_CALL endEdit(ParamID id) override { return answer("end " + std::to_string(id)); }
    // Not noted, so a restart never shows up among the calls.
    Result VST3_CALL restartComponent(int32_t) override { return Brontal::kResultOk; }
    Result VST3_CALL resizeView(Brontal::IPlugView*, Brontal::ViewRect*) override { return answer("resize"); }
    Result answer(const std::string& call);

    // Declared last, so it is destroyed before the controller and the view; the destructor's
    // `dispose` runs ahead of them all.
    JParameterStorageBase storage;
};
