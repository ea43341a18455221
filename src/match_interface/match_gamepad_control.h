#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GamePadAdapter;
class IngameUIManager;

// Plays the match from a gamepad or the keyboard, beside touch: the stick or the arrow keys turn the
// aim (up and down pull the focus camera back and forward) (slowly with fine aim, or while a shoulder or Shift is held), the right stick or W/A/S/D moves the
// spin point, holding South or Space pulls the power bar and letting go strikes; during ball in hand the
// stick or arrows move the marker and South or Enter drops the ball. The match's pad buttons go through
// the hub's adapter: Menu opens the HUD menu, Info switches fine aim, Option (or Tab) the camera, R3
// centres the spin, and the d-pad's right and left press snooker's skip-turn and concede buttons while they
// show. Acts only while gameplay input is on; main thread.
class MatchGamepadControl : public KorvelBehaviour {
public:
    // Degrees per second at full deflection, and the factor of fine aim.
    static constexpr float AimSpeed = 60.0f;
    static constexpr float FineAimFactor = 0.08f;
    static constexpr float BallInLineFactor = 0.4f;
    // Focus-camera drag units per second at full deflection (up pulls the view back over the target ball).
    static constexpr float FocusPullSpeed = 60.0f;
    // Spin units per second at full deflection.
    static constexpr float SpinSpeed = 1.2f;
    // Share of the bar per second while the power key is held.
    static constexpr float PowerRate = 0.7f;
    // Ball radii per second at full deflection while placing the cue ball.
    static constexpr float MarkerSpeed = 12.0f;

    Ref<IngameUIManager> Hub;
    // The hub's pad actions, made current when the match starts (scene).
    Ref<GamePadAdapter> InGamePadAdapter;

    // Maps the match's pad buttons on the adapter and makes it current.
    void BindPadActions();
    // Keys typed into a focused text field (the chat) are the field's, not the table's or a shortcut's.
    static bool Typing();
    // Stick plus keys: x right, y up, each -1..1.
    static Vector2 MoveInput();
    // The power held so far (0..1 of the bar), 0 while no power key is held.
    float HeldPower() const { return mPower; }

protected:
    void Start() override;
    void Update() override;

private:
    static Vector2 SpinInput();
    // True when ball in hand took this frame's input.
    bool PlaceCueBall(float dt);
    void Aim(float dt);

    float mPower = 0.0f;
    bool mPowerHeld = false;
};

} // namespace Quendra
