/*
 * Fills one mail row and carries out its buttons. SetData copies the mail, picks the visible
 * buttons and writes the text, with a running countdown when less than a day is left. Claiming and
 * accepting post to the server first, deleting acts at once; each then queues the mail's id in the
 * panel, which sends the queued ids when it is hidden. Hiding the row stops the countdown, and
 * OnEnable starts a reward's again from the stored expiry.
 */
#include "social/mailbox_item.h"

#include <algorithm>
#include "frame/localization/localization.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "social/mailbox_panel.h"
#include "records/web/collect_mail_box_reward_request.h"
#include "records/web/collect_mail_box_reward_response.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::MailBoxItemType;
namespace Routes = QuendraService::WebRoutes;

// Hours are not wrapped into days: 3725 seconds give 01:02:05, and 90000 give 25:00:00. Division
// keeps the sign of a negative span, so -90 seconds yield minute -1 and second -30, and the check
// turns the whole result into 00:00:00.
std::string MailboxItem::GetTimerString(TimeSpan remaining) {
    std::int64_t seconds = remaining.Ticks / TimeSpan::TicksPerSecond;
    std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    seconds %= 60;
    if (hours < 0 || minutes < 0 || seconds < 0) hours = minutes = seconds = 0;
    const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return Localization::Format(Localization::Localize("ID_Abr_HourMinuteSecond"),
                                {two(hours), two(minutes), two(seconds)});
}

void MailboxItem::SetData(MailboxPanel* panel, const QuendraService::UserMailBoxItemData& item) {
    mPanel = panel;
    mItem = item;
    mId = item.Id;
    WebApiConnection* web = panel ? panel->WebConnection() : nullptr;
    mUnread = false;
    // Unread mail is kept on the connection as JSON text, so each entry is parsed to compare ids;
    // unreadable ones are passed over.
    if (web)
        for (const auto& json : web->UnreadMail) {
            const auto read = Json::Read<QuendraService::UserMailBoxItemData>(json);
            if (read.Ok() && read.Value().Id == mId) mUnread = true;
        }
    if (GameObject* mark = UnreadMark.Get()) mark->SetActive(mUnread);
    UI::Button* ok = ButtonOk.Get();
    const bool reward = item.ItemType == MailBoxItemType::Reward;
    const bool request = item.ItemType == MailBoxItemType::FriendRequest;
    if (ok) {
        ok->GetGameObject()->SetActive(reward || request);
        ok->SetInteractable(true);
    }
    if (UI::Text* label = ButtonOkText.Get()) label->SetText(Localization::Localize(reward ? "ID_Claim" : "ID_Accept"));
    if (UI::Button* remove = ButtonDelete.Get()) remove->GetGameObject()->SetActive(!reward);
    std::string text = MailboxPanel::RowText(item);
    const DateTime now = DateTime::UtcNow();
    // ExpiryAmount gives text from one full day up. An empty result with a future expiry therefore
    // means less than a day, say 23 hours, and the countdown takes over if the row is active.
    if (const auto amount = MailboxPanel::ExpiryAmount(item, now))
        text += "\n" + Localization::Format(Localization::Localize("ID_ExpiresInX"), {*amount});
    else if (item.ExpireDate && *item.ExpireDate > now && gameObject()->ActiveInHierarchy())
        mCountdown = StartCoroutine(Countdown(*item.ExpireDate));
    if (UI::Text* description = DescriptionText.Get()) description->SetText(text);
    // Kept without an expiry line, because Countdown appends a fresh one each second.
    mMailboxRewardText = MailboxPanel::RowText(item);
    mRewardExpireDate = item.ExpireDate;
}

Routine MailboxItem::Countdown(DateTime expireDate) {
    // SetData writes the plain text and fills mMailboxRewardText after it starts this routine;
    // waiting a frame lets both finish, so the first countdown line is neither overwritten nor
    // missing its mail text.
    co_await Wait::NextFrame();
    TimeSpan remaining = expireDate - DateTime::UtcNow();
    while (true) {
        if (UI::Text* description = DescriptionText.Get())
            description->SetText(
                mMailboxRewardText + "\n" +
                Localization::Format(Localization::Localize("ID_ExpiresInX"), {GetTimerString(remaining)}));
        co_await Wait::Seconds(1.0f);
        if (remaining.TotalSeconds() <= 0) co_return;
        // The clock is read once and a second is taken off per wait. With 1.5 seconds left the row
        // shows 1, then 0, then 0 again for the negative remainder, and the routine ends after
        // that wait.
        remaining.Ticks -= TimeSpan::TicksPerSecond;
    }
}

