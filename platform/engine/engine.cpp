/*
 * Runs the object world: it creates, activates, updates and destroys game objects and loads and
 * unloads their scenes. Step drives a frame: clock, fixed steps, Start, Update, routines, invokes,
 * LateUpdate, rendering, then the queued destroys and scene requests. RefreshActiveState marks a
 * tree active or inactive, and RefreshComponent delivers the matching Awake, OnEnable and
 * OnDisable. Callbacks may create, move or destroy objects midway, so loops around them go by
 * index, ObjectId or copied list. Torn-down objects wait in mGraveyard, which keeps raw pointers
 * on the call stack valid.
 */
#include "platform/engine/engine.h"
#include <algorithm>
#include <cmath>
#include "platform/engine/async_operation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/invoke_scheduler.h"
#include "platform/engine/object_remap.h"
#include "platform/engine/object_template.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene.h"

namespace Quendra {

namespace {

// Not owned. The engine's destructor clears it when it points at the dying engine.
Engine* gCurrent = nullptr;
// Every engine that exists; a scope restores its previous engine only if it is still here.
std::vector<const Engine*> gLive;
// Tells a new engine from a dead one that had the same address. It starts at 1 because EngineScope
// stores 0 for "no previous engine".
std::uint64_t gNextSerial = 1;
bool gReportingNoEngine = false;
// An object made with no engine current is reported once until an engine is current again.
bool gReportedObjectWithoutEngine = false;

// Tolerance for "has this time come": frame deltas summed in doubles land a hair short of round deadlines.
constexpr double kTimeEpsilon = 1e-6;

// Lists a parent before its children, in child order. The result holds raw pointers, so a caller
// that runs callbacks while walking it has to switch to ids first, as TearDown does.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->GetTransform()->Children()) CollectSubtree(child->GetGameObject(), out);
}

} // namespace

Engine::Engine(EngineSettings settings) : mSettings(settings) {
    // Written as a negated comparison so that NaN is caught too: NaN > 0 is false. Infinity needs
    // the separate check.
    if (!(mSettings.FixedDeltaTime > 0.0f) || !std::isfinite(mSettings.FixedDeltaTime)) {
        Debug::LogError("Engine: the fixed step must be above 0; using the default");
        mSettings.FixedDeltaTime = EngineSettings{}.FixedDeltaTime;
    }
    mSettings.MaxFixedStepsPerFrame = std::max(1, mSettings.MaxFixedStepsPerFrame);
    // NaN, zero and negative values fall back to the default, while infinity passes and leaves
    // frame deltas uncapped.
    if (!(mSettings.MaximumDeltaTime > 0.0f)) mSettings.MaximumDeltaTime = EngineSettings{}.MaximumDeltaTime;
    mRoutines = std::make_unique<RoutineScheduler>(*this);
    mInvokes = std::make_unique<InvokeScheduler>();
    mSerial = gNextSerial++;
    gLive.push_back(this);
    mActiveScene = NewScene("Untitled", -1);
}

Engine::Engine(DetachedTag) {
    mRoutines = std::make_unique<RoutineScheduler>(*this);
    mInvokes = std::make_unique<InvokeScheduler>();
    mActiveScene = NewScene("Untitled", -1);
    mDetached = true;
    mShutDown = true;
}

Engine::~Engine() {
    {
        // The OnDestroy and OnApplicationQuit of this engine's objects see their own engine.
        EngineScope scope(*this);
        Shutdown();
    }
    // The scope above puts this engine back if it was current before, since it is still in gLive
    // at that point, so the pointer has to be cleared after the scope ends.
    if (gCurrent == this) gCurrent = nullptr;
    // From here on, a scope elsewhere that remembers this engine restores null instead of a
    // dangling pointer.
    std::erase(gLive, this);
    // Module state outlives the objects, whose teardown may still report to it.
    mGraveyard.clear();
    mStates.clear();
}

Engine& Engine::Detached() {
    // Leaked: it must outlive every static that may still ask at exit.
    static Engine* const detached = new Engine(DetachedTag{});
    return *detached;
}

// Gives a usable engine even when none is set: the detached one, with an error logged at each such
// call. Use TryCurrent to ask without the error.
Engine& Engine::Current() {
    if (gCurrent) return *gCurrent;
    Engine& detached = Detached();
    if (!gReportingNoEngine) {
        // A log sink that asks for the time must not report again (nor deadlock on the log).
        gReportingNoEngine = true;
        Debug::LogError("Engine::Current: no engine is set; set one with Engine::SetCurrent or an EngineScope");
        gReportingNoEngine = false;
    }
    return detached;
}

Engine* Engine::TryCurrent() { return gCurrent; }

void Engine::SetCurrent(Engine* engine) {
    // The detached engine never becomes current, so handing the fallback result of Current back to
    // SetCurrent still leaves "no engine set".
    if (engine && engine->mDetached) engine = nullptr;
    gCurrent = engine;
    if (engine) gReportedObjectWithoutEngine = false;
}

// Picks the registry for an object under construction. With no current engine the object lands in
// the detached engine's table, where Owns of a running engine will not accept it.
ObjectRegistry& Engine::TableForNewObject() {
    if (gCurrent) return gCurrent->mObjects;
    if (!gReportedObjectWithoutEngine) {
        gReportedObjectWithoutEngine = true;
        Debug::LogError(
            "Object made with no engine set: it belongs to no running engine; set one with "
            "Engine::SetCurrent or an EngineScope first");
    }
    return Detached().mObjects;
}

// Guards the destroy and keep-across-loads entry points. Null and already destroyed objects give
// false silently; an object that still resolves through the registry but is not alive in this
// engine also gives false, with an error.
bool Engine::Owns(const Object* object, const char* what) const {
    if (!object || Alive(object->Id())) return object != nullptr;
    if (ObjectRegistry::Resolve(object->Id()))
        Debug::LogError(std::string(what) + ": '" + object->Name() + "' belongs to another engine; ignored");
    return false;
}

// The pointer is compared with the live list before it is dereferenced, so a dangling one is
// acceptable. The serial then rules out a newer engine created at the same address.
bool Engine::IsAlive(const Engine* engine, std::uint64_t serial) {
    return engine && std::find(gLive.begin(), gLive.end(), engine) != gLive.end() && engine->mSerial == serial;
}

