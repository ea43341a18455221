/*
 * Keeps a small dot and a zoomed dot in step and turns their offset from the centre into the spin
 * point sent to the hub. The spin button opens the overlay; while the pointer is held, Update puts
 * a dot under it, limits its reach, moves the other to match and calls SetSpinPosition. With input
 * off, Update eases the small dot alone toward the point from ApplySpinPosSync. Initialize comes
 * first, as offsets are measured from the positions it records.
 */
#include "match_interface/v2_spin_controller.h"

#include <algorithm>
#include <cmath>
#include "frame/panels/overlay_controller.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "table/cross_platform_input.h"

namespace Quendra {

namespace {
// Gap kept between the zoom dot's reach and the rim; the small circle uses it scaled by the ratio
// of the two circles.
constexpr float kDotMargin = 40.0f;
constexpr float kSyncLerpRate = 4.0f;
constexpr Color kDisabledCircle{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kDisabledDot{0.27f, 0.27f, 0.27f, 1.0f};

UI::Graphic* GraphicOf(UI::RectTransform* rect) {
    return rect ? rect->GetGameObject()->GetComponent<UI::Graphic>() : nullptr;
}
} // namespace

void V2SpinController::Initialize() {
    if (IngameButton* button = SpinButton.Get())
        button->Initialize(
            IngameUIManager.Get(), [this](UI::PointerEventData* e) { OnSpinClicked(e); }, {}, {}, true);
    // The members OverlayController and IngameUIManager hide the types of the same names, hence
    // the Quendra:: prefix. mSubscribed keeps a second call from adding the handlers twice.
    if (Quendra::OverlayController* overlay = OverlayController.Get(); overlay && !mSubscribed) {
        overlay->OnShown.Add(this, &V2SpinController::OnShown);
        overlay->OnHide.Add(this, &V2SpinController::OnHide);
        mSubscribed = true;
    }
    // With a zoom circle 400 wide and a small one 100 wide, the ratio is 0.25, the zoom dot
    // reaches 200 - 40 = 160 and the small dot 50 - 10 = 40, the same share of each circle.
    const float zoomWidth = ZoomCircleWidth();
    const float smallWidth = SmallCircle ? SmallCircle->SizeDelta().x : 0.0f;
    mSmallCircleZoomCircleRatio = zoomWidth > 0.0f ? smallWidth / zoomWidth : 0.0f;
    mZoomDotDistance = zoomWidth * 0.5f - kDotMargin;
    mSmallDotDistance = smallWidth * 0.5f - kDotMargin * mSmallCircleZoomCircleRatio;
    // The dots' present places become the centre, so they must not be displaced when this runs.
    mZoomDotFirstPosition = PositionOf(ZoomDot);
    mSmallDotFirstPosition = PositionOf(SmallDot);
    KeepSmallDotColour();
    mZoomMove = true;
}

// The handlers were added with this object's pointer, so they come off before it goes.
void V2SpinController::OnDestroy() {
    if (Quendra::OverlayController* overlay = OverlayController.Get(); overlay && mSubscribed) {
        overlay->OnShown.Remove(this, &V2SpinController::OnShown);
        overlay->OnHide.Remove(this, &V2SpinController::OnHide);
    }
    mSubscribed = false;
}

// Each stat point adds a tenth of a circle's range: a range of 200 to 300 gives 250 at 5. The dots
// stay where they are; only their reach changes.
void V2SpinController::UpdateSpinStat(int statCount) {
    const float s = static_cast<float>(std::clamp(statCount, 0, 10));
    const float small = mSmallCircleMin + (mSmallCircleMax - mSmallCircleMin) / 10.0f * s;
    const float zoom = mZoomCircleMin + (mZoomCircleMax - mZoomCircleMin) / 10.0f * s;
    if (UI::RectTransform* circle = SmallCircle.Get()) circle->SetSizeDelta({small, small});
    if (UI::RectTransform* own = rectTransform()) own->SetSizeDelta({zoom, zoom});
    mZoomDotDistance = zoom * 0.5f - kDotMargin;
    // The small dot's reach takes the ratio as it stood before this resize.
    mSmallDotDistance = small * 0.5f - kDotMargin * mSmallCircleZoomCircleRatio;
    mSmallCircleZoomCircleRatio = small / zoom;
}

// Reads the colour once. A later read could pick up the grey set by SetInteraction and keep it for
// good.
void V2SpinController::KeepSmallDotColour() {
    if (mSmallDotColourKept) return;
    if (const UI::Graphic* dot = GraphicOf(SmallDot.Get())) {
        mSmallDotFirstColor = dot->GetColor();
        mSmallDotColourKept = true;
    }
}

void V2SpinController::SetInteraction(bool interaction) {
    // The hit panel may switch input off before the selector is initialised: the dot's own colour first.
    KeepSmallDotColour();
    mHasInteraction = interaction;
    if (IngameButton* button = SpinButton.Get()) button->SetInteraction(interaction, true);
    if (UI::Graphic* circle = GraphicOf(SmallCircle.Get()))
        circle->SetColor(interaction ? Color::White() : kDisabledCircle);
    if (UI::Graphic* dot = GraphicOf(SmallDot.Get())) dot->SetColor(interaction ? mSmallDotFirstColor : kDisabledDot);
}

// Leaves mLastSpinPosition as it is, so LoadLastSpin can still place the dots from it.
void V2SpinController::SetDotToCenter() {
    SetPosition(SmallDot, mSmallDotFirstPosition);
    SetPosition(ZoomDot, mZoomDotFirstPosition);
    if (Quendra::OverlayController* overlay = OverlayController.Get()) overlay->Hide();
    mSyncRequest = false;
    mSpinPosition = {};
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) hub->SetCueAimPosition({0.0f, 0.0f});
}

void V2SpinController::LoadLastSpin() {
    const Vector2 last{mLastSpinPosition.x, mLastSpinPosition.y};
    mSpinSyncPos = mSmallDotFirstPosition + last * GetSmallCircleRadius();
    SetPosition(SmallDot, mSpinSyncPos);
    SetPosition(ZoomDot, (mZoomDotFirstPosition + last * GetZoomCircleRadius()) / mImageToCircleRatio);
    SetSpinPosition();
}

// Spin points are shares of the radius: x = 0.5 with a radius of 50 sets a target 25 units right
// of the centre. Non-finite input leaves the earlier target.
void V2SpinController::ApplySpinPosSync(Vector2 spinPosition) {
    if (!std::isfinite(spinPosition.x) || !std::isfinite(spinPosition.y)) return;
    mSpinSyncPos = mSmallDotFirstPosition + spinPosition * GetSmallCircleRadius();
    mSyncRequest = true;
}

// The reverse of ApplySpinPosSync, read from the small dot because that one follows a mirrored
// spin. During the easing it gives the point on the way, not the target.
Vector2 V2SpinController::ShownSpin() const {
    return (PositionOf(SmallDot) - mSmallDotFirstPosition) / GetSmallCircleRadius();
}

void V2SpinController::MoveSpinBy(Vector2 delta) {
    if (!mHasInteraction || (delta.x == 0.0f && delta.y == 0.0f)) return;
    // The farthest spin point the zoom dot can reach.
    const float limit = mZoomDotDistance > 0.0f ? mZoomDotDistance * mImageToCircleRatio / GetZoomCircleRadius() : 1.0f;
    Vector2 s = Vector2{mSpinPosition.x, mSpinPosition.y} + delta;
    // Shortens the vector but keeps its direction: with a limit of 0.8, {0.7, 0} plus {0.3, 0}
    // ends at {0.8, 0}.
    if (s.Magnitude() > limit) s = s.Normalized() * limit;
    mSyncRequest = false;
    SetPosition(SmallDot, mSmallDotFirstPosition + s * GetSmallCircleRadius());
    SetPosition(ZoomDot, mZoomDotFirstPosition + s * GetZoomCircleRadius() / mImageToCircleRatio);
    // Derives the spin from the zoom dot, so it has to follow the placement above.
    SetSpinPosition();
}

void V2SpinController::Show() {
    if (!mHasInteraction) return;
    Quendra::OverlayController* overlay = OverlayController.Get();
    if (!overlay) return;
    if (!GetGameObject()->ActiveInHierarchy()) overlay->GetGameObject()->SetActive(true);
    overlay->Show();
}

void V2SpinController::OnSpinClicked(UI::PointerEventData*) { Show(); }

void V2SpinController::OnPointerDown(UI::PointerEventData&) {
    if (mHasInteraction) mMove = true;
}

// Lets a drag that began outside slide into the circle. Plain hovering moves nothing, since Update
// drops mMove when the input is not held.
void V2SpinController::OnPointerEnter(UI::PointerEventData&) {
    if (mHasInteraction) mMove = true;
}

void V2SpinController::OnPointerUp(UI::PointerEventData&) {
    if (!mHasInteraction) return;
    const Quendra::IngameUIManager* hub = IngameUIManager.Get();
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    const SettingsManager* settings = gm ? gm->Settings() : nullptr;
    if (settings && settings->IsAutoCloseSpinActive())
        if (Quendra::OverlayController* overlay = OverlayController.Get()) overlay->Hide();
}

// Table touches must not aim the cue while the zoom circle is open.
void V2SpinController::OnShown() {
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) hub->SetEnableMouseAim(false);
}

