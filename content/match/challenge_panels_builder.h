#pragma once

namespace Quendra {

class IngameChallengePanel;
namespace UI {
class RectTransform;
}

// The challenge match's own panels over the match: the message box with its glow, stars, ticket and
// video buttons, the step's information popup, and the information button beside the statistics line.
struct ChallengePanelsBuilder {
    // `overlay` is the top canvas's root, `statsLine` the statistics line the information button sits on.
    static void Build(IngameChallengePanel& panel, UI::RectTransform* overlay, UI::RectTransform* statsLine);
};

} // namespace Quendra
