#pragma once
// The engine and physics scene of a match on the real table, stepped one physics step per frame.
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "web/web_api_connection.h"

namespace Quendra::Testing {

struct RealTableMatch {
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};

    // The local launcher turns offline play on; later tests in the process must not inherit it.
    ~RealTableMatch() { WebApiConnection::IsOfflineModeEnabled = false; }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Step(PhysicsSettings::kFixedStep);
    }
    // Steps until the condition holds; false after `limit` steps.
    bool StepUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

// The input facade fed by the engine's frames for the test's life, and clean for the next test.
struct AttachedInput {
    explicit AttachedInput(Engine& engine) {
        Input::Reset();
        Input::AttachTo(engine);
    }
    ~AttachedInput() {
        Input::Detach();
        Input::Reset();
    }
    AttachedInput(const AttachedInput&) = delete;
    AttachedInput& operator=(const AttachedInput&) = delete;
};

// A stored-settings file of its own in a fresh temporary folder, as the client has one from its first scene.
struct OwnSettingsStore {
    std::filesystem::path Folder;
    explicit OwnSettingsStore(const std::string& name)
        : Folder(std::filesystem::temp_directory_path() / ("quendra_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Folder);
        SettingsStore::StartShared(Folder);
    }
    ~OwnSettingsStore() {
        SettingsStore::StopShared();
        std::filesystem::remove_all(Folder);
    }
};

} // namespace Quendra::Testing
