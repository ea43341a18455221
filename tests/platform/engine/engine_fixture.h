#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/console.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace Quendra::Testing {

// A fresh engine per test, stepped by hand, with the engine log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        mPreviousSink = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) errors.emplace_back(line);
        });
        NewEngine();
    }
    void TearDown() override {
        engine.reset();
        Console::SetSink(std::move(mPreviousSink));
    }
    // Replaces the engine with a fresh current one (clocks and frame count back to 0).
    void NewEngine() {
        engine.reset();
        engine = std::make_unique<Engine>(settings);
        Engine::SetCurrent(engine.get());
    }
    // Runs `frames` frames of `delta` real seconds each.
    void Frames(int frames, double delta = 0.02) {
        for (int i = 0; i < frames; ++i) engine->Step(delta);
    }

    EngineSettings settings;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;

private:
    Console::Sink mPreviousSink;
};

// Writes each callback it gets as "name:Callback" to a shared log.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* log) : mLog(log) {}
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { mLog->push_back(Name() + ":" + what); }
    std::vector<std::string>* mLog;
};

// The lines of `log` that start with `prefix`.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

} // namespace Quendra::Testing
