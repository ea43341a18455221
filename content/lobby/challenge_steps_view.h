#pragma once

namespace Quendra {

class ChallangeStepsPanel;
namespace UI {
class RectTransform;
}

// The steps page of one set: title, description, progress slider and stars, the zig-zag step list with
// its edge pictures, and the rewards, ticket information and ticket pack buttons.
ChallangeStepsPanel* BuildChallengeStepsView(UI::RectTransform* parent);

} // namespace Quendra
