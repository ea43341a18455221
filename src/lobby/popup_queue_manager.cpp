/*
 * Popups asked for from elsewhere wait here in one list, and the lobby plays them back one at a
 * time. Adding goes through AddToPriorityList and then stores the whole list, while the
 * constructor loads that stored list again. EngagePopupQueue starts a run: ShowPopup takes the
 * front item, opens its panel and hooks ShowNextPopup to the panel's hide event, so that closing
 * one popup brings up the next. The run needs a lobby set by SetLobbyManagerReference first, and
 * ends when the list is empty.
 */
#include "lobby/popup_queue_manager.h"

#include "frame/log/logger.h"
#include "frame/panels/korvel_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "records/web/trophy_item_data.h"
#include "web/web_api_connection.h"

namespace Quendra::UI {

PopupQueueManager::PopupQueueManager(WebApiConnection* webConnection) : WebConnection(webConnection) {
    ReadQueueFromPrefs();
}

// Replaces the list in memory rather than adding to it, which is harmless in the constructor
// because nothing has been queued yet.
void PopupQueueManager::ReadQueueFromPrefs() {
    SettingsStore& store = SettingsStore::Shared();
    if (!store.HasKey(PopupQueuePrefsKey)) return;
    PopupQueue = PopupQueueItem::ReadQueue(store.GetString(PopupQueuePrefsKey));
}

void PopupQueueManager::AddToQueue(PanelType panelType, bool highPriority) {
    AddToPriorityList(PopupQueueItem(panelType), highPriority);
    WriteQueueToPrefs();
}

void PopupQueueManager::AddToQueue(PanelType panelType, const QuendraNetwork::LevelUpData& levelUpData,
                                   bool highPriority) {
    AddToPriorityList(PopupQueueItem(panelType, levelUpData), highPriority);
    WriteQueueToPrefs();
}

void PopupQueueManager::AddToQueue(PanelType panelType, std::int32_t divisionId, bool highPriority) {
    AddToPriorityList(PopupQueueItem(panelType, divisionId), highPriority);
    WriteQueueToPrefs();
}

void PopupQueueManager::AddToQueue(PanelType panelType, const QuendraService::ItemDetailData& itemDetailData,
                                   bool highPriority) {
    AddToPriorityList(PopupQueueItem(panelType, itemDetailData, std::nullopt, nullptr), highPriority);
    WriteQueueToPrefs();
}

void PopupQueueManager::AddToQueue(PanelType panelType,
                                   const std::vector<QuendraService::ItemDetailData>& itemDetailData,
                                   bool highPriority) {
    AddToQueue(panelType, itemDetailData, std::nullopt, nullptr, highPriority);
}

// All items share the same title and picture. With highPriority each reward goes in front of the
// one before it, so rewards A, B end up as B, A at the head. The store is written once after the
// loop, even for an empty list.
void PopupQueueManager::AddToQueue(PanelType panelType,
                                   const std::vector<QuendraService::ItemDetailData>& itemDetailData,
                                   const std::optional<std::string>& title, const std::shared_ptr<Sprite>& sprite,
                                   bool highPriority) {
    for (const auto& reward : itemDetailData)
        AddToPriorityList(PopupQueueItem(panelType, reward, title, sprite), highPriority);
    WriteQueueToPrefs();
}

// Wraps the trophy in a reward that has nothing else set, so it is queued like any other single
// reward.
void PopupQueueManager::AddToQueue(PanelType panelType, const QuendraService::TrophyItemData& trophyItemData,
                                   bool highPriority) {
    QuendraService::ItemDetailData reward;
    reward.TrophyItemData = trophyItemData;
    AddToQueue(panelType, reward, highPriority);
}

// Changes only the list in memory, and the caller must store it afterwards. With A, B waiting, a
// high-priority C gives C, A, B.
void PopupQueueManager::AddToPriorityList(PopupQueueItem item, bool highPriority) {
    if (highPriority) PopupQueue.insert(PopupQueue.begin(), std::move(item));
    else PopupQueue.push_back(std::move(item));
}

void PopupQueueManager::SetLobbyManagerReference(Quendra::LobbyManager* lobbyManager) {
    LobbyManager = lobbyManager;
    // A run of an earlier lobby ended with that lobby.
    IsQueueInAction = false;
    CurrentPopupPanel = nullptr;
}

void PopupQueueManager::EngagePopupQueue() {
    // A second engage during a run would open another popup while one is still showing.
    if (IsQueueInAction) return;
    IsQueueInAction = true;
    SettingsStore& store = SettingsStore::Shared();
    if (store.HasKey(PopupQueuePrefsKey)) store.DeleteKey(PopupQueuePrefsKey);
    ShowNextPopup();
}

void PopupQueueManager::ShowNextPopup() {
    // The handler must come off before the next item, which may use the same panel: a leftover one
    // would advance the queue twice on a single hide. On the first call of a run there is no panel
    // yet.
    if (KorvelPanel* panel = CurrentPopupPanel.Get())
        panel->OnHideEvent.Remove(this, &PopupQueueManager::ShowNextPopup);
    ShowPopup();
}

void PopupQueueManager::ShowPopup() {
    Quendra::LobbyManager* lobby = LobbyManager.Get();
    // Loops only past items that have no panel. Without a lobby that is every item, so the list is
    // emptied into the log.
    while (!PopupQueue.empty()) {
        PopupQueueItem item = std::move(PopupQueue.front());
        PopupQueue.erase(PopupQueue.begin());
        KorvelPanel* panel = lobby ? lobby->GetPanel(item.PanelType) : nullptr;
        if (!panel) {
            Logger::LogError("PopupQueueManager: no lobby panel for " + item.ToString() + "; skipped");
            continue;
        }
        CurrentPopupPanel = panel;
        lobby->GoToPanel(item.PanelType);
        // Hooked after the page change, so a hide event raised by that change does not skip this
        // item.
        panel->OnHideEvent.Add(this, &PopupQueueManager::ShowNextPopup);
        panel->ShowPopup(item);
        return;
    }
    CurrentPopupPanel = nullptr;
    IsQueueInAction = false;
}

void PopupQueueManager::WriteQueueToPrefs() {
    SettingsStore::Shared().SetString(PopupQueuePrefsKey, Json::Write(PopupQueue));
}

} // namespace Quendra::UI
