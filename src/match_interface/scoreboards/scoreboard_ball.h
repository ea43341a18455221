#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
class Text;
} // namespace UI

// One ball picture of a scoreboard: a disc in the ball's colour with its number, tinted by the board
// (active or inactive). Swapping pictures swaps the balls they show. Main thread.
class ScoreboardBall : public KorvelBehaviour {
public:
    Ref<UI::Image> Picture;
    Ref<UI::Text> Label;

    // Shows ball n (its colour and number; 0 shows a plain white ball).
    void SetBall(int number);
    int Ball() const { return mNumber; }
    // Multiplies the ball's colour by the tint.
    void Paint(Color tint);
    Color Tint() const { return mTint; }
    void SetShown(bool shown);
    bool IsShown() const;
    // The pool ball colour of a number (1..15; stripes share their solid's colour).
    static Color ColourOf(int number);

private:
    void Apply();
    int mNumber = 0;
    Color mTint = Color::White();
};

} // namespace Quendra
