#pragma once
#include <vector>
#include "content/tables/table_layout.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/body_handle.h"

namespace Quendra {

class PhysicsWorld;

// The bodies of a table built straight into a physics world (tests, benchmarks, headless tools).
struct TableBodies {
    std::vector<BodyHandle> Parts;
    std::vector<BodyHandle> Balls; // in the layout's ball order
};

// Body descriptions of table parts and balls, shared by the scene builder and AddToWorld.
struct TablePhysics {
    static BodyDesc PartBody(const TablePart& part);
    static BodyDesc BallBody(const TableLayout& layout, const TableBall& ball);
    static TableBodies AddToWorld(PhysicsWorld& world, const TableLayout& layout, bool withBalls = true);
};

} // namespace Quendra
