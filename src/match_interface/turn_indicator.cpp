/*
 * Animates a turn banner with two interpolations and a scale beat. TurnStart, TurnAboutToEnd and
 * TurnEnd do not move anything over time themselves; they fill in a Tween, and Update advances it
 * frame by frame through Advance into SetSize and SetColour. Width is the shared quantity: SetSize
 * derives the text's alpha from it, so opening or closing the banner also fades the text. The
 * timer drives the countdown through OnTick, which is subscribed from TurnStart to TurnEnd. Turn
 * starts and ends are also raised as tutorial notices.
 */
#include "match_interface/turn_indicator.h"

#include <algorithm>
#include "frame/localization/localization.h"
#include "match/v2_match_view.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/tutorial_match_notices.h"
#include "match/v2_state_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {
// What a finished size tween leaves behind.
enum TweenKind { kNone = 0, kShow = 1, kHide = 2, kWarn = 3 };
} // namespace

void TurnIndicator::Initialize(IngameUIManager* hub) {
    mGameManager = hub ? hub->GameManager : Ref<V2MatchView>();
    SetBannerActive(PlayerSide == PlayerSideType::LeftPlayer);
    mMyTurnCount = 0;
    // Zero width with the full green height is the closed state. TurnStart begins from the same
    // pair, so opening changes the width alone.
    SetSize({0, GreenIndicatorMessageBoxSize.y});
    SetText("");
}

void TurnIndicator::ClientLoaded() { SetBannerActive(IsShownSide()); }

// Without a game manager this falls back to the left side alone, so a call before Initialize still
// gets an answer.
bool TurnIndicator::IsShownSide() const {
    const V2MatchView* gm = mGameManager.Get();
    return PlayerSide == PlayerSideType::LeftPlayer || (gm && gm->Is(V2MatchKind::Hotseat));
}

void TurnIndicator::SetBannerActive(bool active) {
    if (UI::RectTransform* banner = IndicatorMessageBox.Get()) banner->GetGameObject()->SetActive(active);
}

void TurnIndicator::SetText(std::string text) {
    mText = std::move(text);
    if (UI::Text* t = IndicatorText.Get()) t->SetText(mText);
}

void TurnIndicator::SetColour(Color colour) {
    if (UI::RectTransform* banner = IndicatorMessageBox.Get())
        if (auto* image = banner->GetGameObject()->GetComponent<UI::Image>()) image->SetColor(colour);
}

Vector2 TurnIndicator::Size() const {
    const UI::RectTransform* banner = IndicatorMessageBox.Get();
    return banner ? banner->SizeDelta() : Vector2{};
}

// Sets the banner size and fades the text to match. With the default green width of 360, a width
// of 90 gives 90/360 = 0.25 of the text's own alpha, and the red width of 400 gives 1.11, clamped
// to 1. Without a banner the text still fades by the requested size.
void TurnIndicator::SetSize(Vector2 size) {
    UI::RectTransform* banner = IndicatorMessageBox.Get();
    if (banner) banner->SetSizeDelta(size);
    UI::Text* t = IndicatorText.Get();
    if (!t) return;
    // On the banner the text spans at least the open banner, so it stays centred on the larger warning one.
    auto* rect = dynamic_cast<UI::RectTransform*>(t->GetTransform());
    if (rect && banner && rect->Parent() == banner)
        rect->SetSizeDelta({std::max(size.x, GreenIndicatorMessageBoxSize.x), rect->SizeDelta().y});
    // The text shows as much as the banner is open, so it never stands beside a narrow banner.
    if (!mTextColour) mTextColour = t->GetColor();
    Color c = *mTextColour;
    // A green width of zero or less counts as fully open, which avoids a division by zero.
    const float open = GreenIndicatorMessageBoxSize.x > 0 ? size.x / GreenIndicatorMessageBoxSize.x : 1.0f;
    c.a *= std::clamp(open, 0.0f, 1.0f);
    t->SetColor(c);
}

const char* TurnIndicator::TurnTextKey() const {
    const V2MatchView* gm = mGameManager.Get();
    if (!gm || !gm->Is(V2MatchKind::Hotseat)) return "ID_YourTurn";
    return PlayerSide == PlayerSideType::LeftPlayer ? "ID_Player1Turn" : "ID_Player2Turn";
}

float TurnIndicator::TextOpacity() const {
    const UI::Text* t = IndicatorText.Get();
    return t ? t->GetColor().a : 0.0f;
}

// mNewTurn is armed by TurnEnd and cleared at the end of this method, so a repeated start within
// one turn is silent, though on a shown side it still counts and reopens the banner.
void TurnIndicator::TurnStart(bool playSound) {
    if (playSound && mNewTurn)
        if (AudioSource* source = audio(); source && TurnPassFx) source->PlayOneShot(TurnPassFx);
    if (IsShownSide()) {
        ++mMyTurnCount;
        mLastTimeLeftValue = -1;
        V2TurnTimer* timer = TurnTimer.Get();
        // The flag keeps a repeated start from adding the handler again.
        if (timer && !mSubscribed) {
            timer->OnTick.Add(this, &TurnIndicator::OnTick);
            mSubscribed = true;
        }
        // Reset before the tween below reads Size(), so the opening starts from zero width even if
        // a closing was still under way.
        SetSize({0, GreenIndicatorMessageBoxSize.y});
        // A finished beat leaves the scale at 0.9, so full scale is restored here.
        if (UI::RectTransform* banner = IndicatorMessageBox.Get()) banner->SetLocalScale({1, 1, 1});
        mBeatLeg = 0;
        mWarning = false;
        // A warning tween left running would go on painting red over the green set next.
        mWarnTween.Running = false;
        SetColour(GreenColor);
        if (UI::Image* bar = ProgressBarImage.Get()) bar->SetColor(GreenColor);
        // The text rides on the banner from its first frame, fading in as it opens, so a slow frame never
        // shows an empty banner.
        SetText(Localization::Localize(TurnTextKey()));
        mSizeTween =
            Tween{true, 0.0f, AnimationSpeed, Size(), GreenIndicatorMessageBoxSize, {}, {}, true, false, kShow};
        TutorialMatchNotices::PlayerHasTurn().Invoke(mMyTurnCount);
    }
    mNewTurn = false;
}

