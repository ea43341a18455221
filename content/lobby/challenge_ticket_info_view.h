#pragma once

namespace Quendra {

class ChallangesTicketInfoPanel;
namespace UI {
class RectTransform;
}

// The popup that explains what challenge tickets are for.
ChallangesTicketInfoPanel* BuildChallengeTicketInfoView(UI::RectTransform* parent);

} // namespace Quendra
