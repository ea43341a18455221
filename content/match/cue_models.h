#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Quendra {

class GameObject;
struct ObjectTemplate;

// The cue models of the shop's cues (by the catalogue's picture and asset name) and the house cue: the
// stick, its picture for the power bar, its hit spark and the special effect its style names (energy
// blade, fire, aura). Main thread.
struct CueModels {
    // Cue length in table units.
    static float Length();
    // One model built now: tip at the origin, pointing along +z.
    static GameObject* Build(std::string_view imageName);
    // The same onto an existing root (a template's).
    static void BuildInto(GameObject& root, std::string_view imageName);
    // The template the session keeps as a player's equipped cue model; empty name: none.
    static std::shared_ptr<const ObjectTemplate> Template(const std::string& imageName);
};

} // namespace Quendra