void TurnIndicator::TurnEnd() {
    // Armed before the side check, so a side without a shown banner can also play its sound at its
    // next start.
    mNewTurn = true;
    const V2MatchView* gm = mGameManager.Get();
    const int turn = gm && gm->States() ? gm->States()->TurnNumber : 0;
    TutorialMatchNotices::TurnEnded().Invoke(PlayerSide == PlayerSideType::LeftPlayer, turn);
    if (!IsShownSide()) return;
    if (V2TurnTimer* timer = TurnTimer.Get(); timer && mSubscribed) timer->OnTick.RemoveAllOf(this);
    mSubscribed = false;
    mWarning = false;
    mWarnTween.Running = false;
    // This exit comes after the unsubscribing, which must happen on an inactive object too; just
    // the closing animation is skipped.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // The text fades out with the closing banner and goes when it is closed.
    mSizeTween =
        Tween{true, 0.0f, AnimationSpeed, Size(), {0, GreenIndicatorMessageBoxSize.y}, {}, {}, true, false, kHide};
}

// The tween starts from the size and colour the banner has now, so a warning that arrives during
// the opening continues without a jump. Update advances it after mSizeTween, so while both run its
// size is the one that stays.
void TurnIndicator::TurnAboutToEnd(bool panic) {
    if (!panic || !IsShownSide()) return;
    mWarning = true;
    const UI::RectTransform* banner = IndicatorMessageBox.Get();
    const auto* image = banner ? banner->GetGameObject()->GetComponent<UI::Image>() : nullptr;
    mWarnTween = Tween{
        true,     0.0f, AnimationSpeed, Size(), RedIndicatorMessageBoxSize, image ? image->GetColor() : GreenColor,
        RedColor, true, true,           kWarn};
}

void TurnIndicator::OnTick(int timeLeft) {
    // TurnStart sets the last value to -1, which no accepted tick equals, so the first tick of a
    // turn gets through. Repeats of the same second stop here.
    if (timeLeft < 0 || timeLeft == mLastTimeLeftValue) return;
    mLastTimeLeftValue = timeLeft;
    // At 10 a beat starts, at 9 just the text changes. A beat still running is left to finish.
    if (timeLeft % 2 == 0 && mBeatLeg == 0) {
        mBeatLeg = 1;
        mBeatT = 0.0f;
    }
    SetText(Localization::Format(Localization::Localize("ID_SecondsLeft"), {std::to_string(timeLeft), "\n"}));
}

void TurnIndicator::Advance(Tween& tween, float dt) {
    if (!tween.Running) return;
    // Clamping T to 1 makes the last step land on the target. At the default speed of 5 a tween
    // takes about 0.2 seconds.
    tween.T = std::min(1.0f, tween.T + dt * tween.Speed);
    if (tween.Sizes) SetSize(Vector2::Lerp(tween.FromSize, tween.ToSize, tween.T));
    if (tween.Colours) {
        const Color c = Color::Lerp(tween.FromColour, tween.ToColour, tween.T);
        SetColour(c);
        if (UI::Image* bar = ProgressBarImage.Get()) bar->SetColor(c);
    }
    if (tween.T < 1.0f) return;
    tween.Running = false;
    if (tween.Kind == kShow) {
        // If the warning began during the opening, the text may already be the countdown and must
        // not be overwritten.
        if (!mWarning) SetText(Localization::Localize(TurnTextKey()));
    } else if (tween.Kind == kHide) {
        SetText("");
        SetColour(GreenColor);
        if (UI::Image* bar = ProgressBarImage.Get()) bar->SetColor(GreenColor);
    }
}

void TurnIndicator::Update() {
    const float dt = Time::DeltaTime();
    Advance(mSizeTween, dt);
    Advance(mWarnTween, dt);
    if (mBeatLeg == 0) return;
    UI::RectTransform* banner = IndicatorMessageBox.Get();
    // The first leg lasts 1/5 second and the second 1/3, about 0.53 together, so a beat is over
    // before the next even second.
    mBeatT = std::min(1.0f, mBeatT + dt * (mBeatLeg == 1 ? 5.0f : 3.0f));
    const float from = mBeatLeg == 1 ? 0.9f : 1.0f, to = mBeatLeg == 1 ? 1.0f : 0.9f;
    const float s = from + (to - from) * mBeatT;
    if (banner) banner->SetLocalScale({s, s, 1});
    if (mBeatT < 1.0f) return;
    mBeatT = 0.0f;
    mBeatLeg = mBeatLeg == 1 ? 2 : 0;
}

} // namespace Quendra
