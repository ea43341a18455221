#pragma once
#include <optional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
class RectTransform;
class Text;
} // namespace UI
class IngameUIManager;
class V2MatchView;
class V2TurnTimer;

// The turn banner beside one player panel. Only a shown side (the left one, or either in a hot-seat
// match) opens its banner: it slides open at the turn start with the your-turn text fading in, turns red
// in the timer's warning phase, counts the last seconds with a beat on even seconds, and closes at the
// turn end with its text fading out. Text and banner always show together.
// Main thread only.
class TurnIndicator : public KorvelBehaviour {
public:
    // Which side of the match screen the indicator belongs to.
    enum class PlayerSideType { LeftPlayer = 0, RightPlayer = 1 };

    PlayerSideType PlayerSide = PlayerSideType::LeftPlayer;
    // Progress per second of the banner animations.
    float AnimationSpeed = 5.0f;
    Color RedColor{0.80f, 0.20f, 0.18f, 0.95f};
    Color GreenColor{0.18f, 0.62f, 0.33f, 0.95f};
    Vector2 GreenIndicatorMessageBoxSize{360, 56};
    Vector2 RedIndicatorMessageBoxSize{400, 84};
    // The banner, its text and the timer bar it recolours (scene; each may be absent).
    Ref<UI::RectTransform> IndicatorMessageBox;
    Ref<UI::Text> IndicatorText;
    Ref<UI::Image> ProgressBarImage;
    // The timer of the same side's player panel (scene).
    Ref<V2TurnTimer> TurnTimer;
    // The turn-pass sound (scene).
    AudioClipPtr TurnPassFx;

    // Keeps the hub's game manager; the banner is active only on the left side.
    void Initialize(IngameUIManager* hub);
    // The room is loaded: the left banner becomes active, the right one only in a hot-seat match.
    void ClientLoaded();
    // A turn of this side starts; the sound plays only on the first start since a turn end.
    void TurnStart(bool playSound);
    void TurnEnd();
    // The timer's warning phase: red and larger. A false panic changes nothing.
    void TurnAboutToEnd(bool panic);
    // Whole seconds left in the warning phase.
    void OnTick(int timeLeft);
    // Turns started on this indicator.
    int MyTurnCount() const { return mMyTurnCount; }
    bool IsShownSide() const;
    const std::string& Text() const { return mText; }
    bool IsWarning() const { return mWarning; }
    // How much of the text shows (its alpha): it follows how far the banner is open.
    float TextOpacity() const;
    float BannerWidth() const { return Size().x; }

protected:
    void Update() override;

private:
    // One interpolation running from its start value to its target at AnimationSpeed (or its own speed).
    struct Tween {
        bool Running = false;
        float T = 0.0f, Speed = 5.0f;
        Vector2 FromSize, ToSize;
        Color FromColour, ToColour;
        bool Sizes = false, Colours = false;
        int Kind = 0;
    };
    void SetBannerActive(bool active);
    void SetText(std::string text);
    void SetColour(Color colour);
    Vector2 Size() const;
    void SetSize(Vector2 size);
    const char* TurnTextKey() const;
    void Advance(Tween& tween, float dt);

    Ref<V2MatchView> mGameManager;
    int mMyTurnCount = 0;
    bool mNewTurn = true;
    int mLastTimeLeftValue = -1;
    bool mSubscribed = false;
    bool mWarning = false;
    std::string mText;
    // The text's own colour, taken at its first fade.
    std::optional<Color> mTextColour;
    Tween mSizeTween, mWarnTween;
    // The beat: up to full size fast, back to 0.9 slowly.
    int mBeatLeg = 0;
    float mBeatT = 0.0f;
};

} // namespace Quendra
