#pragma once
#include <filesystem>
#include <memory>

namespace Quendra {

class HttpClient;
class SettingsStore;

// The services that stand on the platform alone, provided to the ServiceLocator for the life of the
// context: the stored settings, the HTTP client, the shared random generator, the platform services
// (adverts, analytics, attribution, games service, social network, push, store, permissions) and the token
// hash. The application's context builds on it; the thread-checked test programs, which link no game
// module above the web client, use it alone. Main thread.
class PlatformContext {
public:
    // The stored settings in `dataFolder`; an empty path keeps them in memory for the run.
    explicit PlatformContext(const std::filesystem::path& dataFolder = {});
    ~PlatformContext();
    PlatformContext(const PlatformContext&) = delete;
    PlatformContext& operator=(const PlatformContext&) = delete;

    SettingsStore& Settings();
    HttpClient& Http();

private:
    struct Services;
    std::unique_ptr<Services> mServices;
};

} // namespace Quendra
