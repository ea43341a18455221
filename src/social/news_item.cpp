/*
 * Fills one news row, picks out unread news and takes an item off the lobby's unread list once the
 * pointer or selection leaves its row. SetData looks the item up in the lobby's UnreadNews by
 * InsertDate and keeps a copy of the match. LeaveRow uses that copy to erase the entry, then has
 * the mailbox refresh its counts.
 */
#include "social/news_item.h"

#include <ctime>
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "social/mailbox_panel.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::NewsItemData;

std::vector<NewsItemData> NewsItem::UnreadOf(const std::vector<NewsItemData>& news, const std::string& lastSeenLocal) {
    std::tm parts{};
    // With -1, mktime works out itself whether daylight saving applied at that local time.
    parts.tm_isdst = -1;
    const char* end = strptime(lastSeenLocal.c_str(), "%c", &parts);
    // Text left over after the time also makes it unreadable, and then all news counts as unread.
    if (!end || *end != '\0') return news;
    const std::time_t seen = std::mktime(&parts);
    if (seen == -1) return news;
    const DateTime seenUtc(DateTime::UnixEpochTicks + static_cast<std::int64_t>(seen) * TimeSpan::TicksPerSecond,
                           DateTimeKind::Utc);
    // The comparison is strict: if 12:00 local is 10:00 UTC, an item of 10:00 counts as seen and
    // one of 10:01 as unread.
    std::vector<NewsItemData> unread;
    for (const NewsItemData& item : news)
        if (item.InsertDate > seenUtc) unread.push_back(item);
    return unread;
}

void NewsItem::SetData(LobbyManager* lobbyManager, MailboxPanel* mailbox, const NewsItemData& data) {
    mLobbyManager = Ref<LobbyManager>(lobbyManager);
    mMailbox = Ref<MailboxPanel>(mailbox);
    mNewsItemData = data;
    // The list reuses rows, so a match from the previous item must not survive.
    mUnreadNewsItem.reset();
    if (lobbyManager)
        for (const NewsItemData& unread : lobbyManager->UnreadNews)
            if (unread.InsertDate == data.InsertDate) {
                mUnreadNewsItem = unread;
                break;
            }
    SetReadMarker(mUnreadNewsItem.has_value());
    if (UI::Text* title = TitleText.Get()) title->SetText(data.Title.empty() ? "" : Localization::Localize(data.Title));
    if (UI::Text* text = DescriptionText.Get())
        text->SetText(data.Description.empty() ? "" : Localization::Localize(data.Description));
    if (GameObject* block = SocialWebPopupBlockTextObject.Get()) block->SetActive(false);
}

void NewsItem::SetReadMarker(bool shown) {
    if (GameObject* mark = UnreadMark.Get()) mark->SetActive(shown);
}

void NewsItem::OnReadButtonClicked() {
    // Only the mark goes here; the unread entry stays until LeaveRow.
    SetReadMarker(false);
    LobbyManager* lobby = mLobbyManager.Get();
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection* web = lobby->GetWebConnection()) web->OpenUrl(mNewsItemData.Url, mNewsItemData.AndroidUrl);
}

void NewsItem::OnPointerExit(UI::PointerEventData&) { LeaveRow(); }
void NewsItem::OnDeselect(UI::BaseEventData&) { LeaveRow(); }

void NewsItem::LeaveRow() {
    if (mUnreadNewsItem) {
        if (LobbyManager* lobby = mLobbyManager.Get(); lobby)
            std::erase_if(lobby->UnreadNews,
                          [this](const NewsItemData& item) { return item.InsertDate == mUnreadNewsItem->InsertDate; });
        // Reset only after the erase, whose predicate still reads this copy.
        mUnreadNewsItem.reset();
        if (MailboxPanel* mailbox = mMailbox.Get()) mailbox->CheckUnreadMarkers();
    }
    SetReadMarker(false);
}

} // namespace Quendra
