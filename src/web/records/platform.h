#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The device platform; this build reports Android.
enum class Platform : std::uint8_t {
    NotSpecified = 0,
    WebPlayer = 1,
    Android = 2,
    Standalone = 3,
    IOS = 4,
    WebGL = 5,
    WindowsPhone = 6,
    Switch = 7,
    Ps4 = 8,
    XboxOne = 9,
    GameRoom = 10,
};

// The members of Platform by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(Platform) {
    return std::to_array<Quendra::JsonEnumEntry<Platform>>({
        {Platform::NotSpecified, "NotSpecified"},
        {Platform::WebPlayer, "WebPlayer"},
        {Platform::Android, "Android"},
        {Platform::Standalone, "Standalone"},
        {Platform::IOS, "IOS"},
        {Platform::WebGL, "WebGL"},
        {Platform::WindowsPhone, "WindowsPhone"},
        {Platform::Switch, "Switch"},
        {Platform::Ps4, "Ps4"},
        {Platform::XboxOne, "XboxOne"},
        {Platform::GameRoom, "GameRoom"},
    });
}

} // namespace QuendraService