// Remembers the previous engine together with its serial, so scopes nest and the destructor can
// tell whether that engine still exists.
EngineScope::EngineScope(Engine& engine)
    : mPrevious(Engine::TryCurrent()), mPreviousSerial(mPrevious ? mPrevious->Serial() : 0) {
    Engine::SetCurrent(&engine);
}

EngineScope::~EngineScope() { Engine::SetCurrent(Engine::IsAlive(mPrevious, mPreviousSerial) ? mPrevious : nullptr); }

// A rejected value leaves the old step in force. Step reads the setting once before its fixed-step
// loop, so a change made from a FixedUpdate counts from the next frame.
void Engine::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("SetFixedDeltaTime: the fixed step must be above 0");
        return;
    }
    mSettings.FixedDeltaTime = seconds;
}

std::size_t Engine::GameObjectCount() const { return mLiveGameObjects; }

std::size_t Engine::ActiveBehaviourCount() const { return mBehaviours.size() - mBehaviourHoles; }

std::size_t Engine::RoutineCount() const { return mRoutines->Count(); }

// ---------------------------------------------------------------- frame driver

void Engine::Step(double realDeltaSeconds) {
    if (mShutDown) return;
    // A nested Step would run the passes and then compact lists and free objects that the outer
    // frame is still using.
    if (mInFrame) {
        Debug::LogError("Engine::Step called from inside a frame; ignored");
        return;
    }
    EngineScope scope(*this);
    // A negative, NaN or infinite delta becomes 0: the frame still runs in full and is counted,
    // but no time passes.
    const double real = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    mInFrame = true;
    Clock& c = mClock;
    ++c.frameCount;
    c.unscaledDeltaTime = static_cast<float>(real);
    c.unscaledTime += real;
    c.realtime += real;
    // The cap comes before the scale. With a real delta of 1.0, a MaximumDeltaTime of 0.25 and a
    // timeScale of 2, game time advances by 0.5 while the unscaled clocks above advance by 1.0.
    const double scaled = std::min(real, static_cast<double>(mSettings.MaximumDeltaTime)) * c.timeScale;
    c.deltaTime = static_cast<float>(scaled);
    c.time += scaled;

    GuardedCall("frame-start hook", "Engine", [this] { FrameStartHook.Invoke(); });

    const double fixed = mSettings.FixedDeltaTime;
    // Game time is saved up and spent in whole fixed steps. At a step of 0.02, a frame of 0.05
    // runs two steps and keeps about 0.01; a second such frame then has 0.06 and runs three, if
    // the cap allows it.
    mAccumulator += scaled;
    int steps = 0;
    // A callback may shut the engine down mid-frame: the passes below then find nothing left to call.
    while (!mShutDown && mAccumulator >= fixed * (1.0 - 1e-5) && steps < mSettings.MaxFixedStepsPerFrame) {
        // The loop admits a step that is short by up to 1e-5 of its length, so this can go a hair
        // below zero; the next frame's time makes up for it.
        mAccumulator -= fixed;
        ++steps;
        RunFixedStep(static_cast<float>(fixed));
    }
    // Beyond the cap the remaining time is dropped: the game slows down rather than falling further behind.
    if (mAccumulator >= fixed) mAccumulator = std::fmod(mAccumulator, fixed);

    // Repeated here because a frame may have had no fixed step, and a fixed step may have created
    // new behaviours. ForEachActiveBehaviour passes over a behaviour that has not started.
    RunStarts();
    ForEachActiveBehaviour([](Behaviour* b) { GuardedCall("Update", b->Name(), [b] { b->Update(); }); });
    mRoutines->RunFramePass();
    // The invokes see this frame's game time plus the tolerance, so one due at 2.0 still runs when
    // the summed clock reads 1.9999999.
    mInvokes->Run(c.time + kTimeEpsilon);
    ForEachActiveBehaviour([](Behaviour* b) { GuardedCall("LateUpdate", b->Name(), [b] { b->LateUpdate(); }); });
    if (!mShutDown) GuardedCall("render hook", "Engine", [this] { RenderHook.Invoke(); });
    mRoutines->RunEndOfFramePass();
    // Queued destroys wait until rendering and the end-of-frame routines are done. Scene requests
    // follow them, so a scene is replaced when no Update or LateUpdate pass is running.
    RunDeferredDestroys();
    RunSceneRequests();
    // Runs last because it renumbers the lists and frees the graveyard, which no pass may still be
    // walking or pointing into.
    CompactLists();
    mInFrame = false;
}

// Measures wall time since the previous call and hands it to Step. The first call has nothing to
// measure from and steps by 0, unless a capture rate is set: a rate of 50 gives 0.02 for each
// frame however long it really took.
void Engine::RunFrame() {
    const auto now = std::chrono::steady_clock::now();
    double delta = mHasLastFrame ? std::chrono::duration<double>(now - mLastFrame).count() : 0.0;
    // Recording frames: each frame is one step of the capture rate, so the recording plays in real time.
    if (mClock.captureFramerate > 0) delta = 1.0 / mClock.captureFramerate;
    mLastFrame = now;
    mHasLastFrame = true;
    Step(delta);
}

// One fixed step: pending Starts, the start hook, FixedUpdate, physics, contacts, then the
// routines waiting for a fixed step. Contacts are dispatched after the physics hook of the same
// step. A shutdown from a callback skips the hooks that follow it.
void Engine::RunFixedStep(float fixedDelta) {
    Clock& c = mClock;
    c.inFixedStep = true;
    c.fixedTime += fixedDelta;
    RunStarts();
    GuardedCall("fixed-step-start hook", "Engine", [this] { FixedStepStartHook.Invoke(); });
    ForEachActiveBehaviour([](Behaviour* b) { GuardedCall("FixedUpdate", b->Name(), [b] { b->FixedUpdate(); }); });
    if (!mShutDown) GuardedCall("physics hook", "Engine", [this, fixedDelta] { PhysicsStepHook.Invoke(fixedDelta); });
    if (!mShutDown) GuardedCall("contact hook", "Engine", [this] { ContactDispatchHook.Invoke(); });
    mRoutines->RunFixedStepPass();
    c.inFixedStep = false;
}

