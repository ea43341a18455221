#pragma once
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element_interface.h"

namespace Quendra::UI {

// Draws a sprite: stretched (Simple), nine-sliced by the sprite's borders (Sliced), or partly by a fill
// amount (Filled). The override sprite, when set, is shown instead of the sprite. Without any sprite
// it is a plain coloured rectangle. Its preferred size is the sprite's pixel size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr s) { mSprite = std::move(s); }
    const SpritePtr& OverrideSprite() const { return mOverrideSprite; }
    void SetOverrideSprite(SpritePtr s) { mOverrideSprite = std::move(s); }
    // The sprite that is drawn: the override when set, else the sprite.
    const SpritePtr& ActiveSprite() const { return mOverrideSprite ? mOverrideSprite : mSprite; }
    Type GetType() const { return mType; }
    void SetType(Type t) { mType = t; }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod m) { mFillMethod = m; }
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float f) { mFillAmount = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
    // Fill from the far end (right or top) instead of the near one.
    bool FillFromEnd() const { return mFillFromEnd; }
    void SetFillFromEnd(bool v) { mFillFromEnd = v; }
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool v) { mPreserveAspect = v; }
    // Sizes the rectangle to the active sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Rect& screenRect) const override;
    void Populate(Draw2D& draw, const Rect& screenRect, Color color, float scale, bool overrideColor) const override;

private:
    SpritePtr mSprite;
    SpritePtr mOverrideSprite;
    Type mType = Type::Simple;
    FillMethod mFillMethod = FillMethod::Horizontal;
    float mFillAmount = 1.0f;
    bool mFillFromEnd = false;
    bool mPreserveAspect = false;
};

} // namespace Quendra::UI
