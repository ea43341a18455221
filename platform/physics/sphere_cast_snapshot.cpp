#include "platform/physics/sphere_cast_snapshot.h"
#include <algorithm>
#include <cmath>
#include "platform/core/console.h"

namespace Quendra {

namespace {

using Target = SphereCastSnapshot::Target;
using Found = SphereCastSnapshot::Found;

// Casts call these for every target: always inlined (the compiler leaves them as calls otherwise).
[[gnu::always_inline]] inline Vector3 ToLocal(const Target& t, Vector3 v) {
    return {Vector3::Dot(v, t.AxisX), Vector3::Dot(v, t.AxisY), Vector3::Dot(v, t.AxisZ)};
}
[[gnu::always_inline]] inline Vector3 ToWorld(const Target& t, Vector3 v) {
    return t.AxisX * v.x + t.AxisY * v.y + t.AxisZ * v.z;
}

[[gnu::always_inline]] inline Vector3 Clamped(Vector3 p, Vector3 e) {
    return {std::clamp(p.x, -e.x, e.x), std::clamp(p.y, -e.y, e.y), std::clamp(p.z, -e.z, e.z)};
}

// Against one target, a ball of `radius` starting at `o` and moving along the unit `d` for `length`: either it
// starts inside (`depth` < 0 set) or its first touch (the distance, the point on the target and the normal
// there, from the target towards the ball). False when it starts outside and never touches.
enum class Contact { None, Inside, Touch };

Contact Cast(const Target& t, Vector3 o, Vector3 d, float radius, float length, float& depth, Found& hit) {
    switch (t.Type) {
    case Target::Kind::Sphere: {
        const float reach = t.Radius + radius;
        const Vector3 m = o - t.Centre;
        const float m2 = m.SqrMagnitude(), c = m2 - reach * reach;
        if (c < 0.0f) {
            depth = std::sqrt(m2) - reach;
            return Contact::Inside;
        }
        const float b = Vector3::Dot(m, d), disc = b * b - c;
        if (b > 0.0f || disc < 0.0f) return Contact::None;
        const float s = std::max(0.0f, -b - std::sqrt(disc));
        if (s > length) return Contact::None;
        hit.normal = (m + d * s) / reach;
        hit.key = s;
        hit.point = t.Centre + hit.normal * t.Radius;
        return Contact::Touch;
    }
    case Target::Kind::Plane: {
        const float gap = Vector3::Dot(o - t.Centre, t.AxisY) - radius;
        if (gap < 0.0f) {
            depth = gap;
            return Contact::Inside;
        }
        const float towards = -Vector3::Dot(d, t.AxisY);
        if (towards <= 0.0f) return Contact::None;
        const float s = gap / towards;
        if (s > length) return Contact::None;
        hit.key = s;
        hit.normal = t.AxisY;
        hit.point = o + d * s - t.AxisY * radius;
        return Contact::Touch;
    }
    case Target::Kind::Box: {
        const Vector3 p0 = ToLocal(t, o - t.Centre);
        const Vector3 q0 = Clamped(p0, t.Half);
        if (q0 == p0) {
            depth = -std::min({t.Half.x - std::fabs(p0.x), t.Half.y - std::fabs(p0.y), t.Half.z - std::fabs(p0.z)}) -
                    radius;
            return Contact::Inside;
        }
        const float out2 = (p0 - q0).SqrMagnitude();
        if (out2 < radius * radius) {
            depth = std::sqrt(out2) - radius;
            return Contact::Inside;
        }
        // The ball's centre against the box grown by the radius: the slabs give where it can first touch,
        // then the rounded edges and corners are closed in on by the exact distance (a convex shape).
        const Vector3 dl = ToLocal(t, d);
        float enter = 0.0f, leave = length;
        for (int a = 0; a < 3; ++a) {
            const float e = t.Half[a] + radius;
            if (std::fabs(dl[a]) < 1e-12f) {
                if (std::fabs(p0[a]) > e) return Contact::None;
                continue;
            }
            float s0 = (-e - p0[a]) / dl[a], s1 = (e - p0[a]) / dl[a];
            if (s0 > s1) std::swap(s0, s1);
            enter = std::max(enter, s0);
            leave = std::min(leave, s1);
            if (enter > leave) return Contact::None;
        }
        float s = enter;
        for (int step = 0; step < 48; ++step) {
            const Vector3 p = p0 + dl * s;
            const Vector3 q = Clamped(p, t.Half);
            const Vector3 out = p - q;
            const float gap = out.Magnitude() - radius;
            if (gap <= 1e-5f) {
                hit.key = s;
                hit.point = t.Centre + ToWorld(t, q);
                hit.normal = out.SqrMagnitude() > 1e-12f ? ToWorld(t, out / (gap + radius)) : -d;
                return Contact::Touch;
            }
            s += gap;
            if (s > leave) return Contact::None;
        }
        return Contact::None;
    }
    }
    return Contact::None;
}

} // namespace

int SphereCastSnapshot::CastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, RaycastHit* hits,
                                int* targets, int capacity) const {
    if (!origin.IsFinite() || !direction.IsFinite() || direction.SqrMagnitude() < 1e-12f || !(radius > 0.0f) ||
        !std::isfinite(radius) || !(maxDistance > 0.0f) || capacity <= 0 || !hits) {
        Console::Error(
            "ERROR: Physics: SphereCastSnapshot::CastAll: invalid origin, direction, radius, distance or buffer");
        return 0;
    }
    const Vector3 d = direction.Normalized();
    // Bodies the ball starts in are reported as such and not swept (as Bullet's sweep never reports them).
    std::vector<Found>& overlaps = mOverlaps;
    std::vector<Found>& swept = mSwept;
    std::vector<int>& startedIn = mStartedIn;
    overlaps.clear();
    swept.clear();
    startedIn.clear();
    for (int i = 0; i < static_cast<int>(mTargets.size()); ++i) {
        const Target& t = mTargets[static_cast<std::size_t>(i)];
        Found f;
        f.target = i;
        float depth = 0.0f;
        const Contact contact = Cast(t, origin, d, radius, maxDistance, depth, f);
        if (contact == Contact::Touch) {
            swept.push_back(f);
        } else if (contact == Contact::Inside) {
            if (std::find(startedIn.begin(), startedIn.end(), t.Group) == startedIn.end()) startedIn.push_back(t.Group);
            f.key = depth;
            overlaps.push_back(f);
        }
    }
    if (!startedIn.empty())
        std::erase_if(swept, [&](const Found& f) {
            const int group = mTargets[static_cast<std::size_t>(f.target)].Group;
            return std::find(startedIn.begin(), startedIn.end(), group) != startedIn.end();
        });
    // A handful of hits: a stable insertion sort, without the buffer std::stable_sort allocates.
    const auto sort = [](std::vector<Found>& list) {
        for (std::size_t i = 1; i < list.size(); ++i)
            for (std::size_t j = i; j > 0 && list[j].key < list[j - 1].key; --j) std::swap(list[j], list[j - 1]);
    };
    sort(overlaps);
    sort(swept);
    int n = 0;
    for (const std::vector<Found>* list : {&overlaps, &swept})
        for (const Found& f : *list) {
            if (n == capacity) return n;
            const Target& t = mTargets[static_cast<std::size_t>(f.target)];
            RaycastHit& h = hits[n];
            h = RaycastHit{};
            h.Collider = t.Collider;
            h.UserData = t.UserData;
            if (list == &overlaps) {
                h.Normal = -d;
            } else {
                h.Point = f.point;
                h.Normal = f.normal;
                h.Distance = f.key;
            }
            if (targets) targets[n] = f.target;
            ++n;
        }
    return n;
}

} // namespace Quendra
