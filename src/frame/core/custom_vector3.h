#pragma once
#include "platform/core/vector3.h"

#include <string>

namespace Quendra {

class JsonRecordInfo;

// A vector as a plain record, written in JSON as {"X":..,"Y":..,"Z":..} (ball positions of challenge levels).
struct CustomVector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    CustomVector3() = default;
    CustomVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    static CustomVector3 FromVector3(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
    Vector3 ToVector3() const { return {X, Y, Z}; }
    // "(X, Y, Z)" with each number in its shortest round-trip form.
    std::string ToString() const;

    // JSON members in declaration order.
    static const JsonRecordInfo& JsonInfo();
};

} // namespace Quendra
