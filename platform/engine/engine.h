#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/core/event.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/load_scene_mode.h"
#include "platform/engine/object.h"
#include "platform/engine/object_id.h"

namespace Quendra {

class AsyncOperation;
class Behaviour;
class Component;
class GameObject;
class InvokeScheduler;
class ObjectRemap;
class RoutineScheduler;
class Scene;
struct ObjectTemplate;
class Transform;

// The engine: owner of every object and scene, the clocks, and the frame driver. Frame order (Step):
// frame-start hook (input) -> fixed steps, each: start pending behaviours, fixed-step-start hook,
// FixedUpdate, physics hook, contact hook, routines waiting on a fixed step -> start pending behaviours,
// Update -> routines, then timed calls -> LateUpdate -> render hook -> end-of-frame routines -> deferred
// destroys -> scene loads and unloads. Exceptions from game callbacks are logged, never passed on.
// The static APIs (Time, SceneManager, GameObject::Find, ...) act on the current engine, which the
// application sets explicitly (SetCurrent or an EngineScope); while an engine runs a frame or shuts
// down it is current. An engine that goes stops being current, and nothing keeps a pointer to it.
// Module state that belongs to the engine's world (physics scene, render and interface lists, input)
// hangs off it through State<T>() and Attach<T>(). Main thread only.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine. With none set this is a programmer error: it is logged and the detached
    // engine is returned, which is shut down (it builds nothing, runs no frame, its clocks stay at 0).
    static Engine& Current();
    // The current engine, or nullptr when none is set.
    static Engine* TryCurrent();
    // Makes `engine` current (nullptr: none).
    static void SetCurrent(Engine* engine);
    // Whether this is the stand-in Current() returns when none is set.
    bool IsDetached() const { return mDetached; }
    // Whether `engine` still exists as the engine numbered `serial` (an address may be reused).
    static bool IsAlive(const Engine* engine, std::uint64_t serial);
    // Unique among the engines of a run.
    std::uint64_t Serial() const { return mSerial; }
    // The table of this engine's objects: an object of another engine is not found here.
    const ObjectRegistry& Objects() const { return mObjects; }
    // The table a new object joins: the current engine's. With none current that is a programmer error,
    // logged once until an engine is current again; the object then joins the detached engine's table,
    // where it lives and resolves as usual but no engine runs it.
    static ObjectRegistry& TableForNewObject();

