#pragma once

namespace Quendra {

class IngameUIManager;
namespace UI {
class RectTransform;
}

// The guided match's hints as a scene editor would hold them: the move-the-cue, focus-camera and shoot
// hints with their hands, titles and texts, placed where they show the gesture without covering the
// balls, and the line from the cue ball to the target. Built in every match; they act in the guided one.
struct TutorialHintsBuilder {
    static void Build(IngameUIManager& ui, UI::RectTransform* hudRoot);
    // The match's tutorial overlay: the running module's text, hand and skip buttons. Built after the rest of
    // the HUD, the chat included, so it draws and takes presses above them.
    static void BuildOverlay(IngameUIManager& ui, UI::RectTransform* root);
};

} // namespace Quendra
