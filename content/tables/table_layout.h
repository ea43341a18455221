#pragma once
#include <string>
#include <vector>
#include "content/tables/table_ball.h"
#include "content/tables/table_part.h"
#include "content/tables/table_pocket.h"
#include "content/tables/table_spot.h"
#include "platform/core/color.h"
#include "records/web/game_type.h"

namespace Quendra {

// Everything about one table in plain data, for the physics, the scene builder and the renderer.
// Lengths are in physics units (PhysicsSettings::kUnitsPerMetre per metre); x runs along the table
// (the baulk or head end at -x), z across, y up with the cloth at 0; the centre spot is the origin.
struct TableLayout {
    std::string Name;
    QuendraService::GameType Game = QuendraService::GameType::EightBall;
    // Playing area between the cushion noses.
    float Length = 0.0f;
    float Width = 0.0f;
    float BallRadius = 0.0f;
    float BallMass = 0.0f;
    // Height of the cushion nose above the cloth, and the depth of the cushion and of the rail behind it.
    float CushionHeight = 0.0f;
    float CushionDepth = 0.0f;
    float RailWidth = 0.0f;
    // Snooker: the baulk line's x and the D's radius (0 on other tables).
    float BaulkLineX = 0.0f;
    float DRadius = 0.0f;
    Color ClothColour;
    Color RailColour;
    Color CushionColour;
    std::vector<TablePart> Parts;
    std::vector<TablePocket> Pockets;
    std::vector<TableSpot> Spots;
    std::vector<TableBall> Balls;
    // Origin of the parking places of balls off the table.
    Vector3 InactiveBallBed;

    const TablePart* FindPart(const std::string& name) const;
    const TableSpot* FindSpot(const std::string& name) const;
    // True when a ball centred at p (at rest height) lies on the bed between the cushion noses.
    bool IsOnBed(Vector3 p) const;
};

} // namespace Quendra
