#pragma once
// The stored settings opened as the game opens them, in a folder of this run's own that goes at the end:
// a match that finds no store logs an error and keeps its settings in memory.
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/storage/settings_store.h"

namespace Quendra::Bench {

class SharedSettings {
public:
    SharedSettings() : mFolder(std::filesystem::temp_directory_path() / ("quendra-bench-" + std::to_string(getpid()))) {
        SettingsStore::StartShared(mFolder);
    }
    ~SharedSettings() {
        SettingsStore::StopShared();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    SharedSettings(const SharedSettings&) = delete;
    SharedSettings& operator=(const SharedSettings&) = delete;

private:
    std::filesystem::path mFolder;
};

} // namespace Quendra::Bench
