#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "content/visuals/cue_styles.h"
#include "platform/core/color.h"

namespace Quendra {

// One turned section of a cue, from the tip back: where it starts and ends and its radius at both ends, all
// as shares of the cue's length, its colour and gloss, and whether it carries the wood grain.
struct CueSection {
    std::string Name;
    float From = 0.0f, To = 0.0f;
    float FrontRadius = 0.0f, BackRadius = 0.0f;
    Color Colour;
    float Gloss = 0.3f;
    bool Grain = false;
};

// The shape and look of a cue model: the sections of its stick and the special effect it carries. The
// built-in models are profiles of the cue styles; a cue's model bundle carries its profile as JSON text:
// {"Kind": "CueStickModel", "Special": "None" | "EnergyBlade" | "Fire" | "Aura", "Sections": [{"Name",
// "From", "To", "FrontRadius", "BackRadius", "Colour": [r, g, b], "Gloss", "Grain"}...]}.
struct CueProfile {
    static constexpr std::size_t MaxSections = 16;
    // Larger model data is refused before it is parsed, so reading it costs the frame little.
    static constexpr std::size_t MaxTextBytes = 64u * 1024u;
    // A section thicker than this share of the length is no cue.
    static constexpr float MaxRadius = 0.05f;

    std::vector<CueSection> Sections;
    CueSpecial Special = CueSpecial::None;

    // The built-in profile of a style.
    static CueProfile Of(const CueStyle& style);
    // Reads model data; none with the reason when it is not a well-formed cue profile.
    static std::optional<CueProfile> Read(std::string_view text, std::string& error);
};

} // namespace Quendra
