/*
 * Builds the friend detail popup as two halves of one frame, the friend's own part and a details
 * card. Most texts start empty and no click handler is attached here: the panel receives
 * references to the labels and buttons and drives them itself. The two action buttons have no
 * fixed meaning at this point, which is why their captions are handed over along with them.
 */
#include "content/lobby/friend_detail_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "platform/ui/horizontal_layout_group.h"
#include "social/friend_detail_panel.h"
#include "content/lobby/profile_view.h"
#include "social/detailed_player_info.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

FriendDetailPanel* BuildFriendDetailView(RectTransform* parent) {
    auto* panel = PanelObject<FriendDetailPanel>(parent, "FriendDetailPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {1700, 700});
    // The friend's own part on the left, their details card on the right.
    RectTransform* left = Place(DefaultControls::CreateElement("FriendPart", f, {900, 700}), {0, 0.5f}, {0, 0});
    panel->Title = Label(left, "Title", "", {860, 70}, 40, Palette::Gold);
    // A long name or language keeps the whole title on its line.
    FitToWidth(panel->Title.Get(), 22);
    Place(panel->Title->GetRectTransform(), {0.5f, 1}, {0, -40});
    panel->NameText = Label(left, "Name", "", {900, 60}, 34, Color::White());
    Place(panel->NameText->GetRectTransform(), {0.5f, 1}, {0, -130});
    Text* mode = Label(left, "GameMode", "", {900, 60}, 30, Palette::Soft);
    // Lets the panel put markup, such as a colour for part of the line, into the game mode text.
    mode->SetSupportRichText(true);
    Place(mode->GetRectTransform(), {0.5f, 0.5f}, {0, 40});
    panel->GameModeText = mode;
    // With both the text and its object, the panel can change the words or hide the whole line.
    panel->GameModeObject = mode->GetGameObject();
    KorvelButton* chat = MakeButton(left, "ChatButton", "ID_Chat", {260, 70}, false, 28);
    Place(RectOf(chat), {0.5f, 0.5f}, {0, -60});
    panel->ChatButton = chat;
    // A child of the chat button, so it moves and hides with it.
    Text* marker = Label(RectOf(chat), "ChatMarker", "!", {40, 40}, 30, Palette::Gold);
    Place(marker->GetRectTransform(), {1, 1}, {-10, -10});
    panel->ChatMarker = marker->GetGameObject();
    RectTransform* row = Place(DefaultControls::CreateElement("Buttons", left, {700, 80}), {0.5f, 0}, {0, 50});
    row->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(40);
    KorvelButton* first = MakeButton(row, "First", "", {320, 80}, false, 30);
    KorvelButton* second = MakeButton(row, "Second", "", {320, 80}, true, 30);
    panel->Buttons = {Ref<Button>(first), Ref<Button>(second)};
    // Must keep the order of Buttons: entry 0 is the caption of `first`, entry 1 that of `second`.
    // Swapping one list alone would put each caption on the other action.
    panel->ButtonTexts = {Ref<Text>(CaptionOf(first)), Ref<Text>(CaptionOf(second))};
    KorvelButton* back = MakeButton(f, "Close", "X", {60, 60}, true);
    Place(RectOf(back), {1, 1}, {-12, -12});
    panel->BackButton = back;
    // The left part's 900, the card's 760 and its margin of 20 make 1680 of the frame's 1700.
    DetailedPlayerInfo* card = BuildPlayerDetailsCard(f, 760);
    Place(RectOf(card), {1, 0.5f}, {-20, 0});
    panel->RightPlayer = Ref<DetailedPlayerInfo>(card);
    return panel;
}

} // namespace Quendra
