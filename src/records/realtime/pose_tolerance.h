#pragma once
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace QuendraNetwork {

// The tolerances under which two clients' poses count as the same; both sides must use these exact
// single-precision constants for their comparisons to agree.
class PoseTolerance {
public:
    PoseTolerance() = delete;

    // Squared distance below 9.99999944e-11 (1e-5 squared, in single precision).
    static bool SamePosition(Quendra::Vector3 a, Quendra::Vector3 b) {
        return (a - b).SqrMagnitude() < kSamePositionSqr;
    }
    // Four-component dot product above 0.99999899 (1 - 1e-6, in single precision).
    static bool SameRotation(Quendra::Quaternion a, Quendra::Quaternion b) {
        return Quendra::Quaternion::Dot(a, b) > kSameRotationDot;
    }
    // Squared distance above 1.99: a ball this far off is a large snapshot mismatch.
    static bool FarApart(Quendra::Vector3 a, Quendra::Vector3 b) { return (a - b).SqrMagnitude() > kFarApartSqr; }

private:
    static constexpr float kSamePositionSqr = 9.99999944e-11f;
    static constexpr float kSameRotationDot = 0.99999899f;
    static constexpr float kFarApartSqr = 1.99f;
};

} // namespace QuendraNetwork