    // The engine's instance of a module's state, made on first use and freed after the engine's objects.
    template <class T>
    T& State() {
        std::unique_ptr<ModuleState>& slot = mStates[&StateKey<T>];
        if (!slot) slot = std::make_unique<StateOf<T>>();
        return static_cast<StateOf<T>*>(slot.get())->value;
    }
    // One object of type T registered with the engine (its physics scene, its renderer), or nullptr.
    template <class T>
    T* Attached() const {
        auto it = mAttached.find(&StateKey<T>);
        return it == mAttached.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Makes `object` the engine's T until it detaches; it must detach before it goes.
    template <class T>
    void Attach(T* object) {
        mAttached[&StateKey<T>] = object;
    }
    // Forgets `object` if it is the one attached (a later one may have replaced it).
    template <class T>
    void Detach(T* object) {
        auto it = mAttached.find(&StateKey<T>);
        if (it != mAttached.end() && it->second == object) mAttached.erase(it);
    }

    // Runs one frame as if `realDeltaSeconds` of real time had passed since the previous one (tests and
    // headless runs control the clock this way). Negative or non-finite deltas count as 0.
    void Step(double realDeltaSeconds);
    // Runs one frame timed by the steady clock.
    void RunFrame();
    // OnApplicationQuit to every behaviour, then every scene torn down. Runs once; the destructor calls it.
    void Shutdown();
    bool IsInFrame() const { return mInFrame; }

    // Hooks for platform modules, raised by the driver at their place in the frame.
    Event<> FrameStartHook;
    Event<> FixedStepStartHook;
    // Integrates the physics world by the given seconds (the fixed step).
    Event<float> PhysicsStepHook;
    Event<> ContactDispatchHook;
    Event<> RenderHook;

    const EngineSettings& Settings() const { return mSettings; }
    void SetFixedDeltaTime(float seconds);
    std::size_t GameObjectCount() const;
    std::size_t ActiveBehaviourCount() const;
    std::size_t RoutineCount() const;

    // --- Object-model side: called by GameObject, Component, Transform, Behaviour and SceneManager. ---
    struct Clock {
        double time = 0.0, unscaledTime = 0.0, realtime = 0.0, fixedTime = 0.0;
        float deltaTime = 0.0f, unscaledDeltaTime = 0.0f, timeScale = 1.0f;
        int frameCount = 0;
        // Above 0 every real frame counts as 1 / captureFramerate seconds, however long it took.
        int captureFramerate = 0;
        bool inFixedStep = false;
        std::optional<std::chrono::system_clock::time_point> utcOverride;
    };
    Clock& GetClock() { return mClock; }
    RoutineScheduler& Routines() { return *mRoutines; }
    InvokeScheduler& Invokes() { return *mInvokes; }

    GameObject* CreateGameObject(std::string name);
    // Recomputes active-in-hierarchy below `go` and delivers Awake/OnEnable/OnDisable.
    void RefreshActiveState(GameObject* go);
    // Awake, OnEnable or OnDisable as the component's state calls for.
    void RefreshComponent(Component* component);
    void OnComponentAttached(Component* component);
    // Unregisters a component that was replaced (a transform) and frees it at the end of the frame.
    void RetireComponent(std::unique_ptr<Component> component);
    void RequestDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    void MarkKeepAcrossLoads(Object* object);
    // Moves a game object (and its subtree) between the scene root list and a parent.
    void DetachFromRoots(GameObject* go);
    void AttachToRoots(GameObject* go, int sceneHandle, int index = -1);
    void MoveSubtreeToScene(GameObject* go, int sceneHandle);
    std::vector<GameObject*>* RootsOf(int sceneHandle);
    void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    GameObject* FindGameObject(std::string_view nameOrPath) const;
    void VisitGameObjects(const std::function<bool(GameObject*)>& visit) const;
    GameObject* Clone(const GameObject& original, const Object::Placement& placement, Component* find,
                      Component** found);
    GameObject* Build(const ObjectTemplate& source, const Object::Placement& placement);

    // Scenes.
    struct SceneData {
        int handle = 0;
        std::string name;
        int buildIndex = -1;
        bool loaded = true;
        std::vector<GameObject*> roots;
    };
    struct SceneEntry {
        std::string name;
        std::function<void(Scene)> builder;
    };
    SceneData* FindScene(int handle);
    std::vector<SceneData*> LoadedScenes();
    std::map<int, SceneEntry>& SceneRegistry() { return mSceneRegistry; }
    int ActiveSceneHandle() const { return mActiveScene; }
    bool SetActiveSceneHandle(int handle);
    const SceneEntry* FindSceneEntry(std::string_view name, int* buildIndex);
    const SceneEntry* FindSceneEntry(int buildIndex);
    void RequestSceneLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation);
    void RequestSceneUnload(int sceneHandle, std::shared_ptr<AsyncOperation> operation);
    Event<Scene, LoadSceneMode> SceneLoaded;
    Event<Scene> SceneUnloaded;
    Event<Scene, Scene> ActiveSceneChanged;

    // Application state.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return mPaused; }
    bool IsFocused() const { return mFocused; }
    bool mQuitRequested = false;
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

private:
    struct DetachedTag {};
    explicit Engine(DetachedTag);
    static Engine& Detached();
    // Whether `object` is one of this engine's live objects; another engine's is refused with a logged
    // error naming `what`.
    bool Owns(const Object* object, const char* what) const;
    bool Alive(ObjectId id) const { return mObjects.Find(id) != nullptr; }
    struct ModuleState {
        virtual ~ModuleState() = default;
    };
    template <class T>
    struct StateOf final : ModuleState {
        T value{};
    };
    // One address per type, the key of its slot.
    template <class T>
    static inline const char StateKey = 0;

    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    struct SceneRequest {
        bool unload = false;
        int buildIndex = -1;
        int sceneHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;
        int framesWaited = 0;
    };

