#include "platform/physics/physics_world.h"
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include "platform/core/console.h"
#include "platform/physics/billiards_responses.h"
#include "platform/physics/physics_settings.h"

namespace Quendra {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

bool Finite(float f) { return std::isfinite(f); }

void LogError(const std::string& what) { Console::Error("ERROR: Physics: " + what); }

// A contact is reported per collider pair; the key orders the pair so either order finds it.
struct PairKey {
    uint32_t bodyA, shapeA, bodyB, shapeB;
    auto operator<=>(const PairKey&) const = default;
};

} // namespace

namespace {

// Splits Bullet's manifolds: ball contacts go to our responses, the rest to the sequential impulse solver.
class BilliardsSolver final : public btSequentialImpulseConstraintSolver {
public:
    explicit BilliardsSolver(PhysicsWorld::Impl* world) : mWorld(world) {}
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                        btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

private:
    PhysicsWorld::Impl* mWorld;
    btAlignedObjectArray<btPersistentManifold*> mRest;
    btAlignedObjectArray<btCollisionObject*> mRestBodies;
};

// Bullet's world without the motion predictions it makes for sweeps, predictive contacts and damping
// unless a body other than a ball asks for sweeps: balls never need them (substeps are short enough), and
// the world damps bodies itself.
class BilliardsDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    PhysicsWorld::Impl* impl = nullptr;

protected:
    // Balls move on by their velocities; everything else as Bullet moves it.
    void integrateTransforms(btScalar h) override;

    void predictUnconstraintMotion(btScalar h) override {
        if (getDispatchInfo().m_useContinuous) btDiscreteDynamicsWorld::predictUnconstraintMotion(h);
    }
    void createPredictiveContacts(btScalar h) override {
        if (getDispatchInfo().m_useContinuous) btDiscreteDynamicsWorld::createPredictiveContacts(h);
        else releasePredictiveContacts();
    }
};

// Layers, the static/kinematic rule and disabled bodies decide which pairs Bullet looks at.
struct PairFilter final : public btOverlapFilterCallback {
    PhysicsWorld::Impl* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

} // namespace