void Engine::RunStarts() {
    // A Start may create objects whose Start is then due too; the bound stops a chain that never ends.
    for (int round = 0; round < 64 && !mPendingStart.empty(); ++round) {
        std::vector<ObjectId> batch;
        // Taking the list away first lets Register append to mPendingStart while this batch is
        // being walked; the additions form the next round. Whatever is left after 64 rounds waits
        // for the next RunStarts.
        batch.swap(mPendingStart);
        for (ObjectId id : batch) {
            if (mShutDown) return;
            // Looked up by id, since an earlier Start in the batch may have destroyed this
            // behaviour.
            auto* b = dynamic_cast<Behaviour*>(mObjects.Find(id));
            if (!b || b->mStarted) continue;
            // Cleared before the check below, so a behaviour that is inactive now drops out of the
            // queue and Register can queue it again when it is next enabled.
            b->mStartQueued = false;
            if (!b->mEnabledActive || b->mDestroyPending || b->mGameObject->mDestroyPending) continue;
            // Set before the call so that nothing Start does can queue the behaviour for a second
            // Start.
            b->mStarted = true;
            GuardedCall("Start", b->Name(), [b] { b->Start(); });
        }
    }
}

// Walks by index because a callback may grow the list and move its storage. Unregister empties a
// slot instead of removing it, so no neighbour is skipped or called twice. A behaviour disabled
// and enabled again during the pass moves to the end and is not called again in this pass.
template <class F>
void Engine::ForEachActiveBehaviour(F&& call) {
    // Behaviours enabled during the pass are appended past `count` and first called in the next pass.
    const std::size_t count = mBehaviours.size();
    // The list may also shrink under the pass: a shutdown from a callback empties it.
    for (std::size_t i = 0; i < count && i < mBehaviours.size() && !mShutDown; ++i) {
        Behaviour* b = mBehaviours[i];
        if (!b || !b->mStarted || b->mDestroyPending || b->mGameObject->mDestroyPending) continue;
        call(b);
    }
}

// Gives the behaviour a slot in the update list and, if it has never started, a place in the Start
// queue. Both parts check first, so a repeated call adds nothing.
void Engine::Register(Behaviour* b) {
    if (b->mUpdateIndex < 0) {
        b->mUpdateIndex = static_cast<int>(mBehaviours.size());
        mBehaviours.push_back(b);
    }
    if (!b->mStarted && !b->mStartQueued) {
        b->mStartQueued = true;
        mPendingStart.push_back(b->Id());
    }
}

// Leaves a null hole, as a pass may be walking the list. The index of -1 makes a second call
// harmless, which the teardown paths rely on.
void Engine::Unregister(Behaviour* b) {
    if (b->mUpdateIndex < 0) return;
    mBehaviours[static_cast<std::size_t>(b->mUpdateIndex)] = nullptr;
    b->mUpdateIndex = -1;
    ++mBehaviourHoles;
}

void Engine::CompactLists() {
    if (mBehaviourHoles > 0) {
        std::erase(mBehaviours, nullptr);
        // Each behaviour's index must match its slot again, or a later Unregister would empty
        // someone else's. Erasing keeps the relative order, so the update order stays the same.
        for (std::size_t i = 0; i < mBehaviours.size(); ++i) mBehaviours[i]->mUpdateIndex = static_cast<int>(i);
        mBehaviourHoles = 0;
    }
    // FreeGameObject empties slots and lowers the live count, so a longer list means there are
    // holes. With 10 slots and 8 live objects, two holes go and the rest are renumbered 0 to 7.
    if (mGameObjects.size() > mLiveGameObjects) {
        std::erase(mGameObjects, nullptr);
        for (std::size_t i = 0; i < mGameObjects.size(); ++i) mGameObjects[i]->mEngineIndex = i;
    }
    mRoutines->Compact();
    // This is where objects torn down during the frame are really deleted; until now, pointers to
    // them held by callbacks on the stack stayed valid.
    mGraveyard.clear();
}

// Order matters: quit callbacks run while the engine still works, then the scenes are torn down,
// then the queues are emptied and the remaining objects are moved out.
void Engine::Shutdown() {
    if (mShutDown || mShuttingDown) return;
    // A second flag is needed because mShutDown stays false during the quit callbacks; this one
    // stops a quit handler from entering Shutdown again.
    mShuttingDown = true;
    EngineScope scope(*this);
    GuardedCall("quit event", "Application", [this] { Quitting.Invoke(); });
    ForEachActiveBehaviour(
        [](Behaviour* b) { GuardedCall("OnApplicationQuit", b->Name(), [b] { b->OnApplicationQuit(); }); });
    // Not set earlier, since ForEachActiveBehaviour stops as soon as it is true and no
    // OnApplicationQuit would run. From here on, creating, cloning and building are refused.
    mShutDown = true;
    // By handle: an OnDestroy may add a record (the kept-across-loads scene) while these go.
    std::vector<int> handles;
    for (auto& scene : mScenes) handles.push_back(scene->handle);
    for (int handle : handles) {
        SceneData* scene = FindScene(handle);
        if (!scene || !scene->loaded) continue;
        for (GameObject* root : std::vector<GameObject*>(scene->roots))
            if (Alive(root->Id())) TearDown(root);
        // Looked up again because an OnDestroy may have added scene records or removed this one.
        if ((scene = FindScene(handle))) {
            scene->roots.clear();
            scene->loaded = false;
        }
    }
    mRoutines->Clear();
    mInvokes->Clear();
    mPendingStart.clear();
    mPendingDestroy.clear();
    mSceneRequests.clear();
    // Shut down from a routine or callback: the objects under it are freed once the frame (or routine) ends.
    for (auto& go : mGameObjects)
        if (go) mGraveyard.push_back(std::move(go));
    mGameObjects.clear();
    if (!mInFrame && !mRoutines->InPass()) mGraveyard.clear();
    mBehaviours.clear();
}

// ---------------------------------------------------------------- lifecycle

GameObject* Engine::NewGameObject(std::string name, int sceneHandle, Transform* parent) {
    // Builds the object with its Transform and enters it in the engine's list, but wakes nothing;
    // callers do that once the object is complete.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    auto transform = std::make_unique<Transform>();
    transform->mGameObject = go;
    transform->mCloner = &Component::CopyOf<Transform>;
    go->mTransform = transform.get();
    // The Transform is the first component from birth. CloneNode relies on this when it replaces
    // the front entry.
    go->mComponents.push_back(std::move(transform));
    go->mScene = sceneHandle;
    // The slot number lets FreeGameObject find the owning pointer without a search; CompactLists
    // renumbers it.
    go->mEngineIndex = mGameObjects.size();
    mGameObjects.push_back(std::move(owned));
    ++mLiveGameObjects;
    if (parent) {
        // An object is either in its parent's child list or among its scene's roots, not in both.
        go->mTransform->mParent = parent;
        parent->mChildren.push_back(go->mTransform);
    } else {
        AttachToRoots(go, sceneHandle);
    }
    return go;
}

