/*
 * Drives scene loads and unloads through SceneManager and checks which objects survive, which
 * events fire and in what order. The fixture registers four scenes by build index, each with a
 * builder that counts its runs and creates one root object carrying a Recorder. Builders and event
 * handlers write into the fixture's builds, log and events, which the tests then compare with
 * exact values. Background work moves on as frames run, so the tests alternate requests with
 * Frames(n) and look at the state in between.
 */
#include <map>
#include "engine_fixture.h"
#include "platform/engine/time.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

namespace Quendra::Testing {
namespace {

using Lines = std::vector<std::string>;

// Asks for the lobby when it goes, as a match screen returning to it would.
class LoadsOnDestroy : public Behaviour {
protected:
    // The last test triggers this through engine->Shutdown(), where the load must end in an error
    // and the Lobby builder must not run.
    void OnDestroy() override { SceneManager::LoadScene("Lobby"); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (auto [index, name] :
             {std::pair{0, "Loading"}, std::pair{1, "Lobby"}, std::pair{2, "Match"}, std::pair{3, "Room"}}) {
            // The capture turns the name into an owned std::string, so n + "Root" joins text and n
            // != "Room" compares text, not pointers.
            SceneManager::RegisterScene(index, name, [this, n = std::string(name)](Scene scene) {
                ++builds[n];
                GameObject::Create(n + "Root")->AddComponent<Recorder>(&log);
                // The tests load Room additively, so its builder runs while another scene is
                // active. The other scenes must already be active when their builders run.
                EXPECT_EQ(SceneManager::GetActiveScene() == scene, n != "Room");
            });
        }
        SceneManager::SceneLoaded().Add(subscriptions,
                                        [this](Scene s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
        SceneManager::SceneUnloaded().Add(subscriptions, [this](Scene s) { events.push_back("unloaded " + s.Name()); });
    }
    std::map<std::string, int> builds;
    Lines log, events;
    // Declared last, so it is destroyed before the containers that the handlers write to.
    EventScope subscriptions;
};

TEST_F(SceneTest, SingleAndAdditiveLoadsWithKeptObjects) {
    SceneManager::LoadScene(0);
    GameObject* kept = GameObject::Create("WebConnection");
    Object::DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, which suits an object expected to die. The
    // raw pointer kept is for the one that must survive.
    Ref<GameObject> loadingRoot(GameObject::Find("LoadingRoot"));
    ASSERT_TRUE(loadingRoot);

    SceneManager::LoadScene("Match");
    SceneManager::LoadScene("Room", LoadSceneMode::Additive);
    EXPECT_FALSE(loadingRoot);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Match");
    // Match and Room make two. The additive load does not take over the active scene, and the kept
    // object adds no scene to the count.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // Found by name across every loaded scene, kept-across-loads objects included.
    EXPECT_NE(GameObject::Find("MatchRoot"), nullptr);
    EXPECT_NE(GameObject::Find("RoomRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("WebConnection"), kept);
    // MatchRoot and RoomRoot carry one each; LoadingRoot's went with its scene and WebConnection
    // never had one.
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 2u);

    // Reloading the active scene by name: the additive room goes too, the kept object stays.
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
    EXPECT_EQ(builds["Match"], 2);
    EXPECT_EQ(GameObject::Find("RoomRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("WebConnection"), kept);
    // A single load reports the old scenes as unloaded before the new one as loaded, while the
    // additive Room load unloads nothing. Untitled is the scene that was there before the first
    // load.
    EXPECT_EQ(events, (Lines{"unloaded Untitled", "loaded Loading", "unloaded Loading", "loaded Match", "loaded Room",
                             "unloaded Match", "unloaded Room", "loaded Match"}));
}

TEST_F(SceneTest, BackgroundLoadOverFramesWithHeldActivation) {
    EXPECT_TRUE(SceneManager::CanLoadScene("Lobby"));
    EXPECT_FALSE(SceneManager::CanLoadScene("Nowhere"));
    auto op = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
    // Holding activation parts loading from building: progress stops at 0.9 and the builder does
    // not run until the hold is lifted.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->Progress(), 0.0f);
    Frames(1);
    EXPECT_EQ(op->Progress(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f); // loaded, held back
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(builds["Room"], 0);

    // A routine waiting on the load resumes in the frame after it completes.
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Recorder>(&log);
    int resumedAt = 0;
    // The operation and the pointer are parameters, not captures, because a coroutine keeps copies
    // of its parameters. The lambda itself is a temporary that is gone once this statement ends,
    // while the routine is still waiting.
    waiter->StartCoroutine([](std::shared_ptr<AsyncOperation> load, int* at) -> Routine {
        co_await load;
        *at = Time::FrameCount();
    }(op, &resumedAt));
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(SceneManager::GetSceneByName("Room").RootCount(), 1);
    EXPECT_EQ(resumedAt, 0);
    Frames(1);
    // 1 + 2 + 1 + 1 frames have run. The load completed in the fourth, and the waiter woke in the
    // fifth.
    EXPECT_EQ(resumedAt, 5);

    // An unknown scene still gives an operation, already done and failed, and logs one error.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneTest, UnloadAndLoadsAskedForMidFrame) {
    SceneManager::LoadScene("Match");
    SceneManager::LoadScene("Room", LoadSceneMode::Additive);
    Ref<GameObject> room(GameObject::Find("RoomRoot"));
    auto op = SceneManager::UnloadSceneAsync("Room");
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(room);
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Match")->Succeeded()); // the last scene stays
    EXPECT_EQ(events.back(), "unloaded Room");

    // A load asked for by a component of the scene it replaces runs at the end of the frame.
    log.clear();
    auto* matchRoot = GameObject::Find("MatchRoot")->GetComponent<Recorder>();
    matchRoot->onUpdate = [](Recorder&) { SceneManager::LoadScene(1); };
    Frames(1);
    // The log was cleared just before, so this is one whole frame. LateUpdate still follows the
    // Update that asked for the load, and only then is the root disabled and destroyed.
    EXPECT_EQ(Only(log, "MatchRoot:"), (Lines{"MatchRoot:FixedUpdate", "MatchRoot:Update", "MatchRoot:LateUpdate",
                                              "MatchRoot:OnDisable", "MatchRoot:OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
}

TEST_F(SceneTest, UnloadedScenesLeaveNoRecordBehind) {
    SceneManager::LoadScene("Match");
    std::vector<Scene> gone;
    // The handlers still read a scene that is going, and the one it replaced.
    std::vector<std::string> seen;
    const EventConnection activeSceneChangedListener = SceneManager::ActiveSceneChanged().Add(
        [&](Scene from, Scene to) { seen.push_back(from.Name() + ">" + to.Name()); });
    for (int round = 0; round < 3; ++round) {
        SceneManager::LoadScene("Room", LoadSceneMode::Additive);
        // The handle is taken while Room is loaded, so that the same handle can be questioned
        // after the unload.
        Scene room = SceneManager::GetSceneByName("Room");
        SceneManager::UnloadSceneAsync(room);
        Frames(1);
        gone.push_back(room);
        // This Match is still loaded here and goes stale with the reload below, so each round adds
        // two handles, six in all.
        gone.push_back(SceneManager::GetActiveScene());
        SceneManager::LoadScene("Match"); // a reload replaces the scene
    }
    const Scene match = SceneManager::GetActiveScene();
    for (const Scene& scene : gone) {
        // A stale handle answers with false, an empty name or zero, so callers may keep one past
        // the life of its scene.
        EXPECT_FALSE(scene.IsValid());
        EXPECT_FALSE(scene.IsLoaded());
        EXPECT_EQ(scene.Name(), "");
        EXPECT_EQ(scene.RootCount(), 0);
        EXPECT_FALSE(scene == match); // handles are never reused
    }
    EXPECT_TRUE(match.IsLoaded());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), match);
    // Room is registered under 3 but not loaded, which gives the default Scene.
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(3), Scene());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(Only(events, "unloaded"), (Lines{"unloaded Untitled", "unloaded Room", "unloaded Match", "unloaded Room",
                                               "unloaded Match", "unloaded Room", "unloaded Match"}));
    // One entry per reload: loading and unloading Room leaves the active scene alone, and the
    // first Match load came before the listener. An old scene that could no longer be read would
    // leave the left side empty.
    EXPECT_EQ(seen, (Lines{"Match>Match", "Match>Match", "Match>Match"}));

    // A scene asked for while the engine shuts down is refused, not built on a torn-down engine.
    errors.clear();
    GameObject::Create("BackToLobby")->AddComponent<LoadsOnDestroy>();
    engine->Shutdown();
    EXPECT_EQ(builds["Lobby"], 0);
    EXPECT_EQ(errors, (Lines{"LoadScene after shutdown; ignored"}));
}

} // namespace
} // namespace Quendra::Testing
