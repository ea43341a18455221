/*
 * Keeps the mailbox's mail list, its news tab and the unread counts of both. The mail is fetched
 * on the first showing and grows by pushed mail; InitMailbox rebuilds the rows from that list.
 * Rows queue ids in MailboxItemsToBeDeleted, and hiding the panel sends them in one request. News
 * come from the player's data and are requested again when the language differs from the one they
 * were loaded in. ShowPanel derives the lobby's UnreadNews from the stored last-seen time, and
 * HidePanel clears that list and stores a new time.
 */
#include "social/mailbox_panel.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "social/mailbox_item.h"
#include "social/news_item.h"
#include "social/news_scroll_view.h"
#include "frame/widgets/button_tab_manager.h"
#include "web/player_data.h"
#include "records/web/language_setting.h"
#include "records/web/news_request.h"
#include "records/web/news_response.h"
#include "records/web/user_data.h"
#include "records/web/delete_mail_box_item_request.h"
#include "records/web/get_user_mail_box_items_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::MailBoxItemType;
using QuendraService::NotificationMailBoxItemType;
using QuendraService::UserMailBoxItemData;
namespace Routes = QuendraService::WebRoutes;

// Newest first, with undated mail at the end. Two undated mails compare as equal, and the stable
// sort keeps them in the order received: undated A, 3 May, undated B, 5 May become 5 May, 3 May,
// A, B.
std::vector<UserMailBoxItemData> MailboxPanel::Ordered(std::vector<UserMailBoxItemData> items) {
    std::stable_sort(items.begin(), items.end(), [](const UserMailBoxItemData& a, const UserMailBoxItemData& b) {
        if (!a.CreatedDate || !b.CreatedDate) return a.CreatedDate.has_value() && !b.CreatedDate.has_value();
        return *a.CreatedDate > *b.CreatedDate;
    });
    return items;
}

std::string MailboxPanel::RowText(const UserMailBoxItemData& item) {
    const auto L = [](const std::string& key) { return Localization::Localize(key); };
    if (item.ItemType == MailBoxItemType::Notification) {
        const auto kind = item.NotificationMailBoxItemType;
        if (kind == NotificationMailBoxItemType::FriendRequestAccepted)
            return Localization::Format(L("ID_RequestAccepted"), {item.DescriptionParameter});
        if (kind == NotificationMailBoxItemType::LevelUp)
            return Localization::Format(L("ID_ReachedLevel"), {item.DescriptionParameter});
        if (kind == NotificationMailBoxItemType::TrophyGained)
            return Localization::Format(L("ID_XGained"), {L("ID_" + item.DescriptionParameter)});
        if (kind == NotificationMailBoxItemType::TournamentInfo) return item.DescriptionParameter;
        // Other notification kinds need an item picture to get a text; without one the row's text
        // is empty.
        return item.ItemImageUrl.empty() ? std::string()
                                         : Localization::Format(L("ID_YouReceivedX"), {L(item.DescriptionParameter)});
    }
    const std::string key = item.ItemType == MailBoxItemType::Reward ? "ID_ClaimYourGift" : "ID_XSentYouFriendRequest";
    const QuendraService::ItemDetailData reward = item.RewardData.value_or(QuendraService::ItemDetailData{});
    // The first part found names the reward, in the order item, chips, gold, stars: 500 chips with
    // 10 gold are shown as chips alone. When none is set, the text under the key itself serves as
    // the format for the description parameter.
    if (reward.ItemData) return L(key) + ": " + L(item.DescriptionParameter);
    if (reward.ChipAmount != 0)
        return L(key) + ": " + Localization::Format(L("ID_AmountChips"), {std::to_string(reward.ChipAmount)});
    if (reward.GoldAmount != 0)
        return L(key) + ": " + Localization::Format(L("ID_AmountGold"), {std::to_string(reward.GoldAmount)});
    if (reward.StarAmount != 0)
        return L(key) + ": " + Localization::Format(L("ID_AmountStar"), {std::to_string(reward.StarAmount)});
    return Localization::Format(L(key), {item.DescriptionParameter});
}