GameObject* Engine::CreateGameObject(std::string name) {
    if (mShutDown) {
        Debug::LogError("GameObject::Create after shutdown");
        return nullptr;
    }
    GameObject* go = NewGameObject(std::move(name), CreationSceneHandle(), nullptr);
    if (mSceneBuildDepth > 0) {
        // Objects of a scene being built wake up together once it is complete.
        go->mBuilding = true;
        // BuildSuspended collects these roots when the build ends and releases them from the
        // building state.
        mBuildingRoots.push_back(go);
    } else {
        RefreshActiveState(go);
    }
    return go;
}

// Call this after something that decides activity has changed. It works in both directions and
// does nothing if the cached state is already right.
void Engine::RefreshActiveState(GameObject* go) {
    if (!ActiveInHierarchyOf(go)) {
        Deactivate(go);
        return;
    }
    std::vector<ObjectId> activated;
    MarkActive(go, activated);
    DeliverActivation(activated);
}

// Uses the parent's cached flag rather than climbing the hierarchy, so a parent has to be updated
// before its children. An object that is being built or torn down counts as inactive whatever its
// own flag says.
bool Engine::ActiveInHierarchyOf(const GameObject* go) const {
    const Transform* parent = go->mTransform->mParent;
    const bool parentActive = parent ? parent->mGameObject->mActiveInHierarchy : true;
    return go->mActiveSelf && parentActive && !go->mBuilding && !go->mTornDown;
}

