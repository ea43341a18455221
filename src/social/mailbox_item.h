#pragma once
#include <optional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/json/date_time.h"
#include "records/web/user_mail_box_item_data.h"

namespace Quendra {

class MailboxPanel;
namespace UI {
class Button;
class Text;
} // namespace UI

// One mailbox row: its text with the expiry, the claim or accept button, the delete button and the
// unread mark.
class MailboxItem : public KorvelBehaviour {
public:
    MailboxItem() = default;
    MailboxItem(const MailboxItem& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> DescriptionText;
    Ref<UI::Button> ButtonOk;
    Ref<UI::Text> ButtonOkText;
    Ref<UI::Button> ButtonDelete;
    Ref<GameObject> UnreadMark;

    void SetData(MailboxPanel* panel, const QuendraService::UserMailBoxItemData& item);
    const std::string& ItemId() const { return mId; }
    void OnOkButtonClicked();
    void OnCollectButtonClicked();
    void AcceptFriend(const std::string& playerId);
    void OnDeleteButtonClicked();
    // The row was looked at: its unread entry goes.
    void OnDeselected();
    void ClearUnreadMark();
    // "hh:mm:ss" of a span through "ID_Abr_HourMinuteSecond"; all parts 0 when any is negative.
    static std::string GetTimerString(TimeSpan remaining);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Countdown(DateTime expireDate);

    MailboxPanel* mPanel = nullptr;
    QuendraService::UserMailBoxItemData mItem;
    std::string mId;
    std::string mMailboxRewardText;
    std::optional<DateTime> mRewardExpireDate;
    bool mUnread = false;
    Coroutine mCountdown;
};

} // namespace Quendra
