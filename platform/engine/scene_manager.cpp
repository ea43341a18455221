/*
 * Turns scene requests by name or build index into calls on the current engine, which holds the
 * registry, the loaded scenes and the events; nothing is stored here. Names are first resolved to
 * a build index, with -1 standing for an unknown scene that has been logged. The asynchronous
 * calls return an operation in every case, already completed as failed when the request is
 * refused, so callers need no null check.
 */
#include "platform/engine/scene_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace Quendra {

namespace {

// The build index for a name, or -1 (logged) when no such scene is registered.
int IndexOf(std::string_view name, const char* caller) {
    int index = -1;
    if (!Engine::Current().FindSceneEntry(name, &index))
        Debug::LogError(std::string(caller) + ": no scene named '" + std::string(name) + "' is registered");
    return index;
}

int CheckedIndex(int buildIndex, const char* caller) {
    if (Engine::Current().FindSceneEntry(buildIndex)) return buildIndex;
    Debug::LogError(std::string(caller) + ": no scene with build index " + std::to_string(buildIndex) +
                    " is registered");
    return -1;
}

// Expects an index already checked by IndexOf or CheckedIndex, which have logged the error when it
// is negative. The operation is shared with the engine, so the request does not depend on the
// caller keeping it.
std::shared_ptr<AsyncOperation> StartLoad(int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0) operation->Complete(false);
    else Engine::Current().RequestSceneLoad(buildIndex, mode, operation);
    return operation;
}

} // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0 || !builder) {
        Debug::LogError("RegisterScene: '" + name + "' needs a build index of 0 or above and a builder");
        return;
    }
    Engine::Current().SceneRegistry()[buildIndex] = Engine::SceneEntry{std::move(name), std::move(builder)};
}

bool SceneManager::CanLoadScene(std::string_view name) {
    return Engine::Current().FindSceneEntry(name, nullptr) != nullptr;
}

bool SceneManager::CanLoadScene(int buildIndex) { return Engine::Current().FindSceneEntry(buildIndex) != nullptr; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name, "LoadScene");
    // A null operation marks a load whose progress nobody follows.
    if (index >= 0) Engine::Current().RequestSceneLoad(index, mode, nullptr);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (CheckedIndex(buildIndex, "LoadScene") >= 0) Engine::Current().RequestSceneLoad(buildIndex, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return StartLoad(IndexOf(name, "LoadSceneAsync"), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return StartLoad(CheckedIndex(buildIndex, "LoadSceneAsync"), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // A name that is not loaded gives a default Scene, which fails the IsLoaded test in the
    // overload and is logged there with an empty name.
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // One scene must stay loaded: with two loaded either may go, with one the request is refused.
    // The count is taken now, when the request is made.
    if (!scene.IsLoaded() || SceneCount() <= 1) {
        Debug::LogError("UnloadSceneAsync: '" + scene.Name() + "' is not loaded or is the only loaded scene");
        operation->Complete(false);
        return operation;
    }
    Engine::Current().RequestSceneUnload(scene.Handle(), operation);
    return operation;
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().ActiveSceneHandle()); }

bool SceneManager::SetActiveScene(Scene scene) { return Engine::Current().SetActiveSceneHandle(scene.Handle()); }

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Several loaded scenes can share a name or build index after additive loads; the first in the
    // engine's list is returned. Registered scenes that are not loaded are not found.
    for (Engine::SceneData* data : Engine::Current().LoadedScenes())
        if (data->name == name) return Scene(data->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (Engine::SceneData* data : Engine::Current().LoadedScenes())
        if (data->buildIndex == buildIndex) return Scene(data->handle);
    return Scene();
}

int SceneManager::SceneCount() { return static_cast<int>(Engine::Current().LoadedScenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const std::vector<Engine::SceneData*> loaded = Engine::Current().LoadedScenes();
    // With two scenes loaded, 0 and 1 are valid. The position is among the loaded scenes and is
    // unrelated to the build index.
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        Debug::LogError("GetSceneAt: index " + std::to_string(index) + " is out of range");
        return Scene();
    }
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return Engine::Current().SceneLoaded; }

Event<Scene>& SceneManager::SceneUnloaded() { return Engine::Current().SceneUnloaded; }

Event<Scene, Scene>& SceneManager::ActiveSceneChanged() { return Engine::Current().ActiveSceneChanged; }

} // namespace Quendra
