// The world's queries, contact and trigger reports, layers and bad input, on small fixtures.
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <memory>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/collision_listener.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "shot_recorder.h"

namespace Quendra::Testing {
namespace {

// Adds a box fixed at the given place; size is the full edge length, not half of it: the box at x
// = 5 with size 1 has its near face at 4.5. Its Bounciness of 1 matches Sphere's, so a ball comes
// back from it at nearly full speed, which the contact test needs to reach its gate.
BodyHandle StaticBox(PhysicsWorld& w, Vector3 at, Vector3 size, int layer = 0, bool trigger = false) {
    BodyDesc d;
    d.Position = at;
    d.Layer = layer;
    ColliderShape s = ColliderShape::Box(size);
    s.Material.Bounciness = 1.0f;
    s.IsTrigger = trigger;
    d.Shapes = {s};
    return w.CreateBody(d);
}

// Gravity is off, so a ball from here stays exactly where it is put until a test gives it a
// velocity. Tests rely on this when they compare positions for equality or follow a straight path
// along x.
BodyHandle Sphere(PhysicsWorld& w, Vector3 at, float r, BodyType type = BodyType::Dynamic, int layer = 0) {
    BodyDesc d;
    d.Type = type;
    d.Position = at;
    d.Layer = layer;
    d.UseGravity = false;
    d.Shapes = {ColliderShape::Sphere(r)};
    d.Shapes[0].Material.Bounciness = 1.0f;
    return w.CreateBody(d);
}

// Both boxes lie on the ray's line, so the mask alone decides which one is found: with only bit 4
// set, the box on layer 3 no longer hides the one behind it.
TEST(WorldQueries, RaysHitTheNearestAndRespectLayerMasks) {
    PhysicsWorld w;
    const BodyHandle near = StaticBox(w, {5, 0, 0}, {1, 1, 1}, 3);
    const BodyHandle far = StaticBox(w, {10, 0, 0}, {1, 1, 1}, 4);
    RaycastHit hit;
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.Collider.Body, near);
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-4f);
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, 1 << 4));
    EXPECT_EQ(hit.Collider.Body, far);
    // The nearest face is 4.5 away, so a limit of 4.0 ends the ray before it.
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.0f)) << "beyond the maximum distance";
    EXPECT_EQ(w.RaycastAll({0, 0, 0}, {1, 0, 0}, 100).size(), 2u);
}

// A collider that the sphere already overlaps at the start has no real point of impact. It is
// reported with distance 0, a zero point and the reversed cast direction as normal, so callers
// must not read that point as a place in the world.
TEST(WorldQueries, SphereCastReportsStartingOverlapsFirstAtDistanceZero) {
    PhysicsWorld w;
    const BodyHandle self = Sphere(w, {0, 0, 0}, 0.3f);
    const BodyHandle target = Sphere(w, {3, 0, 0}, 0.3f);
    const auto hits = w.SphereCastAll({0, 0, 0}, 0.3f, {1, 0, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Collider.Body, self);
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, Vector3{});
    EXPECT_EQ(hits[0].Normal, (Vector3{-1, 0, 0}));
    EXPECT_EQ(hits[1].Collider.Body, target);
    // The distance is the travel of the sphere's centre until the surfaces touch: 3 - 0.3 - 0.3 =
    // 2.4.
    EXPECT_NEAR(hits[1].Distance, 2.4f, 1e-2f);
    // The target's centre is 0.4 from this sphere's, less than the radii together (0.5); the other
    // ball is 3.4 away and stays out.
    const auto overlaps = w.OverlapSphere({3.4f, 0, 0}, 0.2f);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].Body, target);
}

