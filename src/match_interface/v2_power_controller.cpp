/*
 * Turns a drag, a held key or a mirrored value into the bar's fill, and passes the pull and the
 * shot to the hub. A press empties the bar, a drag recomputes mFinalPerc from the press point, and
 * the release hands that value to CueHit. With input on, Update then slides the picture home; with
 * input off, it eases toward the mirrored power or keeps the bar empty. Initialize comes first,
 * since it records the home position and drag threshold that later steps return to.
 */
#include "match_interface/v2_power_controller.h"
#include "match/i_tutorial_hints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/render_scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {
// Pointer distances are measured on an interface 1920 units wide.
constexpr float kReferenceWidth = 1920.0f;
// Multiplied by the frame time to give the share of the gap closed: about 13% per frame at 60
// frames a second.
constexpr float kSyncLerpRate = 8.0f;
constexpr Color kArrowDisabled{0.5f, 0.5f, 0.5f, 1.0f};
} // namespace

void V2PowerController::Initialize(IngameUIManager* ingameUIManager) {
    mIngameUIManager = Ref<IngameUIManager>(ingameUIManager);
    UI::EventSystem* events = ingameUIManager ? ingameUIManager->HitPanel.UIEventSystem() : nullptr;
    mFirstPixelThreshold = events ? events->PixelDragThreshold() : 0;
    mFirstPosition = PicturePosition();
    mEndPosition = mFirstPosition;
}

// Does not clamp: 4 gives 0.625, but 12 would give 1.125, so the caller keeps the stat in range,
// as UpdatePowerStat does.
float V2PowerController::GetPowerPercentageFromStat(int statCount) {
    return 0.375f + 0.0625f * static_cast<float>(statCount);
}

// On a 400-unit bar, stat 4 puts the arrow at y = -6 - 0.625 * 400 = -256.
void V2PowerController::UpdatePowerStat(int statCount) {
    mMaxPercentage = GetPowerPercentageFromStat(std::clamp(statCount, 0, 10));
    if (UI::RectTransform* arrow = PowerArrow.Get())
        arrow->SetAnchoredPosition({arrow->AnchoredPosition().x, -6.0f - mMaxPercentage * BarHeight()});
}

void V2PowerController::SetInteraction(bool interaction) {
    mHasInteraction = interaction;
    if (UI::Image* cover = DisabledTexture.Get()) cover->GetGameObject()->SetActive(!interaction);
    if (UI::RectTransform* arrow = PowerArrow.Get()) {
        GameObject* arrowObject = arrow->GetGameObject();
        if (!arrowObject->ActiveSelf()) arrowObject->SetActive(true);
        if (auto* image = arrowObject->GetComponent<UI::Image>())
            image->SetColor(interaction ? Color::White() : kArrowDisabled);
    }
}

void V2PowerController::SetCueTexture(const std::shared_ptr<Texture>& texture) {
    UI::RectTransform* picture = CueTexture.Get();
    auto* image = picture ? picture->GetGameObject()->GetComponent<UI::RawImage>() : nullptr;
    if (image) image->SetTexture(texture);
    const V2MatchView* gm = mIngameUIManager ? mIngameUIManager->GameManager.Get() : nullptr;
    const SettingsManager* settings = gm ? gm->Settings() : nullptr;
    const bool showNumber = settings && settings->IsPowerBarIndicatorActive();
    if (image) {
        // Switches off the image alone, not its object, so the rectangle keeps moving and still
        // serves the return slide in Update.
        image->SetEnabled(!showNumber);
        if (!showNumber) image->SetColor(Color::White());
    }
    if (GameObject* number = NumberObject.Get()) number->SetActive(showNumber);
}

// Stores a target that Update eases toward while input is off. A non-finite power leaves the
// earlier target in force. The value is held to 0..1, not to mMaxPercentage, which limits drags
// and key pulls.
void V2PowerController::ApplyCuePowerSync(float power) {
    if (mBlockSync) {
        mSyncRequest = false;
        return;
    }
    if (!std::isfinite(power)) return;
    power = Mathf::Clamp01(power);
    mPowerSyncPos = {mFirstPosition.x, mFirstPosition.y - BarHeight() * power};
    PowerSync = power;
    mSyncRequest = true;
}

void V2PowerController::SetSyncBlock(bool blockSync) {
    mBlockSync = blockSync;
    if (blockSync) mSyncRequest = false;
}

