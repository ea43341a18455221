/*
 * Fills one player's block in the match: name, picture, flag, rating, equipped items, stat bars
 * and statistics rows. Initialize must run before UpdateData, since it sets the hub and
 * mThisPlayer, which decide where data comes from and which parts apply. UpdateData stores the
 * player, arranges the parts and then calls UpdateEquippedItems and UpdateStatistics, both of
 * which read mPlayer. Pictures and statistics arrive later through web callbacks, which look their
 * targets up again through a Ref before touching them.
 */
#include "match_interface/panels/in_game_detailed_player_info.h"

#include "inventory/ingame_recharge_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "frame/assets/picture_placeholder.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/other_extensions.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/match_data.h"
#include "records/web/player_statistics_request.h"
#include "records/web/player_statistics_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

namespace {
namespace Routes = QuendraService::WebRoutes;
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
template <class T>
void Activate(const Ref<T>& part, bool active) {
    // A GameObject is switched directly, any other part through the object it sits on, so one call
    // serves panels, texts, images and buttons.
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) p->SetActive(active);
        else p->GetGameObject()->SetActive(active);
    }
}
} // namespace

// The key is looked up in the localization, while the value is written as it comes and must
// already be formatted.
void PlayerStatisticsDescription::UpdateTexts(const std::string& statisticKey, const std::string& statisticValue) {
    Write(DescriptionText, Localization::Localize(statisticKey));
    Write(AmountText, statisticValue);
}

// Only the texts are emptied; the row's objects stay active, so a later UpdateTexts needs nothing
// else to bring it back.
void PlayerStatisticsDescription::Hide() {
    Write(DescriptionText, "");
    Write(AmountText, "");
}

// Shows an item in its slot, or the empty state when data is null or has no ItemData. In the empty
// state the name is cleared and the default texture stands in, or the image is switched off if
// there is none.
void InGameItem::UpdateUI(const QuendraService::UserItemData* data, WebApiConnection* web, int ownerId) {
    const bool equipped = data && data->ItemData;
    Activate(EquippedContent, equipped);
    Activate(NotEquippedContent, !equipped);
    Activate(ItemButton, equipped);
    Write(ItemName, equipped ? Localization::Localize(data->ItemData->Description) : "");
    UI::RawImage* image = ItemImage.Get();
    if (!image) return;
    if (!equipped) {
        image->SetTexture(DefaultEquipmentTexture);
        image->SetEnabled(DefaultEquipmentTexture != nullptr);
        return;
    }
    // The empty frame and the name stand in until the picture arrives, and stay when it does not (the asset
    // manager logs the failure).
    image->SetTexture(PicturePlaceholder::Frame());
    image->SetEnabled(true);
    // Without a connection or an image name there is nothing to load, and the frame with the
    // item's name is the final state.
    if (!web || data->ItemData->ImageName.empty()) return;
    // The callback holds its own copies of the two Refs and not data, which points into a list
    // local to UpdateEquippedItems and is gone by the time a picture arrives.
    web->DownloadTexture(
        Tools::HelperManager::GetImageUrl(web->ContentHost, data->ItemData->ImageName), ownerId,
        [slot = ItemImage, name = ItemName](const std::shared_ptr<Texture>& texture) {
            UI::RawImage* picture = slot.Get();
            if (!picture || !texture) return;
            picture->SetTexture(texture);
            picture->SetEnabled(true);
            // The picture says what the item is; its name is no longer needed over it.
            if (UI::Text* text = name.Get()) text->SetText("");
        },
        true, nullptr);
}

void InGameDetailedPlayerInfo::Initialize(IngameUIManager* hub, bool thisPlayer) {
    mIngameUIManager = Ref<IngameUIManager>(hub);
    mThisPlayer = thisPlayer;
    mStatManager.GetStatBarSprites(StatBarSprites);
    if (IngameButton* add = AddFriendButton.Get())
        add->Initialize(
            hub,
            [self = Ref<InGameDetailedPlayerInfo>(this)] {
                // The button keeps this callback, so the block is looked up at the tap instead of
                // being captured as a bare pointer.
                if (InGameDetailedPlayerInfo* block = self.Get()) block->OnAddFriendButtonClicked();
            },
            false);
}