struct PhysicsWorld::Impl {
    // A table keeps well under a few hundred contact manifolds; Bullet's default pools of 4096 cost more
    // to set up than a whole shot on a scratch copy of the table (beyond the pools Bullet allocates).
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    static bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1);
    struct Body {
        uint32_t generation = 0;
        bool alive = false;
        BodyDesc desc;
        std::unique_ptr<btCollisionObject> object; // btRigidBody for kinematic and dynamic bodies
        btRigidBody* body = nullptr;               // object as a rigid body, or null for a static one
        bool unturned = false;                     // a static body whose frame is a shift alone (RefreshParts)
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::unique_ptr<btCompoundShape> compound;
        bool enabled = true;
        bool inWorld = false;
        bool isBall = false;
        bool allTriggers = false;
        float radius = 0.0f;
        uint64_t movedStep = 0; // fixed step of the last teleport (kinematic bodies sleep when not moved)
        Vector3 pendingForce, pendingTorque;
        Vector3 preVelocity;  // velocity before the responses of the current substep
        bool onCloth = false; // the cloth carried the ball in the last substep (gravity does not speed it up)
        // A ball's rotation as the world last wrote it, while its frame holds it (saves reading the matrix).
        btQuaternion rotation = btQuaternion::getIdentity();
        bool rotationKept = false;
        btRigidBody* rigid() const { return body; }
    };
    // A touching pair as its event tells it (A the lower body of the key): a touch the world found has one
    // point, kept here; one of Bullet's manifolds keeps its whole event in its TouchSet (`full`).
    struct Touch {
        ContactPoint point;
        Vector3 relativeVelocity;
        uint32_t generationA = 0, generationB = 0; // of the key's bodies when they touched
        int32_t full = -1;                         // Bullet's event in TouchSet::full, or -1
        bool trigger = false;
    };

    BilliardsCoefficients coefficients;
    BilliardsResponses responses;
    // Bullet's collision configuration (its algorithm factories and contact pools) costs more to set up than
    // a scratch table's whole trial shot: the worlds of one thread share one while any of them lives. It
    // keeps no state of a world beyond the pool memory its contacts borrow and give back.
    static std::shared_ptr<btDefaultCollisionConfiguration> SharedConfiguration() {
        thread_local std::weak_ptr<btDefaultCollisionConfiguration> shared;
        std::shared_ptr<btDefaultCollisionConfiguration> config = shared.lock();
        if (!config) {
            config = std::make_shared<btDefaultCollisionConfiguration>(SmallPools());
            shared = config;
        }
        return config;
    }
    std::shared_ptr<btDefaultCollisionConfiguration> config = SharedConfiguration();
    btCollisionDispatcher dispatcher{config.get()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDbvtBroadphase broadphase;
    BilliardsSolver solver{this};
    PairFilter filter;
    BilliardsDynamicsWorld world{&dispatcher, &broadphase, &solver, config.get()};
    std::vector<Body> bodies;
    std::vector<uint32_t> freeSlots;
    std::array<uint32_t, 32> layerMasks{};
    std::vector<ContactEvent> events;
    std::vector<uint32_t> pushed; // bodies given a force or torque for the next step (AddForce, AddTorque)
    // Touching pairs in the order they were found, with a sorted index to look them up.
    struct TouchSet {
        std::vector<std::pair<PairKey, Touch>> entries;
        std::vector<std::pair<PairKey, uint32_t>> index; // sorted by key
        std::vector<ContactEvent> full;                  // the events of Bullet's touches
        // The pair's event (its kind left to the caller).
        ContactEvent EventOf(const std::pair<PairKey, Touch>& entry) const {
            const auto& [key, t] = entry;
            if (t.full >= 0) return full[static_cast<size_t>(t.full)];
            ContactEvent e;
            e.A = {{key.bodyA, t.generationA}, static_cast<int>(key.shapeA)};
            e.B = {{key.bodyB, t.generationB}, static_cast<int>(key.shapeB)};
            e.Points[0] = t.point;
            e.PointCount = 1;
            e.RelativeVelocity = t.relativeVelocity;
            return e;
        }
        const Touch* Find(const PairKey& key) const {
            auto it = std::lower_bound(index.begin(), index.end(), key,
                                       [](const auto& e, const PairKey& k) { return e.first < k; });
            return it != index.end() && it->first == key ? &entries[it->second].second : nullptr;
        }
        bool Contains(const PairKey& key) const { return Find(key) != nullptr; }
        // A new entry to fill in, or nullptr when the pair is in already.
        Touch* AddNew(const PairKey& key) {
            auto it = std::lower_bound(index.begin(), index.end(), key,
                                       [](const auto& e, const PairKey& k) { return e.first < k; });
            if (it != index.end() && it->first == key) return nullptr;
            index.insert(it, {key, static_cast<uint32_t>(entries.size())});
            entries.emplace_back();
            entries.back().first = key;
            return &entries.back().second;
        }
        // Bullet's touch with its event, unless the pair is in already.
        void Add(const PairKey& key, const ContactEvent& event, bool trigger) {
            Touch* t = AddNew(key);
            if (!t) return;
            t->full = static_cast<int32_t>(full.size());
            t->trigger = trigger;
            full.push_back(event);
        }
        // A new entry for a key the caller knows is not in yet, left out of the index until Reindex.
        void Append(const PairKey& key, const Touch& touch) { entries.push_back({key, touch}); }
        void Reindex() {
            index.clear();
            for (uint32_t i = 0; i < entries.size(); ++i) index.push_back({entries[i].first, i});
            std::sort(index.begin(), index.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        }
        void Clear() {
            entries.clear();
            index.clear();
            full.clear();
        }
        // Drops the pairs of one body.
        void Forget(uint32_t body) {
            std::erase_if(entries, [&](const auto& e) { return e.first.bodyA == body || e.first.bodyB == body; });
            Reindex();
        }
    };
    // Pairs touching after the last step, and during this one (looked up every substep).
    TouchSet touching, touchingNow;
    // FinishStep's marks: which pairs of touchingNow touched before, which of touching have ended.
    std::vector<uint8_t> stillTouching, touchEnded;
    uint64_t stepCount = 0;
    int lastSubsteps = 0;
    float substep = 0.0f;
    StepReport report;
    bool limitLogged = false;
    btAlignedObjectArray<btRigidBody*> otherBodies; // the moving bodies that are no balls, each substep
    // A substep's ball contacts with static parts and with each other, and each ball's cloth contact
    // (kept between substeps so they are not allocated again).
    struct BallContact {
        uint32_t ball, other;
        Vector3 normal; // from other towards the ball
        float separation;
        BilliardsSurface surface;
    };
    struct BallPair {
        uint32_t a, b;
        auto operator<=>(const BallPair&) const = default;
    };
    std::vector<BallContact> solveStatics;
    std::vector<BallPair> solvePairs; // filled by FindBallContacts, then swapped with lastPairs
    std::vector<int> solveClothOf;
    // Contacts of balls with each other and with the simple static parts of a table (boxes, cylinders and
    // planes of cloth or cushion, and triggers) are found here rather than by Bullet: those parts never move,
    // so each ball keeps a short list of the parts near it. Bullet sees only the other pairs, and a substep
    // in which no ball is near anything of Bullet's and nothing else moves does not go through Bullet at all.
    struct NearPart {
        uint32_t body;
        btVector3 lo, hi; // bounding box; kept for static parts, read again for moving ones
        // An unturned box (the bed, the straight cushions) is measured from its centre and half extents.
        bool unturnedBox = false;
        Vector3 origin, half;
        // An analytic part's surface and trigger flag, kept with it (a shape change lists the parts again).
        BilliardsSurface surface = BilliardsSurface::None;
        bool trigger = false;
    };
    // A touch found by the world itself, as a manifold of body A (the lower index) on body B reports it: the
    // point on B, the normal from B to A; made into a contact event only when it is new in the step.
    struct Found {
        PairKey key;
        ContactPoint point;
        Vector3 relativeVelocity; // B's minus A's
        bool trigger = false;
    };
    struct BallNear {
        uint64_t version = 0;                   // partsVersion the lists were made for
        Vector3 centre;                         // where the ball was then
        std::vector<uint32_t> analytic, bullet; // indexes into analyticParts and bulletParts
        std::vector<Found> touches;             // with parts, from the ball's last substep awake
        std::vector<Found> pairTouches;         // with higher-numbered balls
        uint64_t recordedStep = 0;              // step whose touching pairs `recorded` lists
        std::vector<uint32_t> recorded;         // the other bodies of touches and pairTouches already in touchingNow
        bool changed = true;                    // touches or pairTouches changed since they were recorded
    };
    std::vector<uint32_t> ballList;
    std::vector<NearPart> analyticParts, bulletParts;
    std::vector<uint32_t> movingOthers; // bodies other than balls that move by themselves or are moved
    std::vector<BallNear> ballNear;     // by body index
    std::vector<BallPair> lastPairs;    // ball pairs in contact in the last substep (a contact lasts to kBreak apart)
    std::vector<uint8_t> aabbStale;     // balls moved without Bullet since their bounding box was refreshed
    struct SweepBall {
        float x, y, z, r;
        uint32_t slot; // in run
        bool awake;
        bool live; // simulated by the present substeps
    };
    std::vector<SweepBall> sweep;
    float sweepWidest = 0.0f; // the largest radius in sweep (made with it)
    // Whether sweep's live flags are those of the present run: a ball of another run then keeps its place and
    // flags (it does not move while this run's substeps go). sweptLive: the live slots of the flags.
    bool sweepLiveKnown = false;
    std::vector<uint32_t> sweptLive;
    // The balls' state while a step runs, one tight record each: read from the Bullet bodies when the step
    // begins and again after a substep that went through Bullet, written back (only what changed) before
    // such a substep and when the step ends. Ball-only substeps read and write nothing else of a ball.
    struct BallState {
        btRigidBody* rb = nullptr;
        uint32_t body = 0;
        Vector3 p, v, w;
        Vector3 pre; // velocity before the responses of the present substep (set in every substep)
        btQuaternion q = btQuaternion::getIdentity();
        Vector3 linearFactor, angularFactor;
        bool free = false; // linearFactor and angularFactor are all ones
        Vector3 weight;    // gravity's force as Bullet applies it (times the linear factor)
        float fall = 0.0f; // gravity's acceleration
        float radius = 0.0f, mass = 0.0f, invMass = 0.0f, drag = 0.0f, angularDrag = 0.0f, maxAngular = 0.0f;
        float deactivationTime = 0.0f;
        float speed = 0.0f; // |v| as TravelRate measured it, for the next substep's plan (v is the same then)
        int activation = ACTIVE_TAG;
        bool awake = true; // activation is an awake one
        bool onCloth = false;
        bool turned = false;     // q holds the ball's rotation (read when the ball first turns)
        bool integrated = false; // moved on by its velocity since it was read
        bool dirty = false;      // differs from its Bullet body
        bool Active() const { return awake; }
        void SetState(int state) {
            activation = state;
            awake = state != ISLAND_SLEEPING && state != DISABLE_SIMULATION && state != FIXED_BASE_MULTI_BODY;
        }
        // As btCollisionObject::setActivationState and activate(true) change the state.
        void SetActivation(int state) {
            if (activation == DISABLE_DEACTIVATION || activation == DISABLE_SIMULATION || activation == state) return;
            SetState(state);
            dirty = true;
        }
        void Activate() {
            SetActivation(ACTIVE_TAG);
            if (deactivationTime != 0.0f) dirty = true;
            deactivationTime = 0.0f;
        }
        BallMotion Motion() const { return {v, w, radius, mass}; }
        void SetMotion(const BallMotion& m) {
            // A free ball (every factor 1) takes the motion as it is: the same numbers without the products.
            v = free ? m.Velocity : Vector3::Scale(m.Velocity, linearFactor);
            w = free ? m.AngularVelocity : Vector3::Scale(m.AngularVelocity, angularFactor);
            dirty = true;
        }
        void Move(Vector3 delta) {
            p = p + delta;
            dirty = true;
        }
    };
    std::vector<BallState> run;
    // The slots of run the present substeps simulate: all of them, or one run of balls that cannot meet
    // another run's within the step (PlanRuns); isLive marks them by slot.
    std::vector<uint32_t> live;
    std::vector<uint8_t> isLive;
    bool allLive = false; // live holds every slot
    bool split = false;   // the step takes its runs one after another
    // A ball of another run of substeps: Bullet's substeps of this run leave it as it is.
    bool Frozen(uint32_t body) const {
        const int slot = split && body < slotOf.size() ? slotOf[body] : -1;
        return slot >= 0 && !isLive[static_cast<size_t>(slot)];
    }
    std::vector<int> slotOf;   // body index -> its place in run, or -1 for a body that is no ball in the world
    uint64_t runVersion = 0;   // partsVersion slotOf was made for
    uint64_t ballSettings = 1; // counts changes of what a ball's state takes from its body besides motion
    uint64_t runSettings = 0;  // ballSettings run was read with
    bool runRead = false;      // run holds the balls' present state
    // Calls that may change a body between steps (every setter, creating and destroying bodies, the step's
    // pushes); runEdits is the count when the last step wrote run back, so run still holds every ball's state
    // while the two agree and the next step need not read it again.
    uint64_t edits = 1;
    uint64_t runEdits = 0;
    uint64_t partsVersion = 1;
    bool clothPartsDirty = true;
    bool bulletSubstep = true; // the present substep goes through Bullet
    bool mayShorten = false;   // the present substep may end early (see ShortenForImpulses)

    explicit Impl(const BilliardsCoefficients& c) : coefficients(c), responses(c) {
        layerMasks.fill(0xFFFFFFFFu);
        filter.world = this;
        world.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Moving boxes are stretched ahead of the motion, so a rolling ball's box is not rebuilt every substep.
        broadphase.setVelocityPrediction(2.0f);
        // Bullet's exact sphere-box test (the default GJK one gives normals several degrees off).
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        world.setGravity(btVector3(0, -PhysicsSettings::kGravity, 0));
        world.getSimulationIslandManager()->setSplitIslands(false);
        // Static parts never move by themselves (a teleport refreshes its body's box): only moving bodies
        // get their bounding boxes refreshed each substep.
        world.setForceUpdateAllAabbs(false);
        // No ball passes more than kMaxTravelPerSubstep radii in a substep (the step is split for that), so
        // ball contacts are found without sweeps; sweeps run only while another body asks for them.
        world.getDispatchInfo().m_useContinuous = false;
        world.setInternalTickCallback(&Impl::PreTick, this, true);
        world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
        gDeactivationTime = PhysicsSettings::kSleepTime;
        gContactAddedCallback = &Impl::CombineMaterials;
        // Keep manifold points up to 1 cm apart, so a ball about to land on the cloth is seen in time.
        gContactBreakingThreshold = 0.01f * PhysicsSettings::kUnitsPerMetre;
    }
    ~Impl() {
        for (auto& b : bodies)
            if (b.alive && b.inWorld) RemoveFromWorld(b);
    }

    Body* Get(BodyHandle h) {
        if (h.Generation == 0 || h.Index >= bodies.size()) return nullptr;
        Body& b = bodies[h.Index];
        return b.alive && b.generation == h.Generation ? &b : nullptr;
    }
    const Body* Get(BodyHandle h) const { return const_cast<Impl*>(this)->Get(h); }
    Body* Checked(BodyHandle h, const char* op) {
        ++edits;
        Body* b = Get(h);
        if (!b) LogError(std::string(op) + ": no such body");
        return b;
    }
    BodyHandle HandleOf(uint32_t index) const { return {index, bodies[index].generation}; }
    static uint32_t IndexOf(const btCollisionObject* o) { return static_cast<uint32_t>(o->getUserIndex()); }

    bool IsDynamic(const Body& b) const { return b.desc.Type == BodyType::Dynamic; }

    // A static part of one unplaced box, cylinder or plane whose contacts with balls are ours alone: cloth,
    // cushion or trigger (Bullet's solver resolves the other surfaces).
    static bool IsAnalyticPart(const Body& b) {
        if (!b.alive || b.desc.Type != BodyType::Static || b.compound || b.desc.Shapes.size() != 1) return false;
        const ColliderShape& s = b.desc.Shapes[0];
        if (s.Type != ColliderShape::Kind::Box && s.Type != ColliderShape::Kind::Cylinder &&
            s.Type != ColliderShape::Kind::Plane)
            return false;
        return s.IsTrigger || s.Material.Surface == BilliardsSurface::Cloth ||
               s.Material.Surface == BilliardsSurface::Cushion;
    }
    bool Collides(const Body& a, const Body& b) const { return (Group(a) & Mask(b)) && (Group(b) & Mask(a)); }
    static NearPart NearPartOf(uint32_t index, const Body& b) {
        NearPart p;
        p.body = index;
        b.object->getCollisionShape()->getAabb(b.object->getWorldTransform(), p.lo, p.hi);
        return p;
    }
    // The part lists, and whether any body other than a ball wants sweeps, found again after bodies change.
    void RefreshParts() {
        if (!clothPartsDirty) return;
        ballList.clear();
        analyticParts.clear();
        bulletParts.clear();
        movingOthers.clear();
        bool swept = false;
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            Body& b = bodies[i];
            if (!b.alive) continue;
            const btMatrix3x3& basis = b.object->getWorldTransform().getBasis();
            auto row = [&](int r, float x, float y, float z) {
                return basis[r].x() == x && basis[r].y() == y && basis[r].z() == z;
            };
            b.unturned = b.desc.Type == BodyType::Static && row(0, 1, 0, 0) && row(1, 0, 1, 0) && row(2, 0, 0, 1);
            swept = swept || (b.desc.Continuous && b.desc.Type == BodyType::Dynamic && !b.isBall);
            if (b.isBall) {
                ballList.push_back(i);
                continue;
            }
            if (IsAnalyticPart(b)) {
                NearPart& p = analyticParts.emplace_back(NearPartOf(i, b));
                p.unturnedBox = b.unturned && b.desc.Shapes[0].Type == ColliderShape::Kind::Box;
                p.origin = FromBt(b.object->getWorldTransform().getOrigin());
                p.half = b.desc.Shapes[0].Size * 0.5f;
                p.surface = b.desc.Shapes[0].Material.Surface;
                p.trigger = b.desc.Shapes[0].IsTrigger;
                continue;
            }
            bulletParts.push_back(NearPartOf(i, b));
            if (b.desc.Type != BodyType::Static) movingOthers.push_back(i);
        }
        world.getDispatchInfo().m_useContinuous = swept;
        ballNear.resize(bodies.size());
        aabbStale.resize(bodies.size(), 0);
        ++partsVersion;
        clothPartsDirty = false;
    }
    // Makes sure the ball's part lists cover every part within `reach` of its surface.
    static constexpr float kNearMargin = 1.0f; // lists cover parts this far beyond the ball's surface
    void EnsureNear(uint32_t index, Vector3 centre, float reach) {
        const BallNear& n = ballNear[index];
        const float movedX = std::fabs(centre.x - n.centre.x), movedY = std::fabs(centre.y - n.centre.y),
                    movedZ = std::fabs(centre.z - n.centre.z);
        if (n.version != partsVersion || !(std::max(std::max(movedX, movedY), movedZ) + reach <= kNearMargin))
            MakeNear(index, centre);
    }
    void MakeNear(uint32_t index, Vector3 centre) {
        constexpr float kMargin = kNearMargin;
        BallNear& n = ballNear[index];
        n.version = partsVersion;
        n.centre = centre;
        n.analytic.clear();
        n.bullet.clear();
        const float e = bodies[index].radius + kMargin;
        const btVector3 lo = ToBt(centre) - btVector3(e, e, e), hi = ToBt(centre) + btVector3(e, e, e);
        auto overlaps = [&](const NearPart& p) {
            return p.lo.x() <= hi.x() && p.hi.x() >= lo.x() && p.lo.y() <= hi.y() && p.hi.y() >= lo.y() &&
                   p.lo.z() <= hi.z() && p.hi.z() >= lo.z();
        };
        // Parts out of the world or on layers the ball ignores are left out (either change makes new lists).
        const Body& ball = bodies[index];
        auto touchable = [&](const NearPart& p) {
            const Body& part = bodies[p.body];
            return part.inWorld && Collides(ball, part);
        };
        for (uint32_t k = 0; k < analyticParts.size(); ++k)
            if (overlaps(analyticParts[k]) && touchable(analyticParts[k])) n.analytic.push_back(k);
        // Dynamic parts move: they are always near.
        for (uint32_t k = 0; k < bulletParts.size(); ++k)
            if ((overlaps(bulletParts[k]) || bodies[bulletParts[k].body].desc.Type == BodyType::Dynamic) &&
                touchable(bulletParts[k]))
                n.bullet.push_back(k);
    }
    // A static part of one box or cylinder, whose gap to a ball is measured exactly.
    static bool IsSimpleStatic(const Body& part) {
        const ColliderShape::Kind kind = part.desc.Shapes[0].Type;
        return part.desc.Type == BodyType::Static && !part.compound &&
               (kind == ColliderShape::Kind::Box || kind == ColliderShape::Kind::Cylinder);
    }
    // Forgets what a ball touched (after a teleport), so its contacts are found afresh.
    void ForgetBallContacts(uint32_t index) {
        if (index >= ballNear.size()) return;
        ballNear[index].version = 0;
        ballNear[index].touches.clear();
        ballNear[index].pairTouches.clear();
        for (BallNear& n : ballNear) {
            std::erase_if(n.pairTouches, [&](const Found& f) { return f.key.bodyA == index || f.key.bodyB == index; });
            n.changed = true;
        }
        std::erase_if(lastPairs, [&](const BallPair& p) { return p.a == index || p.b == index; });
    }

    std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
        switch (s.Type) {
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(s.Radius);
        case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBt(s.Size * 0.5f));
        case ColliderShape::Kind::Capsule:
            return std::make_unique<btCapsuleShape>(s.Radius, std::max(0.0f, s.Height - 2.0f * s.Radius));
        case ColliderShape::Kind::Cylinder:
            return std::make_unique<btCylinderShape>(btVector3(s.Radius, s.Height * 0.5f, s.Radius));
        case ColliderShape::Kind::Plane: {
            const Vector3 n = s.Normal.Normalized();
            return std::make_unique<btStaticPlaneShape>(ToBt(n), Vector3::Dot(n, s.Center));
        }
        }
        return nullptr;
    }

    static bool NeedsCompound(const BodyDesc& d) {
        if (d.Shapes.size() != 1) return true;
        const ColliderShape& s = d.Shapes[0];
        return s.Type != ColliderShape::Kind::Plane &&
               (s.Center.SqrMagnitude() > 0.0f || !(s.Rotation == Quaternion::Identity()));
    }

    // Builds the Bullet shape of a body from its description (a compound when shapes are placed).
    btCollisionShape* BuildShapes(Body& b) {
        b.shapes.clear();
        b.compound.reset();
        for (const auto& s : b.desc.Shapes) b.shapes.push_back(MakeShape(s));
        b.allTriggers = std::all_of(b.desc.Shapes.begin(), b.desc.Shapes.end(), [](auto& s) { return s.IsTrigger; });
        const ColliderShape& first = b.desc.Shapes[0];
        b.isBall = b.desc.Type == BodyType::Dynamic && b.desc.Shapes.size() == 1 &&
                   first.Type == ColliderShape::Kind::Sphere && !first.IsTrigger &&
                   first.Material.Surface == BilliardsSurface::Ball && first.Center.SqrMagnitude() == 0.0f;
        b.radius = first.Radius;
        if (!NeedsCompound(b.desc)) return b.shapes[0].get();
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.shapes.size()));
        for (size_t i = 0; i < b.shapes.size(); ++i) {
            const auto& s = b.desc.Shapes[i];
            b.compound->addChildShape(btTransform(ToBt(s.Rotation), ToBt(s.Center)), b.shapes[i].get());
        }
        return b.compound.get();
    }

    int Group(const Body& b) const { return static_cast<int>(1u << b.desc.Layer); }
    int Mask(const Body& b) const { return static_cast<int>(layerMasks[b.desc.Layer]); }

    void AddToWorld(Body& b) {
        if (b.inWorld || !b.enabled) return;
        if (btRigidBody* rb = b.rigid()) world.addRigidBody(rb, Group(b), Mask(b));
        else world.addCollisionObject(b.object.get(), Group(b), Mask(b));
        b.inWorld = true;
        clothPartsDirty = true;
    }
    void RemoveFromWorld(Body& b) {
        if (!b.inWorld) return;
        if (btRigidBody* rb = b.rigid()) world.removeRigidBody(rb);
        else world.removeCollisionObject(b.object.get());
        b.inWorld = false;
        clothPartsDirty = true;
        if (b.isBall) {
            b.onCloth = false;
            ForgetBallContacts(static_cast<uint32_t>(b.object->getUserIndex()));
        }
    }

    // Applies type, mass, damping, gravity, constraints and flags of the description to the object.
    void ApplyDynamics(Body& b) {
        ++ballSettings;
        btCollisionObject* o = b.object.get();
        int flags =
            o->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (b.allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (btRigidBody* rb = b.rigid()) {
            const bool dynamic = b.desc.Type == BodyType::Dynamic;
            if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            btVector3 inertia(0, 0, 0);
            if (dynamic) o->getCollisionShape()->calculateLocalInertia(b.desc.Mass, inertia);
            rb->setMassProps(dynamic ? b.desc.Mass : 0.0f, inertia);
            rb->updateInertiaTensor();
            rb->setDamping(0, 0); // drag is ours, with the engine's semantics
            rb->setSleepingThresholds(PhysicsSettings::kSleepLinearSpeed, PhysicsSettings::kSleepAngularSpeed);
            const int c = b.desc.Constraints;
            rb->setLinearFactor(
                btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
            rb->setAngularFactor(
                btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
            rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb->setGravity(b.desc.UseGravity && dynamic ? world.getGravity() : btVector3(0, 0, 0));
            if (!dynamic) {
                rb->setLinearVelocity(btVector3(0, 0, 0));
                rb->setAngularVelocity(btVector3(0, 0, 0));
                rb->setActivationState(DISABLE_DEACTIVATION);
            } else {
                rb->forceActivationState(ACTIVE_TAG);
                rb->setDeactivationTime(0);
            }
            ApplyContinuous(b);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        }
        const auto& m = b.desc.Shapes[0].Material;
        // Bullet multiplies the two bodies' rolling frictions: static parts carry 1 and a ball its own
        // (c = 1.4 mu R reproduces the cloth's rolling resistance), so balls off the cloth (in a pocket,
        // on the floor) still come to rest; other dynamic bodies roll freely.
        const float rolling = b.isBall ? 1.4f * coefficients.ClothRolling * b.radius : (b.rigid() ? 0.0f : 1.0f);
        o->setRollingFriction(rolling);
        o->setSpinningFriction(b.isBall ? 0.4f * b.radius : rolling);
        o->setFriction(m.DynamicFriction);
        o->setRestitution(m.Bounciness);
        o->setUserPointer(this);
        o->setCollisionFlags(flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }

    void ApplyContinuous(Body& b) {
        btRigidBody* rb = b.rigid();
        if (!rb) return;
        btVector3 centre;
        btScalar bound;
        rb->getCollisionShape()->getBoundingSphere(centre, bound);
        // A sweep of 0.9 of the body's bounding radius once it moves half of it in a step; balls are kept from
        // passing through anything by the substeps instead.
        const bool on = b.desc.Continuous && !b.isBall;
        clothPartsDirty = true;
        rb->setCcdMotionThreshold(on ? 0.5f * bound : 0.0f);
        rb->setCcdSweptSphereRadius(on ? 0.9f * bound : 0.0f);
    }

    // Forget cached contacts of a body (after a teleport), so its next contacts are found afresh.
    void ForgetContacts(Body& b) {
        if (!b.inWorld) return;
        btBroadphaseProxy* proxy = b.object->getBroadphaseHandle();
        if (proxy) broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        world.updateSingleAabb(b.object.get());
    }

    void Teleport(Body& b, const btTransform& t) {
        b.rotationKept = false;
        b.object->setWorldTransform(t);
        b.object->setInterpolationWorldTransform(t);
        if (btRigidBody* rb = b.rigid()) {
            if (rb->getMotionState()) rb->getMotionState()->setWorldTransform(t);
            if (b.desc.Type == BodyType::Dynamic) rb->activate(true);
        }
        b.movedStep = stepCount + 1;
        ForgetContacts(b);
        if (b.isBall) ForgetBallContacts(static_cast<uint32_t>(b.object->getUserIndex()));
        else clothPartsDirty = true; // its bounding box moved
    }

    static void PreTick(btDynamicsWorld* w, btScalar h) {
        auto* self = static_cast<Impl*>(w->getWorldUserInfo());
        for (auto& b : self->bodies) self->Damp(b, h);
    }
    void Damp(Body& b, float h) const {
        btRigidBody* rb = b.alive ? b.rigid() : nullptr;
        if (!rb || !b.inWorld || !IsDynamic(b) || !rb->isActive()) return;
        if (b.desc.Drag > 0) rb->setLinearVelocity(rb->getLinearVelocity() / (1.0f + b.desc.Drag * h));
        if (b.desc.AngularDrag > 0) rb->setAngularVelocity(rb->getAngularVelocity() / (1.0f + b.desc.AngularDrag * h));
    }

    void ClampAngular() {
        for (auto& b : bodies) ClampAngular(b);
    }
    void ClampAngular(Body& b) const {
        btRigidBody* rb = b.alive ? b.rigid() : nullptr;
        if (!rb || !b.inWorld || !IsDynamic(b)) return;
        const btVector3 w = rb->getAngularVelocity();
        const float max = b.desc.MaxAngularVelocity;
        if (w.length2() > max * max) rb->setAngularVelocity(w * (max / w.length()));
    }

    BilliardsSurface SurfaceOf(const btCollisionObject* o, int shape) const {
        const Body& b = bodies[IndexOf(o)];
        const int i = std::clamp(shape, 0, static_cast<int>(b.desc.Shapes.size()) - 1);
        return b.desc.Shapes[i].Material.Surface;
    }

    // kept: run may be taken as it is when nothing changed a ball since the last step wrote it back.
    void ReadBalls(bool kept = false);
    void WriteBalls();
    BallState* StateOf(uint32_t body) {
        const int slot = body < slotOf.size() ? slotOf[body] : -1;
        return slot >= 0 ? &run[static_cast<size_t>(slot)] : nullptr;
    }
    Vector3 CentreOf(const Body& b) {
        const BallState* s = runRead ? StateOf(IndexOf(b.object.get())) : nullptr;
        return s ? s->p : FromBt(b.object->getWorldTransform().getOrigin());
    }
    Vector3 PreVelocityOf(const Body& b) {
        const BallState* s = runRead ? StateOf(IndexOf(b.object.get())) : nullptr;
        return s ? s->pre : b.preVelocity;
    }
    void SolveBilliards(btPersistentManifold** manifolds, int count, btAlignedObjectArray<btPersistentManifold*>& rest);
    void FindBallContacts();
    bool NeedsBullet();
    void SubstepWithoutBullet(float h);
    void RefreshStaleAabbs();
    void ExactContact(const Body& other, int shape, Vector3 centre, float radius, Vector3& normal,
                      float& separation) const;
    void CollectTouching();
    void RecordTouches(uint32_t slot);
    float TravelRate(float remaining, float done);
    void LiveAll();
    void SetLive(const std::vector<uint32_t>& slots);
    void SetAsideResting(float dt);
    void FindResting(float travel);
    // Balls asleep and still that nothing moving can reach within the step (SetAsideResting): they take no
    // substep, since none would change them; their touches go on.
    std::vector<uint8_t> mayMove; // by slot: 0 for a resting ball
    bool anyResting = false;
    std::vector<uint32_t> restQueue, notResting;
    // The set holds while nothing changed a body and the moving balls have not used up the margin it was
    // found with (kRestMargin, less twice the fastest travel of every step since).
    static constexpr float kRestMargin = 2.0f * PhysicsSettings::kUnitsPerMetre / 10.0f;
    uint64_t restEdits = 0, restVersion = 0;
    size_t restCount = 0;
    float restBudget = -1.0f;
    float restLightest = 1e30f; // the lightest ball's mass
    static constexpr size_t kFewestResting = 4;
    // What a resting ball puts into touchingNow each step, made when it was set aside.
    std::vector<std::pair<PairKey, Touch>> restEntries;
    int RunSubsteps(float dt, float rate);
    bool PlanRuns(float dt, float rate);
    template <bool Colliding>
    size_t GrowReach(std::vector<uint32_t>& queue, std::vector<uint8_t>& joined, size_t left, float margin) const;
    // Twice a ball's kinetic energy, linear and spin (a solid sphere's inertia 2/5 m r^2).
    static float TwiceKineticEnergy(const BallState& b) {
        return b.mass * (b.v.SqrMagnitude() + 0.4f * b.radius * b.radius * b.w.SqrMagnitude());
    }
    // A touch the world found, as it goes into a TouchSet.
    Touch TouchOf(const Found& f) const {
        return {f.point, f.relativeVelocity, bodies[f.key.bodyA].generation, bodies[f.key.bodyB].generation,
                -1,      f.trigger};
    }
    // PlanRuns' working lists (by slot) and the two runs of substeps it planned, the slow balls' first, each a
    // list of slots in order.
    std::vector<int> planNeed;
    std::vector<uint8_t> planFast;
    std::vector<uint32_t> planQueue;
    std::array<std::vector<uint32_t>, 2> runs;
    // The fewest ball substeps a split must save to be planned (planning costs about as much as a few).
    static constexpr int kLeastSaving = 8;
    // The substeps a ball needs over dt to stay within the travel limit, as TravelRate plans them.
    static int NeededSubsteps(const BallState& b, float dt) {
        const float fastest = b.speed + (b.onCloth ? 0.0f : b.fall * dt);
        return std::max(1,
                        static_cast<int>(std::ceil(dt * fastest / (PhysicsSettings::kMaxTravelPerSubstep * b.radius))));
    }
    bool OthersMove(bool byThemselves) const;
    void ShortenForImpulses(const std::vector<int>& clothOf);
    void FinishStep();
};

namespace {

// A ball's pose after h seconds: its centre along its velocity, its orientation turned by the exact
// rotation of its spin. A sphere's inertia looks the same in every orientation, so it is not recomputed.
void IntegrateBall(btRigidBody* rb, btScalar h) {
    rb->setHitFraction(1.0f);
    btTransform t = rb->getWorldTransform();
    const btVector3 v = rb->getLinearVelocity(), w = rb->getAngularVelocity();
    t.setOrigin(t.getOrigin() + v * h);
    const btScalar spin = w.length();
    if (spin * h > 1e-7f) {
        btQuaternion q = btQuaternion(w / spin, spin * h) * t.getRotation();
        q.normalize();
        t.setRotation(q);
    }
    rb->setWorldTransform(t);
    rb->setInterpolationWorldTransform(t);
    rb->setInterpolationLinearVelocity(v);
    rb->setInterpolationAngularVelocity(w);
}

} // namespace

// The balls' present state into `run` (the places of the balls in it are made again only after bodies
// changed). A ball's rotation is read only once it turns.
void PhysicsWorld::Impl::ReadBalls(bool kept) {
    if (kept && runEdits == edits && runVersion == partsVersion && runSettings == ballSettings && !split) {
        runRead = true;
        return;
    }
    if (runVersion != partsVersion) {
        runVersion = partsVersion;
        runSettings = 0;
        run.clear();
        slotOf.assign(bodies.size(), -1);
        sweep.clear();
        for (uint32_t i : ballList) {
            if (!bodies[i].inWorld) continue;
            slotOf[i] = static_cast<int>(run.size());
            run.emplace_back();
        }
    }
    const bool settings = runSettings != ballSettings;
    runSettings = ballSettings;
    size_t slot = 0;
    for (uint32_t i : ballList) {
        const Body& b = bodies[i];
        if (!b.inWorld) continue;
        BallState& s = run[slot++];
        btRigidBody* rb = b.body;
        if (split && !isLive[slot - 1] && !settings) {
            // A ball of the other run keeps its state: what Bullet's substep of this run did to its body (a sleep
            // count, a push) is written over.
            s.dirty = true;
            continue;
        }
        s.p = FromBt(rb->getWorldTransform().getOrigin());
        s.v = FromBt(rb->getLinearVelocity());
        s.w = FromBt(rb->getAngularVelocity());
        s.deactivationTime = rb->getDeactivationTime();
        s.SetState(rb->getActivationState());
        s.onCloth = b.onCloth;
        s.turned = s.integrated = s.dirty = false;
        if (!settings) continue;
        s.rb = rb;
        s.body = i;
        s.linearFactor = FromBt(rb->getLinearFactor());
        s.angularFactor = FromBt(rb->getAngularFactor());
        const auto ones = [](Vector3 f) { return f.x == 1.0f && f.y == 1.0f && f.z == 1.0f; };
        s.free = ones(s.linearFactor) && ones(s.angularFactor);
        const btScalar invMass = rb->getInvMass();
        s.weight =
            invMass > 0 ? FromBt(rb->getGravity() * (btScalar(1.0) / invMass) * rb->getLinearFactor()) : Vector3{};
        s.fall = rb->getGravity().length();
        s.invMass = invMass;
        s.radius = b.radius;
        s.mass = b.desc.Mass;
        s.drag = b.desc.Drag;
        s.angularDrag = b.desc.AngularDrag;
        s.maxAngular = b.desc.MaxAngularVelocity;
    }
    runRead = true;
}

// What changed in `run` back into the Bullet bodies.
void PhysicsWorld::Impl::WriteBalls() {
    if (!runRead) return;
    for (BallState& s : run) {
        bodies[s.body].onCloth = s.onCloth;
        if (!s.dirty) continue;
        btRigidBody* rb = s.rb;
        btTransform t = rb->getWorldTransform();
        t.setOrigin(ToBt(s.p));
        if (s.turned) {
            t.setRotation(s.q);
            bodies[s.body].rotation = s.q;
            bodies[s.body].rotationKept = true;
        }
        rb->setWorldTransform(t);
        rb->setLinearVelocity(ToBt(s.v));
        rb->setAngularVelocity(ToBt(s.w));
        if (s.integrated) {
            rb->setHitFraction(1.0f);
            rb->setInterpolationWorldTransform(t);
            rb->setInterpolationLinearVelocity(ToBt(s.v));
            rb->setInterpolationAngularVelocity(ToBt(s.w));
        }
        rb->forceActivationState(s.activation);
        rb->setDeactivationTime(s.deactivationTime);
        s.dirty = s.turned = s.integrated = false;
    }
    runRead = false;
}

void BilliardsDynamicsWorld::integrateTransforms(btScalar h) {
    if (getDispatchInfo().m_useContinuous) return btDiscreteDynamicsWorld::integrateTransforms(h);
    btAlignedObjectArray<btRigidBody*>& others = impl->otherBodies;
    others.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* rb = m_nonStaticRigidBodies[i];
        const int index = rb->getUserIndex();
        // A ball's substep may have been shortened after its impulses (only while nothing else moves).
        if (index >= 0 && impl->bodies[static_cast<size_t>(index)].isBall) {
            if (rb->isActive() && !impl->Frozen(static_cast<uint32_t>(index))) IntegrateBall(rb, impl->substep);
        } else {
            others.push_back(rb);
        }
    }
    if (others.size() > 0) integrateTransformsInternal(&others[0], others.size(), h);
}

// Bullet multiplies friction and restitution; our materials combine by their modes instead.
bool PhysicsWorld::Impl::CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                          const btCollisionObjectWrapper* w1, int, int index1) {
    const btCollisionObject* o0 = w0->getCollisionObject();
    const btCollisionObject* o1 = w1->getCollisionObject();
    auto* impl = static_cast<Impl*>(o0->getUserPointer());
    if (!impl || o1->getUserPointer() != impl || o0->getUserIndex() < 0 || o1->getUserIndex() < 0) return false;
    auto material = [&](const btCollisionObject* o, int index) -> const PhysicMaterial& {
        const Body& b = impl->bodies[IndexOf(o)];
        const int i = b.compound ? std::clamp(index, 0, static_cast<int>(b.desc.Shapes.size()) - 1) : 0;
        return b.desc.Shapes[i].Material;
    };
    const PhysicMaterial& a = material(o0, index0);
    const PhysicMaterial& b = material(o1, index1);
    cp.m_combinedFriction =
        PhysicMaterial::Combine(a.DynamicFriction, b.DynamicFriction, a.FrictionCombine, b.FrictionCombine);
    cp.m_combinedRestitution = PhysicMaterial::Combine(a.Bounciness, b.Bounciness, a.BounceCombine, b.BounceCombine);
    return true;
}

namespace {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    if (o0->getUserIndex() < 0 || o1->getUserIndex() < 0) return true; // query objects
    const auto& b0 = world->bodies[PhysicsWorld::Impl::IndexOf(o0)];
    const auto& b1 = world->bodies[PhysicsWorld::Impl::IndexOf(o1)];
    if (b0.allTriggers && b1.allTriggers) return false;
    // Ball pairs and balls with the simple table parts are found by the world itself.
    if (b0.isBall && (b1.isBall || PhysicsWorld::Impl::IsAnalyticPart(b1))) return false;
    if (b1.isBall && PhysicsWorld::Impl::IsAnalyticPart(b0)) return false;
    const bool d0 = b0.desc.Type == BodyType::Dynamic, d1 = b1.desc.Type == BodyType::Dynamic;
    if (d0 || d1) return true;
    // Neither moves by itself: only a kinematic body entering a trigger is of interest.
    return (b0.desc.Type == BodyType::Kinematic && b1.allTriggers) ||
           (b1.desc.Type == BodyType::Kinematic && b0.allTriggers);
}

btScalar BilliardsSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                     int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                     const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                     btDispatcher* dispatcher) {
    // Bullet calls the solver a second time per step for batched islands; without split islands that
    // call is empty and must not run the responses again.
    if (numBodies == 0 && numManifolds == 0 && numConstraints == 0) return 0;
    mRest.resize(0);
    mWorld->SolveBilliards(manifolds, numManifolds, mRest);
    btScalar r = 0;
    // Bullet's solver is handed only the bodies its contacts and constraints name, not the whole table.
    if (mRest.size() > 0 || numConstraints > 0) {
        mRestBodies.resize(0);
        auto add = [this](btCollisionObject* o) {
            if (o && mRestBodies.findLinearSearch(o) == mRestBodies.size()) mRestBodies.push_back(o);
        };
        for (int i = 0; i < mRest.size(); ++i) {
            add(const_cast<btCollisionObject*>(mRest[i]->getBody0()));
            add(const_cast<btCollisionObject*>(mRest[i]->getBody1()));
        }
        for (int i = 0; i < numConstraints; ++i) {
            add(&constraints[i]->getRigidBodyA());
            add(&constraints[i]->getRigidBodyB());
        }
        r = btSequentialImpulseConstraintSolver::solveGroup(&mRestBodies[0], mRestBodies.size(),
                                                            mRest.size() ? &mRest[0] : nullptr, mRest.size(),
                                                            constraints, numConstraints, info, debugDrawer, dispatcher);
    }
    mWorld->ClampAngular();
    return r;
}

