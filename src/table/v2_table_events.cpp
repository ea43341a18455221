/*
 * Stores a valid render scale before raising RenderScaleUpdated, so listeners can read the new
 * value back; a non-finite, zero or negative scale is logged and changes nothing.
 */
#include "table/v2_table_events.h"

#include <cmath>
#include <string>
#include "frame/log/logger.h"

namespace Quendra {

void V2TableEvents::SetRenderScaleMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier <= 0.0f) {
        Logger::LogError("V2KorvelGameManager.RenderScaleMultiplier: invalid scale " + std::to_string(multiplier));
        return;
    }
    mRenderScaleMultiplier = multiplier;
    RenderScaleUpdated.Invoke(multiplier);
}

} // namespace Quendra
