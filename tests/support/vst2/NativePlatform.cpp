#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "bindings/vst2/Platform.h"

namespace {

/// A real thread, so that the sanitizers see what a tick can collide with.
class ThreadTimer final : public JIdleTimer {
public:
    ThreadTimer(Client& client, std::chrono::milliseconds period)
        : thread([this, &client, period] {
              std::unique_lock lock(mutex);
              while (!stop.wait_for(lock, period, [this] { return stopping; })) client.onIdleTimer();
          }) {}

    ~ThreadTimer() override {
        const std::lock_guard lock(mutex);
        stopping = true;
        stop.notify_one();
    }

private:
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::jthread thread;
};

}  // namespace

std::unique_ptr<JIdleTimer> JIdleTimer::start(Client& client, uint32_t periodMs) {
    return std::make_unique<ThreadTimer>(client, std::chrono::milliseconds(periodMs));
}

/// No file can be opened: a fuzzer must not be able to empty one.
std::unique_ptr<JStream> openFileForWriting(const char*) { return nullptr; }