// The snapshot's casts in closed form against Bullet's sweeps, on balls, turned boxes, a plane and a trigger:
// the same colliders in the same order (starting overlaps first), the same distances, points and normals.
TEST(WorldQueries, SnapshotCastsAgreeWithTheWorldsSphereCasts) {
    PhysicsWorld w;
    Sphere(w, {0, 0, 0}, 0.3f);
    Sphere(w, {3, 0, 0.2f}, 0.3f);
    Sphere(w, {-2, 0, 2.5f}, 0.3f, BodyType::Static, 2);
    StaticBox(w, {0, 0, -6}, {20, 1, 1}, 3, true);
    BodyDesc turned;
    turned.Position = {-6, 0, 0};
    turned.Rotation = Quaternion::Euler(0, 30, 0);
    turned.Shapes = {ColliderShape::Box({1, 2, 8})};
    w.CreateBody(turned);
    BodyDesc floor;
    floor.Position = {0, -1, 0};
    // The plane passes through the body's position and is tilted along x. None of the cast origins
    // below starts within 0.3 of it (the nearest, (-3, 0.3, -2), is about 0.69 away), so a plane
    // hit is never a starting overlap and its normal can be checked against the plane's own.
    floor.Shapes = {ColliderShape::Plane({0.2f, 1, 0})};
    floor.Layer = 5;
    w.CreateBody(floor);
    StaticBox(w, {0, 0, 9}, {1, 1, 1}, 6); // left out by every mask below
    const int mask = (1 << 0) | (1 << 2) | (1 << 3) | (1 << 5);
    const SphereCastSnapshot snapshot = w.SnapshotForSphereCasts(mask);
    ASSERT_TRUE(snapshot.Complete());
    // Two balls and the turned box on layer 0, the static ball on 2, the trigger on 3 and the
    // plane on 5. Triggers count as targets here.
    EXPECT_EQ(snapshot.Targets().size(), 6u);
    int compared = 0;
    for (const Vector3 origin : {Vector3{0, 0, 0}, Vector3{1.5f, 0, 1}, Vector3{-3, 0.3f, -2}})
        for (int a = 0; a < 360; a += 7) {
            const float r = a * 0.0174533f;
            // Every third angle tilts the cast down a little, which also makes the direction
            // slightly longer than one (about 1.005), so both sides must treat an unnormalised
            // direction alike for the distances to agree.
            const Vector3 d{std::cos(r), a % 3 == 0 ? -0.1f : 0.0f, std::sin(r)};
            std::vector<RaycastHit> expected = w.SphereCastAll(origin, 0.3f, d, 30, mask);
            // The hits are compared by index, so both lists need the same order. A stable sort by
            // distance keeps hits at equal distance, such as several starting overlaps at 0, in
            // the order the world gave them.
            std::stable_sort(expected.begin(), expected.end(),
                             [](auto& x, auto& y) { return x.Distance < y.Distance; });
            std::array<RaycastHit, 8> got{};
            std::array<int, 8> targets{};
            const int n =
                snapshot.CastAll(origin, 0.3f, d, 30, got.data(), targets.data(), static_cast<int>(got.size()));
            // This has to stop the test on a mismatch, since the loop below indexes the expected
            // hits by the snapshot's count.
            ASSERT_EQ(n, static_cast<int>(expected.size()))
                << "origin " << origin.x << "," << origin.z << " angle " << a;
            for (int k = 0; k < n; ++k) {
                const RaycastHit& e = expected[static_cast<std::size_t>(k)];
                const RaycastHit& g = got[static_cast<std::size_t>(k)];
                // Bullet sweeps a box with its edges rounded by the shape margin (0.04): off its faces the two
                // agree only that closely.
                const auto& t = snapshot.Targets()[static_cast<std::size_t>(targets[static_cast<std::size_t>(k)])];
                // The hit point is taken into the box's own axes, and each axis on which it lies
                // within 0.05 of the half size, or beyond it, counts as a rim. One rim is the
                // middle of a face, two an edge, three a corner. For halves 0.5, 1, 4 the local
                // point (0.5, 0.97, 1) has two rims and gets the wider tolerances; 0.05 leaves a
                // little room over the margin of 0.04.
                const Vector3 q = g.Point - t.Centre;
                const float local[] = {Vector3::Dot(q, t.AxisX), Vector3::Dot(q, t.AxisY), Vector3::Dot(q, t.AxisZ)};
                int rims = 0;
                for (int axis = 0; axis < 3; ++axis) rims += std::fabs(local[axis]) > t.Half[axis] - 0.05f ? 1 : 0;
                const bool edge = t.Type == SphereCastSnapshot::Target::Kind::Box && rims >= 2;
                EXPECT_EQ(g.Collider, e.Collider) << "angle " << a << " hit " << k;
                if (t.Type == SphereCastSnapshot::Target::Kind::Plane) {
                    // Bullet sweeps a plane as two huge triangles, its normal a few degrees off: the snapshot's
                    // is the plane's own, its point on the plane.
                    EXPECT_NEAR(g.Distance, e.Distance, 0.01f) << "angle " << a;
                    // Normal and point are checked against the plane itself, and only the distance
                    // against Bullet.
                    EXPECT_LT((g.Normal - Vector3{0.2f, 1, 0}.Normalized()).Magnitude(), 1e-4f);
                    EXPECT_NEAR(Vector3::Dot(g.Point - Vector3{0, -1, 0}, g.Normal), 0.0f, 1e-4f);
                    ++compared;
                    continue;
                }
                EXPECT_NEAR(g.Distance, e.Distance, edge ? 0.06f : 3e-3f) << "angle " << a << " hit " << k;
                EXPECT_LT((g.Point - e.Point).Magnitude(), edge ? 0.06f : 5e-3f) << "angle " << a << " hit " << k;
                EXPECT_LT((g.Normal - e.Normal).Magnitude(), edge ? 0.2f : 5e-3f) << "angle " << a << " hit " << k;
                ++compared;
            }
        }
    // Guards against a pass in which the casts meet almost nothing: 52 angles from 3 origins make
    // 156 casts, so they must average more than one hit each.
    EXPECT_GT(compared, 200);
    std::array<RaycastHit, 2> two{};
    // The cast starts inside the ball at the origin and then meets the one at x = 3, whose offset
    // of 0.2 is within the summed radii of 0.6, so both slots are filled. The array of target
    // indices may be null.
    EXPECT_EQ(snapshot.CastAll({0, 0, 0}, 0.3f, {1, 0, 0}, 30, two.data(), nullptr, 2), 2) << "capacity";
    // Without a direction even the ball overlapped at the start is not reported.
    EXPECT_EQ(snapshot.CastAll({0, 0, 0}, 0.3f, {0, 0, 0}, 30, two.data(), nullptr, 2), 0) << "no direction";
    BodyDesc capsule;
    capsule.Shapes = {ColliderShape::Capsule(0.2f, 1.0f)};
    capsule.Layer = 7;
    w.CreateBody(capsule);
    // A snapshot can lack a collider that the mask selects, so a caller has to ask Complete()
    // before taking its casts for the world's.
    EXPECT_FALSE(w.SnapshotForSphereCasts(1 << 7).Complete()) << "a capsule is not copied";
}