// Makes up statistics from a rating. An elo of 900 and 120 matches give 30 + 1800 / 120 = 45
// percent, 54 matches won and 15 hours. matchesPlayed must not be 0, as it is a divisor, and elo
// must not be negative because of the square root.
InGameDetailedPlayerInfo::GeneratedStatistics InGameDetailedPlayerInfo::GenerateStatistics(double elo,
                                                                                           int matchesPlayed) {
    GeneratedStatistics s;
    s.MatchesPlayed = matchesPlayed;
    s.WinRatio = std::sqrt(elo) + 2.0 * elo / matchesPlayed;
    s.MatchesWon = static_cast<int>(std::nearbyint(matchesPlayed * s.WinRatio / 100.0));
    // Eight matches count as an hour, and whole-number division drops the rest: 127 matches still
    // give 15.
    s.PlayTimeHours = matchesPlayed / 8;
    return s;
}

// One level per ten points, cut off at both ends: 57 gives 5, 100 and above give 10, and a
// negative sum gives 0.
int InGameDetailedPlayerInfo::SummaryLevel(int statSum) { return std::clamp(statSum / 10, 0, 10); }

// Returns copies, empty when the player has no user data or item list. Every item returned has
// ItemData, which UpdateEquippedItems and UpdateGeneralStats rely on when they read it unchecked.
// Items of a class outside 1 to 5 are left out.
std::vector<QuendraService::UserItemData> InGameDetailedPlayerInfo::EquippedItems(const V2KorvelPlayer& player) {
    std::vector<QuendraService::UserItemData> items;
    const auto user = player.KorvelUserData;
    if (!user || !user->UserItems) return items;
    // By class, cue to watch; items of one class keep their order.
    for (int cls = 1; cls <= 5; ++cls)
        for (const auto& item : *user->UserItems)
            if (item.Equipped && item.ItemData && static_cast<int>(item.ItemData->ItemClass) == cls)
                items.push_back(item);
    return items;
}

// Hides what a generated opponent has no data for. The summary bars and the friend button are
// touched only in the other player's block, and the friend button also stays hidden in a friend
// duel.
void InGameDetailedPlayerInfo::ArrangeUIForBot(bool isForBot, bool friendDuel) {
    for (const Ref<GameObject>& part : {StatisticsParent, ImageEloObject, StatIconsParentObject, ItemSlots})
        Activate(part, !isForBot);
    Activate(EloText, !isForBot);
    Activate(DivisionImage, !isForBot);
    Activate(FlagImage, !isForBot);
    Activate(TextRookieBonus, !isForBot);
    Activate(LevelParent, false);
    if (!mThisPlayer) {
        for (const Ref<UI::Image>& bar : SummaryBars) Activate(bar, !isForBot);
        Activate(AddFriendButton, !isForBot && !friendDuel);
    }
}

void InGameDetailedPlayerInfo::UpdateData(std::shared_ptr<V2KorvelPlayer> player, bool isOpponent) {
    mPlayer = std::move(player);
    // A null player is still stored, which makes the later updates stop or show empty slots, but
    // what is on screen stays as it is.
    if (!mPlayer) return;
    const auto user = mPlayer->KorvelUserData;
    Write(NameText, OtherExtensions::Truncate(user ? user->DisplayName : mPlayer->Name(), 16, '.'));
    if (UI::RawImage* picture = UserImage.Get()) {
        picture->SetTexture(mPlayer->UserTexture);
        picture->SetEnabled(mPlayer->UserTexture != nullptr);
    }
    const IngameUIManager* hub = mIngameUIManager.Get();
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    const bool friendDuel = match && match->PlayingWithFriend;
    // Outside a friend duel every update allows a friend request again, so the block can serve the
    // next opponent.
    if (!friendDuel) mIsAddFriendBtnClicked = false;
    WebApiConnection* web = hub ? mIngameUIManager->GetWebConnection() : nullptr;
    // An AI opponent counts as generated unless the connection says it came from the database;
    // with no connection it counts as generated too.
    const bool generatedOpponent =
        isOpponent && gm && gm->Is(V2MatchKind::VersusAI) && !(web && web->IsAIOpponentFromDatabase);
    ArrangeUIForBot(generatedOpponent, friendDuel);
    if (generatedOpponent) {
        // The slots and bars are refreshed even though they are hidden, so they do not keep the
        // previous player's items. Rating, flag and statistics are skipped.
        UpdateEquippedItems();
        return;
    }
    Write(LevelText, std::to_string(QuendraService::UserData::GetLevel(mPlayer->XP())));
    Write(EloText, std::to_string(static_cast<long long>(mPlayer->Elo())));
    if (UI::RawImage* flag = FlagImage.Get()) {
        const auto session = web ? web->PlayerData : nullptr;
        const auto picture = session ? (isOpponent ? session->OpponentFlagTexture : session->FlagTexture) : nullptr;
        // The session's flag picture comes first and the player's own is the fallback; with
        // neither, the image is switched off below.
        flag->SetTexture(picture ? picture : mPlayer->FlagTexture);
        flag->SetEnabled(flag->GetTexture() != nullptr);
    }
    if (hub) ShowDivisionBadge(hub->DivisionSprite, DivisionImage.Get(), mPlayer->DivisionName());
    UpdateEquippedItems();
    UpdateStatistics();
}

