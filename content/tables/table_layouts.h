#pragma once
#include "content/tables/table_layout.h"
#include "records/web/game_type.h"

namespace Quendra {

// The tables of every game at real dimensions, with their racks, and the test table of the physics checks.
struct TableLayouts {
    static TableLayout EightBall();
    static TableLayout NineBall();
    static TableLayout Snooker();
    static TableLayout Carom();
    static TableLayout ThreeCushion();
    // The table of a game type (power snooker plays on the snooker table); unknown values get eight-ball.
    static TableLayout ForGame(QuendraService::GameType game);
    // A large pocketless bed of the given size in metres with cushions round it and no balls, for
    // scripted shots with balls of the given radius (metres) and mass (kg).
    static TableLayout Test(float lengthMetres, float widthMetres, float ballRadiusMetres, float ballMassKg);
};

} // namespace Quendra
