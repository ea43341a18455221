#include "content/lobby/mailbox_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "social/mailbox_item.h"
#include "social/mailbox_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

MailboxItem* MakeMailRow(RectTransform* parent) {
    Image* back = DefaultControls::CreateImage("MailboxItem", parent, {1300, 110});
    back->SetColor(Color(0.16f, 0.22f, 0.32f, 1));
    RectTransform* row = back->GetRectTransform();
    auto* item = row->GetGameObject()->AddComponent<MailboxItem>();
    Text* text = Label(row, "Description", "", {860, 100}, 28, Color::White());
    text->SetAlignment(TextAnchor::MiddleLeft);
    Place(text->GetRectTransform(), {0, 0.5f}, {50, 0});
    item->DescriptionText = text;
    Image* mark = DefaultControls::CreateImage("UnreadMark", row, {16, 16});
    mark->SetColor(Palette::Gold);
    Place(mark->GetRectTransform(), {0, 0.5f}, {18, 0});
    item->UnreadMark = mark->GetGameObject();
    KorvelButton* ok = MakeButton(row, "ButtonOk", "", {200, 70}, true, 26);
    Place(RectOf(ok), {1, 0.5f}, {-230, 0});
    item->ButtonOk = ok;
    item->ButtonOkText = CaptionOf(ok);
    KorvelButton* remove = MakeButton(row, "ButtonDelete", Localization::Localize("ID_Delete"), {180, 70}, false, 24);
    Place(RectOf(remove), {1, 0.5f}, {-20, 0});
    item->ButtonDelete = remove;
    ok->OnClick.Add([item] { item->OnOkButtonClicked(); });
    remove->OnClick.Add([item] { item->OnDeleteButtonClicked(); });
    return item;
}

} // namespace

MailboxPanel* BuildMailboxView(RectTransform* parent) {
    auto* panel = PanelObject<MailboxPanel>(parent, "MailboxPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", Localization::Localize("ID_Mailbox"), {1200, 80}, 52, Palette::Gold)->GetRectTransform(),
          {0.5f, 1}, {0, -50});
    Text* unread = Label(rt, "UnreadMailMarker", "", {120, 50}, 28, Palette::Gold);
    Place(unread->GetRectTransform(), {0.5f, 1}, {300, -50});
    panel->UnreadMailMarker = unread;
    Text* none = Label(rt, "NoMail", "", {1200, 60}, 30, Palette::Soft);
    Place(none->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    none->GetGameObject()->SetActive(false);
    panel->NoMailText = none;
    RectTransform* rows = RowColumn(rt, {1300, 760}, -130);
    panel->RowsRoot = rows;
    panel->MakeRow = MakeMailRow;
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
