/*
 * Fills a player card from two independent web replies, one with details and one with statistics,
 * which may arrive in either order. InitData resets the stat rows, records the player id and sends
 * both requests. The details reply then drives the name tag, Elo, emblem and item slots, while the
 * statistics reply touches only its text rows. Item pictures come from further downloads and are
 * checked against the recorded id on arrival. ItemStats, ItemStatsValue and ItemImages share one
 * slot index.
 */
#include "social/detailed_player_info.h"

#include <algorithm>
#include <cmath>
#include "frame/assets/picture_placeholder.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "progression/v2_division_manager.h"
#include "social/profile_tag_panel.h"
#include "records/web/get_player_details_request.h"
#include "records/web/player_statistics_request.h"
#include "records/web/player_statistics_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

using QuendraService::UserItemData;
namespace Routes = QuendraService::WebRoutes;

// The result points into items, so that vector must outlive it unchanged; UpdateEquippedItems
// keeps a local copy for this. Items without ItemData are passed over, which is what lets the
// caller dereference ItemData of any non-null slot.
std::array<const UserItemData*, DetailedPlayerInfo::SLOT_COUNT> DetailedPlayerInfo::SlotItems(
    const std::vector<UserItemData>& items) {
    std::array<const UserItemData*, SLOT_COUNT> slots{};
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const auto found = std::find_if(items.begin(), items.end(), [i](const UserItemData& item) {
            return item.Equipped && item.ItemData &&
                   item.ItemData->ItemClass == ItemClassIndexes[static_cast<size_t>(i)];
        });
        slots[static_cast<size_t>(i)] = found == items.end() ? nullptr : &*found;
    }
    return slots;
}

// Truncates toward zero and does not round, so 1523.9 gives "1523". The finite check comes first
// because converting NaN or infinity to an integer is undefined in C++.
std::string DetailedPlayerInfo::EloTextOf(double elo) {
    return std::isfinite(elo) ? std::to_string(static_cast<long long>(std::trunc(elo))) : "0";
}

void DetailedPlayerInfo::InitData(ILobbyPanelHost* lobbyManager, const std::string& id) {
    mLobbyManager = lobbyManager;
    // Without bar sprites of its own the card uses the lobby's.
    if (auto* lobby = dynamic_cast<LobbyManager*>(lobbyManager); lobby && Bars.empty()) Bars = lobby->Bars;
    // UpdateEquippedItems appends to ItemStatsValue, so it has to start empty for row k to mean
    // slot k.
    ItemStatsValue.clear();
    ItemStats.clear();
    for (const Ref<Transform>& slot : Stats) {
        // A missing slot transform still gets a row, with empty refs, so the rows after it keep
        // their index.
        std::array<Ref<UI::Image>, 4> bars{};
        if (const Transform* t = slot.Get())
            for (int j = 0; j < 4 && j < t->ChildCount(); ++j) {
                const Transform* stat = t->GetChild(j);
                // The bar image is looked for on a stat's second child; a stat with fewer than two
                // children leaves its ref empty.
                if (stat->ChildCount() > 1)
                    bars[static_cast<size_t>(j)] =
                        Ref<UI::Image>(stat->GetChild(1)->GetGameObject()->GetComponent<UI::Image>());
            }
        ItemStats.push_back(bars);
    }
    // Picture downloads capture this id and compare it on arrival, so changing it is what makes
    // the previous player's pictures stale.
    mPlayerId = id;
    SendGetPlayerDetailsRequest(id);
    GetStatistics(id);
}

void DetailedPlayerInfo::SendGetPlayerDetailsRequest(const std::string& id) {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    UI::GetPlayerDetailsRequest request;
    request.UserId = id;
    request.IncludeEquippedItems = true;
    // The callback holds a Ref and not a bare pointer, so a reply that comes after the card is
    // gone does nothing.
    web->PostData(std::string(Routes::GetPlayerDetails), Json::Write(request),
                  [self = Ref<DetailedPlayerInfo>(this)](const ResponseResult& reply) {
                      if (DetailedPlayerInfo* card = self.Get()) card->ResponseGetPlayerDetails(reply);
                  });
}

void DetailedPlayerInfo::GetStatistics(const std::string& id) {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    const QuendraService::PlayerStatisticsRequest request(id, static_cast<QuendraService::GameType>(ALL_GAME_TYPES));
    web->PostData(std::string(Routes::GetPlayerStatistics), Json::Write(request),
                  [self = Ref<DetailedPlayerInfo>(this)](const ResponseResult& reply) {
                      if (DetailedPlayerInfo* card = self.Get()) card->GetUserStatsResponseCallback(reply);
                  });
}

