#pragma once
#include "frame/panels/panel_type.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuendraService {
struct TrophyItemData;
}

namespace Quendra {
class KorvelPanel;
class LobbyManager;
class WebApiConnection;
} // namespace Quendra

namespace Quendra::UI {

// The single ordered list of lobby popups waiting to be shown. Anything may add to it at any time, also
// during a match; the lobby alone shows it. After every addition the whole queue is stored under
// "PopupQueuePrefs", and the queue made at start-up reads it back, so it survives a restart. One for the
// whole run, held by WebApiConnection. Main thread only.
class PopupQueueManager {
public:
    static constexpr const char* PopupQueuePrefsKey = "PopupQueuePrefs";

    // The waiting items; index 0 is shown next.
    std::vector<PopupQueueItem> PopupQueue;
    // The owner.
    Ref<WebApiConnection> WebConnection;
    // The lobby that shows the queue; replaced each time a lobby starts.
    Ref<Quendra::LobbyManager> LobbyManager;
    // The panel showing the current item.
    Ref<KorvelPanel> CurrentPopupPanel;
    // From an engage until the queue runs empty.
    bool IsQueueInAction = false;

    // Starts with the stored queue when there is one; unreadable stored items are logged and left out.
    explicit PopupQueueManager(WebApiConnection* webConnection);

    // Each form queues its item or items (at the head when highPriority) and then stores the whole queue
    // once.
    void AddToQueue(PanelType panelType, bool highPriority);
    void AddToQueue(PanelType panelType, const QuendraNetwork::LevelUpData& levelUpData, bool highPriority);
    void AddToQueue(PanelType panelType, std::int32_t divisionId, bool highPriority);
    void AddToQueue(PanelType panelType, const QuendraService::ItemDetailData& itemDetailData, bool highPriority);
    void AddToQueue(PanelType panelType, const std::vector<QuendraService::ItemDetailData>& itemDetailData,
                    bool highPriority);
    void AddToQueue(PanelType panelType, const std::vector<QuendraService::ItemDetailData>& itemDetailData,
                    const std::optional<std::string>& title, const std::shared_ptr<Sprite>& sprite, bool highPriority);
    void AddToQueue(PanelType panelType, const QuendraService::TrophyItemData& trophyItemData, bool highPriority);

    // Inserts the item at the head when highPriority, else appends it.
    void AddToPriorityList(PopupQueueItem item, bool highPriority);
    // Stores the JSON of the whole queue under PopupQueuePrefsKey.
    void WriteQueueToPrefs();
    bool IsQueueEmpty() const { return PopupQueue.empty(); }

    void SetLobbyManagerReference(Quendra::LobbyManager* lobbyManager);
    // Starts showing the queue, one popup after another, each when the previous one hides; the stored copy
    // is deleted. A run already under way picks up what was added.
    void EngagePopupQueue();
    void ShowNextPopup();
    void ShowPopup();

private:
    void ReadQueueFromPrefs();
};

} // namespace Quendra::UI
