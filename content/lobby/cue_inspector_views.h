#pragma once

namespace Quendra {

class CueInspectPanel;
class KorvelPassItemDetail;
namespace UI {
class RectTransform;
}

// The 3D cue view's scenes ("CueInspector" for the cue inspection page, "CueDetail" for the season pass's
// reward detail: a camera drawing into a picture, lights and the cue's holder), the cue inspection page,
// and the reward detail's cue picture. Every cue the lobby shows in 3D goes through them.
struct CueInspectorViews {
    // Registers both scenes and the inspector's model source (the shop's cue models).
    static void RegisterScenes();
    static CueInspectPanel* BuildInspectPanel(UI::RectTransform* parent);
    // Gives the reward detail its cue picture, its hooks into the view and the pointer switch.
    static void AttachToItemDetail(KorvelPassItemDetail& detail);
};

} // namespace Quendra
