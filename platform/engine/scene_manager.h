#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include "platform/core/event.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/load_scene_mode.h"
#include "platform/engine/scene.h"

namespace Quendra {

// Scenes by build index and by name, built by registered builder functions (the content layer registers
// them at start-up). Loads asked for during a frame are carried out at its end, after the deferred
// destroys; background loads take at least one frame. Main thread.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Registers (or replaces) the builder of a scene; build indexes are 0 or above.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    // Whether a scene of that name or index is registered and can be loaded now.
    static bool CanLoadScene(std::string_view name);
    static bool CanLoadScene(int buildIndex);

    // Loads now when no frame is running, else at the end of the current frame. Unknown scenes are
    // logged and ignored.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over frames; the operation fails (done, Succeeded false) for unknown scenes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene (not the last one) at the end of the frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    // New objects go to the active scene. False when the scene is not loaded.
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int SceneCount();
    static Scene GetSceneAt(int index);

    // Raised after a scene is built (its objects awake) and before its first frame.
    static Event<Scene, LoadSceneMode>& SceneLoaded();
    // Raised for every scene that goes, additive ones included.
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();
};

} // namespace Quendra