// The ball touches the wall when its centre is at 1.25, bounces, enters the gate at -1.5 and has
// left it at -2.5. That is 5 units of path at 3 units per second, about 1.7 s, which the steps
// must cover for all four events to be seen.
TEST(WorldQueries, ContactsAndTriggersBeginAndEndWithTheNormalConvention) {
    PhysicsWorld w;
    const BodyHandle wall = StaticBox(w, {2, 0, 0}, {1, 4, 4});
    const BodyHandle gate = StaticBox(w, {-2, 0, 0}, {0.5f, 4, 4}, 0, true);
    const BodyHandle ball = Sphere(w, {0, 0, 0}, 0.25f);
    w.SetVelocity(ball, {3, 0, 0});
    std::vector<ContactEvent> seen;
    for (int i = 0; i < 120; ++i) {
        w.Step(PhysicsSettings::kFixedStep);
        // An event may name the pair in either order; swapping puts the ball in A throughout, so
        // the checks below can read B as the other body and rely on one direction for the normal.
        for (auto& e : w.Events()) seen.push_back(e.A.Body == ball ? e : e.Swapped());
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0].Type, ContactEvent::Kind::CollisionEnter);
    EXPECT_EQ(seen[0].B.Body, wall);
    // Head-on: the normal points from the wall to the ball, and the approach makes dot(n, rel) >= 0.
    EXPECT_NEAR(seen[0].Points[0].Normal.x, -1.0f, 1e-3f);
    // With the normal at -1 on x, this needs a relative velocity near -3 on x: B's velocity minus
    // A's, not the ball's own.
    EXPECT_GT(Vector3::Dot(seen[0].Points[0].Normal, seen[0].RelativeVelocity), 2.9f);
    EXPECT_EQ(seen[1].Type, ContactEvent::Kind::CollisionExit);
    EXPECT_EQ(seen[2].Type, ContactEvent::Kind::TriggerEnter);
    EXPECT_EQ(seen[2].B.Body, gate);
    EXPECT_EQ(seen[3].Type, ContactEvent::Kind::TriggerExit);
}

