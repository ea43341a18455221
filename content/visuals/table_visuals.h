#pragma once
#include <string_view>
#include "content/tables/table_layout.h"

namespace Quendra {

class GameObject;
struct CueProfile;

// Builds what a table looks like from its layout: cloth, cushions, rails and jaws from the layout's
// solid parts, pocket holes and liners, diamonds on the rails, the table's body and legs, the room floor,
// the balls of its rack and a cue. All objects are plain renderers (no colliders).
class TableVisuals {
public:
    // The whole table with its rack and lights under a new root named after the layout.
    static GameObject* Build(const TableLayout& layout);
    // One ball: a lit, glossy sphere (with its number when `numbered`) and a blob shadow on the cloth.
    static GameObject* BuildBall(const TableBall& ball, float radius, bool numbered = true);
    // A cue stick along its local +z from the tip (at the origin) backwards, `length` long in table units.
    // `model` names the cue's look (CueStyles); empty gives the house cue.
    static GameObject* BuildCue(float length, std::string_view model = {});
    // The same from a cue model's profile.
    static GameObject* BuildCue(float length, const CueProfile& profile);
    // The cue's radius at its tip and at its butt, as shares of its length.
    static constexpr float CueTipShare = 0.0045f, CueButtShare = 0.0105f;
    // A key light and two fill lights over a table of this size.
    static GameObject* BuildLights(const TableLayout& layout);
};

} // namespace Quendra
