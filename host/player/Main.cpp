// What scripts/run starts for each module: plays a signal through it, prints one line, and opens its panel.
//
//   player MODULE PICTURE   saves a picture of the panel as a PNG file
//   player MODULE           leaves the panel open until the user closes it

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "host/Audio.h"
#include "host/loader/ModuleFile.h"
#include "host/win32/PanelWindow.h"

namespace {

constexpr host::Tone kTone{.frequency = 1000.0, .levelDb = -12.0};
constexpr auto kFramesPerSecond = static_cast<int32_t>(kTone.sampleRate);
constexpr POINT kPanelAt{200, 150};

/// Lets the plug-in settle for a second and measures the next.
void reportLevels(const host::ModuleFile& module, host::Plugin& plugin) {
    constexpr double kSilenceDb = -100.0;
    const host::Audio input = host::sine(kTone, plugin.channelCount(), kFramesPerSecond);
    host::play(plugin, input);
    double outputDb = 0.0;
    for (const auto& channel : host::play(plugin, input)) {
        outputDb = host::levelDb(channel);
        if (!std::isfinite(outputDb) || outputDb < kSilenceDb) throw std::runtime_error("it does not pass the signal");
    }
    std::printf("%-24s %-8s %-7s in %6.2f dBFS   out %6.2f dBFS\n", plugin.name().c_str(), module.formatName(),
                sizeof(void*) == 4 ? "i386" : "x86-64", host::levelDb(input.front()), outputDb);
    std::fflush(stdout);
}

/// [audio] Plays the tone in real time, swelling and fading so that meters move.
void playUntilStopped(const std::stop_token& stop, host::Plugin& plugin) {
    constexpr std::chrono::milliseconds kBlockTime{10};  // A whole number of the tone's cycles.
    constexpr auto kBlockFrames = static_cast<int32_t>(kFramesPerSecond * kBlockTime.count() / 1000);
    constexpr double kBlocksPerSwell = 300.0;
    constexpr double kSwellDb = 9.0;

    const int32_t channels = plugin.channelCount();
    auto due = std::chrono::steady_clock::now();
    for (double block = 0.0; !stop.stop_requested(); ++block) {
        host::Tone tone = kTone;
        tone.levelDb += kSwellDb * std::sin(2.0 * std::numbers::pi * block / kBlocksPerSwell);
        host::play(plugin, host::sine(tone, channels, kBlockFrames));
        std::this_thread::sleep_until(due += kBlockTime);
    }
}

void showPanel(host::Plugin& plugin, const char* pictureFile) {
    constexpr int32_t kIdlesBeforePicture = 20;

    host::PanelWindow window(kPanelAt);
    window.onCloseRequest = [] { PostQuitMessage(0); };
    if (pictureFile) {
        window.onIdle = [idles = 0]() mutable {
            if (++idles == kIdlesBeforePicture) PostQuitMessage(0);
        };
    }
    window.openEditor(plugin);

    const std::jthread audio([&plugin](const std::stop_token& stop) { playUntilStopped(stop, plugin); });
    host::runMessageLoop();
    if (pictureFile) window.picture().saveAsPng(pictureFile);
}

}  // namespace

int main(int argc, char** argv) {
    // The lines go to a Linux terminal.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2 || argc > 3) {
        std::fputs("usage: player MODULE [PICTURE]\n", stderr);
        return EXIT_FAILURE;
    }

    try {
        host::ModuleFile module(argv[1]);
        const std::unique_ptr<host::Plugin> plugin = module.createPlugin();
        if (!plugin->prepare({.sampleRate = kTone.sampleRate})) throw std::runtime_error("it refuses the set-up");
        reportLevels(module, *plugin);
        showPanel(*plugin, argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
