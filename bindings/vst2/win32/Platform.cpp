#include "bindings/vst2/Platform.h"

#include <windows.h>

#include <mmsystem.h>

#include "bindings/vst2/file/JFileStream.h"

namespace {

class JMultimediaTimer final : public JIdleTimer {
public:
    JMultimediaTimer(Client& client, uint32_t periodMs)
        : id(timeSetEvent(periodMs, 0, tick, reinterpret_cast<DWORD_PTR>(&client),
                          TIME_PERIODIC | TIME_KILL_SYNCHRONOUS)) {}
    JMultimediaTimer(const JMultimediaTimer&) = delete;
    JMultimediaTimer& operator=(const JMultimediaTimer&) = delete;
    ~JMultimediaTimer() override {
        if (isRunning()) timeKillEvent(id);
    }

    bool isRunning() const { return id != 0; }

private:
    static void CALLBACK tick(UINT, UINT, DWORD_PTR client, DWORD_PTR, DWORD_PTR) {
        reinterpret_cast<Client*>(client)->onIdleTimer();
    }

    const MMRESULT id;
};

}  // namespace

std::unique_ptr<JIdleTimer> JIdleTimer::start(Client& client, uint32_t periodMs) {
    auto timer = std::make_unique<JMultimediaTimer>(client, periodMs);
    if (!timer->isRunning()) return nullptr;
    return timer;
}

std::unique_ptr<JStream> openFileForWriting(const char* path) {
    JFileSpec spec;
    spec.setPath(path);
    auto stream = std::make_unique<JFileStream>();
    if (!stream->open(spec, JFileMode::kWrite)) return nullptr;
    return stream;
}
