/*
 * Decodes the server's popup pushes and places them on the web connection's popup queue. Attach
 * puts one component on the connection's object and subscribes it, and OnDestroy takes the
 * subscription back. The panel number selects the type the JSON argument is read as. Level-ups,
 * division rises and trophies are queued as they come, while season ranks are first checked for
 * range and for rewards. Other panel numbers are ignored without a log line.
 */
#include "progression/progression_pushes.h"

#include <cstdint>
#include <limits>

#include "frame/log/logger.h"
#include "frame/panels/panel_type.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "progression/korvel_pass_rewards.h"
#include "progression/progression_popups.h"
#include "records/realtime/level_up_data.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/rank_up_data.h"
#include "records/web/trophy_item_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

void ProgressionPushes::Attach(WebApiConnection& web) {
    GameObject* go = web.GetGameObject();
    // Returning before the subscription keeps a repeated call from adding a second handler, which
    // would queue each push twice.
    if (go->GetComponent<ProgressionPushes>()) return;
    auto* pushes = go->AddComponent<ProgressionPushes>();
    // Set before subscribing, because the handler finds its queue through this pointer and
    // OnDestroy unsubscribes through it.
    pushes->mWeb = &web;
    web.PopupPushReceived.Add(pushes, &ProgressionPushes::OnPopupPush);
}

void ProgressionPushes::OnDestroy() {
    if (mWeb) mWeb->PopupPushReceived.RemoveAllOf(this);
}

void ProgressionPushes::OnPopupPush(int panelType, const std::string& argument) {
    UI::PopupQueueManager* queue = mWeb ? mWeb->PopupQueueManager.get() : nullptr;
    if (!queue) {
        Logger::LogError("ProgressionPushes: no popup queue; push for panel " + std::to_string(panelType) + " dropped");
        return;
    }
    // Returns void, so a case can log and leave the handler in one statement, with nothing queued.
    auto fail = [&](const std::string& error) {
        Logger::LogError("ProgressionPushes: unreadable push for panel " + std::to_string(panelType) + ": " + error);
    };
    switch (static_cast<PanelType>(panelType)) {
    case PanelType::LevelUpPanel: {
        auto read = Json::Read<QuendraNetwork::LevelUpData>(argument);
        if (!read.Ok()) return fail(read.Error());
        queue->AddToQueue(PanelType::LevelUpPanel, read.Value(), false);
        break;
    }
    case PanelType::RankUpPanel: {
        // The argument is a bare JSON integer here, not an object as in the other cases.
        auto read = Json::Read<std::int32_t>(argument);
        if (!read.Ok()) return fail(read.Error());
        queue->AddToQueue(PanelType::RankUpPanel, read.Value(), false);
        break;
    }
    case PanelType::TrophyEarnedPanel: {
        auto read = Json::Read<QuendraService::TrophyItemData>(argument);
        if (!read.Ok()) return fail(read.Error());
        queue->AddToQueue(PanelType::TrophyEarnedPanel, read.Value(), false);
        break;
    }
    case PanelType::KorvelPassPurchaseRankAndRewardPanel: {
        auto read = Json::Read<QuendraService::RankUpData>(argument);
        if (!read.Ok()) return fail(read.Error());
        // Season ranks are short numbers that only rise; a push outside them would size the reward lists.
        const QuendraService::RankUpData& ranks = read.Value();
        // Equal ranks pass, so 3 to 3 goes on to the reward check, while 5 to 4 and 0 to 40000
        // (above 32767) are logged and dropped. This has to stay ahead of CheckRankForReward,
        // which receives the two ranks.
        if (ranks.OldRank < 0 || ranks.NewRank < ranks.OldRank ||
            ranks.NewRank > std::numeric_limits<std::int16_t>::max())
            return fail("ranks " + std::to_string(ranks.OldRank) + " to " + std::to_string(ranks.NewRank) +
                        " are no season ranks");
        PlayerData* player = mWeb->PlayerData.get();
        // Without a player model there is no reward table to check the ranks against, so the push
        // ends here unlogged.
        if (!player) return;
        const KorvelPassRewards::Season season = ProgressionPopups::SeasonOf(player);
        // Ranks that brought only trophies make no popup.
        if (!KorvelPassRewards::CheckRankForReward(season, read.Value().OldRank, read.Value().NewRank)) return;
        queue->AddToPriorityList(UI::PopupQueueItem(PanelType::KorvelPassPurchaseRankAndRewardPanel, read.Value()),
                                 false);
        // Follows the add so that the written queue already holds this popup.
        queue->WriteQueueToPrefs();
        break;
    }
    default: break;
    }
}

} // namespace Quendra