void InGameDetailedPlayerInfo::UpdateEquippedItems() {
    const auto items = mPlayer ? EquippedItems(*mPlayer) : std::vector<QuendraService::UserItemData>{};
    UpdateGeneralStats(items);
    IngameUIManager* hub = mIngameUIManager.Get();
    WebApiConnection* web = hub ? hub->GetWebConnection() : nullptr;
    for (std::size_t slot = 0; slot < InGameItems.size(); ++slot) {
        // Slots count from 0 and item classes from 1, so slot 0 shows class 1. If two items of a
        // class are equipped, the slot shows the one listed first, while the stat totals include
        // both.
        const auto it = std::find_if(items.begin(), items.end(), [slot](const auto& item) {
            return static_cast<std::size_t>(item.ItemData->ItemClass) == slot + 1;
        });
        InGameItems[slot].UpdateUI(it == items.end() ? nullptr : &*it, web, GetInstanceID());
        // A tap shows the item (and, for this player's charged item below full, its recharge offer).
        if (IngameButton* button = InGameItems[slot].ItemButton.Get(); button && it != items.end())
            button->Initialize(
                mIngameUIManager.Get(),
                [item = *it, mine = mThisPlayer] {
                    // The item is captured as a copy, since the list it was found in ends with
                    // this method and the tap comes later.
                    if (IngameRechargeView* view = IngameRechargeView::Find()) view->ShowItemDetail(item, mine);
                },
                true);
    }
}

// This player's block hands the items to the stat manager with its cells; the other player's adds
// them up into one level per bar.
void InGameDetailedPlayerInfo::UpdateGeneralStats(const std::vector<QuendraService::UserItemData>& items) {
    if (mThisPlayer) {
        mStatManager.UpdateStats(items, PowerCells, SpinCells, HelperCells, TimeCells);
        return;
    }
    // The order power, spin, helper, time must match the order of SummaryBars, since both are read
    // by the same index.
    std::array<int, 4> sums{};
    for (const auto& item : items) {
        sums[0] += item.ItemData->Power;
        sums[1] += item.ItemData->Spin;
        sums[2] += item.ItemData->Helper;
        sums[3] += item.ItemData->Time;
    }
    for (std::size_t i = 0; i < SummaryBars.size(); ++i)
        if (UI::Image* bar = SummaryBars[i].Get()) {
            // Items with 23 and 14 power add up to 37, which is level 3 and picks StatSprites[3].
            // If that sprite is absent, the bar keeps its old one.
            const auto level = static_cast<std::size_t>(SummaryLevel(sums[i]));
            if (level < StatSprites.size()) bar->SetSprite(StatSprites[level]);
        }
}