void Engine::Deactivate(GameObject* go) {
    if (!go->mActiveInHierarchy || ActiveInHierarchyOf(go)) return;
    // Changed before the callbacks, because RefreshComponent reads this flag to decide that
    // OnDisable is due.
    go->mActiveInHierarchy = false;
    const ObjectId self = go->Id();
    for (std::size_t i = 0; i < go->mComponents.size(); ++i) {
        Component* c = go->mComponents[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
        RefreshComponent(c);
        // An OnDisable may have destroyed this very object; its children were then handled by that
        // teardown.
        if (!Alive(self)) return;
    }
    // Ids are copied because an OnDisable further down may reparent or destroy siblings. A child
    // that has moved to another parent in the meantime is left alone.
    std::vector<ObjectId> children;
    for (Transform* child : go->mTransform->mChildren) children.push_back(child->mGameObject->Id());
    for (ObjectId id : children)
        if (auto* child = static_cast<GameObject*>(mObjects.Find(id)))
            if (child->mTransform->mParent == go->mTransform) Deactivate(child);
}

// Sets flags and calls nothing, so it can walk the child lists directly. The parent's flag is set
// first because the children's check reads it; a child switched off by itself ends the walk on its
// branch.
void Engine::MarkActive(GameObject* go, std::vector<ObjectId>& activated) {
    if (go->mActiveInHierarchy || !ActiveInHierarchyOf(go)) return;
    go->mActiveInHierarchy = true;
    activated.push_back(go->Id());
    for (Transform* child : go->mTransform->mChildren) MarkActive(child->mGameObject, activated);
}

// Components are handled one at a time: for A and B on one object the order is A.Awake,
// A.OnEnable, B.Awake, B.OnEnable. The loop condition is checked again each time, so it stops when
// a callback deactivates the object and includes components added on the way.
void Engine::DeliverActivation(const std::vector<ObjectId>& activated) {
    // Every object is active before the first Awake, so a search from any of them sees all the others.
    for (ObjectId id : activated) {
        auto* go = static_cast<GameObject*>(mObjects.Find(id));
        for (std::size_t i = 0; go && go->mActiveInHierarchy && i < go->mComponents.size(); ++i) {
            RefreshComponent(go->mComponents[i].get());
            if (!Alive(id)) break;
        }
    }
}

// Brings one component in line with its object's state and sends the callbacks for the difference.
// Calling it again with nothing changed sends nothing.
void Engine::RefreshComponent(Component* c) {
    if (c->mTornDown) return;
    GameObject* go = c->mGameObject;
    if (go->mActiveInHierarchy && !c->mAwoken) {
        // Set before the call, so a refresh triggered from inside Awake does not run Awake twice.
        c->mAwoken = true;
        GuardedCall("Awake", c->Name(), [c] { c->Awake(); });
        if (c->mTornDown) return;
    }
    // Worked out after Awake, which may have disabled the component, deactivated its object or
    // asked for its destruction.
    const bool want =
        go->mActiveInHierarchy && c->mAwoken && c->IsEnabledSelf() && !c->mDestroyPending && !go->mDestroyPending;
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    if (want && !c->mEnabledActive) {
        // Set before OnEnable, so an OnEnable that disables its own component reaches the other
        // branch through the nested refresh and gets its OnDisable.
        c->mEnabledActive = true;
        if (behaviour) Register(behaviour);
        GuardedCall("OnEnable", c->Name(), [c] { c->OnEnable(); });
    } else if (!want && c->mEnabledActive) {
        c->mEnabledActive = false;
        if (behaviour) Unregister(behaviour);
        GuardedCall("OnDisable", c->Name(), [c] { c->OnDisable(); });
    }
}

// On an inactive object nothing happens yet; DeliverActivation reaches the component when the
// object becomes active.
void Engine::OnComponentAttached(Component* component) {
    if (component->mGameObject->mActiveInHierarchy) RefreshComponent(component);
}

// The id is released at once, but the memory goes to the graveyard, because one of the component's
// own methods may still be on the call stack.
void Engine::RetireComponent(std::unique_ptr<Component> component) {
    component->mTornDown = true;
    ObjectRegistry::Release(component->Id());
    mGraveyard.push_back(std::move(component));
}

void Engine::RequestDestroy(Object* object, float delaySeconds) {
    if (!Owns(object, "Destroy")) return;
    // A delayed destroy is merely noted: at game time 10.0 a delay of 2.5 is due at 12.5, and the
    // object keeps running until then. Zero, negative, NaN and infinite delays all mean the end of
    // the frame.
    if (delaySeconds > 0.0f && std::isfinite(delaySeconds)) {
        mPendingDestroy.push_back({object->Id(), mClock.time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->mDestroyPending) return;
        std::vector<GameObject*> nodes;
        CollectSubtree(go, nodes);
        for (GameObject* node : nodes) {
            // Marking the whole subtree stops its updates and pending Starts right away, although
            // OnDestroy comes later.
            node->mDestroyPending = true;
            for (auto& c : node->mComponents)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllCoroutines();
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // Each object keeps its Transform for life, as the hierarchy is made of them.
        if (c == c->mGameObject->mTransform) {
            Debug::LogError("Destroy: the Transform of '" + c->Name() +
                            "' cannot be destroyed; destroy its GameObject");
            return;
        }
        if (c->mDestroyPending) return;
        c->mDestroyPending = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
    }
    // A due time of -1.0 lies before game time counted from 0, so the next RunDeferredDestroys
    // takes it, even if no game time passes.
    mPendingDestroy.push_back({object->Id(), -1.0});
}

void Engine::RunDeferredDestroys() {
    const double now = mClock.time + kTimeEpsilon;
    // OnDestroy may destroy more; those are handled in this same pass.
    for (std::size_t i = 0; i < mPendingDestroy.size(); ++i) {
        // A copy, since an OnDestroy below may append to the list and move its storage.
        const PendingDestroy pending = mPendingDestroy[i];
        if (pending.due > now) continue;
        // Marks the entry as done before DestroyNow runs, which may grow the list or, through a
        // shutdown, empty it.
        mPendingDestroy[i].id = ObjectId{};
        if (Object* object = mObjects.Find(pending.id)) DestroyNow(object);
    }
    // Also drops delayed entries whose object has been destroyed some other way in the meantime.
    std::erase_if(mPendingDestroy, [this](const PendingDestroy& p) { return p.id.IsNull() || !Alive(p.id); });
}

void Engine::DestroyNow(Object* object) {
    if (!Owns(object, "DestroyImmediate")) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) TearDown(go);
    else if (auto* c = dynamic_cast<Component*>(object)) TearDownComponent(c);
}

// Takes down a whole subtree in stages: mark, disable, OnDestroy, unlink, free. The object's links
// and memory last until its OnDestroy has run, so the callbacks can still use the hierarchy.
void Engine::TearDown(GameObject* go) {
    if (go->mTornDown) return;
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    std::vector<ObjectId> ids;
    for (GameObject* node : nodes) {
        node->mDestroyPending = true;
        ids.push_back(node->Id());
    }
    // Disable the whole subtree first (OnDisable, routines stopped), then OnDestroy in hierarchy order.
    go->mTornDown = true;
    // With mTornDown set the root counts as inactive, so this runs Deactivate through the subtree
    // and sends each OnDisable that is due.
    RefreshActiveState(go);
    for (ObjectId id : ids) {
        auto* node = static_cast<GameObject*>(mObjects.Find(id));
        if (!node) continue;
        node->mTornDown = true;
        for (std::size_t i = 0; i < node->mComponents.size(); ++i) {
            Component* c = node->mComponents[i].get();
            if (c->mTornDown) continue;
            // Set before OnDestroy, so a component that destroys itself there is not torn down a
            // second time.
            c->mTornDown = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                mRoutines->StopAll(*b);
                mInvokes->Cancel(*b, nullptr);
            }
            // A component that never woke gets no OnDestroy, so Awake and OnDestroy stay paired.
            if (c->mAwoken) GuardedCall("OnDestroy", c->Name(), [c] { c->OnDestroy(); });
        }
    }
    // An OnDestroy may have destroyed an ancestor of this object, and that teardown has then freed
    // this subtree as well.
    if (!Alive(go->Id())) return;
    Transform* t = go->mTransform;
    if (t->mParent) {
        std::erase(t->mParent->mChildren, t);
        t->mParent = nullptr;
    } else {
        DetachFromRoots(go);
    }
    // Collected afresh, because the callbacks may have freed, added or moved nodes since the first
    // list was made.
    nodes.clear();
    CollectSubtree(go, nodes);
    for (GameObject* node : nodes) FreeGameObject(node);
}

void Engine::FreeGameObject(GameObject* go) {
    go->mTornDown = true;
    for (auto& c : go->mComponents) {
        c->mTornDown = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(b);
        ObjectRegistry::Release(c->Id());
    }
    ObjectRegistry::Release(go->Id());
    // Ownership moves to the graveyard and the slot stays behind as null, so the indexes of the
    // other objects hold until CompactLists.
    std::unique_ptr<GameObject>& slot = mGameObjects[go->mEngineIndex];
    if (slot.get() == go) {
        mGraveyard.push_back(std::move(slot));
        --mLiveGameObjects;
    }
}

// Destroys a single component and leaves its object standing: OnDisable, OnDestroy, removal from
// the object's list, then the graveyard.
void Engine::TearDownComponent(Component* c) {
    if (c->mTornDown) return;
    GameObject* go = c->mGameObject;
    if (c == go->mTransform) {
        Debug::LogError("DestroyImmediate: the Transform of '" + c->Name() + "' cannot be destroyed");
        return;
    }
    c->mDestroyPending = true;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (c->mEnabledActive) {
        c->mEnabledActive = false;
        if (b) Unregister(b);
        GuardedCall("OnDisable", c->Name(), [c] { c->OnDisable(); });
    }
    c->mTornDown = true;
    if (b) {
        mRoutines->StopAll(*b);
        mInvokes->Cancel(*b, nullptr);
        Unregister(b);
    }
    if (c->mAwoken) GuardedCall("OnDestroy", c->Name(), [c] { c->OnDestroy(); });
    // Searched for after the callbacks, which may have added or removed components and so moved
    // this one.
    auto it = std::find_if(go->mComponents.begin(), go->mComponents.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == go->mComponents.end()) return;
    // Taken out before the erase, which would otherwise delete the component while its code may
    // still be running.
    std::unique_ptr<Component> owned = std::move(*it);
    go->mComponents.erase(it);
    RetireComponent(std::move(owned));
}

void Engine::MarkKeepAcrossLoads(Object* object) {
    if (!Owns(object, "DontDestroyOnLoad")) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->mGameObject;
    if (!go || go->mTornDown) return;
    // The whole tree is kept, not just the object named, since a child cannot live in a different
    // scene from its parent.
    go = go->mTransform->Root()->mGameObject;
    // Made on first use; 0 means there is none yet. LoadedScenes leaves this scene out, and it can
    // be neither activated nor unloaded by handle.
    if (mKeepScene == 0) mKeepScene = NewScene("DontDestroyOnLoad", -1);
    if (go->mScene == mKeepScene) return;
    // Has to come before AttachToRoots, which overwrites mScene, the field that tells which root
    // list to leave.
    DetachFromRoots(go);
    AttachToRoots(go, mKeepScene);
    MoveSubtreeToScene(go, mKeepScene);
}

// ---------------------------------------------------------------- hierarchy and search

std::vector<GameObject*>* Engine::RootsOf(int sceneHandle) {
    SceneData* scene = FindScene(sceneHandle);
    return scene ? &scene->roots : nullptr;
}

void Engine::DetachFromRoots(GameObject* go) {
    if (std::vector<GameObject*>* roots = RootsOf(go->mScene)) std::erase(*roots, go);
}

// A negative index, or one at or past the end, appends. With three roots, index 1 makes the object
// the second root and index 3 the last. The scene handle is set even if no such scene is found.
void Engine::AttachToRoots(GameObject* go, int sceneHandle, int index) {
    go->mScene = sceneHandle;
    std::vector<GameObject*>* roots = RootsOf(sceneHandle);
    if (!roots) return;
    if (index < 0 || index >= static_cast<int>(roots->size())) roots->push_back(go);
    else roots->insert(roots->begin() + index, go);
}

void Engine::MoveSubtreeToScene(GameObject* go, int sceneHandle) {
    std::vector<GameObject*> nodes;
    CollectSubtree(go, nodes);
    for (GameObject* node : nodes) node->mScene = sceneHandle;
}

// Goes in list order and stops when visit returns false. Walking by index allows visit to create
// objects; these are appended and visited too.
void Engine::VisitGameObjects(const std::function<bool(GameObject*)>& visit) const {
    for (std::size_t i = 0; i < mGameObjects.size(); ++i) {
        GameObject* go = mGameObjects[i].get();
        if (!go || go->mTornDown) continue;
        if (!visit(go)) return;
    }
}

// The visitor must not add or remove components on the object being visited, because the inner
// loop holds iterators into its list. Returning false ends the whole walk, not just this object.
void Engine::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    VisitGameObjects([&](GameObject* go) {
        if (!includeInactive && !go->mActiveInHierarchy) return true;
        for (const auto& c : go->mComponents)
            if (!visit(c.get())) return false;
        return true;
    });
}

