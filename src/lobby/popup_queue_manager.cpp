#include "lobby/popup_queue_manager.h"

#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "web/records/trophy_item_data.h"
#include "web/web_api_connection.h"

namespace Quendra::UI {

PopupQueueManager::PopupQueueManager(WebApiConnection* webConnection) : WebConnection(webConnection) {
    ReadQueueFromPrefs();
}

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

void PopupQueueManager::AddToQueue(PanelType panelType,
                                   const std::vector<QuendraService::ItemDetailData>& itemDetailData,
                                   const std::optional<std::string>& title,
                                   const std::shared_ptr<Sprite>& sprite, bool highPriority) {
    for (const auto& reward : itemDetailData)
        AddToPriorityList(PopupQueueItem(panelType, reward, title, sprite), highPriority);
    WriteQueueToPrefs();
}

void PopupQueueManager::AddToQueue(PanelType panelType, const QuendraService::TrophyItemData& trophyItemData,
                                   bool highPriority) {
    QuendraService::ItemDetailData reward;
    reward.TrophyItemData = trophyItemData;
    AddToQueue(panelType, reward, highPriority);
}

void PopupQueueManager::AddToPriorityList(PopupQueueItem item, bool highPriority) {
    if (highPriority)
        PopupQueue.insert(PopupQueue.begin(), std::move(item));
    else
        PopupQueue.push_back(std::move(item));
}

void PopupQueueManager::WriteQueueToPrefs() {
    SettingsStore::Shared().SetString(PopupQueuePrefsKey, Json::Write(PopupQueue));
}

} // namespace Quendra::UI