void V2SpinController::OnHide() {
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) hub->SetEnableMouseAim(true);
}

void V2SpinController::SetSpinMove() {
    SetSpinPosition();
    mSyncRequest = false;
}

void V2SpinController::Update() {
    // mSyncRequest stays set here, so the easing goes on each frame and picks up new targets. The
    // zoom dot and mSpinPosition are not touched.
    if (!mHasInteraction) {
        if (mSyncRequest)
            SetPosition(SmallDot, Vector2::Lerp(PositionOf(SmallDot), mSpinSyncPos, Time::DeltaTime() * kSyncLerpRate));
        return;
    }
    // Tested before the hold, so on release the dot stays where the last held frame put it.
    if (CrossPlatformInput::GetPrimaryHitInputUp()) {
        mMove = false;
    } else if (mMove && CrossPlatformInput::GetPrimaryHitInput()) {
        const Vector3 pointer = CrossPlatformInput::GetPrimaryInputPosition();
        if (mZoomMove) CalculateZoomSpin({pointer.x, pointer.y});
        else CalculateSmallSpin({pointer.x, pointer.y});
        SetSpinPosition();
        mSyncRequest = false;
    } else {
        mMove = false;
    }
}

// Puts the dot under the pointer, then pulls it back if it passed its reach. With a reach of 160,
// a circle ratio of 0.25 and mImageToCircleRatio 1, a pointer 200 units out gives 160 and 40 for
// the two dots; 80 units out gives 80 and 20.
void V2SpinController::CalculateZoomSpin(Vector2 pointer) {
    PlaceUnderPointer(ZoomDot.Get(), pointer);
    const Vector2 offset = PositionOf(ZoomDot) - mZoomDotFirstPosition;
    const Vector2 dir = offset.Normalized();
    const float m = offset.Magnitude();
    if (m > mZoomDotDistance) {
        SetPosition(ZoomDot, mZoomDotFirstPosition + dir * mZoomDotDistance);
        SetPosition(SmallDot, mSmallDotFirstPosition +
                                  dir * (mZoomDotDistance * mImageToCircleRatio * mSmallCircleZoomCircleRatio));
    } else {
        SetPosition(SmallDot, mSmallDotFirstPosition + dir * (mImageToCircleRatio * m * mSmallCircleZoomCircleRatio));
    }
}

