#pragma once
#include <filesystem>
#include <string>
#include "content/loading/loading_scene.h"
#include "platform/engine/scene_manager.h"
#include "tests/content/service_client.h"

namespace Quendra::ServiceClient {

// Scene 0 is the loading scene with its cache under `cache`, its web client pointed at the service.
inline void RegisterLoadingScene(const std::filesystem::path& cache, const std::string& host,
                                 const std::string& contentHost) {
    SceneManager::RegisterScene(0, "Loading", [cache, host, contentHost](Scene) {
        WebApiConnection* web = LoadingScene::Build(cache.string());
        web->Initialize();
        PointAt(*web, host, contentHost);
    });
}

} // namespace Quendra::ServiceClient
