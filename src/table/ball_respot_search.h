#pragma once
#include "platform/core/bounds.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace Quendra {

class V2Ball;
class V2TableEvents;

// The free-spot search of a respot, shared by pool and snooker balls: the home position, then one
// unit further out each try, in the order +X, -X, +Z, -Z, at the home height, until a sphere of the
// ball's radius there overlaps nothing but the table bed.
struct BallRespotSearch {
    // Candidates the original search tries after the home position.
    static constexpr int Tries = 99;
    // Returns the first free candidate. Candidates off the bed (outside `bed`) are skipped; when the
    // first Tries candidates are all taken the search goes on outwards across the bed, and only when
    // the whole bed is full does it give back the home position (logged).
    static Vector3 FindFreeSpot(Vector3 home, float radius, const Bounds& bed);
    // Whether a ball of `radius` at `p` would overlap anything but the bed.
    static bool IsFree(Vector3 p, float radius);

    // Which of the match's respot waits a ball's respot holds open until the ball has been moved.
    enum class Wait { Snooker, NineBall };
    // A ball's pending respot: the chosen pose, the request flag and its wait.
    struct Pending {
        Vector3& location;
        Quaternion& rotation;
        bool& request;
        Wait wait;
    };
    // Chooses the place near the ball's landing pose, marks the respot pending and opens the wait.
    static void Begin(const V2Ball& ball, float radius, V2TableEvents& manager, Pending pending);
    // Moves the ball there once the balls rest: true when it did. The wait closes when the move is done.
    static bool Apply(V2Ball& ball, V2TableEvents& manager, Pending pending);

private:
    static bool& WaitFlag(V2TableEvents& manager, Wait wait);
};

} // namespace Quendra
