#pragma once

namespace Quendra {

class DuelWarningPanel;
namespace UI {
class RectTransform;
}

// The question before another duel or a tier while a sent duel request waits: both name tags and
// Yes, No and Chat.
DuelWarningPanel* BuildDuelWarningView(UI::RectTransform* parent);

} // namespace Quendra
