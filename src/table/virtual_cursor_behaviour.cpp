/*
 * Draws a software pointer on the client canvas and moves it with the input axis. Initialize
 * builds two nested rectangles: the outer one carries the position, the inner one the image
 * shifted by its hotspot. Positions are measured from the canvas centre, and Update moves the
 * pointer only while it is shown and the canvas exists.
 */
#include "table/virtual_cursor_behaviour.h"

#include "platform/core/mathf.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "table/cross_platform_input.h"

namespace Quendra {

namespace {
constexpr float kCursorSize = 32.0f;
} // namespace

void VirtualCursorBehaviour::Initialize() {
    if (mInitialized) return;
    GameObject* canvas = GameObject::Find("ClientCanvas");
    auto* canvasRect = canvas ? canvas->GetComponent<UI::RectTransform>() : nullptr;
    // Leaves mInitialized false and has created nothing yet, so a later call can try again without
    // duplicates.
    if (!canvasRect) return Debug::Log("Error: Cant find ClientCanvas");
    mParentCanvas = Ref<UI::RectTransform>(canvasRect);
    auto* rect = GetComponent<UI::RectTransform>();
    if (!rect) rect = GetGameObject()->AddComponent<UI::RectTransform>();
    rect->SetSizeDelta({kCursorSize, kCursorSize});
    rect->SetParent(canvasRect, false);
    rect->SetAnchoredPosition({});
    mRectTransform = Ref<UI::RectTransform>(rect);
    GameObject* imageObject = GameObject::Create("CursorImage");
    auto* imageRect = imageObject->AddComponent<UI::RectTransform>();
    imageRect->SetParent(rect, false);
    imageRect->SetAnchoredPosition({});
    mCursorImageRectTransform = Ref<UI::RectTransform>(imageRect);
    mRawImage = Ref<UI::RawImage>(imageObject->AddComponent<UI::RawImage>());
    mInitialized = true;
}

void VirtualCursorBehaviour::ShowCursor() {
    mEnabled = true;
    if (UI::RawImage* image = mRawImage.Get()) image->SetEnabled(true);
    // Each show starts again from the centre, which is viewport point (0.5, 0.5).
    PlaceCursor({});
}

void VirtualCursorBehaviour::HideCursor() {
    mEnabled = false;
    if (UI::RawImage* image = mRawImage.Get()) image->SetEnabled(false);
}

void VirtualCursorBehaviour::SetCursor(const TexturePtr& texture, Vector2 hotspot) {
    mHotspot = hotspot;
    UI::RawImage* image = mRawImage.Get();
    UI::RectTransform* imageRect = mCursorImageRectTransform.Get();
    UI::RectTransform* rect = mRectTransform.Get();
    // Before Initialize has built the image, only the hotspot is kept.
    if (!image || !imageRect || !rect) return;
    image->SetTexture(texture);
    // A null texture leaves the image at its previous size.
    if (texture) imageRect->SetSizeDelta({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    const Vector2 size = rect->SizeDelta();
    // Shifts the image by half the outer size plus the hotspot: with size 32 and hotspot (4, 6) it
    // sits at (20, -10).
    imageRect->SetAnchoredPosition({size.x * 0.5f + hotspot.x, hotspot.y - size.y * 0.5f});
}

// Keeps the stored position and the drawn one in step; it does not clamp, so the caller must.
void VirtualCursorBehaviour::PlaceCursor(Vector2 position) {
    mCursorPosition = position;
    if (UI::RectTransform* rect = mRectTransform.Get()) rect->SetAnchoredPosition(position);
}

void VirtualCursorBehaviour::Update() {
    const UI::RectTransform* canvas = mParentCanvas.Get();
    if (!mEnabled || !canvas) return;
    mCursorSpeed = CrossPlatformInput::GetPreciseAimInput() ? SLOW_CURSOR_SPEED : DEFAULT_CURSOR_SPEED;
    const Vector3 axis = CrossPlatformInput::GetAxis();
    // Scaling by the frame time keeps the speed the same at any frame rate.
    const float step = CrossPlatformInput::AXIS_SCALE_FACTOR * mCursorSpeed * Time::DeltaTime();
    const Rect area = canvas->GetRect();
    // Limits the position to half the canvas each way: on a canvas 1920 wide, x stays between -960
    // and 960.
    PlaceCursor({Mathf::Clamp(mCursorPosition.x + axis.x * step, -area.width / 2, area.width / 2),
                 Mathf::Clamp(mCursorPosition.y + axis.y * step, -area.height / 2, area.height / 2)});
}

Vector2 VirtualCursorBehaviour::GetCursorViewportPoint() const {
    const UI::RectTransform* canvas = mParentCanvas.Get();
    if (!canvas) return {};
    const Rect area = canvas->GetRect();
    // An empty canvas would make the division below divide by zero.
    if (area.width <= 0.0f || area.height <= 0.0f) return {};
    // Moves the origin from the centre to the corner, then scales to 0..1: x = 480 on a width of
    // 1920 gives 1440 / 1920 = 0.75.
    return {(mCursorPosition.x + area.width / 2) / area.width, (mCursorPosition.y + area.height / 2) / area.height};
}

} // namespace Quendra
