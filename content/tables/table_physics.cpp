/*
 * Turns a table layout into body descriptions and, through AddToWorld, into bodies in a physics
 * world. PartBody and BallBody only fill in descriptions and need no world. AddToWorld passes them
 * to CreateBody, parts before balls.
 */
#include "content/tables/table_physics.h"
#include "platform/physics/physics_world.h"
#include "table/table_tags.h"

namespace Quendra {

BodyDesc TablePhysics::PartBody(const TablePart& part) {
    BodyDesc d;
    d.Type = BodyType::Static;
    d.Position = part.Position;
    d.Rotation = part.Rotation;
    d.Layer = part.Layer;
    d.Shapes = {part.Shape};
    return d;
}

BodyDesc TablePhysics::BallBody(const TableLayout& layout, const TableBall& ball) {
    BodyDesc d;
    d.Type = BodyType::Dynamic;
    d.Position = ball.Position;
    d.Layer = TableTags::BallLayer;
    d.Mass = layout.BallMass;
    // With both drags at zero, the description itself damps neither the ball's travel nor its
    // spin.
    d.Drag = 0.0f;
    d.AngularDrag = 0.0f;
    d.MaxAngularVelocity = 500.0f;
    d.Continuous = true;
    ColliderShape s = ColliderShape::Sphere(layout.BallRadius);
    s.Material.Surface = BilliardsSurface::Ball;
    s.Material.DynamicFriction = 0.2f;
    s.Material.Bounciness = 0.5f;
    d.Shapes = {s};
    return d;
}

TableBodies TablePhysics::AddToWorld(PhysicsWorld& world, const TableLayout& layout, bool withBalls) {
    TableBodies bodies;
    for (const TablePart& part : layout.Parts) bodies.Parts.push_back(world.CreateBody(PartBody(part)));
    // Without balls the Balls list stays empty while Parts is still filled.
    if (withBalls)
        for (const TableBall& ball : layout.Balls) bodies.Balls.push_back(world.CreateBody(BallBody(layout, ball)));
    return bodies;
}

} // namespace Quendra
