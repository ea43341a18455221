#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "platform/json/date_time.h"
#include "records/web/user_mail_box_item_data.h"
#include "web/response_result.h"

namespace Quendra {

class ButtonTabManager;
class MailboxItem;
class NewsScrollView;
namespace UI {
class RectTransform;
class Text;
} // namespace UI

// The lobby's mailbox: the server's notifications, friend requests and rewards, newest first. Claims
// and acceptances go out at once; deletions are collected and sent in one request when it hides.
class MailboxPanel : public KorvelPanel {
public:
    MailboxPanel() = default;
    MailboxPanel(const MailboxPanel& other) : KorvelPanel(other) {}

    std::vector<QuendraService::UserMailBoxItemData> MailBoxItemList;
    std::vector<std::string> MailboxItemsToBeDeleted;
    bool IsMailboxInited = false;
    // Scene parts: where rows go, how a row is made, the no-mail text and the unread count.
    Ref<UI::RectTransform> RowsRoot;
    std::function<MailboxItem*(UI::RectTransform* parent)> MakeRow;
    Ref<UI::Text> NoMailText;
    Ref<UI::Text> UnreadMailMarker;
    std::vector<Ref<MailboxItem>> Rows;
    // The tab bar (0 mail, 1 news), the news list and the news tab's count of new items.
    Ref<ButtonTabManager> TabManager;
    Ref<NewsScrollView> NewsScrollAdapter;
    Ref<UI::Text> UnreadNewsMarker;
    // The language of the last news fetch, for the whole run.
    static inline std::optional<std::string> NewsLanguage;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void ShowPanel() override;
    void HidePanel() override;

    void GetUserMailBoxItemsRequest();
    void SendDeleteMailboxItemRequest();
    void InitMailbox();
    void DeleteMailBoxItemFromList(const std::vector<std::string>& ids);
    void RemoveItem(const std::string& id);
    void CheckUnreadMarkers();
    // A row claimed, accepted or deleted has been read: its pushed entry leaves the unread list and the count.
    void MarkRead(const std::string& id);
    // The news tab: fetched in the current language when that changed since the last fetch.
    void InitNews();
    void SendNewsRequest();
    void GetNewsResponseCallback(const ResponseResult& reply);
    void TabManager_OnButtonPressed(int index);
    // A pushed item: listed at once while the panel is shown, else on its next showing.
    void OnMailReceived(const std::string& json);
    bool HasMail() const { return mHasMail; }
    WebApiConnection* WebConnection() const { return mWebConnection; }
    // The button sound of the rows.
    void PlayClick();

    // Newest first by creation date; undated items last; equal dates keep their order.
    static std::vector<QuendraService::UserMailBoxItemData> Ordered(
        std::vector<QuendraService::UserMailBoxItemData> items);
    // The row's text without its expiry line.
    static std::string RowText(const QuendraService::UserMailBoxItemData& item);
    // The expiry line's amount ("1 month", "30 days"), or nothing when it expires within a day (then the
    // row counts down) or has no expiry in the future.
    static std::optional<std::string> ExpiryAmount(const QuendraService::UserMailBoxItemData& item, DateTime now);

protected:
    void OnDestroy() override;

private:
    EventToken mMailToken = 0;
    EventToken mTabToken = 0;
    bool mHasMail = false;
    bool mIsNewsFirstInited = false;
};

} // namespace Quendra
