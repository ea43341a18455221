#pragma once
#include <filesystem>
#include <memory>

namespace Quendra {

class Engine;
class HttpClient;
class SettingsStore;

// The application's services, built once at start-up and provided to the ServiceLocator for the life of
// the context: those of the platform (PlatformContext: settings, HTTP, random, the platform services and
// the token hash) and the game's own (computer opponents' profiles, the guided first match). Bind then builds the
// services that live on an engine (the analytics and advert components) and has the engine's frames poll
// the HTTP client. Everything is withdrawn when the context goes. Main thread.
class AppContext {
public:
    // The stored settings in `dataFolder`; an empty path keeps them in memory for the run.
    explicit AppContext(const std::filesystem::path& dataFolder = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // Binds the context to the engine the game runs on. Once: a second engine is refused (logged).
    void Bind(Engine& engine);

    SettingsStore& Settings();
    HttpClient& Http();

private:
    // Withdraws the engine's services; `destroyComponents` while the engine still runs.
    void Unbind(bool destroyComponents);
    struct Services;
    std::unique_ptr<Services> mServices;
};

} // namespace Quendra
