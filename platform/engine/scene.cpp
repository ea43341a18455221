/*
 * Answers each query by looking the handle up in the current engine, so a Scene holds no scene
 * data and a stale handle gets the empty result.
 */
#include "platform/engine/scene.h"
#include "platform/engine/engine.h"

namespace Quendra {

namespace {
Engine::SceneData* Data(int handle) { return handle ? Engine::Current().FindScene(handle) : nullptr; }
// Name returns a reference, so the empty result needs a string that outlives the call.
const std::string kNoName;
} // namespace

bool Scene::IsValid() const { return Data(mHandle) != nullptr; }

bool Scene::IsLoaded() const {
    const Engine::SceneData* data = Data(mHandle);
    return data && data->loaded;
}

const std::string& Scene::Name() const {
    const Engine::SceneData* data = Data(mHandle);
    return data ? data->name : kNoName;
}

int Scene::BuildIndex() const {
    const Engine::SceneData* data = Data(mHandle);
    return data ? data->buildIndex : -1;
}

int Scene::RootCount() const {
    const Engine::SceneData* data = Data(mHandle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const Engine::SceneData* data = Data(mHandle);
    return data ? data->roots : std::vector<GameObject*>{};
}

} // namespace Quendra