void MailboxItem::OnEnable() {
    if (mRewardExpireDate && mItem.ItemType == MailBoxItemType::Reward && !mCountdown.IsRunning()) {
        // Time left is worked out anew, so the time spent hidden is counted. A day or more stays
        // with the fixed text from SetData.
        const TimeSpan left = *mRewardExpireDate - DateTime::UtcNow();
        if (left.Ticks > 0 && left.Ticks < TimeSpan::TicksPerDay)
            mCountdown = StartCoroutine(Countdown(*mRewardExpireDate));
    }
}

void MailboxItem::OnDisable() {
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
}

void MailboxItem::OnOkButtonClicked() {
    if (mItem.ItemType == MailBoxItemType::Reward) OnCollectButtonClicked();
    else if (mItem.ItemType == MailBoxItemType::FriendRequest) AcceptFriend(mItem.RequesterUserId);
}

void MailboxItem::OnCollectButtonClicked() {
    WebApiConnection* web = mPanel ? mPanel->WebConnection() : nullptr;
    if (!web) return;
    mPanel->PlayClick();
    QuendraService::CollectMailBoxRewardRequest request;
    request.MailBoxItemId = mId;
    // A rebuild may have destroyed this row before the reply comes, so the callback works on
    // copies of the id and the reward and does not touch the row.
    MailboxPanel* panel = mPanel;
    const std::string id = mId;
    const auto reward = mItem.RewardData;
    web->PostData(std::string(Routes::CollectMailBoxReward), Json::Write(request),
                  [panel, web, id, reward](const ResponseResult& reply) {
                      if (reply.Status != QuendraService::ResponseCode::Success) return;
                      const auto read = Json::Read<QuendraService::CollectMailBoxRewardResponse>(reply.Data);
                      if (!read.Ok()) return;
                      web->UpdateUserCurrency(read.Value().FinalChips, read.Value().FinalGolds);
                      web->UpdateUserStars(read.Value().FinalStars);
                      if (reward && web->PopupQueueManager) {
                          web->PopupQueueManager->AddToQueue(PanelType::RewardPopup, *reward, true);
                          web->PopupQueueManager->EngagePopupQueue();
                      }
                      panel->MailboxItemsToBeDeleted.push_back(id);
                      panel->RemoveItem(id);
                  });
}

void MailboxItem::AcceptFriend(const std::string& playerId) {
    WebApiConnection* web = mPanel ? mPanel->WebConnection() : nullptr;
    if (!web) return;
    mPanel->PlayClick();
    if (UI::Button* ok = ButtonOk.Get()) ok->SetInteractable(false);
    if (UI::Text* label = ButtonOkText.Get()) label->SetText(Localization::Localize("ID_Accepted"));
    QuendraService::KorvelRelationRequest request;
    request.RelationUserId = playerId;
    request.RelationStatus = QuendraService::KorvelRelationType::Friend;
    request.RequestType = QuendraService::RelationRequestType::AddOrAccept;
    MailboxPanel* panel = mPanel;
    const std::string id = mId;
    web->PostData(std::string(Routes::UpdateRelation), Json::Write(request), [panel, id](const ResponseResult& reply) {
        if (reply.Status != QuendraService::ResponseCode::Success) return;
        panel->MailboxItemsToBeDeleted.push_back(id);
        // Unlike a claimed reward, an accepted request keeps its place in the panel's list until
        // the delete request sent at a later hide succeeds.
        panel->MarkRead(id);
    });
}

void MailboxItem::OnDeleteButtonClicked() {
    if (!mPanel) return;
    mPanel->PlayClick();
    mPanel->MailboxItemsToBeDeleted.push_back(mId);
    mPanel->RemoveItem(mId);
}

void MailboxItem::OnDeselected() {
    if (mUnread && mPanel) mPanel->MarkRead(mId);
}

void MailboxItem::ClearUnreadMark() {
    mUnread = false;
    if (GameObject* mark = UnreadMark.Get()) mark->SetActive(false);
}

} // namespace Quendra
