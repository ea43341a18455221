#pragma once
#include <functional>
#include <vector>
#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_base_params.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/web/news_item_data.h"

namespace Quendra {

class LobbyManager;
class MailboxPanel;
class NewsItem;

// The news list's parameters: the rows shown and how a row is made.
struct NewsListParams : KorvelBaseParams {
    std::vector<QuendraService::NewsItemData> Items;
    std::function<NewsItem*(UI::RectTransform* parent)> MakeRow;
    float RowHeight = 150;
};

class NewsRowHolder : public KorvelAbstractViewHolder {
public:
    Ref<NewsItem> Item;
};

// The recycled list of the mailbox's news tab, set up a few frames after it is first filled.
class NewsScrollView : public KorvelScrollAdapter<NewsListParams, NewsRowHolder> {
public:
    static constexpr int SETUP_FRAMES = 3;

    // Set up on the lobby's routines, then filled.
    void Initialize(const std::vector<QuendraService::NewsItemData>& items, LobbyManager* lobbyManager,
                    MailboxPanel* mailbox);
    // The rows become a copy of `items`; the list scrolls to the first.
    void UpdateItems(const std::vector<QuendraService::NewsItemData>& items, LobbyManager* lobbyManager);
    void FirstItemSelect();

protected:
    std::unique_ptr<NewsRowHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(NewsRowHolder* holder) override;
    float GetItemSize(int) override { return Parameters.RowHeight; }

private:
    Routine SetUp(std::vector<QuendraService::NewsItemData> items);

    Ref<LobbyManager> mLobby;
    Ref<MailboxPanel> mMailbox;
};

} // namespace Quendra
