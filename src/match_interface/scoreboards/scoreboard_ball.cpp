/*
 * Draws one numbered ball picture from two stored values, the number and the tint. SetBall and
 * Paint each store one value and redraw through Apply, so changing the number keeps the tint and
 * the reverse.
 */
#include "match_interface/scoreboards/scoreboard_ball.h"

#include <string>
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

Color ScoreboardBall::ColourOf(int number) {
    static constexpr Color kColours[] = {
        {0.96f, 0.95f, 0.90f, 1}, {0.98f, 0.80f, 0.10f, 1}, {0.10f, 0.30f, 0.80f, 1},
        {0.85f, 0.15f, 0.12f, 1}, {0.42f, 0.18f, 0.62f, 1}, {0.95f, 0.50f, 0.10f, 1},
        {0.10f, 0.55f, 0.25f, 1}, {0.50f, 0.12f, 0.12f, 1}, {0.08f, 0.08f, 0.08f, 1},
    };
    if (number <= 0 || number > 15) return kColours[0];
    // Stripes fold onto the solids: 9 becomes 1 and 15 becomes 7, while 8 keeps its own last
    // entry.
    return kColours[number > 8 ? number - 8 : number];
}

void ScoreboardBall::SetBall(int number) {
    mNumber = number;
    Apply();
}

void ScoreboardBall::Paint(Color tint) {
    mTint = tint;
    Apply();
}

void ScoreboardBall::SetShown(bool shown) { GetGameObject()->SetActive(shown); }
bool ScoreboardBall::IsShown() const { return GetGameObject()->ActiveSelf(); }

void ScoreboardBall::Apply() {
    const Color base = ColourOf(mNumber);
    if (UI::Image* image = Picture.Get())
        image->SetColor({base.r * mTint.r, base.g * mTint.g, base.b * mTint.b, base.a * mTint.a});
    if (UI::Text* label = Label.Get()) {
        label->SetText(mNumber > 0 ? std::to_string(mNumber) : std::string());
        // Stripes carry a white label, solids a dark one on light colours.
        const bool light = mNumber == 1 || mNumber == 9 || mNumber == 0;
        // The label takes just the tint's alpha, so a tint of alpha 0.22 fades the digits without
        // recolouring them.
        Color c = light ? Color{0.1f, 0.1f, 0.1f, 1} : Color::White();
        c.a *= mTint.a;
        label->SetColor(c);
    }
}

} // namespace Quendra