void V2PowerController::ResetBar() {
    SetPicturePosition(mFirstPosition);
    SetFill(0.0f);
    mFinalPerc = 0.0f;
    mCurrentPerc = 0.0f;
    mMoveUp = mMoveDown = false;
    mEndPosition = mFirstPosition;
}

void V2PowerController::ResetEventSystem() { SetDragThreshold(mFirstPixelThreshold); }

void V2PowerController::ResetPower() {
    SetFill(0.0f);
    mFinalPerc = 0.0f;
    SetPicturePosition(mFirstPosition);
    SetCueDistance(0.0f);
    // Touches on the table must not turn the cue while the bar is held.
    SetMouseAim(false);
}

// A press without input stores its own press point and clears the flag, so OnDrag ignores that
// drag even if input comes on midway.
void V2PowerController::OnPointerDown(UI::PointerEventData& eventData) {
    if (!mHasInteraction) {
        mClickPosition = eventData.pressPosition;
        PressedWhileHasInteraction = false;
        return;
    }
    PressedWhileHasInteraction = true;
    // Comes before the picture's position is read, so that mClickPosition takes the home x.
    ResetPower();
    // Lets a pull of one pixel count as a drag. The setting belongs to the event system, not to
    // the bar, so AfterHittingShot puts the kept value back.
    SetDragThreshold(1);
    mClickPosition = {PicturePosition().x, 0.0f};
    mEndPosition = mClickPosition;
    OnPowerBarInteracted();
}

void V2PowerController::OnDrag(UI::PointerEventData& eventData) {
    if (!mHasInteraction || !PressedWhileHasInteraction || eventData.pressPosition == mClickPosition) return;
    MoveToPosition(eventData.pressPosition, eventData.position);
}

void V2PowerController::OnPointerUp(UI::PointerEventData& eventData) {
    if (!mHasInteraction) {
        mClickPosition = eventData.pressPosition;
        PressedWhileHasInteraction = false;
        return;
    }
    AfterHittingShot();
    PressedWhileHasInteraction = true;
}

void V2PowerController::PullFromKey(float share) {
    if (!mHasInteraction) return;
    if (!mKeyHold) {
        // The first frame of the hold, as a press on the bar.
        ResetPower();
        // A return slide still running would overwrite the key's fill in Update.
        mMoveUp = mMoveDown = false;
        mKeyHold = true;
        OnPowerBarInteracted();
    }
    // With a limit of 0.625, half a pull gives 0.3125, which is 125 units down a 400-unit bar.
    const float fill = Mathf::Clamp01(share) * mMaxPercentage;
    SetFill(fill);
    mFinalPerc = fill;
    SetPicturePosition({mFirstPosition.x, mFirstPosition.y - BarHeight() * fill});
    SetCueDistance(fill);
}

// The hold ends even with input off, so a stale pull cannot shoot later; a release with no hold
// before it does nothing.
void V2PowerController::ReleaseFromKey() {
    const bool held = mKeyHold;
    mKeyHold = false;
    if (held && mHasInteraction) AfterHittingShot();
}

void V2PowerController::MoveToPosition(Vector2 pressPosition, Vector2 currentPosition) {
    const float screenWidth = static_cast<float>(std::max(RenderScene::ScreenWidth(), 1));
    const float h = BarHeight();
    if (h <= 0.0f) return;
    // Pixels to interface units, positive for a pull down: 100 pixels on a screen 960 wide are 200
    // units, half of a 400-unit bar, so b is 0.5 when mCurrentPerc is 0.
    const float a = (pressPosition.y - currentPosition.y) * kReferenceWidth / screenWidth;
    const float b = mCurrentPerc + a / h;
    if (b <= 0.0f) {
        SetFill(0.0f);
        mFinalPerc = 0.0f;
        SetPicturePosition(mFirstPosition);
        SetCueDistance(0.0f);
    } else if (b >= mMaxPercentage) {
        SetFill(mMaxPercentage);
        mFinalPerc = mMaxPercentage;
        SetPicturePosition({mFirstPosition.x, mFirstPosition.y - h * mMaxPercentage});
        SetCueDistance(mMaxPercentage);
    } else {
        SetFill(b);
        mFinalPerc = b;
        SetPicturePosition({mClickPosition.x, mClickPosition.y - a});
        SetCueDistance(b);
    }
}

