#pragma once
#include <optional>
#include <memory>
#include "platform/core/vector2.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class IngameUIManager;
class SynchronizedAimLine;
class Texture;
class V2Cue;
namespace UI {
class CanvasGroup;
class EventSystem;
} // namespace UI

// The hit panel's side of the interface, owned by the interface hub: the power bar and the spin selector
// with the shooter's stats, the shot hand-off to the cue, the aiming gate, the gate on presses that begin
// on a control, and the fades of the top bar and the state canvas while the player drags to aim.
// Main thread only.
class IngameHitPanel {
public:
    explicit IngameHitPanel(IngameUIManager& hub) : mHub(hub) {}
    IngameHitPanel(const IngameHitPanel&) = delete;
    IngameHitPanel& operator=(const IngameHitPanel&) = delete;

    // The bar's release with its fill 0..1 and the spin selector's point: the cue turns the fill into
    // the shot's impulse.
    void CueHit(float fill);
    void SetCueAimPosition(Vector2 spinPosition);
    void SetCueDistance(float distance);
    void ApplyCuePowerSync(float power);
    void ApplySpinPosSync(Vector2 spinPosition);
    // This device's player's power, spin, helper and time stats; outside single-player also the other
    // player's time stat.
    void SetItemModifiers(bool isSinglePlayer);
    // The stats of the player whose turn it is.
    void UpdateItemStats();
    // Empties the bar and restores its drag handling; with the flag, mirrored powers are ignored until
    // the next turn starts.
    void ResetPowerBar(bool blockSync);
    // A new turn: empty bar, centred spin dot, mirrored powers shown again.
    void ResetForTurn();
    void SaveLastSpin();
    void LoadLastSpin();
    void CentreSpinDot();
    // Switches the power bar and the spin selector; switching off also ends precise aiming.
    void SetInteraction(bool interaction);
    // Turning aim on is refused while a blocking panel shows; the panel switches it on when it hides.
    void SetEnableMouseAim(bool enable);
    float MirroredPower() const;
    void SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture);
    // Whether the current press began on an interface control; decided when the press begins, kept
    // until it ends.
    bool InterfaceHoldsPointer();
    // The interface event system whose drag threshold the power bar changes; the current one when unset.
    UI::EventSystem* UIEventSystem() const;
    // True fades the top bar (resp. the state canvas) out, false back in; a fade the same way already
    // running goes on, one the other way is stopped.
    void FadeTopBar(bool fadeOut);
    void FadeStateCanvas(bool fadeOut);

    bool Interaction() const { return mInteraction.value_or(false); }
    bool MouseAimEnabled() const { return mMouseAim; }

private:
    // The two directions of one group's fade; at most one runs.
    struct Fade {
        Coroutine Out, In;
    };
    // The match's cue stick, or null when the scene has none.
    V2Cue* MatchCue() const;
    SynchronizedAimLine* AimLane() const;
    void StartFade(Fade& fade, UI::CanvasGroup* group, bool fadeOut);
    static Routine FadeRoutine(Ref<UI::CanvasGroup> group, float to);

    IngameUIManager& mHub;
    Fade mTopBarFade, mStateCanvasFade;
    // Unset until the first call: the bar and selector are built looking live, so the first state is applied
    // whichever it is (the seat that watches the break never had input to take away).
    std::optional<bool> mInteraction;
    bool mMouseAim = false;
    bool mInterfaceTouch = false;
};

} // namespace Quendra
