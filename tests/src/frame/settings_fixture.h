/*
 * Brings up the engine, a cleared folder with the shared settings store in it, and only then the
 * settings component, so the store is already running when that component is added. On the way
 * down the store stops before its folder is removed, and the engine goes last, as members are
 * destroyed after the destructor's body.
 */
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "frame/settings/settings_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"

namespace Quendra::Testing {

// An engine with the settings component on a settings store of its own in a fresh temporary folder.
class SettingsFixture : public ::testing::Test {
protected:
    explicit SettingsFixture(const std::string& name) {
        mFolder = std::filesystem::temp_directory_path() / ("quendra_" + name + "_" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(mFolder);
        SettingsStore::StartShared(mFolder);
        mSettings = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
    }
    ~SettingsFixture() override {
        SettingsStore::StopShared();
        std::filesystem::remove_all(mFolder);
    }
    Engine mEngine;
    EngineScope mEngineCurrent{mEngine};
    std::filesystem::path mFolder;
    SettingsManager* mSettings = nullptr;
};

} // namespace Quendra::Testing