// Finds an active object by name or path. For "/Body/Arm/Hand" the leading slash limits the search
// to roots, "Body" is matched by name, and "Arm/Hand" is looked up below it. Without the slash the
// first name may match at any depth.
GameObject* Engine::FindGameObject(std::string_view path) const {
    const bool rootOnly = !path.empty() && path.front() == '/';
    if (rootOnly) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // An empty path, or just "/", names nothing.
    if (first.empty()) return nullptr;
    GameObject* found = nullptr;
    VisitGameObjects([&](GameObject* go) {
        if (!go->mActiveInHierarchy || go->Name() != first) return true;
        if (rootOnly && go->mTransform->mParent) return true;
        GameObject* target = go;
        if (!rest.empty()) {
            Transform* t = go->mTransform->Find(rest);
            target = t ? t->mGameObject : nullptr;
        }
        if (target && target->mActiveInHierarchy) found = target;
        // If a match lacks the rest of the path, or the target is inactive, the search goes on
        // with the next object of that name.
        return found == nullptr;
    });
    return found;
}

// ---------------------------------------------------------------- templates

GameObject* Engine::CloneNode(const GameObject& source, Transform* parent, int sceneHandle, ObjectRemap& remap,
                              std::vector<Component*>& copies) {
    GameObject* copy = NewGameObject(source.Name(), sceneHandle, parent);
    // Holding back the root is enough: the nodes below it count as inactive as long as their
    // parent does.
    if (!parent) copy->mBuilding = true;
    copy->mActiveSelf = source.mActiveSelf;
    copy->mTag = source.mTag;
    copy->mLayer = source.mLayer;
    copy->SetHideFlags(source.GetHideFlags());
    // Originals are paired with their copies here so that RemapReferences can later redirect
    // references that point inside the copied tree.
    remap.Add(source.Id(), copy);
    for (std::size_t i = 0; i < source.mComponents.size(); ++i) {
        const Component* original = source.mComponents[i].get();
        std::unique_ptr<Component> clone = original->Clone();
        if (!clone) {
            Debug::LogError("Instantiate: a component of '" + source.Name() + "' cannot be copied and is left out");
            continue;
        }
        Component* raw = clone.get();
        // The new object already has a plain Transform. The copied one takes over its place in the
        // parent's child list, in the component list and in mTransform, and the plain one is
        // retired.
        auto* transform = original == source.mTransform ? dynamic_cast<Transform*>(raw) : nullptr;
        // A transform whose copy is no transform is dropped before anything refers to it.
        if (original == source.mTransform && !transform) continue;
        remap.Add(original->Id(), raw);
        copies.push_back(raw);
        if (transform) {
            transform->mGameObject = copy;
            transform->mCloner = original->mCloner;
            transform->mParent = copy->mTransform->mParent;
            if (transform->mParent)
                std::replace(transform->mParent->mChildren.begin(), transform->mParent->mChildren.end(),
                             copy->mTransform, transform);
            RetireComponent(std::move(copy->mComponents.front()));
            copy->mComponents.front() = std::move(clone);
            copy->mTransform = transform;
        } else {
            raw->mGameObject = copy;
            raw->mCloner = original->mCloner;
            copy->mComponents.push_back(std::move(clone));
        }
    }
    // Children come after the components, because they attach to copy->mTransform, which has to be
    // the final Transform by then.
    for (Transform* child : source.mTransform->mChildren)
        CloneNode(*child->mGameObject, copy->mTransform, sceneHandle, remap, copies);
    return copy;
}

