#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace host {

using Bytes = std::vector<uint8_t>;

/// How the host is going to play a plug-in.
struct Setup {
    double sampleRate = 48000.0;
    int32_t maxFrames = 512;
    int32_t channels = 0;  ///< 0 leaves the plug-in's own count.
    bool offline = false;
};

/// One call by which a plug-in told the host what the user did on its panel.
struct Edit {
    enum class Kind { kBegin, kChange, kEnd };

    Kind kind;
    int32_t parameter;
    float value = 0.0f;  ///< Normalised; of a change only.

    bool operator==(const Edit&) const = default;
};

/// A key that the host passes on to an editor. Both formats number the virtual keys alike.
struct Key {
    enum class Virtual : uint8_t { kNone = 0, kReturn = 4, kEscape = 6, kUp = 12, kDown = 14, kPageUp, kPageDown };

    Virtual virtualKey = Virtual::kNone;
    char character = 0;
    bool shift = false;
    bool control = false;
};

/// How the user prefers to turn knobs.
enum class KnobMode : int32_t { kCircular = 0, kRelativeCircular = 1, kLinear = 2 };

struct Size {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const Size&) const = default;
};

/// One instance of a plug-in of either format, reached through its binary interface alone.
///
/// Everything belongs to the host's ui thread unless tagged otherwise. Destruction closes the editor and shuts the
/// instance down in the usual order; the module must outlive it.
class Plugin {
public:
    Plugin() = default;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    virtual ~Plugin() = default;

    virtual std::string name() = 0;
    virtual int32_t channelCount() = 0;

    /// Stops the plug-in if it runs, configures it and starts it. False when it refuses the set-up.
    virtual bool prepare(const Setup& setup) = 0;
    /// Stops or starts a prepared plug-in.
    virtual void setActive(bool active) = 0;
    /// [audio] Both arrays hold channelCount() buffers, which may be the same memory.
    virtual void process(float** inputs, float** outputs, int32_t frames) = 0;

    /// The product's parameters, by index and normalised; meters are not among them.
    virtual int32_t parameterCount() = 0;
    virtual std::string parameterName(int32_t index) = 0;
    virtual std::string parameterText(int32_t index) = 0;
    virtual float getParameter(int32_t index) = 0;
    /// May be called while the audio thread is in process().
    virtual void setParameter(int32_t index, float value) = 0;

    /// What a project file would keep of this instance.
    virtual Bytes saveState() = 0;
    virtual bool restoreState(std::span<const uint8_t> state) = 0;

    /// Nothing when the plug-in has no editor.
    virtual std::optional<Size> editorSize() = 0;
    virtual bool openEditor(void* parentWindow) = 0;
    /// Does nothing when no editor is open. May be called from inside `onEdit` and `onIdleRequest`.
    virtual void closeEditor() = 0;
    /// The host's periodic turn: passes on what the audio thread has left for the editor, and idles it.
    virtual void idle() = 0;
    virtual void setKnobMode(KnobMode knobMode) = 0;
    /// True when the editor used the key.
    virtual bool keyDown(const Key& key) = 0;
    virtual bool keyUp(const Key& key) = 0;

    /// The edit calls since the last time of asking, oldest first.
    std::vector<Edit> takeEdits() { return std::exchange(edits, {}); }

    /// Runs inside every edit call of the plug-in.
    std::function<void(const Edit&)> onEdit;
    /// Runs when a plug-in that holds on to the ui thread, as in a drag loop, lets the host have a turn.
    std::function<void()> onIdleRequest;

protected:
    void record(const Edit& edit) {
        edits.push_back(edit);
        if (onEdit) onEdit(edit);
    }

private:
    std::vector<Edit> edits;
};

}  // namespace host
