/*
 * Builds small object trees and checks what happens to handles, placement, lookup and copies as
 * the trees change. Objects start as roots and are then parented, either keeping their world
 * placement or their local values, and most expected positions follow from that choice. The marker
 * component notes how many children it had on waking, which shows whether a copied or built tree
 * was complete by then.
 */
#include "engine_fixture.h"
#include "platform/engine/object_remap.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"

namespace Quendra::Testing {
namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
    EXPECT_NEAR(a.z, b.z, kTol);
}

// A copyable component with a reference into its own tree, to show copies are remapped.
class Marker : public Behaviour {
public:
    int value = 0;
    Ref<Transform> target;
    // Stays -1 if Awake has not run, which tells that apart from waking with 0 children.
    int childrenSeenInAwake = -1;
    // Without this the copy's target would still point into the original tree.
    void RemapReferences(const ObjectRemap& remap) override { remap.Remap(target); }

protected:
    void Awake() override { childrenSeenInAwake = GetTransform()->ChildCount(); }
};

class HierarchyTest : public EngineTest {
protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // With false the child's local values stay as they are and are now read relative to the
        // parent.
        go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }
};

TEST_F(HierarchyTest, RefsTestFalseOnceDestroyedAndStayFalse) {
    GameObject* go = GameObject::Create("Ball");
    Marker* marker = go->AddComponent<Marker>();
    Ref<GameObject> goRef(go);
    Ref<Marker> markerRef(marker);
    // A handle converts to one of its base type, and RefCast leads back to the same component.
    Ref<Behaviour> asBase = markerRef;
    EXPECT_EQ(RefCast<Marker>(asBase).Get(), marker);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    // Destroying the object also ends the handles to its components, including those held by base
    // type.
    EXPECT_FALSE(asBase);
    EXPECT_EQ(markerRef.Get(), nullptr);
    EXPECT_TRUE(markerRef == nullptr);
    // New objects reuse the slots but never revive an old handle.
    for (int i = 0; i < 8; ++i) GameObject::Create("Other")->AddComponent<Marker>();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(markerRef);
}