// The deepest point of a manifold, with its normal turned to point towards `towards`.
struct Deepest {
    btManifoldPoint* point = nullptr;
    Vector3 normal; // from the other object towards `towards`
    float separation = 0.0f;
};

Deepest DeepestPoint(btPersistentManifold* m, const btCollisionObject* towards) {
    Deepest d;
    for (int i = 0; i < m->getNumContacts(); ++i) {
        btManifoldPoint& p = m->getContactPoint(i);
        if (!d.point || p.getDistance() < d.separation) {
            d.point = &p;
            d.separation = p.getDistance();
        }
    }
    if (d.point) {
        const Vector3 n = FromBt(d.point->m_normalWorldOnB); // from B towards A
        d.normal = m->getBody0() == towards ? n : -n;
    }
    return d;
}

} // namespace

namespace {

// A box's closest point to q in the box's own frame (half extents e): the normal there and the
// separation of a ball of `radius` centred at q; false (nothing set) when q lies on the surface, where
// no normal is defined.
[[gnu::always_inline]] inline bool BoxContact(Vector3 q, Vector3 e, float radius, Vector3& normal, float& separation) {
    const Vector3 closest{std::clamp(q.x, -e.x, e.x), std::clamp(q.y, -e.y, e.y), std::clamp(q.z, -e.z, e.z)};
    if (closest == q) {
        float best = 1e30f;
        Vector3 n;
        for (int a = 0; a < 3; ++a) {
            const float depth = e[a] - std::fabs(q[a]);
            if (depth < best) {
                best = depth;
                n = Vector3{};
                n[a] = q[a] >= 0 ? 1.0f : -1.0f;
            }
        }
        if (best > 0.0f) {
            normal = n;
            separation = -best - radius;
            return true;
        }
    }
    const Vector3 d = q - closest;
    const float dl = d.Magnitude();
    if (dl < 1e-7f) return false;
    normal = d / dl;
    separation = dl - radius;
    return true;
}

// Exact closest point of a box, cylinder or plane to a ball centre: the normal (from the shape towards
// the centre) and the separation of the ball's surface. Other shapes keep the manifold's values.
// A pose known to be unturned skips the change of frame (most table parts: the bed, the straight cushions).
void ExactContactImpl(const btTransform& pose, bool unturned, const ColliderShape& shape, Vector3 centre, float radius,
                      Vector3& normal, float& separation) {
    const btMatrix3x3& basis = pose.getBasis();
    const bool turned = !unturned;
    auto toWorld = [&](Vector3 v) { return turned ? FromBt(basis * ToBt(v)) : v; };
    const Vector3 q = turned ? FromBt(pose.invXform(ToBt(centre))) : centre - FromBt(pose.getOrigin());
    Vector3 closest = q, n;
    float inside = 0.0f; // depth of the centre inside the shape, when it is inside
    switch (shape.Type) {
    case ColliderShape::Kind::Box: {
        Vector3 local;
        float gap;
        if (BoxContact(q, shape.Size * 0.5f, radius, local, gap)) {
            normal = toWorld(local);
            separation = gap;
        }
        return;
    }
    case ColliderShape::Kind::Cylinder: {
        const float hh = shape.Height * 0.5f;
        const Vector3 radial{q.x, 0, q.z};
        const float rl = radial.Magnitude();
        const Vector3 rim = rl > shape.Radius ? radial * (shape.Radius / rl) : radial;
        closest = {rim.x, std::clamp(q.y, -hh, hh), rim.z};
        if (closest == q) {
            const float side = shape.Radius - rl, cap = hh - std::fabs(q.y);
            inside = std::min(side, cap);
            n = side < cap ? (rl > 1e-6f ? radial / rl : Vector3{1, 0, 0}) : Vector3{0, q.y >= 0 ? 1.0f : -1.0f, 0};
        }
        break;
    }
    case ColliderShape::Kind::Plane: {
        const Vector3 pn = shape.Normal.Normalized();
        const float dist = Vector3::Dot(q - shape.Center, pn);
        normal = toWorld(pn);
        separation = dist - radius;
        return;
    }
    default: return;
    }
    if (inside > 0.0f) {
        normal = toWorld(n);
        separation = -inside - radius;
        return;
    }
    const Vector3 d = q - closest;
    const float dl = d.Magnitude();
    if (dl < 1e-7f) return;
    normal = toWorld(d / dl);
    separation = dl - radius;
}

} // namespace

