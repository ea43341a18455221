/*
 * Builds the friend list page and supplies the factory for its rows. BuildFriendListView creates
 * no row itself: it gives the panel a parent, RowsRoot, and the function MakeFriendRow, and the
 * panel makes rows from these when it has friends to show. A new row is blank, with its widgets
 * stored in a FriendItem that also receives the row's clicks.
 */
#include "content/lobby/friend_list_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "social/friend_item.h"
#include "social/friend_list_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

FriendItem* MakeFriendRow(RectTransform* parent) {
    KorvelButton* rowButton = MakeButton(parent, "FriendItem", "", {1300, 96}, false);
    // The row has its own labels, so the button's caption is switched off; CaptionOf may return
    // null, hence the check.
    if (Text* caption = CaptionOf(rowButton)) caption->GetGameObject()->SetActive(false);
    RectTransform* row = RectOf(rowButton);
    auto* item = row->GetGameObject()->AddComponent<FriendItem>();
    // The button's own background, so the item's colours apply to the whole row.
    item->TopPanelImage = row->GetGameObject()->GetComponent<Image>();
    item->DefaultColor = Color::White();
    item->OfflineColor = Color(0.55f, 0.58f, 0.62f, 1);
    Image* dot = DefaultControls::CreateImage("BusyIndicater", row, {30, 30});
    Place(dot->GetRectTransform(), {0, 0.5f}, {40, 0});
    item->BusyIndicater = dot;
    Text* name = Label(row, "Name", "", {700, 60}, 34, Color::White());
    name->SetAlignment(TextAnchor::MiddleLeft);
    Place(name->GetRectTransform(), {0, 0.5f}, {90, 0});
    item->NameText = name;
    // The columns from here on are placed from the row's right edge, the name and the dot from its
    // left, so a change of the row's width alters only the space between them.
    Text* level = Label(row, "Level", "", {200, 60}, 28, Palette::Gold);
    Place(level->GetRectTransform(), {1, 0.5f}, {-330, 0});
    item->LevelText = level;
    Text* envelope = Label(row, "Envelope", "ID_NewMessage", {200, 50}, 24, Palette::Gold);
    Place(envelope->GetRectTransform(), {1, 0.5f}, {-560, 0});
    // Hidden until the item has a message to announce; the duel indicator below starts the same
    // way.
    envelope->GetGameObject()->SetActive(false);
    item->EnvelopeObject = envelope->GetGameObject();
    Text* duel = Label(row, "DuelIndicator", "ID_DuelSentShort", {200, 50}, 24, Color(1, 0.6f, 0.3f, 1));
    Place(duel->GetRectTransform(), {1, 0.5f}, {-760, 0});
    duel->GetGameObject()->SetActive(false);
    item->DuelIndicatorObject = duel->GetGameObject();
    KorvelButton* remove = MakeButton(row, "DeleteButton", "ID_Delete", {180, 70}, true, 24);
    Place(RectOf(remove), {1, 0.5f}, {-110, 0});
    // The delete button lies inside the row's button, so the two need separate handlers: one for
    // the friend, one for removal.
    rowButton->OnClick.Add(item, [item] { item->OnFriendButtonClicked(); });
    remove->OnClick.Add(item, [item] { item->OnDeleteButtonClicked(); });
    return item;
}

} // namespace

FriendListPanel* BuildFriendListView(RectTransform* parent) {
    auto* panel = PanelObject<FriendListPanel>(parent, "FriendListPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_Friends", {1200, 80}, 52, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -50});
    KorvelButton* find = MakeButton(rt, "FindFriendsButton", "ID_FindMyFriends", {1300, 80}, true, 30);
    Place(RectOf(find), {0.5f, 1}, {0, -140});
    panel->FindFriendsButton = find;
    RectTransform* rows = RowColumn(rt, {1300, 640}, -250);
    panel->RowsRoot = rows;
    // Passed as a function, not called: its signature must stay in step with the type of MakeRow.
    panel->MakeRow = MakeFriendRow;
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