TEST_F(HierarchyTest, PlacementThroughTheHierarchy) {
    GameObject* table = GameObject::Create("Table");
    Transform* t = table->GetTransform();
    t->SetPosition({1, 0, 2});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->SetLocalScale({2, 2, 2});
    GameObject* ball = GameObject::Create("Ball");
    Transform* b = ball->GetTransform();
    b->SetPosition({0, 1, 0});

    // The table is at (1, 0, 2), turned by 90 and scaled by 2, so the ball's world (0, 1, 0)
    // becomes local (1, 0.5, -0.5) with scale 0.5.
    b->SetParent(t, true); // keeps the world placement
    ExpectNear(b->Position(), {0, 1, 0});
    ExpectNear(b->LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(t->InverseTransformPoint(t->TransformPoint({0.3f, -1, 4})), {0.3f, -1, 4});
    ExpectNear(t->TransformDirection({0, 0, 1}), {1, 0, 0}); // yaw 90 turns +z to +x
    ExpectNear(t->InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    // Detached this way the ball sits at its local values in world space; attaching it again with
    // false puts it back under the table's transform.
    b->SetParent(nullptr, false); // keeps the local values
    b->SetParent(t, false);
    ExpectNear(b->Position(), t->TransformPoint(b->LocalPosition()));

    // A cycle is refused.
    t->SetParent(b, true);
    // The refused call leaves the table a root and reports one error.
    EXPECT_EQ(t->Parent(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(HierarchyTest, FindsByPathTypeAndActivity) {
    GameObject* room = GameObject::Create("Tournament_Room");
    GameObject* boards = Child(room, "Billboards");
    GameObject* hidden = Child(boards, "Hidden");
    hidden->AddComponent<Marker>()->value = 1;
    hidden->SetActive(false);
    Child(room, "Pocket1");
    // Moves Pocket2 ahead of Billboards and Pocket1, so GetChild(0) below returns it although it
    // was added last.
    Child(room, "Pocket2")->GetTransform()->SetAsFirstSibling();

    EXPECT_EQ(GameObject::Find("Tournament_Room/Billboards"), boards);
    EXPECT_EQ(GameObject::Find("/Billboards"), nullptr); // not a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);      // inactive
    // Searching from a transform reaches inactive children, unlike GameObject::Find above.
    EXPECT_EQ(room->GetTransform()->Find("Billboards/Hidden")->GetGameObject(), hidden);
    EXPECT_EQ(room->GetTransform()->GetChild(0)->Name(), "Pocket2");
    // An index past the last of the 3 children gives null.
    EXPECT_EQ(room->GetTransform()->GetChild(9), nullptr);
    EXPECT_EQ(room->GetComponentInChildren<Marker>(), nullptr);
    // Passing true includes inactive objects in the search; without it the marker on Hidden is
    // skipped.
    EXPECT_EQ(room->GetComponentInChildren<Marker>(true)->value, 1);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<Marker>(true), nullptr);
    hidden->SetActive(true);
    // The search upwards begins at the object itself, so it finds its own transform before the
    // parent's.
    EXPECT_EQ(hidden->GetComponentInParent<Transform>(), hidden->GetTransform());
    EXPECT_EQ(hidden->GetTransform()->Root(), room->GetTransform());
    hidden->SetTag("TableLight");
    EXPECT_EQ(GameObject::FindWithTag("TableLight"), hidden);
    hidden->SetLayer(40);
    // Layer 40 is refused and the object keeps layer 0.
    EXPECT_EQ(hidden->Layer(), 0);
}

TEST_F(HierarchyTest, InstantiateCopiesTreesAndRunsBuilders) {
    GameObject* original = GameObject::Create("Cue");
    original->GetTransform()->SetPosition({5, 0, 0});
    GameObject* tip = Child(original, "Tip");
    tip->GetTransform()->SetLocalPosition({0, 0, 1});
    Marker* marker = original->AddComponent<Marker>();
    marker->value = 7;
    marker->target = tip->GetTransform();
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({0, 10, 0});

    // Instantiating a component copies its whole object with the children and returns the matching
    // component of the copy.
    Marker* copy = Object::Instantiate(*marker, holder->GetTransform(), false); // keeps local placement
    ASSERT_NE(copy, nullptr);
    GameObject* copyGo = copy->GetGameObject();
    EXPECT_EQ(copyGo->Name(), "Cue(Clone)");
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->target.Get(), copyGo->GetTransform()->Find("Tip")); // points into the copy
    EXPECT_EQ(copy->childrenSeenInAwake, 1);                            // woken only once the whole tree was there
    // The local (5, 0, 0) is now read under the holder at (0, 10, 0).
    ExpectNear(copyGo->GetTransform()->Position(), {5, 10, 0});
    GameObject* worldCopy = Object::Instantiate(*original, holder->GetTransform(), true);
    // With true the original's world position is kept, so the holder's offset does not show.
    ExpectNear(worldCopy->GetTransform()->Position(), {5, 0, 0});
    GameObject* posed = Object::Instantiate(*original, Vector3{1, 2, 3}, Quaternion::Identity());
    ExpectNear(posed->GetTransform()->Position(), {1, 2, 3});

    ObjectTemplate rack{"Rack", [this](GameObject& root) {
                            root.AddComponent<Marker>()->value = 3;
                            for (int i = 0; i < 3; ++i) {
                                GameObject* ball = GameObject::Create("Ball" + std::to_string(i));
                                // The marker is added before the ball has a parent or its Spot.
                                // Waking it here would record 0 children, so the expected 1
                                // depends on Awake waiting for the builder to finish.
                                ball->AddComponent<Marker>();
                                ball->GetTransform()->SetParent(root.GetTransform(), false);
                                Child(ball, "Spot");
                            }
                        }};
    GameObject* built = Object::Instantiate(rack, holder->GetTransform());
    EXPECT_EQ(built->Name(), "Rack");
    EXPECT_EQ(built->GetTransform()->ChildCount(), 3);
    // Every object of the tree woke once the builder was done, wherever it was created.
    for (Marker* m : built->GetComponentsInChildren<Marker>())
        EXPECT_EQ(m->childrenSeenInAwake, m->GetGameObject() == built ? 3 : 1);
    EXPECT_TRUE(built->ActiveInHierarchy());
    // The root was given no position of its own, so it lands on the holder.
    ExpectNear(built->GetTransform()->Position(), {0, 10, 0});
}

} // namespace
} // namespace Quendra::Testing
