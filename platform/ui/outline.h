#pragma once
#include "platform/ui/shadow.h"

namespace Quendra::UI {

// An outline: four shadow copies at (±x, ±y) of the effect distance.
class Outline : public Shadow {
public:
    void DrawCopies(const Graphic& graphic, Draw2D& draw, const Rect& rect, float alpha, float scale) const override;
};

} // namespace Quendra::UI
