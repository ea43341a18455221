/*
 * Picks a division's badge by searching its name for an emblem's name, then serves the sprite at
 * that emblem's index. The emblem list and the sprite list share one order, which ties the two
 * steps together.
 */
#include "content/visuals/division_emblems.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/visuals/ui_layout.h"

namespace Quendra {

const std::vector<DivisionEmblems::Emblem>& DivisionEmblems::All() {
    static const std::vector<Emblem> emblems = {{"Bronze", Color(0.7f, 0.45f, 0.25f)},
                                                {"Silver", Color(0.75f, 0.78f, 0.82f)},
                                                {"Gold", Color(0.96f, 0.77f, 0.26f)},
                                                {"Platinum", Color(0.55f, 0.85f, 0.85f)},
                                                {"Diamond", Color(0.5f, 0.7f, 1)}};
    return emblems;
}

SpritePtr DivisionEmblems::SpriteOf(std::size_t index) {
    static std::vector<SpritePtr> sprites;
    // The first call makes the sprites for all emblems at once; an index past the end gives null.
    // The second colour is the emblem's at 70 percent: Bronze's red 0.7 becomes 0.49.
    if (sprites.empty())
        for (const Emblem& e : All())
            sprites.push_back(
                UiLayout::ButtonSprite(e.Colour, Color(e.Colour.r * 0.7f, e.Colour.g * 0.7f, e.Colour.b * 0.7f, 1)));
    return index < sprites.size() ? sprites[index] : nullptr;
}

SpritePtr DivisionEmblems::ForDivision(std::string_view divisionName) {
    if (divisionName.empty()) return nullptr;
    auto lower = [](std::string_view text) {
        std::string out(text);
        // Bytes go in as unsigned char because std::tolower is undefined for negative values other
        // than EOF.
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string name = lower(divisionName);
    // The lowest matching emblem wins, wherever it stands in the name.
    for (std::size_t i = 0; i < All().size(); ++i)
        if (name.find(lower(All()[i].Name)) != std::string::npos) return SpriteOf(i);
    return SpriteOf(0);
}

} // namespace Quendra