GameObject* Engine::Clone(const GameObject& original, const Object::Placement& placement, Component* find,
                          Component** found) {
    if (mShutDown || original.mTornDown) {
        Debug::LogError("Instantiate: the original has been destroyed");
        return nullptr;
    }
    ObjectRemap remap;
    std::vector<Component*> copies;
    const int scene = placement.parent ? placement.parent->mGameObject->mScene : CreationSceneHandle();
    GameObject* root = CloneNode(original, nullptr, scene, remap, copies);
    if (!placement.worldPositionStays || placement.hasPose) {
        // Local placement of the original, taken over below the new parent.
    } else {
        // The copy has no parent yet, so its local values are its world values. Taking over the
        // original's world placement here lets PlaceBuilt keep it when it sets the parent.
        root->mTransform->mLocalPosition = original.mTransform->Position();
        root->mTransform->mLocalRotation = original.mTransform->Rotation();
        root->mTransform->mLocalScale = original.mTransform->LossyScale();
    }
    // Done once the whole tree exists and before anything wakes: a reference may point to a node
    // copied later, and Awake should find the copies, not the originals.
    for (Component* c : copies) GuardedCall("RemapReferences", c->Name(), [&] { c->RemapReferences(remap); });
    if (find && found) {
        // The caller passes a component of the original and gets its counterpart in the copy. A
        // result equal to the input means it has no copy, and null is reported.
        Component* mapped = remap.Map(find);
        *found = mapped == find ? nullptr : mapped;
    }
    // The suffix goes on the root alone: a copy of "Lamp" is called "Lamp(Clone)", and its
    // children keep their names.
    root->SetName(original.Name() + "(Clone)");
    ActivateBuilt(root, placement);
    return Alive(root->Id()) ? root : nullptr;
}

// Instantiates from code instead of from an existing object: the builder fills a fresh root. The
// result is null if the builder or a callback on waking destroys that root.
GameObject* Engine::Build(const ObjectTemplate& source, const Object::Placement& placement) {
    if (mShutDown || !source.Build) {
        Debug::LogError("Instantiate: template '" + source.Name + "' has no builder");
        return nullptr;
    }
    const int scene = placement.parent ? placement.parent->mGameObject->mScene : CreationSceneHandle();
    GameObject* root = NewGameObject(source.Name, scene, nullptr);
    root->mBuilding = true;
    const ObjectId id = root->Id();
    // Objects the builder creates wait too, so that nothing wakes before the whole tree is there.
    std::vector<ObjectId> built =
        BuildSuspended(scene, [&] { GuardedCall("template builder", source.Name, [&] { source.Build(*root); }); });
    if (Alive(id)) {
        PlaceBuilt(root, placement);
        // In front of the roots the builder created, so that the template's own root wakes first.
        built.insert(built.begin(), id);
    }
    WakeBuilt(built);
    return Alive(id) ? root : nullptr;
}

std::vector<ObjectId> Engine::BuildSuspended(int sceneHandle, const std::function<void()>& build) {
    const int previousCreation = mCreationScene;
    mCreationScene = sceneHandle;
    // Nested builds share one list. If an outer build has 2 roots waiting and this one adds 3, it
    // handles entries 2 to 4 and cuts the list back to 2, leaving the outer ones untouched.
    const std::size_t firstRoot = mBuildingRoots.size();
    ++mSceneBuildDepth;
    build();
    --mSceneBuildDepth;
    mCreationScene = previousCreation;
    std::vector<ObjectId> built;
    for (std::size_t i = firstRoot; i < mBuildingRoots.size(); ++i) {
        if (!Alive(mBuildingRoots[i]->Id())) continue;
        // This allows the object to wake but does not wake it; that is up to WakeBuilt.
        mBuildingRoots[i]->mBuilding = false;
        built.push_back(mBuildingRoots[i]->Id());
    }
    mBuildingRoots.resize(firstRoot);
    return built;
}

// Marks all the trees before delivering to any, so an Awake in the first tree already finds the
// objects of the last one active.
void Engine::WakeBuilt(const std::vector<ObjectId>& built) {
    std::vector<ObjectId> activated;
    for (ObjectId id : built)
        if (auto* go = static_cast<GameObject*>(mObjects.Find(id))) MarkActive(go, activated);
    DeliverActivation(activated);
}

void Engine::PlaceBuilt(GameObject* root, const Object::Placement& placement) {
    Transform* t = root->mTransform;
    // A parent destroyed in the meantime is ignored, and the object stays a root.
    if (placement.parent && Alive(placement.parent->Id()))
        t->SetParent(placement.parent, placement.worldPositionStays && !placement.hasPose);
    if (placement.hasPose) t->SetPositionAndRotation(placement.position, placement.rotation);
    // Cleared last, so the object still counts as inactive while it is being attached and posed.
    root->mBuilding = false;
}

void Engine::ActivateBuilt(GameObject* root, const Object::Placement& placement) {
    PlaceBuilt(root, placement);
    RefreshActiveState(root);
}

// While something is being built, new objects belong to the scene under construction, which for an
// additive load is not the active scene.
int Engine::CreationSceneHandle() { return mSceneBuildDepth > 0 ? mCreationScene : mActiveScene; }

// ---------------------------------------------------------------- scenes

int Engine::NewScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    // Handles are handed out in rising order and not reused, so the handle of an erased scene
    // finds nothing rather than a different scene.
    scene->handle = mNextSceneHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    mScenes.push_back(std::move(scene));
    return mScenes.back()->handle;
}