void PhysicsWorld::Impl::ExactContact(const Body& other, int shape, Vector3 centre, float radius, Vector3& normal,
                                      float& separation) const {
    const ColliderShape& s = other.desc.Shapes[shape];
    const btTransform& world = other.object->getWorldTransform();
    if (!other.compound) return ExactContactImpl(world, other.unturned, s, centre, radius, normal, separation);
    ExactContactImpl(world * other.compound->getChildTransform(shape), false, s, centre, radius, normal, separation);
}

// Our ball responses for one substep. Contacts are processed in the order of body indexes, so the
// result never depends on the order of Bullet's pair cache. The balls are those of `run`; a substep that
// goes through Bullet reads them here (after Bullet's forces) and writes them back for its solver.
void PhysicsWorld::Impl::SolveBilliards(btPersistentManifold** manifolds, int count,
                                        btAlignedObjectArray<btPersistentManifold*>& rest) {
    if (bulletSubstep) {
        // Bullet integrates forces (gravity included) inside its solver; do it here so the ball responses
        // see this substep's velocities, and leave Bullet's solver nothing to add.
        for (auto& b : bodies) {
            btRigidBody* rb = b.alive ? b.rigid() : nullptr;
            if (!rb) continue;
            if (b.inWorld && IsDynamic(b) && rb->isActive() && !(b.isBall && Frozen(IndexOf(b.object.get())))) {
                rb->setLinearVelocity(rb->getLinearVelocity() + rb->getTotalForce() * (rb->getInvMass() * substep));
                if (!rb->getTotalTorque().isZero())
                    rb->setAngularVelocity(rb->getAngularVelocity() +
                                           rb->getInvInertiaTensorWorld() * rb->getTotalTorque() * substep);
            }
            rb->clearForces();
            b.preVelocity = FromBt(rb->getLinearVelocity());
        }
        ReadBalls();
        for (BallState& s : run) s.pre = s.v;
    }

    std::vector<BallContact>& statics = solveStatics;
    statics.clear();
    solvePairs.clear();
    FindBallContacts();
    // FindBallContacts leaves this substep's pairs in lastPairs, for the next substep to look up.
    const std::vector<BallPair>& pairs = lastPairs;
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = manifolds[i];
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        if (m->getNumContacts() == 0) continue;
        const Body& b0 = bodies[IndexOf(o0)];
        const Body& b1 = bodies[IndexOf(o1)];
        const Body* ballBody = b0.isBall ? &b0 : (b1.isBall ? &b1 : nullptr);
        if (!ballBody) {
            rest.push_back(m);
            continue;
        }
        // Ball pairs never reach Bullet (the pair filter); FindBallContacts has listed them.
        if (b0.isBall && b1.isBall) continue;
        const btCollisionObject* ballObj = b0.isBall ? o0 : o1;
        const btCollisionObject* otherObj = b0.isBall ? o1 : o0;
        const Body& other = bodies[IndexOf(otherObj)];
        if (other.desc.Type == BodyType::Dynamic) {
            rest.push_back(m);
            continue;
        }
        const BallState& ball = *StateOf(IndexOf(ballObj));
        Deepest d = DeepestPoint(m, ballObj);
        const int otherShape = other.compound ? (m->getBody0() == otherObj ? d.point->m_index0 : d.point->m_index1) : 0;
        const BilliardsSurface s = SurfaceOf(otherObj, otherShape);
        if (s != BilliardsSurface::Cloth && s != BilliardsSurface::Cushion) {
            // Bullet's solver would only hold a ball back that can reach the part within this substep (a
            // sphere's spin never moves its surface towards a contact).
            const float reach = ball.v.Magnitude() * substep;
            if (d.separation <= reach + PhysicsSettings::kContactSlop) {
                rest.push_back(m);
            } else {
                for (int p = 0; p < m->getNumContacts(); ++p) m->getContactPoint(p).m_appliedImpulse = 0; // not pushing
            }
            continue;
        }
        ExactContact(other, otherShape, ball.p, ball.radius, d.normal, d.separation);
        // The cloth is met ahead of time: a ball that reaches it within this substep lands now, so it
        // never sinks in and is pushed back out (which would feed a bounce).
        float reach = PhysicsSettings::kContactSlop;
        if (s == BilliardsSurface::Cloth) reach += std::max(0.0f, -Vector3::Dot(ball.v, d.normal)) * substep;
        if (d.separation <= reach) statics.push_back({IndexOf(ballObj), IndexOf(otherObj), d.normal, d.separation, s});
    }
    // The world's own contacts come in order; only Bullet's manifolds can upset it.
    auto byBodies = [](const BallContact& x, const BallContact& y) {
        return std::tie(x.ball, x.other) < std::tie(y.ball, y.other);
    };
    if (!std::is_sorted(statics.begin(), statics.end(), byBodies)) std::sort(statics.begin(), statics.end(), byBodies);

    // The cloth first: which balls lie on it (by place in `run`), settle their landing and lift any that sank.
    std::vector<int>& clothOf = solveClothOf;
    clothOf.assign(run.size(), -1);
    for (size_t i = 0; i < statics.size(); ++i) {
        const BallContact& c = statics[i];
        if (c.surface != BilliardsSurface::Cloth || c.normal.y < 0.7f) continue;
        const int slot = slotOf[c.ball];
        if (!run[static_cast<size_t>(slot)].Active()) continue;
        if (clothOf[slot] < 0 || c.separation < statics[clothOf[slot]].separation) clothOf[slot] = static_cast<int>(i);
    }
    for (const uint32_t k : live) {
        BallState& ball = run[k];
        ball.onCloth = clothOf[k] >= 0;
        if (clothOf[k] < 0) continue;
        const BallContact& c = statics[clothOf[k]];
        BallMotion m = ball.Motion();
        // Only a ball moving into the cloth lands.
        if (Vector3::Dot(m.Velocity, c.normal) < 0.0f) {
            responses.ClothLanding(m, c.normal, substep);
            ball.SetMotion(m);
        }
        const bool settled = Vector3::Dot(m.Velocity, c.normal) <= 0.0f;
        if (c.separation < 0 || (settled && c.separation > 0)) ball.Move(c.normal * -c.separation);
    }

    // Ball on ball: go back to the moment of touching (inside this substep), exchange impulses there and
    // move on with the new velocities; repeat so that impacts travel through touching balls.
    const float h = substep;
    for (int pass = 0; pass < 8 && !pairs.empty(); ++pass) {
        bool any = false;
        for (const BallPair& p : pairs) {
            const int slotA = slotOf[p.a], slotB = slotOf[p.b];
            BallState& a = run[static_cast<size_t>(slotA)];
            BallState& b = run[static_cast<size_t>(slotB)];
            BallMotion ma = a.Motion(), mb = b.Motion();
            const float reach = a.radius + b.radius;
            Vector3 d = b.p - a.p;
            // Two balls on the cloth meet in its plane: a slightly higher one must not be lifted.
            const bool flat =
                (clothOf[slotA] >= 0 || clothOf[slotB] >= 0) && std::fabs(d.y) < 0.2f * std::min(a.radius, b.radius);
            if (flat) d = d.Flattened();
            const float dist = d.Magnitude();
            if (dist > reach + PhysicsSettings::kContactSlop || dist < 1e-6f) continue;
            Vector3 n = d / dist;
            const float share = b.mass / (a.mass + b.mass);
            if (Vector3::Dot(ma.Velocity - mb.Velocity, n) <= 0.0f) {
                if (dist < reach) { // resting overlap: separate without touching the velocities
                    a.Move(n * (-(reach - dist) * share));
                    b.Move(n * ((reach - dist) * (1.0f - share)));
                }
                continue;
            }
            float back = 0.0f;
            if (pass == 0 && dist < reach) {
                const Vector3 w = mb.Velocity - ma.Velocity;
                const float qa = w.SqrMagnitude(), qb = -2.0f * Vector3::Dot(d, w), qc = dist * dist - reach * reach;
                if (qa > 1e-12f)
                    back = std::clamp((-qb + std::sqrt(std::max(0.0f, qb * qb - 4 * qa * qc))) / (2 * qa), 0.0f, h);
                const Vector3 d0 = d - w * back;
                if (d0.SqrMagnitude() > 1e-12f) n = d0.Normalized();
            }
            // The impact acts on the state at the touch: the cloth's work since then is undone first and
            // done again on the new velocities, so a sliding ball's spin is that of the touch.
            const Vector3 va = ma.Velocity, vb = mb.Velocity;
            auto cloth = [&](int slot, BallMotion& m, bool forward) {
                if (back <= 0.0f || clothOf[slot] < 0) return;
                const Vector3 normal = statics[clothOf[slot]].normal;
                if (forward) responses.Cloth(m, normal, back);
                else responses.ClothBackward(m, normal, back);
            };
            cloth(slotA, ma, false);
            cloth(slotB, mb, false);
            const Vector3 va0 = ma.Velocity, vb0 = mb.Velocity;
            if (!responses.BallBall(ma, mb, n)) continue;
            any = true;
            if (a.Active() || b.Active()) {
                a.Activate();
                b.Activate();
            }
            const Vector3 va1 = ma.Velocity, vb1 = mb.Velocity;
            cloth(slotA, ma, true);
            cloth(slotB, mb, true);
            a.SetMotion(ma);
            b.SetMotion(mb);
            // Since the touch each ball moved on its old path; put it on its new one (mean velocities).
            a.Move(((va1 + ma.Velocity) - (va0 + va)) * (0.5f * back));
            b.Move(((vb1 + mb.Velocity) - (vb0 + vb)) * (0.5f * back));
            const Vector3 d2 = flat ? (b.p - a.p).Flattened() : b.p - a.p;
            const float dist2 = d2.Magnitude();
            if (dist2 < reach && dist2 > 1e-6f) {
                a.Move(d2 / dist2 * (-(reach - dist2) * share));
                b.Move(d2 / dist2 * ((reach - dist2) * (1.0f - share)));
            }
        }
        if (!any) break;
    }

    // Cushions: the impact at the touching moment, then out of the cushion.
    for (const BallContact& c : statics) {
        if (c.surface != BilliardsSurface::Cushion) continue;
        const int slot = slotOf[c.ball];
        BallState& ball = run[static_cast<size_t>(slot)];
        if (!ball.Active() || !isLive[static_cast<size_t>(slot)]) continue;
        BallMotion m = ball.Motion();
        const float vn = Vector3::Dot(m.Velocity, c.normal);
        const Vector3 v0 = m.Velocity;
        if (responses.Cushion(m, c.normal, clothOf[slot] >= 0)) {
            const float back = c.separation < 0 && vn < 0 ? std::min(h, c.separation / vn) : 0.0f;
            ball.SetMotion(m);
            ball.Move((m.Velocity - v0) * back);
        }
        if (c.separation < 0) ball.Move(c.normal * -c.separation);
    }

    ShortenForImpulses(clothOf);
    // Cloth friction over the substep.
    for (const uint32_t k : live) {
        if (clothOf[k] < 0) continue;
        BallMotion m = run[k].Motion();
        responses.Cloth(m, statics[clothOf[k]].normal, substep);
        run[k].SetMotion(m);
    }
    if (bulletSubstep) WriteBalls();
}

namespace {
// Bullet keeps a contact until the two shapes are this far apart (gContactBreakingThreshold).
constexpr float kBreak = 0.01f * PhysicsSettings::kUnitsPerMetre;
} // namespace