std::optional<std::string> MailboxPanel::ExpiryAmount(const UserMailBoxItemData& item, DateTime now) {
    if (!item.ExpireDate || *item.ExpireDate <= now) return std::nullopt;
    // Whole days, rounded down: 47 hours give 1 day, 30 days stay days, 31 to 59 give 1 month and
    // 60 give 2. Less than a day gives no text, like an expired mail or one without expiry, and
    // the row uses its countdown if the expiry is still ahead.
    const std::int64_t days = (*item.ExpireDate - now).Ticks / TimeSpan::TicksPerDay;
    if (days >= 31) return std::to_string(days / 30) + " " + Localization::Localize("ID_Month");
    if (days >= 1) return std::to_string(days) + " " + Localization::Localize("ID_Day");
    return std::nullopt;
}

void MailboxPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::MailboxPanel);
    MailboxItemsToBeDeleted.clear();
    if (ButtonTabManager* tabs = TabManager.Get()) {
        tabs->Initialize(lobbyManager);
        if (!mTabToken)
            mTabToken = tabs->OnButtonPressed.Add(this, [this](int index) { TabManager_OnButtonPressed(index); });
    }
    // Each token guards its subscription, so repeated calls leave one handler; a second one would
    // insert each pushed mail twice.
    if (mWebConnection && !mMailToken)
        mMailToken = mWebConnection->MailReceived.Add(this, [this](const std::string& json) { OnMailReceived(json); });
}

void MailboxPanel::OnDestroy() {
    if (mWebConnection && mMailToken) mWebConnection->MailReceived.Remove(mMailToken);
    mMailToken = 0;
    if (ButtonTabManager* tabs = TabManager.Get(); tabs && mTabToken) tabs->OnButtonPressed.Remove(mTabToken);
    mTabToken = 0;
}

void MailboxPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    GetUserMailBoxItemsRequest();
}

void MailboxPanel::GetUserMailBoxItemsRequest() {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    mWebConnection->PostData(std::string(Routes::GetUserMailBoxItems), "\"\"", [this](const ResponseResult& reply) {
        if (reply.Status != QuendraService::ResponseCode::Success) {
            Logger::LogWarning("MailboxPanel: mailbox reply " + std::string(EnumName(reply.Status)));
            return;
        }
        const auto read = Json::Read<QuendraService::GetUserMailBoxItemsResponse>(reply.Data);
        // A reply without a list is not taken for an empty mailbox: the rows and the no-mail text
        // are left as they are.
        if (!read.Ok() || !read.Value().MailBoxItemDataList) return;
        MailBoxItemList = Ordered(*read.Value().MailBoxItemDataList);
        InitMailbox();
    });
}

// Rebuilds from scratch, so call it after MailBoxItemList has changed. IsMailboxInited lets the
// tab press and ShowPanel rebuild from now on, and mHasMail is cleared because the new rows
// include any mail that arrived while hidden.
void MailboxPanel::InitMailbox() {
    IsMailboxInited = true;
    mHasMail = false;
    for (auto& row : Rows)
        if (MailboxItem* item = row.Get()) GameObject::Destroy(item->GetGameObject());
    Rows.clear();
    if (UI::RectTransform* root = RowsRoot.Get(); root && MakeRow)
        for (const auto& data : MailBoxItemList)
            if (MailboxItem* item = MakeRow(root)) {
                item->SetData(this, data);
                Rows.emplace_back(item);
            }
    if (UI::Text* none = NoMailText.Get()) {
        none->SetText(Localization::Localize("ID_NoMail"));
        none->GetGameObject()->SetActive(MailBoxItemList.empty());
    }
    CheckUnreadMarkers();
}

void MailboxPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    // The news that count as new, when the lobby has not worked them out since the mailbox last closed.
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    const auto* user =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    if (lobby && lobby->UnreadNews.empty())
        lobby->UnreadNews =
            NewsItem::UnreadOf(user && user->NewsData ? *user->NewsData : std::vector<QuendraService::NewsItemData>{},
                               SettingsStore::Shared().GetString("LastSeenNewsLocal", "01/01/01"));
    if (ButtonTabManager* tabs = TabManager.Get()) {
        tabs->SetSelectedIndex(tabs->SelectedIndex);
        if (tabs->SelectedIndex == 1) InitNews();
    }
    CheckUnreadMarkers();
    if (mLobbyManager)
        mLobbyManager->HandleObjectiveProgress(static_cast<ObjectiveType>(QuendraService::ObjectiveType::VisitMailbox));
    // Mail pushed while the panel was hidden set mHasMail instead of building rows; they are built
    // now.
    if (mHasMail && IsMailboxInited) InitMailbox();
}

void MailboxPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // Emptying the list makes the next ShowPanel work it out again, against the time stored below.
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->UnreadNews.clear();
    // Closing the panel counts all mail as read.
    if (mWebConnection) mWebConnection->UnreadMail.clear();
    const std::time_t now = std::time(nullptr);
    char text[64] = {};
    // strftime returns 0 when the text does not fit, and the earlier time is then kept.
    if (std::strftime(text, sizeof text, "%c", std::localtime(&now)) > 0) {
        SettingsStore::Shared().SetString("LastSeenNewsLocal", text);
        SettingsStore::Shared().Save();
    }
    SendDeleteMailboxItemRequest();
}

void MailboxPanel::SendDeleteMailboxItemRequest() {
    if (MailboxItemsToBeDeleted.empty() || !mWebConnection) return;
    QuendraService::DeleteMailBoxItemRequest request;
    request.MailBoxItemIdList = MailboxItemsToBeDeleted;
    // The reply handler needs exactly the ids of this request, since the member can grow
    // meanwhile: with a and b sent and c added, c alone remains queued. After a failed reply all
    // three stay and go out with the next hide.
    const std::vector<std::string> sent = MailboxItemsToBeDeleted;
    mWebConnection->PostData(
        std::string(Routes::DeleteMailBoxItem), Json::Write(request), [this, sent](const ResponseResult& reply) {
            if (reply.Status != QuendraService::ResponseCode::Success) return;
            DeleteMailBoxItemFromList(sent);
            // Ids added while the request was out wait for the next hide.
            std::erase_if(MailboxItemsToBeDeleted,
                          [&](const std::string& id) { return std::find(sent.begin(), sent.end(), id) != sent.end(); });
        });
}

// Changes the data but not the rows, which follow at the next InitMailbox. An id not in the list
// is ignored, as happens when RemoveItem took the mail out before the server's reply.
void MailboxPanel::DeleteMailBoxItemFromList(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        const auto found = std::find_if(MailBoxItemList.begin(), MailBoxItemList.end(),
                                        [&](const UserMailBoxItemData& i) { return i.Id == id; });
        if (found != MailBoxItemList.end()) MailBoxItemList.erase(found);
    }
}

// The id may refer to the row's own string, as on a delete click, so InitMailbox, which destroys
// the rows, has to come last.
void MailboxPanel::RemoveItem(const std::string& id) {
    DeleteMailBoxItemFromList({id});
    MarkRead(id);
    InitMailbox();
}

void MailboxPanel::MarkRead(const std::string& id) {
    if (mWebConnection)
        std::erase_if(mWebConnection->UnreadMail, [&](const std::string& json) {
            const auto read = Json::Read<UserMailBoxItemData>(json);
            return read.Ok() && read.Value().Id == id;
        });
    for (const Ref<MailboxItem>& row : Rows)
        if (MailboxItem* item = row.Get(); item && item->ItemId() == id) item->ClearUnreadMark();
    CheckUnreadMarkers();
}

void MailboxPanel::PlayClick() {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
}