void DetailedPlayerInfo::ResponseGetPlayerDetails(const ResponseResult& reply) {
    // A failed or unreadable reply returns before mPlayerData is assigned, so the card keeps what
    // it showed.
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    const auto read = Json::Read<QuendraService::PlayerDetailData>(reply.Data);
    if (!read.Ok()) {
        Logger::LogWarning("DetailedPlayerInfo: unreadable player details");
        return;
    }
    mPlayerData = read.Value();
    // The type is qualified because the member ProfileTagPanel hides the class name inside this
    // class.
    if (Quendra::ProfileTagPanel* tag = ProfileTagPanel.Get()) tag->InitData(mLobbyManager, *mPlayerData, 140, 140);
    if (UI::Text* elo = EloText.Get()) elo->SetText(EloTextOf(mPlayerData->Elo));
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    const auto* divisions = lobby ? lobby->GetGameObject()->GetComponent<V2DivisionManager>() : nullptr;
    if (UI::Image* emblem = DivisionImage.Get(); emblem && divisions)
        emblem->SetSprite(divisions->GetDivisionSprite(std::string_view(mPlayerData->DivisionName)));
    UpdateEquippedItems();
}

// Picks one sprite per ten points, limited to index 10 and to the last sprite. With eleven sprites
// 47 gives index 4 and 130 gives 10; with five sprites 80 gives 4. The empty case returns first,
// as std::clamp needs an upper bound that is not below the lower one.
SpritePtr DetailedPlayerInfo::GetStatBarSprite(int statValue) const {
    if (Bars.empty()) return nullptr;
    const int index = std::clamp(statValue / 10, 0, std::min(10, static_cast<int>(Bars.size()) - 1));
    return Bars[static_cast<size_t>(index)];
}

void DetailedPlayerInfo::UpdateEquippedItems() {
    if (!mPlayerData) return;
    const std::vector<UserItemData> items = mPlayerData->EquippedItems.value_or(std::vector<UserItemData>{});
    const auto slots = SlotItems(items);
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const UserItemData* item = slots[static_cast<size_t>(i)];
        if (!item) {
            // An empty slot still adds a row of zeros, otherwise the values of later slots would
            // move up one row.
            ItemStatsValue.push_back({0, 0, 0, 0});
            // Set even when the slot has no empty-slot picture, so no earlier player's item stays in it.
            ShowSlotPicture(
                i < static_cast<int>(EmptyItemIcons.size()) ? EmptyItemIcons[static_cast<size_t>(i)] : nullptr, i);
            continue;
        }
        const QuendraService::ItemData& data = *item->ItemData;
        ItemStatsValue.push_back({data.Power, data.Spin, data.Helper, data.Time});
        // The frame holds the slot until the picture comes; a failed download leaves it (the asset manager logs it).
        ShowSlotPicture(PicturePlaceholder::Frame(), i);
        if (web)
            web->DownloadTexture(
                Tools::HelperManager::GetImageUrl(web->ContentHost, data.ImageName), GetInstanceID(),
                [self = Ref<DetailedPlayerInfo>(this), i, player = mPlayerId](const TexturePtr& texture) {
                    // A picture of a player the card no longer shows is dropped.
                    DetailedPlayerInfo* card = self.Get();
                    if (card && card->mPlayerId == player) card->OnItemImageDownloaded(texture, i);
                },
                true, nullptr);
    }
    // Bounded by both lists: with five value rows and three entries in Stats, only the first three
    // are drawn.
    for (size_t k = 0; k < ItemStatsValue.size() && k < ItemStats.size(); ++k)
        for (size_t j = 0; j < 4; ++j)
            if (UI::Image* bar = ItemStats[k][j].Get()) bar->SetSprite(GetStatBarSprite(ItemStatsValue[k][j]));
}

void DetailedPlayerInfo::OnItemImageDownloaded(const TexturePtr& texture, int itemIndex) {
    // A null texture stops here so that the placeholder frame stays; ShowSlotPicture would switch
    // the image off.
    if (texture) ShowSlotPicture(texture, itemIndex);
}

void DetailedPlayerInfo::ShowSlotPicture(const TexturePtr& texture, int itemIndex) {
    // ItemImages may hold fewer entries than there are slots; a slot without one is skipped.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(ItemImages.size())) return;
    if (UI::RawImage* image = ItemImages[static_cast<size_t>(itemIndex)].Get()) {
        image->SetTexture(texture);
        image->SetEnabled(texture != nullptr);
    }
}

void DetailedPlayerInfo::GetUserStatsResponseCallback(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) {
        Logger::Log("DetailedInfoPanel::GetUserStatsResponseCallBack " + std::string(EnumName(reply.Status)));
        return;
    }
    const auto read = Json::Read<QuendraService::PlayerStatisticsResponse>(reply.Data);
    // A reply without a statistics block leaves the rows as they were.
    if (!read.Ok() || !read.Value().PlayerStatistics || read.Value().PlayerStatistics->empty()) {
        Logger::LogWarning("DetailedInfoPanel: statistics reply without a statistics block");
        return;
    }
    const auto& pairs = read.Value().PlayerStatistics->front().StatsData;
    // Walks the rows and not the pairs: with six rows and four pairs the last two rows are
    // blanked, and pairs beyond the last row are dropped. Only the description is localized; the
    // amount is shown as received.
    for (size_t i = 0; i < Statistics.size(); ++i) {
        UI::Text* description = Statistics[i].Description.Get();
        UI::Text* amount = Statistics[i].Amount.Get();
        if (description) description->SetText(i < pairs.size() ? Localization::Localize(pairs[i].first) : "");
        if (amount) amount->SetText(i < pairs.size() ? pairs[i].second : "");
    }
}

} // namespace Quendra
