#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Quendra {

class AssetBundle;
class GameObject;
struct CueProfile;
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
    static void BuildInto(GameObject& root, const CueProfile& profile);
    // The template the session keeps as a player's equipped cue model; empty name: none.
    static std::shared_ptr<const ObjectTemplate> Template(const std::string& imageName);
    // The built-in model of a picture or asset name, in either case (the catalogue's spelling names it).
    static std::shared_ptr<const ObjectTemplate> BuiltIn(const std::string& name);
    // The model a cue's model bundle describes (its first text, CueProfile's model data), named by that
    // asset; none with the reason when the data is no cue model.
    static std::shared_ptr<const ObjectTemplate> FromBundle(const AssetBundle& bundle, std::string& error);
    // Makes the models known to the web client: the built-in ones by picture name and those of the bundles.
    static void Register();
};

} // namespace Quendra