// The substep's contacts of awake balls with each other and with the simple parts, as Bullet's manifolds
// would hold them: a ball pair touches once the balls overlap and stays in contact until they are kBreak
// apart. The touches of sleeping balls are kept from their last substep awake, as Bullet keeps a sleeping
// body's manifolds.
void PhysicsWorld::Impl::FindBallContacts() {
    std::vector<BallContact>& statics = solveStatics;
    for (const uint32_t slot : live) {
        const BallState& ball = run[slot];
        const uint32_t i = ball.body;
        BallNear& near = ballNear[i];
        if (!ball.Active()) {
            // A sleeping ball's pair touches are found again where the other ball is awake.
            if (!near.pairTouches.empty() && std::erase_if(near.pairTouches, [&](const Found& f) {
                                                 const BallState* other = StateOf(f.key.bodyB);
                                                 return !other || other->Active();
                                             }) > 0)
                near.changed = true;
            continue;
        }
        near.touches.clear();
        near.pairTouches.clear();
        near.changed = true;
        const Vector3 c = ball.p;
        const Vector3 v = ball.v;
        // Without Bullet, NeedsBullet has made the lists of every awake ball for a longer reach.
        if (bulletSubstep) EnsureNear(i, c, v.Magnitude() * substep + PhysicsSettings::kContactSlop);
        const NearPart* const parts = analyticParts.data();
        for (uint32_t k : near.analytic) {
            const NearPart& nearPart = parts[k];
            const uint32_t p = nearPart.body;
            Vector3 normal;
            float separation = 1e30f;
            if (nearPart.unturnedBox) {
                BoxContact(c - nearPart.origin, nearPart.half, ball.radius, normal, separation);
            } else {
                const Body& part = bodies[p];
                ExactContactImpl(part.object->getWorldTransform(), part.unturned, part.desc.Shapes[0], c, ball.radius,
                                 normal, separation);
            }
            const bool cloth = nearPart.surface == BilliardsSurface::Cloth;
            if (!nearPart.trigger) {
                // The cloth is met ahead of time: a ball that reaches it within this substep lands now, so it
                // never sinks in and is pushed back out (which would feed a bounce).
                const float reach =
                    PhysicsSettings::kContactSlop + (cloth ? std::max(0.0f, -Vector3::Dot(v, normal)) * substep : 0.0f);
                if (separation <= reach) statics.push_back({i, p, normal, separation, nearPart.surface});
            }
            if (separation > (nearPart.trigger ? 0.0f : PhysicsSettings::kContactSlop)) continue;
            // As a manifold of the lower body (A) on the other (B) reports it: the point on B, the normal from B to A.
            const bool swap = i > p;
            near.touches.push_back({swap ? PairKey{p, 0, i, 0} : PairKey{i, 0, p, 0},
                                    {c - normal * (ball.radius + separation), swap ? -normal : normal, separation},
                                    (Vector3{} - ball.pre) * (swap ? -1.0f : 1.0f), // parts never move
                                    nearPart.trigger});
        }
    }
    // Ball pairs with at least one awake ball: the balls sorted along x (nearly sorted from the last
    // substep), and only those closer along x than they could touch are looked at.
    std::vector<BallPair>& pairs = solvePairs;
    if (sweep.size() != run.size()) {
        sweep.clear();
        for (uint32_t k = 0; k < run.size(); ++k) sweep.push_back({0, 0, 0, run[k].radius, k, false, true});
        sweepWidest = 0.0f;
        for (const SweepBall& b : sweep) sweepWidest = std::max(sweepWidest, b.r);
    }
    // Raw pointers: the flags written below would otherwise make the compiler reload every vector's bounds.
    SweepBall* const sw = sweep.data();
    const size_t count = sweep.size();
    const BallState* const balls = run.data();
    const bool liveKnown = sweepLiveKnown;
    if (!liveKnown) sweptLive = live;
    sweepLiveKnown = true;
    for (size_t k = 0; k < count; ++k) {
        SweepBall& b = sw[k];
        if (liveKnown && !b.live) continue;
        const BallState& s = balls[b.slot];
        b.x = s.p.x;
        b.y = s.p.y;
        b.z = s.p.z;
        b.live = isLive[b.slot] != 0;
        b.awake = s.Active() && b.live;
    }
    // Ties keep the order of the balls, as when the list was made afresh every substep.
    const auto before = [](const SweepBall& p, const SweepBall& q) {
        return p.x < q.x || (p.x == q.x && p.slot < q.slot);
    };
    for (size_t x = 1; x < count; ++x) {
        if (!before(sw[x], sw[x - 1])) continue; // mostly in place already
        const SweepBall moving = sw[x];
        size_t y = x;
        for (; y > 0 && before(moving, sw[y - 1]); --y) sw[y] = sw[y - 1];
        sw[y] = moving;
    }
    const float widest = sweepWidest;
    for (size_t x = 0; x < count; ++x) {
        const SweepBall& sa = sw[x];
        if (!sa.live) continue; // a ball of the other run
        const float limit = sa.x + sa.r + widest + kBreak;
        for (size_t y = x + 1; y < count && sw[y].x <= limit; ++y) {
            const SweepBall& sb = sw[y];
            if (!(sa.awake ? sb.live : sb.awake)) continue;
            const float dx = sb.x - sa.x, dy = sb.y - sa.y, dz = sb.z - sa.z;
            const float reach = sa.r + sb.r;
            const float dist2 = dx * dx + dy * dy + dz * dz;
            if (dist2 > (reach + kBreak) * (reach + kBreak)) continue;
            const bool aFirst = balls[sa.slot].body < balls[sb.slot].body;
            const BallState& a = balls[aFirst ? sa.slot : sb.slot];
            const BallState& b = balls[aFirst ? sb.slot : sa.slot];
            const uint32_t i = a.body, j = b.body;
            if (!Collides(bodies[i], bodies[j])) continue;
            const float dist = std::sqrt(dist2);
            if (dist > reach && !std::binary_search(lastPairs.begin(), lastPairs.end(), BallPair{i, j})) continue;
            pairs.push_back({i, j});
            if (dist > reach + PhysicsSettings::kContactSlop || dist < 1e-6f) continue;
            const Vector3 n = (a.p - b.p) / dist; // from b towards a
            ballNear[i].pairTouches.push_back(
                {PairKey{i, 0, j, 0}, {b.p + n * b.radius, n, dist - reach}, b.pre - a.pre, false});
            ballNear[i].changed = true;
        }
    }
    if (split) {
        // The other run's pairs stay for its own substeps; those of two balls asleep there end.
        for (const BallPair& p : lastPairs) {
            const int a = slotOf[p.a], b = slotOf[p.b];
            if (!isLive[a] && (run[a].Active() || run[b].Active())) pairs.push_back(p);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::swap(pairs, lastPairs);
}

// Whether a body other than a ball moves (or wants sweeps) in this substep; with byThemselves, only one
// that Bullet moves on by its velocity (a kinematic body moved by the game is placed, not integrated).
bool PhysicsWorld::Impl::OthersMove(bool byThemselves) const {
    if (world.getDispatchInfo().m_useContinuous) return true;
    for (uint32_t o : movingOthers) {
        const Body& b = bodies[o];
        if (!b.inWorld) continue;
        if (b.desc.Type == BodyType::Dynamic ? b.rigid()->isActive() : !byThemselves && b.movedStep >= stepCount)
            return true;
    }
    return false;
}

// A substep is planned from the speeds at its start, but its impulses come before its move: a ball struck
// across its own path leaves faster than either ball came (up to 1.4 times), and side or follow can run a
// ball off a cushion faster. The substep then ends where the fastest ball reaches the travel limit, the
// cloth's speed-up over it included; the step plans its rest afresh.
void PhysicsWorld::Impl::ShortenForImpulses(const std::vector<int>& clothOf) {
    if (!mayShorten) return;
    const float mostGain = coefficients.ClothSliding * world.getGravity().length() * substep;
    float shortest = substep;
    for (const uint32_t k : live) {
        const BallState& b = run[k];
        if (!b.Active()) continue;
        float speed = b.v.Magnitude();
        const float reach = PhysicsSettings::kMaxTravelPerSubstep * b.radius;
        if ((speed + mostGain) * shortest <= reach) continue;
        if (clothOf[k] >= 0) speed += responses.ClothSpeedGain(b.Motion(), solveStatics[clothOf[k]].normal, substep);
        if (speed * shortest > reach) shortest = reach / speed;
    }
    substep = shortest;
}

// Whether this substep needs Bullet: a body other than a ball moves (or wants sweeps), or an awake ball
// may reach a part whose contact Bullet resolves.
bool PhysicsWorld::Impl::NeedsBullet() {
    if (OthersMove(false)) return true;
    const float fall = world.getGravity().length() * substep * substep;
    for (const uint32_t slot : live) {
        const BallState& ball = run[slot];
        if (!ball.Active()) continue;
        const Vector3 c = ball.p;
        const float reach = ball.speed * substep + fall + PhysicsSettings::kContactSlop + kBreak;
        EnsureNear(ball.body, c, reach);
        const float e = ball.radius + reach;
        for (uint32_t k : ballNear[ball.body].bullet) {
            const Body& part = bodies[bulletParts[k].body];
            const btBroadphaseProxy* proxy = part.object->getBroadphaseHandle();
            const btVector3& lo = proxy ? proxy->m_aabbMin : bulletParts[k].lo;
            const btVector3& hi = proxy ? proxy->m_aabbMax : bulletParts[k].hi;
            if (!(lo.x() <= c.x + e && hi.x() >= c.x - e && lo.y() <= c.y + e && hi.y() >= c.y - e &&
                  lo.z() <= c.z + e && hi.z() >= c.z - e))
                continue;
            // A turned part's box is loose (a pocket's back wall at 45 degrees): a simple static part is
            // measured exactly before the substep is given to Bullet.
            if (IsSimpleStatic(part)) {
                Vector3 normal;
                float separation = -1.0f;
                ExactContact(part, 0, c, ball.radius, normal, separation);
                if (separation > reach) continue;
            }
            return true;
        }
    }
    return false;
}

// One substep of balls alone, as Bullet's step would run it on `run`: gravity, drag, the responses, the
// move, and sleep (each ball is an island of its own, as no ball contact goes through Bullet).
void PhysicsWorld::Impl::SubstepWithoutBullet(float h) {
    for (const uint32_t slot : live) {
        BallState& s = run[slot];
        if (s.activation == WANTS_DEACTIVATION) s.SetActivation(ISLAND_SLEEPING);
        if (s.Active()) {
            if (s.drag > 0) s.v = s.v * (1.0f / (1.0f + s.drag * h));
            if (s.angularDrag > 0) s.w = s.w * (1.0f / (1.0f + s.angularDrag * h));
            s.v = s.v + s.weight * (s.invMass * substep);
            s.dirty = true;
        }
        s.pre = s.v;
    }
    btAlignedObjectArray<btPersistentManifold*> none;
    SolveBilliards(nullptr, 0, none);
    const float sleepV = PhysicsSettings::kSleepLinearSpeed, sleepW = PhysicsSettings::kSleepAngularSpeed;
    const bool maySleep = !gDisableDeactivation && gDeactivationTime != 0.0f;
    for (const uint32_t slot : live) {
        BallState& s = run[slot];
        const float spin2 = s.w.SqrMagnitude();
        // A ball asleep and at rest stays as it is (the checks below would change nothing).
        if (s.activation == ISLAND_SLEEPING && maySleep && spin2 == 0.0f && s.v.SqrMagnitude() == 0.0f) continue;
        if (spin2 > s.maxAngular * s.maxAngular) {
            s.w = s.w * (s.maxAngular / std::sqrt(spin2));
            s.dirty = true;
        }
        if (s.Active()) {
            // Its centre along its velocity, its orientation turned by the exact rotation of its spin (a
            // sphere's inertia looks the same in every orientation).
            s.p = s.p + s.v * substep;
            const btScalar spin = std::sqrt(s.w.SqrMagnitude());
            if (spin * substep > 1e-7f) {
                if (!s.turned) {
                    const Body& b = bodies[s.body];
                    s.q = b.rotationKept ? b.rotation : s.rb->getWorldTransform().getRotation();
                    s.turned = true;
                }
                const btScalar half = 0.5f * spin * substep, f = std::sin(half) / spin;
                s.q = btQuaternion(s.w.x * f, s.w.y * f, s.w.z * f, std::cos(half)) * s.q;
                s.q.normalize();
            }
            s.integrated = s.dirty = true;
            aabbStale[s.body] = 1;
        }
        // Bullet's deactivation, as btRigidBody::updateDeactivation and wantsSleeping run it.
        if (s.activation != ISLAND_SLEEPING && s.activation != DISABLE_DEACTIVATION) {
            if (s.v.SqrMagnitude() < sleepV * sleepV && s.w.SqrMagnitude() < sleepW * sleepW) {
                s.deactivationTime += h;
            } else {
                s.deactivationTime = 0.0f;
                s.SetActivation(0);
            }
            s.dirty = true;
        }
        const bool wantsSleep = s.activation != DISABLE_DEACTIVATION && maySleep &&
                                (s.activation == ISLAND_SLEEPING || s.activation == WANTS_DEACTIVATION ||
                                 s.deactivationTime > gDeactivationTime);
        if (wantsSleep) {
            if (s.activation == ACTIVE_TAG) s.SetActivation(WANTS_DEACTIVATION);
            if (s.activation == ISLAND_SLEEPING && (s.v.SqrMagnitude() > 0 || s.w.SqrMagnitude() > 0)) {
                s.v = s.w = Vector3{};
                s.dirty = true;
            }
        } else if (s.activation != DISABLE_DEACTIVATION) {
            s.SetActivation(ACTIVE_TAG);
        }
    }
}

// Bounding boxes of balls moved without Bullet, for Bullet's pairs and for queries.
void PhysicsWorld::Impl::RefreshStaleAabbs() {
    for (uint32_t i : ballList) {
        if (!aabbStale[i]) continue;
        aabbStale[i] = 0;
        if (bodies[i].inWorld) world.updateSingleAabb(bodies[i].object.get());
    }
}

// Records which collider pairs touch after a substep, with the contact seen from body 0. A pair already
// recorded in this step is not looked at again.
void PhysicsWorld::Impl::CollectTouching() {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->getUserIndex() < 0 || o1->getUserIndex() < 0) continue;
        Body& b0 = bodies[IndexOf(o0)];
        Body& b1 = bodies[IndexOf(o1)];
        // A substep without Bullet left the manifolds of awake balls behind (none of them is near).
        auto awakeBall = [&](const Body& b) {
            if (!b.isBall) return false;
            const BallState* s = StateOf(IndexOf(b.object.get()));
            return s ? s->Active() : b.rigid()->isActive();
        };
        if (!bulletSubstep && (awakeBall(b0) || awakeBall(b1))) continue;
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        auto touches = [&](const btManifoldPoint& cp) {
            // Bullet's solver also acts on points a little apart (speculative contacts): those touch too.
            const bool pushed = !trigger && cp.getAppliedImpulse() > 0.0f;
            return pushed || cp.getDistance() <= (trigger ? 0.0f : PhysicsSettings::kContactSlop);
        };
        int first = -1;
        for (int p = 0; p < m->getNumContacts() && first < 0; ++p)
            if (touches(m->getContactPoint(p))) first = p;
        if (first < 0) continue;
        const btManifoldPoint& cp0 = m->getContactPoint(first);
        const int shape0 = std::clamp(b0.compound ? cp0.m_index0 : 0, 0, static_cast<int>(b0.desc.Shapes.size()) - 1);
        const int shape1 = std::clamp(b1.compound ? cp0.m_index1 : 0, 0, static_cast<int>(b1.desc.Shapes.size()) - 1);
        // Events name the lower body index first; Bullet orders a manifold's bodies by its pair cache.
        const bool swap = IndexOf(o0) > IndexOf(o1);
        const PairKey key =
            swap ? PairKey{IndexOf(o1), static_cast<uint32_t>(shape1), IndexOf(o0), static_cast<uint32_t>(shape0)}
                 : PairKey{IndexOf(o0), static_cast<uint32_t>(shape0), IndexOf(o1), static_cast<uint32_t>(shape1)};
        if (touchingNow.Contains(key)) continue;
        ContactEvent e;
        int touchingPoints = 0;
        for (int p = first; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& cp = m->getContactPoint(p);
            if (!touches(cp)) continue;
            if (touchingPoints < static_cast<int>(e.Points.size()))
                e.Points[touchingPoints] = {FromBt(cp.getPositionWorldOnB()), FromBt(cp.m_normalWorldOnB),
                                            cp.getDistance()};
            ++touchingPoints;
        }
        // A lone sphere against a box, cylinder or plane gets the exact normal (from body 1 to body 0).
        auto loneSphere = [](const Body& b) {
            return !b.compound && b.desc.Shapes[0].Type == ColliderShape::Kind::Sphere;
        };
        if (loneSphere(b0) != loneSphere(b1)) {
            const bool sphereFirst = loneSphere(b0);
            const Body& sphere = sphereFirst ? b0 : b1;
            const Body& other = sphereFirst ? b1 : b0;
            Vector3 n = e.Points[0].Normal;
            float separation = e.Points[0].Separation;
            ExactContact(other, sphereFirst ? shape1 : shape0, CentreOf(sphere), sphere.desc.Shapes[0].Radius, n,
                         separation);
            e.Points[0].Normal = sphereFirst ? n : -n;
        }
        e.A = {HandleOf(IndexOf(o0)), shape0};
        e.B = {HandleOf(IndexOf(o1)), shape1};
        e.PointCount = std::min(touchingPoints, static_cast<int>(e.Points.size()));
        e.RelativeVelocity = PreVelocityOf(b1) - PreVelocityOf(b0);
        if (swap) e = e.Swapped();
        touchingNow.Add(key, e, b0.desc.Shapes[shape0].IsTrigger || b1.desc.Shapes[shape1].IsTrigger);
    }
    // The ball contacts found by the world itself.
    for (const uint32_t slot : live) RecordTouches(slot);
}