TEST(WorldQueries, IgnoredLayersPassThroughEachOther) {
    PhysicsWorld w;
    w.IgnoreLayerCollision(9, 19);
    StaticBox(w, {1, 0, 0}, {0.5f, 4, 4}, 19);
    const BodyHandle ball = Sphere(w, {0, 0, 0}, 0.25f, BodyType::Dynamic, 9);
    w.SetVelocity(ball, {3, 0, 0});
    for (int i = 0; i < 60; ++i) w.Step(PhysicsSettings::kFixedStep);
    // The wall spans 0.75 to 1.25. Had it stopped the ball, the centre could not have passed 0.5.
    EXPECT_GT(w.GetPosition(ball).x, 2.5f);
    // The pair was set as (9, 19) and is asked for as (19, 9): the order of the layers does not
    // matter.
    EXPECT_TRUE(w.GetIgnoreLayerCollision(19, 9));
}

TEST(WorldQueries, AContinuousBodyIsSweptThroughAFastStep) {
    // A body that is no ball is not substepped: only its sweep stops it at a wall thinner than a step's travel.
    PhysicsWorld w;
    StaticBox(w, {2, 0, 0}, {0.05f, 4, 4});
    BodyDesc d;
    d.Type = BodyType::Dynamic;
    d.Position = {0, 0, 0};
    d.UseGravity = false;
    d.Continuous = true;
    d.Shapes = {ColliderShape::Sphere(0.1f)};
    const BodyHandle fast = w.CreateBody(d);
    w.SetVelocity(fast, {300, 0, 0});
    for (int i = 0; i < 10; ++i) w.Step(PhysicsSettings::kFixedStep);
    // The centre must still be in front of the wall's middle, whether the ball stopped there or
    // bounced back.
    EXPECT_LT(w.GetPosition(fast).x, 2.0f);
}

// One bad component refuses the whole vector. The ball has no gravity and no velocity, so any
// difference from zero below could only come from a bad value that got through. Layer 40 has no
// bit in a 32-bit layer mask.
TEST(WorldQueries, BadInputIsRefusedAndChangesNothing) {
    PhysicsWorld w;
    const BodyHandle ball = Sphere(w, {0, 0, 0}, 0.25f);
    const float nan = std::nanf("");
    w.SetPosition(ball, {nan, 0, 0});
    w.SetVelocity(ball, {0, nan, 0});
    w.SetLayer(ball, 40);
    w.Step(nan);
    EXPECT_EQ(w.GetPosition(ball), Vector3{});
    EXPECT_EQ(w.GetVelocity(ball), Vector3{});
    EXPECT_EQ(w.GetLayer(ball), 0);
    BodyDesc bad;
    bad.Shapes = {ColliderShape::Sphere(-1)};
    // A shape the world cannot use gives a null handle, which callers have to check for.
    EXPECT_TRUE(w.CreateBody(bad).IsNull());
    RaycastHit hit;
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 0}, hit, 10));
    w.DestroyBody(ball);
    w.SetVelocity(ball, {1, 0, 0}); // stale handle: logged, ignored
    EXPECT_FALSE(w.IsValid(ball));
}

// Records the callbacks a component gets.
struct Recorder : Behaviour, CollisionListener {
    // One entry for each callback, in order of arrival, such as "enter Wall". Leaving a trigger is
    // not recorded, so the next entry after a trigger can be a collision.
    std::vector<std::string> calls;
    void OnCollisionEnter(const Collision& c) override { calls.push_back("enter " + c.OtherGameObject->Name()); }
    void OnCollisionExit(const Collision& c) override { calls.push_back("exit " + c.OtherGameObject->Name()); }
    void OnTriggerEnter(Collider* other) override { calls.push_back("trigger " + other->GetGameObject()->Name()); }
};

// An engine with its physics scene.
struct EngineWorld {
    EngineWorld() : engine(EngineSettings{PhysicsSettings::kFixedStep}), scene(engine, kCoefficients) {}
    static inline const BilliardsCoefficients kCoefficients{};
    // Must stay declared before the scene: members are built in this order and destroyed in
    // reverse, so the engine exists for the scene's whole life.
    Engine engine;
    PhysicsScene scene;
};