void MailboxPanel::CheckUnreadMarkers() {
    UI::Text* marker = UnreadMailMarker.Get();
    if (!marker) return;
    const size_t unread = mWebConnection ? mWebConnection->UnreadMail.size() : 0;
    marker->SetText("+" + std::to_string(unread));
    marker->GetGameObject()->SetActive(unread > 0);
    if (UI::Text* news = UnreadNewsMarker.Get()) {
        const auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
        const size_t count = lobby ? lobby->UnreadNews.size() : 0;
        news->SetText("+" + std::to_string(count));
        news->GetGameObject()->SetActive(count > 0);
    }
}

void MailboxPanel::TabManager_OnButtonPressed(int index) {
    // Index 1 is the news tab. Until the mailbox has been built once, a press on the mail tab
    // builds nothing.
    if (index == 1) InitNews();
    else if (IsMailboxInited) InitMailbox();
}

void MailboxPanel::InitNews() {
    if (UI::Text* none = NoMailText.Get()) none->GetGameObject()->SetActive(false);
    const auto* user =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    if (!user || !user->NewsData || user->NewsData->empty()) return;
    // The stored news may be in another language. The request's callback records the new language
    // and calls InitNews again, which then gets past this test.
    if (NewsLanguage != Localization::CurrentLanguage()) {
        SendNewsRequest();
        return;
    }
    NewsScrollView* list = NewsScrollAdapter.Get();
    if (!list) return;
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (mIsNewsFirstInited) list->UpdateItems(*user->NewsData, lobby);
    else {
        mIsNewsFirstInited = true;
        list->Initialize(*user->NewsData, lobby, this);
    }
}

void MailboxPanel::SendNewsRequest() {
    if (!mWebConnection || !mWebConnection->PlayerData) return;
    QuendraService::NewsRequest request;
    const auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    // Matches the current language to the enum by name, ignoring case. With no match the request
    // keeps its default language.
    for (const auto& entry : JsonEnumEntries(QuendraService::LanguageSetting{}))
        if (lower(entry.Name) == lower(Localization::CurrentLanguage())) request.Language = entry.Value;
    mWebConnection->PostData(std::string(Routes::GetNewsData), Json::Write(request),
                             [self = Ref<MailboxPanel>(this)](const ResponseResult& reply) {
                                 if (MailboxPanel* panel = self.Get()) panel->GetNewsResponseCallback(reply);
                             });
}

void MailboxPanel::GetNewsResponseCallback(const ResponseResult& reply) {
    const bool success = reply.Status == QuendraService::ResponseCode::Success;
    const auto read = Json::Read<QuendraService::NewsResponse>(success ? reply.Data : std::string("null"));
    if (!success || !read.Ok()) {
        Logger::Log("ERROR: GetNewsResponseCallback returned " + std::string(EnumName(reply.Status)));
        return;
    }
    if (!mWebConnection || !mWebConnection->PlayerData || !mWebConnection->PlayerData->UserData) return;
    // An empty reply keeps the rows shown before.
    if (!read.Value().NewsItems.empty()) mWebConnection->PlayerData->UserData->NewsData = read.Value().NewsItems;
    // Set even when the reply had no news. Otherwise InitNews would find the old language and send
    // the same request again, without end.
    NewsLanguage = Localization::CurrentLanguage();
    InitNews();
}

void MailboxPanel::OnMailReceived(const std::string& json) {
    const auto read = Json::Read<UserMailBoxItemData>(json);
    // Without an id the mail could not be marked read or deleted later, so it is refused like an
    // unreadable one.
    if (!read.Ok() || read.Value().Id.empty()) {
        Logger::LogWarning("MailboxPanel: unreadable pushed mail");
        return;
    }
    // A pushed mail is taken as the newest, so putting it in front keeps the newest-first order
    // without another sort.
    MailBoxItemList.insert(MailBoxItemList.begin(), read.Value());
    if (IsVisible || gameObject()->ActiveInHierarchy()) InitMailbox();
    else mHasMail = true;
}

} // namespace Quendra
