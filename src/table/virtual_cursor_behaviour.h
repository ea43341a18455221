#pragma once
#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"

namespace Quendra {

namespace UI {
class RawImage;
class RectTransform;
} // namespace UI

// A software pointer on the client canvas, moved by the input facade's axis, for input without a touch
// screen or mouse. Made and driven by VirtualCursor. Main thread.
class VirtualCursorBehaviour : public Behaviour {
public:
    static constexpr float DEFAULT_CURSOR_SPEED = 1500.0f;
    static constexpr float SLOW_CURSOR_SPEED = 400.0f;

    // Puts the cursor on the canvas named "ClientCanvas"; without one it stays uninitialised.
    void Initialize();
    bool IsInitialized() const { return mInitialized; }
    bool IsEnabled() const { return mEnabled; }
    void ShowCursor();
    void HideCursor();
    // The picture at its native size with `hotspot` on the cursor's centre.
    void SetCursor(const TexturePtr& texture, Vector2 hotspot);
    // (0, 0) bottom left of the canvas, (1, 1) top right.
    Vector2 GetCursorViewportPoint() const;
    Vector2 CursorPosition() const { return mCursorPosition; }

protected:
    void Update() override;

private:
    void PlaceCursor(Vector2 position);

    bool mEnabled = false;
    bool mInitialized = false;
    Ref<UI::RawImage> mRawImage;
    Ref<UI::RectTransform> mRectTransform;
    Ref<UI::RectTransform> mCursorImageRectTransform;
    Ref<UI::RectTransform> mParentCanvas;
    Vector2 mCursorPosition{};
    static inline float mCursorSpeed = DEFAULT_CURSOR_SPEED;
    static inline Vector2 mHotspot{};
};

} // namespace Quendra