// The same link driven from the small dot, used when mZoomMove is false: with a small reach of 40
// and a ratio of 0.25, 60 units out gives 40 and 160.
void V2SpinController::CalculateSmallSpin(Vector2 pointer) {
    PlaceUnderPointer(SmallDot.Get(), pointer);
    const Vector2 offset = PositionOf(SmallDot) - mSmallDotFirstPosition;
    const Vector2 dir = offset.Normalized();
    const float m = offset.Magnitude();
    if (mSmallCircleZoomCircleRatio <= 0.0f) return;
    if (m > mSmallDotDistance * mImageToCircleRatio) {
        SetPosition(SmallDot, mSmallDotFirstPosition + dir * (mSmallDotDistance * mImageToCircleRatio));
        SetPosition(ZoomDot, mZoomDotFirstPosition + dir * (mSmallDotDistance / mSmallCircleZoomCircleRatio));
    } else {
        SetPosition(ZoomDot, mZoomDotFirstPosition + dir * (m / mImageToCircleRatio / mSmallCircleZoomCircleRatio));
    }
}

// With a radius of 200 and mImageToCircleRatio 1, a zoom dot 80 units right of its centre gives a
// spin x of 0.4.
void V2SpinController::SetSpinPosition() {
    const Vector2 s = (PositionOf(ZoomDot) - mZoomDotFirstPosition) / GetZoomCircleRadius() * mImageToCircleRatio;
    mSpinPosition = {s.x, s.y, 0.0f};
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) hub->SetCueAimPosition(s);
}

void V2SpinController::PlaceUnderPointer(UI::RectTransform* dot, Vector2 pointer) {
    UI::RectTransform* parent = dot ? dot->ParentRect() : nullptr;
    Vector2 local;
    if (!parent || !parent->ScreenPointToLocal(pointer, local)) return;
    // The anchored position is measured from the anchor point inside the parent's rectangle.
    const Rect r = parent->GetRect();
    // In a parent spanning x from -200 to 200, an anchor of 0.5 lies at 0 and an anchor of 0 at
    // -200, so a local x of 30 becomes 30 or 230. Only AnchorMin is read, so the dot's anchors are
    // taken as one point.
    const Vector2 anchor{r.x + dot->AnchorMin().x * r.width, r.y + dot->AnchorMin().y * r.height};
    dot->SetAnchoredPosition(local - anchor);
}

float V2SpinController::ZoomCircleWidth() {
    const UI::RectTransform* own = rectTransform();
    return own ? own->SizeDelta().x : 0.0f;
}

// A missing rectangle reads as the origin, so callers can do their sums without a check.
Vector2 V2SpinController::PositionOf(const Ref<UI::RectTransform>& rect) {
    const UI::RectTransform* r = rect.Get();
    return r ? r->AnchoredPosition() : Vector2{};
}

void V2SpinController::SetPosition(const Ref<UI::RectTransform>& rect, Vector2 position) {
    if (UI::RectTransform* r = rect.Get()) r->SetAnchoredPosition(position);
}

} // namespace Quendra
