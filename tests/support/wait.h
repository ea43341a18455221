#pragma once
// Waiting on other processes and threads in a test: step until the awaited thing is there. The bound only stops
// a broken test from hanging; it is generous because a sanitizer build on a fully loaded machine answers many
// times slower than a quiet one, and a test never passes or fails by how fast the machine is.
#include <chrono>
#include <thread>

namespace Quendra {

inline constexpr std::chrono::seconds kWaitBound{90};

// Runs `step` (service the links, poll the hub, step the engine) and pauses `pause` between tries until
// `done` holds or the bound passes; true once it holds.
template <class Step, class Done>
bool StepUntil(Step step, Done done, std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    const auto end = std::chrono::steady_clock::now() + kWaitBound;
    while (!done() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(pause);
    }
    return done();
}

// Runs `step` for `span` with nothing to wait for: what a check that something does not arrive needs.
template <class Step>
void StepFor(Step step, std::chrono::milliseconds span,
             std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(pause);
    }
}

} // namespace Quendra