// Reads mFinalPerc before Update's return slide zeroes it. A plain tap leaves it at 0 and shoots
// nothing, yet aiming, the drag threshold and the cue's distance are restored either way.
void V2PowerController::AfterHittingShot() {
    SetMouseAim(true);
    if (mFinalPerc > MinimumShotFill)
        if (IngameUIManager* hub = mIngameUIManager.Get()) {
            if (ITutorialHints* hints = hub->TutorialHints) hints->OnHitTheBall();
            hub->CueHit(mFinalPerc);
        }
    SetDragThreshold(mFirstPixelThreshold);
    mMoveUp = true;
    mEndPosition = mFirstPosition;
    SetCueDistance(0.0f);
}

void V2PowerController::Update() {
    if (!mHasInteraction) {
        if (!mSyncRequest) {
            ResetBar();
            return;
        }
        const float t = Time::DeltaTime() * kSyncLerpRate;
        SetPicturePosition(Vector2::Lerp(PicturePosition(), mPowerSyncPos, t));
        SetFill(Mathf::Lerp(Fill(), PowerSync, t));
        mFinalPerc = Fill();
        return;
    }
    if (mMoveUp || mMoveDown) {
        const Vector2 now = PicturePosition();
        const Vector2 to = mEndPosition - now;
        const float step = mDragSpeed * Time::DeltaTime();
        const float distance = to.Magnitude();
        // Constant speed: 4000 units a second is about 67 a frame at 60 frames a second. The last
        // step lands on the target instead of passing it.
        const Vector2 next = distance <= step || distance == 0.0f ? mEndPosition : now + to * (step / distance);
        SetPicturePosition(next);
        UI::RectTransform* picture = CueTexture.Get();
        const float pictureHeight = picture ? picture->SizeDelta().y : 0.0f;
        if (pictureHeight > 0.0f) {
            SetFill(std::abs(mFirstPosition.y - next.y) / pictureHeight);
            // Measured from the target, not from the picture: after a shot the target is home, so
            // this is 0 at once while the fill still shrinks.
            mFinalPerc = std::abs(mFirstPosition.y - mEndPosition.y) / pictureHeight;
        } else {
            SetFill(0.0f);
            mFinalPerc = 0.0f;
        }
        mCurrentPerc = Fill();
        SetCueDistance(mFinalPerc);
        if (next.y >= mEndPosition.y - std::numeric_limits<float>::epsilon()) mMoveUp = mMoveDown = false;
    }
    // Drops a mirrored target while input is on, so switching input off empties the bar instead of
    // showing an old power.
    mSyncRequest = false;
}

float V2PowerController::Fill() const {
    const UI::Image* fill = ColorTexture.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

float V2PowerController::BarHeight() const {
    const UI::Image* fill = ColorTexture.Get();
    return fill ? fill->GetRectTransform()->SizeDelta().y : 0.0f;
}

Vector2 V2PowerController::PicturePosition() const {
    const UI::RectTransform* picture = CueTexture.Get();
    return picture ? picture->AnchoredPosition() : Vector2{};
}

void V2PowerController::SetPicturePosition(Vector2 position) {
    if (UI::RectTransform* picture = CueTexture.Get()) picture->SetAnchoredPosition(position);
}

// The number is written only while its object is active. It is read back through Fill() and
// rounded: 0.625 shows 63.
void V2PowerController::SetFill(float fill) {
    if (UI::Image* image = ColorTexture.Get()) image->SetFillAmount(fill);
    GameObject* number = NumberObject.Get();
    if (auto* text = number && number->ActiveSelf() ? number->GetComponent<UI::Text>() : nullptr)
        text->SetText(std::to_string(static_cast<int>(std::lround(Fill() * 100.0f))));
}

void V2PowerController::SetCueDistance(float distance) {
    if (IngameUIManager* hub = mIngameUIManager.Get()) hub->SetCueDistance(distance);
}

void V2PowerController::SetMouseAim(bool enabled) {
    if (IngameUIManager* hub = mIngameUIManager.Get()) hub->SetEnableMouseAim(enabled);
}

void V2PowerController::SetDragThreshold(int pixels) {
    IngameUIManager* hub = mIngameUIManager.Get();
    if (UI::EventSystem* events = hub ? hub->HitPanel.UIEventSystem() : nullptr) events->SetPixelDragThreshold(pixels);
}

} // namespace Quendra