// The current scene follows the current engine, and destroying one engine must not disturb the
// other's. Both orders of destruction are run, since the engine that goes first may be the current
// one or not.
TEST(PhysicsComponents, EachEngineQueriesItsOwnSceneAndNoneIsLeftWhenTheyGo) {
    for (const bool constructionOrder : std::array{true, false}) {
        SCOPED_TRACE(constructionOrder ? "destroyed in construction order" : "destroyed in reverse");
        using World = EngineWorld;
        auto first = std::make_unique<World>();
        auto second = std::make_unique<World>();
        for (World* w : std::array{first.get(), second.get()}) {
            EngineScope current(w->engine);
            EXPECT_EQ(PhysicsScene::Current(), &w->scene);
            // A ball in the first world only: a ray in the second finds nothing.
            if (w == first.get()) GameObject::Create("Ball")->AddComponent<SphereCollider>()->SetRadius(0.25f);
            RaycastHit hit;
            // Neither engine has been stepped yet, so a new collider must be visible to queries at
            // once.
            EXPECT_EQ(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers, false), w == first.get());
        }
        // The scopes in the loop have ended, so the second engine is made current by hand for the
        // checks below.
        Engine::SetCurrent(&second->engine);
        if (constructionOrder) {
            first.reset();
            EXPECT_EQ(PhysicsScene::Current(), &second->scene);
            second.reset();
        } else {
            second.reset();
            // The first engine is still alive here, but it does not become current in place of the
            // one destroyed.
            EXPECT_EQ(PhysicsScene::Current(), nullptr);
            first.reset();
        }
        EXPECT_EQ(PhysicsScene::Current(), nullptr);
        EXPECT_EQ(Engine::TryCurrent(), nullptr);
    }
}

TEST(PhysicsComponents, BodiesFollowTransformsAndCallbacksComeAfterTheStep) {
    Engine engine(EngineSettings{PhysicsSettings::kFixedStep});
    // GameObject::Create takes no engine, so one must be current before the objects below are
    // made.
    EngineScope engineCurrent{engine};
    PhysicsScene scene(engine);
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({2, 0, 0});
    PhysicMaterial bouncy;
    bouncy.Bounciness = 1.0f;
    auto* wallBox = wall->AddComponent<BoxCollider>();
    wallBox->SetSize({1, 4, 4});
    wallBox->SetMaterial(bouncy);
    GameObject* zone = GameObject::Create("Zone");
    // The zone spans 0.7 to 0.9, so the ball touches it with its centre at 0.45, well before it
    // meets the wall at 1.25. This fixes the order of the first two callbacks.
    zone->GetTransform()->SetPosition({0.8f, 0, 0});
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->SetSize({0.2f, 4, 4});
    trigger->SetTrigger(true);
    GameObject* ball = GameObject::Create("Ball");
    auto* ballShape = ball->AddComponent<SphereCollider>();
    ballShape->SetRadius(0.25f);
    ballShape->SetMaterial(bouncy);
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    auto* rec = ball->AddComponent<Recorder>();
    rb->SetVelocity({3, 0, 0});
    for (int i = 0; i < 40; ++i) engine.Step(PhysicsSettings::kFixedStep);
    ASSERT_GE(rec->calls.size(), 3u);
    EXPECT_EQ(rec->calls[0], "trigger Zone");
    EXPECT_EQ(rec->calls[1], "enter Wall");
    EXPECT_LT(rb->Velocity().x, 0.0f) << "bounced";
    EXPECT_NEAR(ball->GetTransform()->Position().x, rb->Position().x, 1e-5f) << "the transform follows the body";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers, false));
    // The hit names a body in the world; ColliderOf leads from it back to the component, and so to
    // the game object.
    EXPECT_EQ(Physics::ColliderOf(hit)->GetGameObject(), ball);
    // Moving the transform teleports the body.
    ball->GetTransform()->SetPosition({-3, 0, 1});
    engine.Step(PhysicsSettings::kFixedStep);
    // The ball still moves along x, so only z shows exactly where the body was put.
    EXPECT_NEAR(rb->Position().z, 1.0f, 1e-4f);
}

} // namespace
} // namespace Quendra::Testing
