#pragma once
#include <optional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "records/web/news_item_data.h"

namespace Quendra {

class LobbyManager;
class MailboxPanel;
namespace UI {
class Text;
}

// One row of the mailbox's news tab: title, description and the unread mark; its read button opens
// the news link. Leaving the row (pointer or selection) takes it off the unread news.
class NewsItem : public KorvelBehaviour, public UI::IPointerExitHandler, public UI::IDeselectHandler {
public:
    NewsItem() = default;
    NewsItem(const NewsItem& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> TitleText;
    Ref<UI::Text> DescriptionText;
    Ref<GameObject> UnreadMark;
    Ref<GameObject> SocialWebPopupBlockTextObject;

    void SetData(LobbyManager* lobbyManager, MailboxPanel* mailbox, const QuendraService::NewsItemData& data);
    void SetReadMarker(bool shown);
    void OnReadButtonClicked();
    void OnPointerExit(UI::PointerEventData& eventData) override;
    void OnDeselect(UI::BaseEventData& eventData) override;
    const QuendraService::NewsItemData& Data() const { return mNewsItemData; }
    bool IsUnread() const { return mUnreadNewsItem.has_value(); }

    // The news newer than the stored "LastSeenNewsLocal" local time; all of them when it is not a time.
    static std::vector<QuendraService::NewsItemData> UnreadOf(const std::vector<QuendraService::NewsItemData>& news,
                                                              const std::string& lastSeenLocal);

private:
    void LeaveRow();

    Ref<LobbyManager> mLobbyManager;
    Ref<MailboxPanel> mMailbox;
    QuendraService::NewsItemData mNewsItemData;
    std::optional<QuendraService::NewsItemData> mUnreadNewsItem;
};

} // namespace Quendra
