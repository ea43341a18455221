/*
 * Feeds the news tab's recycled list. Initialize starts a coroutine that waits a few frames, sets
 * up the adapter and then hands over the items; later calls to UpdateItems replace them directly.
 * Row holders are made once through Parameters.MakeRow and refilled from Parameters.Items by
 * index.
 */
#include "social/news_scroll_view.h"

#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "social/mailbox_panel.h"
#include "social/news_item.h"
#include "web/web_api_connection.h"

namespace Quendra {

void NewsScrollView::Initialize(const std::vector<QuendraService::NewsItemData>& items, LobbyManager* lobbyManager,
                                MailboxPanel* mailbox) {
    mLobby = Ref<LobbyManager>(lobbyManager);
    mMailbox = Ref<MailboxPanel>(mailbox);
    // Without a lobby the list runs the coroutine itself.
    Behaviour* runner = lobbyManager ? static_cast<Behaviour*>(lobbyManager) : static_cast<Behaviour*>(this);
    runner->StartCoroutine(SetUp(items));
}

// The items are taken by value because the caller's vector may be gone when the wait ends. For the
// same reason the list is looked up again through `self` after the frames have passed.
Routine NewsScrollView::SetUp(std::vector<QuendraService::NewsItemData> items) {
    const Ref<NewsScrollView> self(this);
    for (int i = 0; i < SETUP_FRAMES; ++i) co_await Wait::NextFrame();
    NewsScrollView* list = self.Get();
    if (!list) co_return;
    list->Init(list->Parameters);
    list->UpdateItems(items, list->mLobby.Get());
}

void NewsScrollView::UpdateItems(const std::vector<QuendraService::NewsItemData>& items, LobbyManager* lobbyManager) {
    mLobby = Ref<LobbyManager>(lobbyManager);
    Parameters.Items = items;
    // Before set-up the items are only stored; there is no list to resize yet.
    if (!IsInitialized()) return;
    ChangeItemCountTo(static_cast<int>(items.size()));
    FirstItemSelect();
}

void NewsScrollView::FirstItemSelect() {
    if (GetItemsCount() > 0 && GetGameObject()->ActiveInHierarchy()) SmoothScrollTo(0, 0.5f, 0.5f, 1.0f);
}

std::unique_ptr<NewsRowHolder> NewsScrollView::CreateViewsHolder(int) {
    auto holder = std::make_unique<NewsRowHolder>();
    NewsItem* item = Parameters.MakeRow && Parameters.content ? Parameters.MakeRow(Parameters.content.Get()) : nullptr;
    // An empty holder is still a valid result: UpdateViewsHolder finds no Item in it and fills
    // nothing.
    if (!item) return holder;
    holder->Item = Ref<NewsItem>(item);
    holder->Root = Ref<UI::RectTransform>(item->GetGameObject()->GetComponent<UI::RectTransform>());
    holder->NavigatableSelection = Ref<UI::Selectable>(item->GetGameObject()->GetComponentInChildren<UI::Selectable>());
    return holder;
}

void NewsScrollView::UpdateViewsHolder(NewsRowHolder* holder) {
    KorvelScrollAdapter::UpdateViewsHolder(holder);
    // The index is checked against the current items, which may have become fewer.
    if (!holder || holder->ItemIndex < 0 || holder->ItemIndex >= static_cast<int>(Parameters.Items.size())) return;
    if (NewsItem* item = holder->Item.Get())
        item->SetData(mLobby.Get(), mMailbox.Get(), Parameters.Items[static_cast<size_t>(holder->ItemIndex)]);
}

} // namespace Quendra