// A ball's touches into touchingNow. A ball touches the same few parts substep after substep: each ball
// keeps the keys it has put in this step, so those are not looked up again. Bullet never sees these pairs,
// so a key new to its ball is new to the step; FinishStep indexes them.
void PhysicsWorld::Impl::RecordTouches(uint32_t slot) {
    const uint32_t i = run[slot].body;
    BallNear& near = ballNear[i];
    if (near.recordedStep != stepCount) {
        near.recordedStep = stepCount;
        near.recorded.clear();
    } else if (!near.changed) {
        return; // a sleeping ball's touches, recorded already in this step
    }
    near.changed = false;
    // A key of the ball's own touches names the ball and one other body: the other body alone tells it.
    // Mostly every touch is recorded already (a ball rolling on the bed): the check comes first.
    const auto record = [&](const std::vector<Found>& list) {
        for (const Found& f : list) {
            const uint32_t other = f.key.bodyA == i ? f.key.bodyB : f.key.bodyA;
            const uint32_t* seen = near.recorded.data();
            const uint32_t* seenEnd = seen + near.recorded.size();
            while (seen != seenEnd && *seen != other) ++seen;
            if (seen != seenEnd) continue;
            near.recorded.push_back(other);
            touchingNow.Append(f.key, TouchOf(f));
        }
    };
    record(near.touches);
    record(near.pairTouches);
}

// Substeps per second the fastest awake ball needs to stay within the travel limit over the `remaining`
// time of the step; with `done` > 0 also the farthest an awake ball moved in the substep of that length
// just integrated (in radii, into the step's report): one pass over the speeds serves both.
float PhysicsWorld::Impl::TravelRate(float remaining, float done) {
    float rate = 0.0f, travel = report.MaxTravel;
    for (const uint32_t slot : live) {
        BallState& b = run[slot];
        if (!b.Active()) continue;
        const float speed = b.speed = b.v.Magnitude();
        travel = std::max(travel, speed * done / b.radius);
        // A ball in the air (dropping into a pocket) gains speed as it falls.
        const float fastest = speed + (b.onCloth ? 0.0f : b.fall * remaining);
        rate = std::max(rate, fastest / (PhysicsSettings::kMaxTravelPerSubstep * b.radius));
    }
    report.MaxTravel = travel;
    return rate;
}

void PhysicsWorld::Impl::LiveAll() {
    if (allLive && live.size() == run.size()) return;
    allLive = true;
    live.resize(run.size());
    for (uint32_t k = 0; k < run.size(); ++k) live[k] = k;
    isLive.assign(run.size(), 1);
    sweepLiveKnown = live == sweptLive;
}

// The slots the next substeps simulate. The sweep keeps its live flags while the set stays as it was (a table
// at rest keeps it from step to step).
void PhysicsWorld::Impl::SetLive(const std::vector<uint32_t>& slots) {
    if (slots == live && isLive.size() == run.size()) return;
    for (const uint32_t k : live) isLive[k] = 0;
    isLive.resize(run.size(), 0);
    live = slots;
    allLive = live.size() == run.size();
    sweepLiveKnown = live == sweptLive;
    for (const uint32_t k : live) isLive[k] = 1;
}

// Sets aside the balls asleep and still that no moving ball can reach within the step of dt seconds, by
// the bound PlanRuns keeps runs apart with: no ball gets faster within the step than the table's whole
// kinetic energy in its lightest ball (plus what gravity adds), and a ball within reach of one that may move
// may move too. A substep would change nothing of such a ball but its pre-substep velocity and cloth flag
// (both set here as it would set them); its touches go on as a sleeping ball's do. The set is found with a
// margin and kept over the next steps until their travel has used the margin up.
void PhysicsWorld::Impl::SetAsideResting(float dt) {
    const uint32_t count = static_cast<uint32_t>(run.size());
    if (count < 2 || gDisableDeactivation || gDeactivationTime == 0.0f || OthersMove(false)) {
        anyResting = false;
        restBudget = -1.0f;
        return;
    }
    // While the set holds, every awake ball is among those not resting (in the order of the balls).
    const bool same = restEdits == edits && restVersion == partsVersion && restCount == count && restBudget >= 0.0f;
    float energy = 0.0f;
    const auto add = [&](const BallState& b) {
        if (b.Active()) energy += TwiceKineticEnergy(b);
    };
    if (same) {
        for (const uint32_t k : notResting) add(run[k]);
    } else {
        restLightest = 1e30f;
        for (const BallState& b : run) {
            restLightest = std::min(restLightest, b.mass);
            add(b);
        }
    }
    const float travel = 2.0f * (std::sqrt(energy / restLightest) + world.getGravity().length() * dt) * dt;
    if (same && restBudget >= travel) {
        restBudget -= travel;
    } else {
        FindResting(travel);
    }
    if (!anyResting) return;
    touchingNow.entries.insert(touchingNow.entries.end(), restEntries.begin(), restEntries.end());
}

// The resting set afresh (see SetAsideResting), with the margin for the steps to come.
void PhysicsWorld::Impl::FindResting(float travel) {
    const uint32_t count = static_cast<uint32_t>(run.size());
    restEdits = edits;
    restVersion = partsVersion;
    restCount = count;
    restBudget = kRestMargin;
    // From every ball that is not at rest, every still ball within reach may move too (and reaches further);
    // a few still balls are not worth the search (each saves little in a substep).
    mayMove.resize(count);
    restQueue.clear();
    for (uint32_t k = 0; k < count; ++k) {
        const BallState& b = run[k];
        const bool still = b.activation == ISLAND_SLEEPING && b.v.SqrMagnitude() == 0.0f && b.w.SqrMagnitude() == 0.0f;
        mayMove[k] = !still;
        if (!still) restQueue.push_back(k);
    }
    const size_t left = count - restQueue.size();
    anyResting =
        left >= kFewestResting && GrowReach<false>(restQueue, mayMove, left, kBreak + kRestMargin + travel) > 0;
    notResting.clear();
    restEntries.clear();
    for (uint32_t k = 0; k < count; ++k) {
        if (!anyResting || mayMove[k]) {
            notResting.push_back(k);
            continue;
        }
        BallState& b = run[k];
        b.pre = b.v;
        b.onCloth = false;
        // A touch of another ball that went away ends, as a sleeping ball's substep finds.
        BallNear& near = ballNear[b.body];
        std::erase_if(near.pairTouches, [&](const Found& f) {
            const BallState* other = StateOf(f.key.bodyB);
            return !other || other->Active();
        });
        near.changed = true; // recorded afresh once it moves again
        for (const std::vector<Found>* list : {&near.touches, &near.pairTouches})
            for (const Found& f : *list) restEntries.push_back({f.key, TouchOf(f)});
    }
}

// From the balls of `queue`, every ball not yet `joined` (by slot) within reach of one of them joins the queue
// and reaches further; `left` counts the balls not joined, and how many are left is returned. Between balls a
// and b the reach is 2 (ra + rb) + margin: twice their touching distance, for the moves of the corrections
// besides their travel (in the margin). With Colliding, only balls that collide with the queued one join.
template <bool Colliding>
size_t PhysicsWorld::Impl::GrowReach(std::vector<uint32_t>& queue, std::vector<uint8_t>& joined, size_t left,
                                     float margin) const {
    const uint32_t count = static_cast<uint32_t>(run.size());
    for (size_t q = 0; q < queue.size() && left > 0; ++q) {
        const BallState& a = run[queue[q]];
        for (uint32_t k = 0; k < count; ++k) {
            if (joined[k]) continue;
            const BallState& b = run[k];
            const float reach = 2.0f * (a.radius + b.radius) + margin;
            if ((a.p - b.p).SqrMagnitude() > reach * reach || (Colliding && !Collides(bodies[a.body], bodies[b.body])))
                continue;
            joined[k] = 1;
            queue.push_back(k);
            --left;
        }
    }
    return left;
}

// Splits the balls in two runs of substeps when that saves enough: the balls that need the most substeps
// with every ball that could meet one of them within the step of dt seconds, and the rest, which then take
// only the substeps their own speeds need. No contact adds energy, so no ball gets faster within the step
// than the table's whole kinetic energy in its lightest ball (plus what gravity adds): that reach keeps the
// runs apart. A run's substeps that go through Bullet leave the other run's balls as they are (Frozen).
// False (one run for all, as ever) when the split saves too little or a body other than a ball moves by
// itself (Bullet would move it in every run).
bool PhysicsWorld::Impl::PlanRuns(float dt, float rate) {
    if (rate * dt <= 1.0f || run.size() < 2 || OthersMove(true)) return false;
    const uint32_t count = static_cast<uint32_t>(run.size());
    const int most = static_cast<int>(std::ceil(dt * rate));
    int saved = 0;
    float energy = 0.0f, lightest = 1e30f, others = 0.0f;
    planNeed.resize(count);
    for (uint32_t k = 0; k < count; ++k) {
        const BallState& b = run[k];
        lightest = std::min(lightest, b.mass);
        planNeed[k] = 0;
        if (!b.Active()) continue;
        planNeed[k] = NeededSubsteps(b, dt);
        saved += most - planNeed[k];
        // Kinetic energy over half the mass: linear and spin (a solid sphere's inertia 2/5 m r^2).
        const float e = TwiceKineticEnergy(b);
        energy += e;
        if (planNeed[k] < most) others += e;
    }
    if (saved < kLeastSaving) return false;
    const float gain = world.getGravity().length() * dt;
    const float fastest = std::sqrt(energy / lightest) + gain;
    // A ball left out of the fast run gets no faster than the energy of the balls that may be left out.
    const float slowBound = std::sqrt(others / lightest) + gain;
    // The fast run: from the balls that need the most substeps, every ball within reach of one in it (touching
    // distance, the contact's hold, both balls' travel, and a margin of the corrections' moves besides).
    planFast.assign(count, 0);
    planQueue.clear();
    for (uint32_t k = 0; k < count; ++k)
        if (planNeed[k] == most) {
            planFast[k] = 1;
            planQueue.push_back(k);
        }
    GrowReach<true>(planQueue, planFast, count - planQueue.size(), kBreak + (fastest + slowBound) * dt);
    saved = 0;
    for (uint32_t k = 0; k < count; ++k)
        if (!planFast[k] && run[k].Active()) saved += most - planNeed[k];
    if (saved < kLeastSaving) return false;
    // Written in place: the lists keep their room from step to step.
    runs[0].resize(count);
    runs[1].resize(count);
    uint32_t* next[2] = {runs[0].data(), runs[1].data()};
    // Balls set aside at rest are in neither run (none of them is within reach of the fast one).
    for (uint32_t k = 0; k < count; ++k)
        if (!anyResting || mayMove[k]) *next[planFast[k]]++ = k;
    runs[0].resize(static_cast<size_t>(next[0] - runs[0].data()));
    runs[1].resize(static_cast<size_t>(next[1] - runs[1].data()));
    return true;
}

// The substeps of one fixed step for the live balls: the rest of the step is split evenly into as many
// substeps as the fastest ball needs (`rate` per second at the start), planned again after every substep,
// so a ball kicked to speed inside the step gets shorter substeps at once. Returns how many it took.
int PhysicsWorld::Impl::RunSubsteps(float dt, float rate) {
    float remaining = dt;
    int n = 0;
    while (remaining > 1e-9f && n < PhysicsSettings::kMaxSubsteps) {
        const int needed = std::max(1, static_cast<int>(std::ceil(remaining * rate)));
        const int left = std::min(needed, PhysicsSettings::kMaxSubsteps - n);
        if (needed > left) report.SubstepCapHit = true;
        substep = left == 1 ? remaining : remaining / static_cast<float>(left);
        bulletSubstep = NeedsBullet();
        // The last substep the cap allows takes the whole rest; another body that Bullet moves on keeps the
        // substep's length.
        mayShorten = n + 1 < PhysicsSettings::kMaxSubsteps && !OthersMove(true);
        if (bulletSubstep) {
            WriteBalls();
            RefreshStaleAabbs();
            world.stepSimulation(substep, 0, substep);
            for (uint32_t i : ballList) bodies[i].rotationKept = false; // Bullet has turned them
            ReadBalls();
        } else {
            SubstepWithoutBullet(substep);
        }
        CollectTouching();
        remaining -= substep;
        rate = TravelRate(remaining, substep);
        ++n;
    }
    return n;
}

