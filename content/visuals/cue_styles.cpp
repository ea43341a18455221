/*
 * Looks up a cue's colours and effect by model name in one fixed table, whose first entry doubles
 * as the fallback.
 */
#include "content/visuals/cue_styles.h"

#include <array>
#include <utility>

namespace Quendra {

namespace {
// Built on the first call and kept. The names view string literals, so the views given out by
// Names stay valid. Keep the house cue first, since the fallback goes by position; entries that
// give no effect have None.
const auto& Styles() {
    static const std::array<std::pair<std::string_view, CueStyle>, 5> styles = {{
        {"Hardwood",
         {Color::FromBytes(40, 90, 170), Color::FromBytes(226, 196, 150), Color::FromBytes(200, 200, 205),
          Color::FromBytes(70, 30, 20), true}},
        {"AshStriker",
         {Color::FromBytes(30, 120, 60), Color::FromBytes(236, 220, 180), Color::FromBytes(40, 40, 40),
          Color::FromBytes(30, 110, 70), true}},
        {"MaplePro",
         {Color::FromBytes(170, 40, 40), Color::FromBytes(240, 214, 160), Color::FromBytes(212, 175, 55),
          Color::FromBytes(150, 30, 40), true, CueSpecial::Aura}},
        {"VoltCue",
         {Color::FromBytes(60, 200, 255), Color::FromBytes(200, 210, 225), Color::FromBytes(60, 200, 255),
          Color::FromBytes(25, 40, 90), false, CueSpecial::EnergyBlade}},
        {"EbonyLegend",
         {Color::FromBytes(240, 200, 60), Color::FromBytes(230, 200, 150), Color::FromBytes(240, 200, 60),
          Color::FromBytes(18, 16, 20), false, CueSpecial::Fire}},
    }};
    return styles;
}
} // namespace

// The match is exact, case included: "VoltCue" finds its style, "voltcue" gets the first entry's.
CueStyle CueStyles::For(std::string_view imageName) {
    for (const auto& [name, style] : Styles())
        if (name == imageName) return style;
    return Styles()[0].second;
}

std::vector<std::string_view> CueStyles::Names() {
    std::vector<std::string_view> names;
    for (const auto& entry : Styles()) names.push_back(entry.first);
    return names;
}

} // namespace Quendra