    void RunFixedStep(float fixedDelta);
    void RunStarts();
    template <class F>
    void ForEachActiveBehaviour(F&& call);
    void RunDeferredDestroys();
    void RunSceneRequests();
    void LoadSceneNow(int buildIndex, LoadSceneMode mode);
    // `replacing`: part of a single load, which may take the last scene down.
    void UnloadSceneNow(int sceneHandle, bool replacing = false);
    // Drops the record of a scene once it is unloaded; its handle is never given out again.
    void EraseUnloadedScene(int sceneHandle);
    GameObject* NewGameObject(std::string name, int sceneHandle, Transform* parent);
    GameObject* CloneNode(const GameObject& source, Transform* parent, int sceneHandle, ObjectRemap& remap,
                          std::vector<Component*>& copies);
    int CreationSceneHandle();
    void TearDown(GameObject* go);
    void TearDownComponent(Component* component);
    void FreeGameObject(GameObject* go);
    void CompactLists();
    int NewScene(std::string name, int buildIndex);
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void ActivateBuilt(GameObject* root, const Object::Placement& placement);
    // Parents and poses a built root and ends its building, without waking it.
    void PlaceBuilt(GameObject* root, const Object::Placement& placement);
    bool ActiveInHierarchyOf(const GameObject* go) const;
    // Marks `go` and its subtree active where they now are, collecting them in hierarchy order;
    // DeliverActivation then gives each its Awake and OnEnable.
    void MarkActive(GameObject* go, std::vector<ObjectId>& activated);
    void DeliverActivation(const std::vector<ObjectId>& activated);
    void Deactivate(GameObject* go);
    // Runs `build` with new root objects held asleep in `sceneHandle`; returns them, released but not woken.
    // WakeBuilt marks them all active before the first Awake.
    std::vector<ObjectId> BuildSuspended(int sceneHandle, const std::function<void()>& build);
    void WakeBuilt(const std::vector<ObjectId>& built);
    // Delivers a pause or focus change to the behaviours and the event; repeats are ignored.
    void ReportApplicationState(bool& state, bool value, void (Behaviour::*hook)(bool), const char* what,
                                Event<bool>& changed);

    // First: the objects' table outlives everything below that may still hold objects.
    ObjectRegistry mObjects;
    EngineSettings mSettings;
    Clock mClock;
    std::unique_ptr<RoutineScheduler> mRoutines;
    std::unique_ptr<InvokeScheduler> mInvokes;
    std::vector<std::unique_ptr<GameObject>> mGameObjects;
    std::size_t mLiveGameObjects = 0;
    std::vector<Behaviour*> mBehaviours;
    std::size_t mBehaviourHoles = 0;
    std::vector<ObjectId> mPendingStart;
    std::vector<PendingDestroy> mPendingDestroy;
    std::vector<std::unique_ptr<Object>> mGraveyard;
    std::vector<std::unique_ptr<SceneData>> mScenes;
    std::map<int, SceneEntry> mSceneRegistry;
    std::vector<SceneRequest> mSceneRequests;
    std::vector<GameObject*> mBuildingRoots;
    int mActiveScene = 0;
    int mKeepScene = 0;
    int mCreationScene = 0;
    int mNextSceneHandle = 1;
    int mSceneBuildDepth = 0;
    double mAccumulator = 0.0;
    bool mInFrame = false;
    bool mShutDown = false;
    bool mShuttingDown = false;
    bool mDetached = false;
    std::uint64_t mSerial = 0;
    bool mPaused = false;
    bool mFocused = true;
    std::chrono::steady_clock::time_point mLastFrame;
    bool mHasLastFrame = false;
    std::map<const void*, std::unique_ptr<ModuleState>> mStates;
    std::map<const void*, void*> mAttached;
};

} // namespace Quendra