void PhysicsWorld::Impl::FinishStep() {
    events.clear();
    // A quiet step touches what the last one did, found in the same order: nothing begins or ends, and the
    // last step's index serves.
    const auto sameKey = [](const auto& x, const auto& y) { return x.first == y.first; };
    if (std::equal(touchingNow.entries.begin(), touchingNow.entries.end(), touching.entries.begin(),
                   touching.entries.end(), sameKey)) {
        std::swap(touchingNow.index, touching.index);
        std::swap(touching, touchingNow);
        touchingNow.Clear();
        return;
    }
    touchingNow.Reindex();
    // Both indexes are sorted by key: one walk through them finds the pairs that touched before and still do.
    stillTouching.assign(touchingNow.entries.size(), 0);
    std::vector<uint8_t>& ended = touchEnded;
    ended.assign(touching.index.size(), 1);
    for (size_t a = 0, b = 0; a < touching.index.size() && b < touchingNow.index.size();) {
        const PairKey& before = touching.index[a].first;
        const PairKey& now = touchingNow.index[b].first;
        if (before < now) {
            ++a;
        } else if (now < before) {
            ++b;
        } else {
            ended[a++] = 0;
            stillTouching[touchingNow.index[b++].second] = 1;
        }
    }
    for (size_t i = 0; i < touchingNow.entries.size(); ++i) {
        if (stillTouching[i]) continue;
        const Touch& t = touchingNow.entries[i].second;
        ContactEvent e = touchingNow.EventOf(touchingNow.entries[i]);
        e.Type = t.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
        events.push_back(e);
    }
    // Ends in the order of the pairs' bodies, whatever the table's order.
    for (size_t k = 0; k < touching.index.size(); ++k) {
        if (!ended[k]) continue;
        const auto& entry = touching.entries[touching.index[k].second];
        const Touch& t = entry.second;
        ContactEvent e = touching.EventOf(entry);
        // A pair whose body went away ends silently.
        if (!Get(e.A.Body) || !Get(e.B.Body)) continue;
        e.Type = t.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit;
        e.PointCount = 0;
        events.push_back(e);
    }
    std::swap(touching, touchingNow);
    touchingNow.Clear();
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(const BilliardsCoefficients& coefficients) : mImpl(std::make_unique<Impl>(coefficients)) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyHandle PhysicsWorld::CreateBody(const BodyDesc& desc) {
    ++mImpl->edits;
    if (desc.Shapes.empty()) return LogError("CreateBody: a body needs at least one shape"), BodyHandle{};
    for (const auto& s : desc.Shapes) {
        if (!s.IsValid()) return LogError("CreateBody: invalid shape dimensions"), BodyHandle{};
        if (s.Type == ColliderShape::Kind::Plane && (desc.Type != BodyType::Static || desc.Shapes.size() != 1))
            return LogError("CreateBody: a plane must be the only shape of a static body"), BodyHandle{};
    }
    if (!desc.Position.IsFinite() || !desc.Rotation.IsFinite())
        return LogError("CreateBody: non-finite pose"), BodyHandle{};
    if (desc.Layer < 0 || desc.Layer > 31) return LogError("CreateBody: layer out of range"), BodyHandle{};
    if (desc.Type == BodyType::Dynamic && !(desc.Mass > 0.0f && Finite(desc.Mass)))
        return LogError("CreateBody: a dynamic body needs a positive mass"), BodyHandle{};

    uint32_t index;
    if (!mImpl->freeSlots.empty()) {
        index = mImpl->freeSlots.back();
        mImpl->freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(mImpl->bodies.size());
        mImpl->bodies.emplace_back();
    }
    Impl::Body& b = mImpl->bodies[index];
    const uint32_t generation = b.generation + 1;
    b = Impl::Body{};
    b.generation = generation;
    b.alive = true;
    b.desc = desc;
    b.desc.Rotation = desc.Rotation.Normalized();
    btCollisionShape* shape = mImpl->BuildShapes(b);
    const btTransform pose(ToBt(b.desc.Rotation), ToBt(desc.Position));
    if (desc.Type == BodyType::Static) {
        b.object = std::make_unique<btCollisionObject>();
        b.object->setCollisionShape(shape);
        b.object->setWorldTransform(pose);
        // Counted as asleep, a static part is left out of the per-substep box refresh; pairs with awake
        // bodies are still tested.
        b.object->setActivationState(ISLAND_SLEEPING);
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        b.body = rigid.get();
        b.object = std::move(rigid);
    }
    b.object->setUserIndex(static_cast<int>(index));
    mImpl->ApplyDynamics(b);
    mImpl->AddToWorld(b);
    mImpl->clothPartsDirty = true;
    return {index, generation};
}

void PhysicsWorld::DestroyBody(BodyHandle body) {
    ++mImpl->edits;
    Impl::Body* b = mImpl->Get(body);
    if (!b) return;
    mImpl->RemoveFromWorld(*b);
    // Its contacts end with it: a body that reuses the slot must start with none.
    mImpl->touching.Forget(body.Index);
    const uint32_t generation = b->generation;
    *b = Impl::Body{};
    b->generation = generation;
    mImpl->freeSlots.push_back(body.Index);
    mImpl->clothPartsDirty = true;
}

bool PhysicsWorld::IsValid(BodyHandle body) const { return mImpl->Get(body) != nullptr; }

int PhysicsWorld::BodyCount() const {
    return static_cast<int>(std::count_if(mImpl->bodies.begin(), mImpl->bodies.end(), [](auto& b) { return b.alive; }));
}

namespace {
// A body setting read from its description, or `fallback` for a stale handle.
template <class T>
T Setting(const PhysicsWorld::Impl::Body* b, T BodyDesc::*field, T fallback) {
    return b ? b->desc.*field : fallback;
}
} // namespace

Vector3 PhysicsWorld::GetPosition(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b ? FromBt(b->object->getWorldTransform().getOrigin()) : Vector3{};
}

Quaternion PhysicsWorld::GetRotation(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b ? FromBt(b->object->getWorldTransform().getRotation()) : Quaternion{};
}

void PhysicsWorld::SetPosition(BodyHandle body, Vector3 position) {
    Impl::Body* b = mImpl->Checked(body, "SetPosition");
    if (!b) return;
    if (!position.IsFinite()) return LogError("SetPosition: non-finite position");
    btTransform t = b->object->getWorldTransform();
    t.setOrigin(ToBt(position));
    mImpl->Teleport(*b, t);
}

void PhysicsWorld::SetRotation(BodyHandle body, Quaternion rotation) {
    Impl::Body* b = mImpl->Checked(body, "SetRotation");
    if (!b) return;
    if (!rotation.IsFinite() || Quaternion::Dot(rotation, rotation) < 1e-12f)
        return LogError("SetRotation: invalid rotation");
    btTransform t = b->object->getWorldTransform();
    t.setRotation(ToBt(rotation.Normalized()));
    mImpl->Teleport(*b, t);
}

Vector3 PhysicsWorld::GetVelocity(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b && b->rigid() ? FromBt(b->rigid()->getLinearVelocity()) : Vector3{};
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b && b->rigid() ? FromBt(b->rigid()->getAngularVelocity()) : Vector3{};
}

namespace {
// The dynamic rigid body behind a handle for a velocity change, or nullptr (logged) when there is none.
template <class ImplT>
btRigidBody* DynamicBody(ImplT& impl, BodyHandle body, Vector3 value, const char* op) {
    auto* b = impl.Checked(body, op);
    if (!b) return nullptr;
    if (!value.IsFinite()) return LogError(std::string(op) + ": non-finite value"), nullptr;
    if (b->desc.Type != BodyType::Dynamic) return nullptr; // kinematic and static bodies ignore it
    b->rigid()->activate(true);
    return b->rigid();
}
} // namespace

void PhysicsWorld::SetVelocity(BodyHandle body, Vector3 velocity) {
    if (btRigidBody* rb = DynamicBody(*mImpl, body, velocity, "SetVelocity"))
        rb->setLinearVelocity(ToBt(velocity) * rb->getLinearFactor());
}

void PhysicsWorld::SetAngularVelocity(BodyHandle body, Vector3 w) {
    btRigidBody* rb = DynamicBody(*mImpl, body, w, "SetAngularVelocity");
    if (!rb) return;
    const float max = mImpl->Get(body)->desc.MaxAngularVelocity;
    if (w.SqrMagnitude() > max * max) w = w.Normalized() * max;
    rb->setAngularVelocity(ToBt(w) * rb->getAngularFactor());
}

void PhysicsWorld::AddForce(BodyHandle body, Vector3 force, ForceMode mode) {
    btRigidBody* rb = DynamicBody(*mImpl, body, force, "AddForce");
    if (!rb) return;
    Impl::Body& b = *mImpl->Get(body);
    switch (mode) {
    case ForceMode::Force:
        b.pendingForce += force;
        mImpl->pushed.push_back(body.Index);
        break;
    case ForceMode::Acceleration:
        b.pendingForce += force * b.desc.Mass;
        mImpl->pushed.push_back(body.Index);
        break;
    case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: rb->applyCentralImpulse(ToBt(force * b.desc.Mass)); break;
    }
}

void PhysicsWorld::AddTorque(BodyHandle body, Vector3 torque, ForceMode mode) {
    btRigidBody* rb = DynamicBody(*mImpl, body, torque, "AddTorque");
    if (!rb) return;
    Impl::Body& b = *mImpl->Get(body);
    switch (mode) {
    case ForceMode::Force:
        b.pendingTorque += torque;
        mImpl->pushed.push_back(body.Index);
        break;
    case ForceMode::Acceleration: {
        btVector3 inertia = rb->getLocalInertia();
        b.pendingTorque += torque * (inertia.x() + inertia.y() + inertia.z()) / 3.0f;
        mImpl->pushed.push_back(body.Index);
        break;
    }
    case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange:
        rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(torque) * rb->getAngularFactor());
        break;
    }
}

void PhysicsWorld::AddForceAtPosition(BodyHandle body, Vector3 force, Vector3 position, ForceMode mode) {
    if (!position.IsFinite()) return LogError("AddForceAtPosition: non-finite position");
    btRigidBody* rb = DynamicBody(*mImpl, body, force, "AddForceAtPosition");
    if (!rb) return;
    const Vector3 arm = position - FromBt(rb->getCenterOfMassPosition());
    const Vector3 torque = Vector3::Cross(arm, force);
    AddForce(body, force, mode);
    if (mode == ForceMode::Impulse || mode == ForceMode::Force) AddTorque(body, torque, mode);
    else
        AddTorque(body, torque * mImpl->Get(body)->desc.Mass,
                  mode == ForceMode::VelocityChange ? ForceMode::Impulse : ForceMode::Force);
}

BodyType PhysicsWorld::GetType(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b ? b->desc.Type : BodyType::Static;
}

void PhysicsWorld::SetType(BodyHandle body, BodyType type) {
    Impl::Body* b = mImpl->Checked(body, "SetType");
    if (!b || b->desc.Type == type) return;
    if (b->desc.Type == BodyType::Static || type == BodyType::Static)
        return LogError("SetType: static bodies cannot become kinematic or dynamic");
    if (type == BodyType::Dynamic && b->desc.Mass <= 0.0f) return LogError("SetType: no mass");
    const bool wasIn = b->inWorld;
    mImpl->RemoveFromWorld(*b);
    b->desc.Type = type;
    mImpl->BuildShapes(*b);
    b->object->setCollisionShape(b->compound ? static_cast<btCollisionShape*>(b->compound.get()) : b->shapes[0].get());
    mImpl->ApplyDynamics(*b);
    if (wasIn) mImpl->AddToWorld(*b);
    b->movedStep = mImpl->stepCount + 1;
}

bool PhysicsWorld::IsSleeping(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    if (!b) return true;
    switch (b->desc.Type) {
    case BodyType::Static: return true;
    case BodyType::Kinematic: return b->movedStep < mImpl->stepCount;
    case BodyType::Dynamic: return !b->inWorld || b->object->getActivationState() == ISLAND_SLEEPING;
    }
    return true;
}

void PhysicsWorld::WakeUp(BodyHandle body) {
    ++mImpl->edits;
    if (Impl::Body* b = mImpl->Get(body); b && b->rigid() && b->desc.Type == BodyType::Dynamic)
        b->rigid()->activate(true);
}

void PhysicsWorld::Sleep(BodyHandle body) {
    ++mImpl->edits;
    Impl::Body* b = mImpl->Get(body);
    if (!b || !b->rigid() || b->desc.Type != BodyType::Dynamic) return;
    b->rigid()->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid()->setAngularVelocity(btVector3(0, 0, 0));
    b->rigid()->setActivationState(ISLAND_SLEEPING);
}

float PhysicsWorld::GetMass(BodyHandle body) const { return Setting(mImpl->Get(body), &BodyDesc::Mass, 0.0f); }

void PhysicsWorld::SetMass(BodyHandle body, float mass) {
    Impl::Body* b = mImpl->Checked(body, "SetMass");
    if (!b) return;
    if (!(mass > 0.0f) || !Finite(mass)) return LogError("SetMass: mass must be positive");
    b->desc.Mass = mass;
    if (b->rigid()) mImpl->ApplyDynamics(*b);
}

namespace {
// A non-negative finite scalar setting of a body, refused with a log line otherwise.
bool ValidScalar(float value, const char* op) {
    if (Finite(value) && value >= 0.0f) return true;
    LogError(std::string(op) + ": value must be finite and not negative");
    return false;
}
} // namespace

float PhysicsWorld::GetDrag(BodyHandle body) const { return Setting(mImpl->Get(body), &BodyDesc::Drag, 0.0f); }
float PhysicsWorld::GetAngularDrag(BodyHandle body) const {
    return Setting(mImpl->Get(body), &BodyDesc::AngularDrag, 0.0f);
}
float PhysicsWorld::GetMaxAngularVelocity(BodyHandle body) const {
    return Setting(mImpl->Get(body), &BodyDesc::MaxAngularVelocity, 0.0f);
}