void InGameDetailedPlayerInfo::UpdateStatistics() {
    // Once the rows are filled, later updates leave them alone. That also keeps the figures made
    // up below steady, as their match count is random.
    if (mPlayerStatsReceived || !mPlayer) return;
    IngameUIManager* hub = mIngameUIManager.Get();
    WebApiConnection* web = hub ? hub->GetWebConnection() : nullptr;
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    if (!web || !gm) return;
    // UpdateData returns early for a generated opponent, so from there this branch serves AI
    // opponents loaded from the database: they have a rating, and their statistics are derived
    // from it.
    if (!mThisPlayer && gm->Is(V2MatchKind::VersusAI)) {
        const GeneratedStatistics s = GenerateStatistics(mPlayer->Elo(), Random::Shared().Range(100, 150));
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f %%", s.WinRatio);
        const std::pair<const char*, std::string> rows[] = {
            {"ID_WinRatio", ratio},
            {"ID_MatchesWon", std::to_string(s.MatchesWon)},
            {"ID_MatchesPlayed", std::to_string(s.MatchesPlayed)},
            {"ID_TotalPlayTime", std::to_string(s.PlayTimeHours) + " h"}};
        // Rows beyond the four figures are emptied so that no old text is left in them.
        for (std::size_t i = 0; i < Statistics.size(); ++i)
            if (i < std::size(rows)) Statistics[i].UpdateTexts(rows[i].first, rows[i].second);
            else Statistics[i].Hide();
        mPlayerStatsReceived = true;
        return;
    }
    QuendraService::PlayerStatisticsRequest request;
    request.UserId = mPlayer->PlayerId();
    request.GameType = gm->TheGameType();
    web->PostData(std::string(Routes::GetPlayerStatistics), Json::Write(request),
                  [self = Ref<InGameDetailedPlayerInfo>(this)](const ResponseResult& reply) {
                      // The reply can come after the block is gone, in which case it is dropped.
                      if (InGameDetailedPlayerInfo* block = self.Get()) block->OnStatisticsReply(reply);
                  });
}

// Fills the rows from the first entry of the reply, pairing them by position: with 4 pairs and 6
// rows the last two are emptied, and pairs beyond the last row are not shown.
void InGameDetailedPlayerInfo::OnStatisticsReply(const ResponseResult& reply) {
    std::optional<QuendraService::PlayerStatisticsResponse> response;
    if (reply.Status == QuendraService::ResponseCode::Success)
        if (auto read = Json::Read<QuendraService::PlayerStatisticsResponse>(reply.Data); read.Ok())
            response = read.Value();
    if (!response || !response->PlayerStatistics || response->PlayerStatistics->empty()) {
        Logger::Log("GetUserStatsResponseCallback = " + std::string(EnumName(reply.Status)));
        for (auto& row : Statistics) row.Hide();
        // mPlayerStatsReceived stays false here, so the next UpdateStatistics asks the server
        // again.
        return;
    }
    const auto& pairs = response->PlayerStatistics->front().StatsData;
    for (std::size_t i = 0; i < Statistics.size(); ++i)
        if (i < pairs.size()) Statistics[i].UpdateTexts(pairs[i].first, pairs[i].second);
        else Statistics[i].Hide();
    mPlayerStatsReceived = true;
}

void InGameDetailedPlayerInfo::OnAddFriendButtonClicked() {
    if (mIsAddFriendBtnClicked || !mPlayer) return;
    // Set before the request goes out, so a second tap does not send another one while the first
    // is under way.
    mIsAddFriendBtnClicked = true;
    IngameUIManager* hub = mIngameUIManager.Get();
    if (!hub) return;
    hub->PlaySound(SoundType::Friend, true);
    QuendraService::KorvelRelationRequest request;
    request.RelationUserId = mPlayer->PlayerId();
    request.RequestType = QuendraService::RelationRequestType::AddOrAccept;
    request.RelationStatus = QuendraService::KorvelRelationType::RequestFriend;
    // The reply is only logged. The button is disabled and the chat line posted below without
    // waiting for it.
    if (WebApiConnection* web = hub->GetWebConnection())
        web->PostData(std::string(Routes::UpdateRelation), Json::Write(request),
                      [id = request.RelationUserId](const ResponseResult& reply) {
                          if (reply.Status == QuendraService::ResponseCode::Success)
                              Logger::Log("Friend request sent to " + id);
                          else Logger::Log("RelationUserId is invalid. Opponent is AIUser.");
                      });
    if (IngameButton* add = AddFriendButton.Get()) add->SetInteraction(false, false);
    if (V2ChatController* chat = hub->CurrentChatController())
        chat->PostSystemMessage(Localization::Localize("ID_AddedFriendChat"));
}

} // namespace Quendra
