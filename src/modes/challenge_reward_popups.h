#pragma once
#include <vector>
#include "records/web/item_detail_data.h"

namespace Quendra {

class WebApiConnection;

// The one place a challenge reward reaches the player: one reward popup per reward line, queued for the
// lobby. Nothing without a popup queue.
void ShowChallengeRewards(WebApiConnection* web, const std::vector<QuendraService::ItemDetailData>& rewards);

} // namespace Quendra