Engine::SceneData* Engine::FindScene(int handle) {
    for (auto& scene : mScenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

// The kept scene is left out, so it does not count as a remaining scene when the last ordinary one
// is to be unloaded.
std::vector<Engine::SceneData*> Engine::LoadedScenes() {
    std::vector<SceneData*> loaded;
    for (auto& scene : mScenes)
        if (scene->loaded && scene->handle != mKeepScene) loaded.push_back(scene.get());
    return loaded;
}

bool Engine::SetActiveSceneHandle(int handle) {
    SceneData* scene = FindScene(handle);
    if (!scene || !scene->loaded || handle == mKeepScene) return false;
    // Already active counts as success, but no change event is raised.
    if (handle == mActiveScene) return true;
    const Scene previous(mActiveScene);
    mActiveScene = handle;
    GuardedCall("active-scene-changed event", scene->name, [&] { ActiveSceneChanged.Invoke(previous, Scene(handle)); });
    return true;
}

const Engine::SceneEntry* Engine::FindSceneEntry(std::string_view name, int* buildIndex) {
    for (auto& [index, entry] : mSceneRegistry)
        if (entry.name == name) {
            if (buildIndex) *buildIndex = index;
            return &entry;
        }
    return nullptr;
}

const Engine::SceneEntry* Engine::FindSceneEntry(int buildIndex) {
    auto it = mSceneRegistry.find(buildIndex);
    return it == mSceneRegistry.end() ? nullptr : &it->second;
}

void Engine::RequestSceneLoad(int buildIndex, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation) {
    if (mShutDown) {
        // Nothing can be built any more (an OnDestroy of the shutdown asking for its next scene).
        Debug::LogError("LoadScene after shutdown; ignored");
        if (operation) operation->Complete(false);
        return;
    }
    // Outside a frame a plain load happens before this returns. Inside one it is queued, as
    // loading may tear down the object whose callback asked for it.
    if (!operation && !mInFrame) {
        LoadSceneNow(buildIndex, mode);
        return;
    }
    SceneRequest request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    request.operation = std::move(operation);
    mSceneRequests.push_back(std::move(request));
}

// Queued even outside a frame: the unload happens at the end of the next Step.
void Engine::RequestSceneUnload(int sceneHandle, std::shared_ptr<AsyncOperation> operation) {
    SceneRequest request;
    request.unload = true;
    request.sceneHandle = sceneHandle;
    request.operation = std::move(operation);
    mSceneRequests.push_back(std::move(request));
}

void Engine::RunSceneRequests() {
    // Requests made while these run (from scene-loaded handlers) wait for the next frame.
    std::vector<SceneRequest> requests;
    requests.swap(mSceneRequests);
    bool blocked = false; // background loads activate in order; one held back holds the later ones
    for (SceneRequest& request : requests) {
        if (request.unload) {
            UnloadSceneNow(request.sceneHandle);
            if (request.operation) request.operation->Complete(true);
            continue;
        }
        // A plain load does not wait behind a held background load; that order binds just the
        // requests with an operation.
        if (!request.operation) {
            LoadSceneNow(request.buildIndex, request.mode);
            continue;
        }
        AsyncOperation& op = *request.operation;
        // The first pass puts a background load back in the queue. One requested during frame 10
        // is passed over at the end of frame 10 and loads at the end of frame 11 at the earliest.
        if (request.framesWaited++ == 0 || blocked) {
            mSceneRequests.push_back(std::move(request));
            continue;
        }
        // Progress stays at 0.9 while the caller withholds activation, and the request is tried
        // again each frame.
        op.SetProgress(0.9f);
        if (!op.AllowSceneActivation()) {
            blocked = true;
            mSceneRequests.push_back(std::move(request));
            continue;
        }
        LoadSceneNow(request.buildIndex, request.mode);
        op.Complete(true);
    }
}

void Engine::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    const SceneEntry* entry = FindSceneEntry(buildIndex);
    if (!entry) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Copied because the builder or an event handler may change the registry while the load is
    // running.
    const SceneEntry chosen = *entry;
    const int previousActive = mActiveScene;
    const int handle = NewScene(chosen.name, buildIndex);
    // Handles, not records: a handler may load or unload scenes (and erase records) while these go.
    std::vector<int> replaced;
    if (mode == LoadSceneMode::Single) {
        for (SceneData* old : LoadedScenes())
            if (old->handle != handle) replaced.push_back(old->handle);
        // Passing true skips the last-scene check and the choice of a new active scene, and keeps
        // the old record until the end of the load.
        for (int old : replaced) UnloadSceneNow(old, true);
        mActiveScene = handle;
    }
    // Objects made by the builder wake together after it returns, so their Awake sees the complete
    // scene.
    WakeBuilt(BuildSuspended(
        handle, [&] { GuardedCall("scene builder", chosen.name, [&] { chosen.builder(Scene(handle)); }); }));
    if (mode == LoadSceneMode::Single) {
        GuardedCall("active-scene-changed event", chosen.name,
                    [&] { ActiveSceneChanged.Invoke(Scene(previousActive), Scene(handle)); });
    }
    // Raised after the scene's objects have had Awake and OnEnable; their Start follows in the
    // next RunStarts.
    GuardedCall("scene-loaded event", chosen.name, [&] { SceneLoaded.Invoke(Scene(handle), mode); });
    // Kept until here so the builder and the events still see the names of the scenes replaced.
    for (int old : replaced) EraseUnloadedScene(old);
}

void Engine::UnloadSceneNow(int sceneHandle, bool replacing) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene || !scene->loaded || sceneHandle == mKeepScene) return;
    // One ordinary scene has to remain to be active. A replacing load is exempt because its new
    // scene record already exists.
    if (!replacing && LoadedScenes().size() <= 1) {
        Debug::LogError("UnloadScene: '" + scene->name + "' is the only loaded scene and stays");
        return;
    }
    for (GameObject* root : std::vector<GameObject*>(scene->roots))
        if (Alive(root->Id())) TearDown(root);
    // The callbacks may have changed the scene list, so the old pointer cannot be trusted.
    scene = FindScene(sceneHandle);
    if (!scene || !scene->loaded) return; // unloaded meanwhile by an OnDestroy
    scene->roots.clear();
    scene->loaded = false;
    // The first scene still loaded takes over before the unloaded event, so its handlers already
    // see a valid active scene.
    if (mActiveScene == sceneHandle && !replacing) {
        std::vector<SceneData*> loaded = LoadedScenes();
        if (!loaded.empty()) SetActiveSceneHandle(loaded.front()->handle);
    }
    GuardedCall("scene-unloaded event", scene->name, [&] { SceneUnloaded.Invoke(Scene(sceneHandle)); });
    // Erased after the event, which lets handlers still read the scene's name from its handle.
    if (!replacing) EraseUnloadedScene(sceneHandle);
}

void Engine::EraseUnloadedScene(int sceneHandle) {
    // The loaded check keeps a record that is still in use, even if its handle is passed here.
    std::erase_if(mScenes, [&](const std::unique_ptr<SceneData>& s) { return s->handle == sceneHandle && !s->loaded; });
}

// ---------------------------------------------------------------- application

void Engine::SetPaused(bool paused) {
    ReportApplicationState(mPaused, paused, &Behaviour::OnApplicationPause, "OnApplicationPause", PauseChanged);
}

void Engine::SetFocused(bool focused) {
    ReportApplicationState(mFocused, focused, &Behaviour::OnApplicationFocus, "OnApplicationFocus", FocusChanged);
}

// Shared by pause and focus. Repeating the current value sends nothing. The new state is stored
// before the callbacks, so a handler that reads it or sets it again sees the change as done.
// Started, active behaviours hear first, then the event's listeners.
void Engine::ReportApplicationState(bool& state, bool value, void (Behaviour::*hook)(bool), const char* what,
                                    Event<bool>& changed) {
    if (state == value) return;
    state = value;
    ForEachActiveBehaviour([&](Behaviour* b) { GuardedCall(what, b->Name(), [&] { (b->*hook)(value); }); });
    GuardedCall(what, "Application", [&] { changed.Invoke(value); });
}

} // namespace Quendra