// Sets a non-negative scalar of a body's description (drags, the angular velocity cap), refusing bad values.
#define QUENDRA_SCALAR_SETTER(Name, field)                                                 \
    void PhysicsWorld::Name(BodyHandle body, float value) {                                \
        if (Impl::Body* b = mImpl->Checked(body, #Name); b && ValidScalar(value, #Name)) { \
            b->desc.field = value;                                                         \
            ++mImpl->ballSettings;                                                         \
        }                                                                                  \
    }
QUENDRA_SCALAR_SETTER(SetDrag, Drag)
QUENDRA_SCALAR_SETTER(SetAngularDrag, AngularDrag)
QUENDRA_SCALAR_SETTER(SetMaxAngularVelocity, MaxAngularVelocity)
#undef QUENDRA_SCALAR_SETTER

int PhysicsWorld::GetConstraints(BodyHandle body) const { return Setting(mImpl->Get(body), &BodyDesc::Constraints, 0); }

void PhysicsWorld::SetConstraints(BodyHandle body, int constraints) {
    Impl::Body* b = mImpl->Checked(body, "SetConstraints");
    if (!b) return;
    b->desc.Constraints = constraints & FreezeAll;
    if (b->rigid()) mImpl->ApplyDynamics(*b);
}

void PhysicsWorld::SetUseGravity(BodyHandle body, bool useGravity) {
    Impl::Body* b = mImpl->Checked(body, "SetUseGravity");
    if (!b) return;
    b->desc.UseGravity = useGravity;
    ++mImpl->ballSettings;
    if (b->rigid() && b->desc.Type == BodyType::Dynamic)
        b->rigid()->setGravity(useGravity ? mImpl->world.getGravity() : btVector3(0, 0, 0));
}

void PhysicsWorld::SetContinuous(BodyHandle body, bool continuous) {
    Impl::Body* b = mImpl->Checked(body, "SetContinuous");
    if (!b) return;
    b->desc.Continuous = continuous;
    mImpl->ApplyContinuous(*b);
}

void PhysicsWorld::SetEnabled(BodyHandle body, bool enabled) {
    Impl::Body* b = mImpl->Checked(body, "SetEnabled");
    if (!b || b->enabled == enabled) return;
    b->enabled = enabled;
    if (enabled) mImpl->AddToWorld(*b);
    else mImpl->RemoveFromWorld(*b);
}

bool PhysicsWorld::IsEnabled(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b && b->enabled;
}

int PhysicsWorld::GetLayer(BodyHandle body) const { return Setting(mImpl->Get(body), &BodyDesc::Layer, 0); }

void PhysicsWorld::SetLayer(BodyHandle body, int layer) {
    Impl::Body* b = mImpl->Checked(body, "SetLayer");
    if (!b) return;
    if (layer < 0 || layer > 31) return LogError("SetLayer: layer out of range");
    const bool wasIn = b->inWorld;
    mImpl->RemoveFromWorld(*b);
    b->desc.Layer = layer;
    if (wasIn) mImpl->AddToWorld(*b);
}

int PhysicsWorld::ShapeCount(BodyHandle body) const {
    const Impl::Body* b = mImpl->Get(body);
    return b ? static_cast<int>(b->desc.Shapes.size()) : 0;
}

const ColliderShape* PhysicsWorld::GetShape(ColliderRef collider) const {
    const Impl::Body* b = mImpl->Get(collider.Body);
    if (!b || collider.Shape < 0 || collider.Shape >= static_cast<int>(b->desc.Shapes.size())) return nullptr;
    return &b->desc.Shapes[collider.Shape];
}

void PhysicsWorld::SetShape(ColliderRef collider, const ColliderShape& shape) {
    Impl::Body* b = mImpl->Checked(collider.Body, "SetShape");
    if (!b) return;
    if (collider.Shape < 0 || collider.Shape >= static_cast<int>(b->desc.Shapes.size()))
        return LogError("SetShape: shape index out of range");
    if (!shape.IsValid() || (shape.Type == ColliderShape::Kind::Plane) !=
                                (b->desc.Shapes[collider.Shape].Type == ColliderShape::Kind::Plane))
        return LogError("SetShape: invalid shape");
    const bool wasIn = b->inWorld;
    mImpl->RemoveFromWorld(*b);
    b->desc.Shapes[collider.Shape] = shape;
    btCollisionShape* s = mImpl->BuildShapes(*b);
    b->object->setCollisionShape(s);
    mImpl->ApplyDynamics(*b);
    if (wasIn) mImpl->AddToWorld(*b);
    mImpl->clothPartsDirty = true;
}

void* PhysicsWorld::GetUserData(ColliderRef collider) const {
    const ColliderShape* s = GetShape(collider);
    return s ? s->UserData : nullptr;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    ++mImpl->edits;
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31)
        return LogError("IgnoreLayerCollision: layer out of range");
    auto set = [&](int a, int b) {
        if (ignore) mImpl->layerMasks[a] &= ~(1u << b);
        else mImpl->layerMasks[a] |= (1u << b);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    mImpl->clothPartsDirty = true; // the balls' part lists hold only parts they may touch
    // Bodies keep the masks they were added with; re-add those of the two layers.
    for (auto& b : mImpl->bodies) {
        if (!b.alive || !b.inWorld || (b.desc.Layer != layerA && b.desc.Layer != layerB)) continue;
        mImpl->RemoveFromWorld(b);
        mImpl->AddToWorld(b);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return !(mImpl->layerMasks[layerA] & (1u << layerB));
}

Vector3 PhysicsWorld::GetGravity() const { return FromBt(mImpl->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    ++mImpl->edits;
    if (!gravity.IsFinite()) return LogError("SetGravity: non-finite gravity");
    mImpl->world.setGravity(ToBt(gravity));
    ++mImpl->ballSettings;
    for (auto& b : mImpl->bodies)
        if (b.alive && b.rigid() && b.desc.Type == BodyType::Dynamic && b.desc.UseGravity)
            b.rigid()->setGravity(ToBt(gravity));
}

const BilliardsCoefficients& PhysicsWorld::Coefficients() const { return mImpl->coefficients; }

const StepReport& PhysicsWorld::Step(float dt) {
    Impl& w = *mImpl;
    if (!(dt > 0.0f) || !Finite(dt)) {
        LogError("Step: the step must be positive");
        return w.report = StepReport{};
    }
    ++w.stepCount;
    if (!w.pushed.empty()) ++w.edits;
    // Only the bodies pushed since the last step carry forces; one out of the world keeps its force.
    std::erase_if(w.pushed, [&](uint32_t i) {
        Impl::Body& b = w.bodies[i];
        btRigidBody* rb = b.alive ? b.rigid() : nullptr;
        if (!rb) return true;
        if (!b.inWorld || b.desc.Type != BodyType::Dynamic) return false;
        const Vector3 impulse = b.pendingForce * dt, angular = b.pendingTorque * dt;
        if (impulse.SqrMagnitude() > 0) rb->applyCentralImpulse(ToBt(impulse));
        if (angular.SqrMagnitude() > 0) rb->applyTorqueImpulse(ToBt(angular));
        b.pendingForce = b.pendingTorque = Vector3{};
        return true;
    });
    w.report = StepReport{};
    w.RefreshParts();
    w.ReadBalls(true);
    w.SetAsideResting(dt);
    if (w.anyResting) w.SetLive(w.notResting);
    else w.LiveAll();
    const float rate = w.TravelRate(dt, 0.0f);
    int n = 0;
    if (w.PlanRuns(dt, rate)) {
        // Runs of balls that cannot meet within the step each take the substeps their own fastest ball needs.
        w.split = true;
        for (const std::vector<uint32_t>& balls : w.runs) {
            w.SetLive(balls);
            n = std::max(n, w.RunSubsteps(dt, w.TravelRate(dt, 0.0f)));
        }
        w.split = false;
    } else {
        n = w.RunSubsteps(dt, rate);
    }
    w.report.Substeps = w.lastSubsteps = n;
    // Substeps end early when impulses speed a ball up (ShortenForImpulses), so any overshoot beyond rounding
    // means the plan failed.
    w.report.TravelLimitExceeded = w.report.MaxTravel > PhysicsSettings::kMaxTravelPerSubstep * 1.001f;
    if (w.report.Limited() && !w.limitLogged) {
        w.limitLogged = true;
        LogError("Step: a ball travelled " + std::to_string(w.report.MaxTravel) + " radii in one substep (limit " +
                 std::to_string(PhysicsSettings::kMaxTravelPerSubstep) + ", " + std::to_string(n) + " substeps" +
                 (w.report.SubstepCapHit ? ", at the cap" : "") + "); reported once per world");
    }
    w.WriteBalls();
    w.runEdits = w.edits;
    // Balls moved without Bullet get their boxes when Bullet or a query next needs them.
    w.FinishStep();
    return w.report;
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const { return mImpl->events; }
int PhysicsWorld::LastSubstepCount() const { return mImpl->lastSubsteps; }
const StepReport& PhysicsWorld::LastStep() const { return mImpl->report; }

std::unique_ptr<PhysicsWorld> PhysicsWorld::CopyWith(const std::vector<BodyHandle>& bodies,
                                                     std::vector<BodyHandle>& copies) const {
    auto copy = std::make_unique<PhysicsWorld>(mImpl->coefficients);
    copy->mImpl->layerMasks = mImpl->layerMasks;
    copy->SetGravity(GetGravity());
    auto posed = [this](uint32_t index) {
        BodyDesc d = mImpl->bodies[index].desc;
        d.Position = GetPosition(mImpl->HandleOf(index));
        d.Rotation = GetRotation(mImpl->HandleOf(index));
        return d;
    };
    for (uint32_t i = 0; i < mImpl->bodies.size(); ++i) {
        const Impl::Body& b = mImpl->bodies[i];
        if (b.alive && b.inWorld && b.desc.Type == BodyType::Static) copy->CreateBody(posed(i));
    }
    copies.clear();
    for (BodyHandle h : bodies) {
        const Impl::Body* b = mImpl->Get(h);
        if (!b || !b->inWorld) {
            copies.push_back({});
            continue;
        }
        const BodyHandle c = copy->CreateBody(posed(h.Index));
        if (b->desc.Type == BodyType::Dynamic) {
            copy->SetVelocity(c, GetVelocity(h));
            copy->SetAngularVelocity(c, GetAngularVelocity(h));
            if (IsSleeping(h)) copy->Sleep(c);
        }
        copies.push_back(c);
    }
    return copy;
}

// ---- Queries ----

namespace {

// Which collision objects a query may report: enabled bodies of the mask's layers, triggers optional.
struct QueryFilter {
    const PhysicsWorld::Impl* impl;
    int layerMask;
    bool hitTriggers;
};

} // namespace

struct QueryAccess {
    static bool Accepts(const PhysicsWorld::Impl& impl, const QueryFilter& f, const btCollisionObject* o) {
        if (o->getUserIndex() < 0) return false;
        const auto& b = impl.bodies[PhysicsWorld::Impl::IndexOf(o)];
        if (!b.alive || !b.enabled) return false;
        if (!(static_cast<uint32_t>(f.layerMask) & (1u << b.desc.Layer))) return false;
        return f.hitTriggers || !b.allTriggers;
    }
};

namespace {

ColliderRef RefOf(const PhysicsWorld::Impl& impl, const btCollisionObject* o, int childIndex) {
    const uint32_t index = PhysicsWorld::Impl::IndexOf(o);
    const auto& b = impl.bodies[index];
    const int shape = b.compound ? std::clamp(childIndex, 0, static_cast<int>(b.desc.Shapes.size()) - 1) : 0;
    return {impl.HandleOf(index), shape};
}

// A hit on `o` as ray and sweep results report it: collider, its user data and the world-space normal.
RaycastHit HitOn(const PhysicsWorld::Impl& impl, const btCollisionObject* o,
                 const btCollisionWorld::LocalShapeInfo* shapeInfo, const btVector3& normal, bool normalInWorldSpace,
                 const btVector3& point, float distance) {
    RaycastHit hit;
    hit.Collider = RefOf(impl, o, shapeInfo ? shapeInfo->m_triangleIndex : 0);
    hit.UserData = impl.bodies[hit.Collider.Body.Index].desc.Shapes[hit.Collider.Shape].UserData;
    hit.Normal = FromBt((normalInWorldSpace ? normal : o->getWorldTransform().getBasis() * normal).normalized());
    hit.Point = FromBt(point);
    hit.Distance = distance;
    return hit;
}

struct RayCollector final : public btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& impl;
    QueryFilter filter;
    bool all;
    float length;
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    RayCollector(const PhysicsWorld::Impl& i, QueryFilter f, bool collectAll, btVector3 a, btVector3 b)
        : impl(i), filter(f), all(collectAll), length((b - a).length()), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccess::Accepts(impl, filter, static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const RaycastHit hit = HitOn(impl, r.m_collisionObject, r.m_localShapeInfo, r.m_hitNormalLocal,
                                     normalInWorldSpace, from.lerp(to, r.m_hitFraction), r.m_hitFraction * length);
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }
};

struct SweepCollector final : public btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld::Impl& impl;
    QueryFilter filter;
    std::vector<const btCollisionObject*> skip;
    float length;
    std::vector<RaycastHit> hits;
    SweepCollector(const PhysicsWorld::Impl& i, QueryFilter f, float len) : impl(i), filter(f), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return QueryAccess::Accepts(impl, filter, o) && std::find(skip.begin(), skip.end(), o) == skip.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const RaycastHit hit = HitOn(impl, r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitNormalLocal,
                                     normalInWorldSpace, r.m_hitPointLocal, r.m_hitFraction * length);
        // One hit per collider: keep the nearest.
        for (auto& h : hits)
            if (h.Collider == hit.Collider) {
                if (hit.Distance < h.Distance) h = hit;
                return m_closestHitFraction;
            }
        hits.push_back(hit);
        return m_closestHitFraction;
    }
};

struct OverlapCollector final : public btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Impl& impl;
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<std::pair<ColliderRef, float>> found; // collider and its deepest penetration
    std::vector<const btCollisionObject*> objects;
    OverlapCollector(const PhysicsWorld::Impl& i, QueryFilter f, const btCollisionObject* p)
        : impl(i), filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return QueryAccess::Accepts(impl, filter, static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() >= 0.0f) return 0;
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const ColliderRef ref = RefOf(impl, other, probeFirst ? index1 : index0);
        for (auto& [r, depth] : found)
            if (r == ref) {
                depth = std::min(depth, cp.getDistance());
                return 0;
            }
        found.emplace_back(ref, cp.getDistance());
        objects.push_back(other);
        return 0;
    }
};

bool ValidCast(Vector3 origin, Vector3 direction, float maxDistance, const char* op) {
    if (origin.IsFinite() && direction.IsFinite() && direction.SqrMagnitude() > 1e-12f && maxDistance > 0.0f &&
        !std::isnan(maxDistance))
        return true;
    LogError(std::string(op) + ": invalid origin, direction or distance");
    return false;
}

} // namespace

namespace {
// Casts need a finite end point; "infinite" distances are cut to this many units.
constexpr float kFarthest = 1.0e7f;
} // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) const {
    if (!ValidCast(origin, direction, maxDistance, "Raycast")) return false;
    mImpl->RefreshStaleAabbs();
    const Vector3 to = origin + direction.Normalized() * std::min(maxDistance, kFarthest);
    RayCollector c(*mImpl, {mImpl.get(), layerMask, hitTriggers}, false, ToBt(origin), ToBt(to));
    mImpl->world.rayTest(ToBt(origin), ToBt(to), c);
    if (c.hits.empty()) return false;
    hit = c.hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 bool hitTriggers) const {
    if (!ValidCast(origin, direction, maxDistance, "RaycastAll")) return {};
    mImpl->RefreshStaleAabbs();
    const Vector3 to = origin + direction.Normalized() * std::min(maxDistance, kFarthest);
    RayCollector c(*mImpl, {mImpl.get(), layerMask, hitTriggers}, true, ToBt(origin), ToBt(to));
    mImpl->world.rayTest(ToBt(origin), ToBt(to), c);
    return c.hits;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    int layerMask, bool hitTriggers) const {
    if (!ValidCast(origin, direction, maxDistance, "SphereCast") || !(radius > 0.0f) || !Finite(radius)) return {};
    mImpl->RefreshStaleAabbs();
    const QueryFilter filter{mImpl.get(), layerMask, hitTriggers};
    const Vector3 dir = direction.Normalized();
    btSphereShape sphere(radius);
    // Bullet's sweep does not report shapes it starts in; find those first, deepest (the caster's own) first.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(origin)));
    probe.setUserIndex(-1);
    OverlapCollector overlaps(*mImpl, filter, &probe);
    mImpl->world.contactTest(&probe, overlaps);
    std::stable_sort(overlaps.found.begin(), overlaps.found.end(),
                     [](auto& a, auto& b) { return a.second < b.second; });
    std::vector<RaycastHit> result;
    for (auto& [ref, depth] : overlaps.found) {
        RaycastHit h;
        h.Collider = ref;
        h.UserData = GetUserData(ref);
        h.Normal = -dir;
        result.push_back(h);
    }
    const float length = std::min(maxDistance, kFarthest);
    SweepCollector sweep(*mImpl, filter, length);
    sweep.skip = overlaps.objects;
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    mImpl->world.convexSweepTest(&sphere, from, to, sweep, 0.0f);
    // A compound's child that overlaps at the start excludes the rest of that body too; acceptable, as
    // the body is already reported.
    result.insert(result.end(), sweep.hits.begin(), sweep.hits.end());
    return result;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, bool hitTriggers) const {
    std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = *std::min_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.Distance < b.Distance; });
    return true;
}

SphereCastSnapshot PhysicsWorld::SnapshotForSphereCasts(int layerMask, bool hitTriggers) const {
    SphereCastSnapshot snapshot;
    const QueryFilter filter{mImpl.get(), layerMask, hitTriggers};
    for (uint32_t i = 0; i < mImpl->bodies.size(); ++i) {
        const Impl::Body& b = mImpl->bodies[i];
        if (!b.alive || !b.inWorld || !QueryAccess::Accepts(*mImpl, filter, b.object.get())) continue;
        const btTransform& pose = b.object->getWorldTransform();
        for (int k = 0; k < static_cast<int>(b.desc.Shapes.size()); ++k) {
            const ColliderShape& s = b.desc.Shapes[static_cast<std::size_t>(k)];
            SphereCastSnapshot::Target t;
            t.Collider = {mImpl->HandleOf(i), k};
            t.UserData = s.UserData;
            t.Group = static_cast<int>(i);
            if (s.Type == ColliderShape::Kind::Plane) {
                // As Bullet's plane: the normal and offset in the body's frame.
                const Vector3 n = s.Normal.Normalized();
                t.Type = SphereCastSnapshot::Target::Kind::Plane;
                t.AxisY = FromBt(pose.getBasis() * ToBt(n));
                t.Centre = FromBt(pose * ToBt(n * Vector3::Dot(n, s.Center)));
                snapshot.Targets().push_back(t);
                continue;
            }
            if (s.Type != ColliderShape::Kind::Sphere && s.Type != ColliderShape::Kind::Box) {
                snapshot.SetIncomplete();
                continue;
            }
            const btTransform placed = pose * btTransform(ToBt(s.Rotation), ToBt(s.Center));
            const btMatrix3x3& basis = placed.getBasis();
            t.Centre = FromBt(placed.getOrigin());
            t.AxisX = FromBt(basis.getColumn(0));
            t.AxisY = FromBt(basis.getColumn(1));
            t.AxisZ = FromBt(basis.getColumn(2));
            if (s.Type == ColliderShape::Kind::Sphere) {
                t.Type = SphereCastSnapshot::Target::Kind::Sphere;
                t.Radius = s.Radius;
            } else {
                t.Type = SphereCastSnapshot::Target::Kind::Box;
                t.Half = s.Size * 0.5f;
            }
            snapshot.Targets().push_back(t);
        }
    }
    return snapshot;
}

std::vector<ColliderRef> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                     bool hitTriggers) const {
    if (!center.IsFinite() || !(radius > 0.0f) || !Finite(radius)) {
        LogError("OverlapSphere: invalid centre or radius");
        return {};
    }
    mImpl->RefreshStaleAabbs();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    probe.setUserIndex(-1);
    OverlapCollector c(*mImpl, {mImpl.get(), layerMask, hitTriggers}, &probe);
    mImpl->world.contactTest(&probe, c);
    std::vector<ColliderRef> result;
    for (auto& [ref, depth] : c.found) result.push_back(ref);
    return result;
}

} // namespace Quendra
