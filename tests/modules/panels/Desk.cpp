#include "tests/modules/panels/Desk.h"

Desk& Desk::instance() {
    static Desk desk;
    return desk;
}

Desk::Desk()
    : thread([this] {
          windows = {std::make_unique<host::PanelWindow>(POINT{310, 220}),
                     std::make_unique<host::PanelWindow>(POINT{1030, 260})};
          windows.front()->onIdle = [this] { takeTurn(); };
          host::runMessageLoop();
          windows = {};
      }) {
    settle();
}

Desk::~Desk() {
    ui([] { PostQuitMessage(0); });
}

void Desk::settle() {
    // The timers of host and plug-ins have one period, so each fires between two turns: one to read the input, one to
    // pass a value on, one to draw.
    constexpr int kTurns = 4;
    for (int turn = 0; turn < kTurns; ++turn) ui([] {});
}

bool Desk::eventually(const std::function<bool()>& condition) {
    constexpr int kMostTurns = 500;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        if (ui(condition)) return true;
    }
    return false;
}

void Desk::runInNextTurn(const std::function<void()>& work) {
    pending = &work;
    while (pending) Sleep(1);
}

void Desk::takeTurn() {
    if (const std::function<void()>* const work = pending) {
        (*work)();
        pending = nullptr;
    }
}
