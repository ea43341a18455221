#pragma once
#include <string_view>
#include <vector>
#include "platform/core/color.h"

namespace Quendra {

// The look of each cue model, by the catalogue's picture and asset name (ImageName): the colours of its
// tip, shaft, joint and butt. The same look draws the cue in the match and its picture in the shop.
// The built-in effect a special cue carries beside its hit spark.
enum class CueSpecial { None, EnergyBlade, Fire, Aura };

struct CueStyle {
    Color Tip;
    Color Shaft;
    Color Joint;
    Color Butt;
    // Whether the butt carries the wood grain (dark lacquered cues do not).
    bool Grain = true;
    CueSpecial Special = CueSpecial::None;
};

struct CueStyles {
    // The style of a model name; an unknown or empty name gives the plain house cue.
    static CueStyle For(std::string_view imageName);
    // Every model name with a style of its own.
    static std::vector<std::string_view> Names();
};

} // namespace Quendra
