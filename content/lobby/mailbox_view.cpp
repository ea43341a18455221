/*
 * Builds the mailbox panel with its two tabs, mail and news, and wires the widgets into the fields
 * that the panel and its rows work with. Rows are not created here: the panel receives MakeMailRow
 * and the news list receives MakeNewsRow, to be called with a parent whenever a row is needed.
 * Each row passes its clicks to its own item component. The panel is returned inactive, with its
 * links already set.
 */
#include "content/lobby/mailbox_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "social/mailbox_item.h"
#include "social/mailbox_panel.h"
#include "social/news_item.h"
#include "social/news_scroll_view.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Makes one row with an empty text and an empty OK caption. Empty captions get no localizer, so
// both can be written through the item's fields, while the delete button follows its language key.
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
    // The item holds the mark's object rather than its image, so the mark can be shown or hidden
    // as a whole.
    item->UnreadMark = mark->GetGameObject();
    KorvelButton* ok = MakeButton(row, "ButtonOk", "", {200, 70}, true, 26);
    Place(RectOf(ok), {1, 0.5f}, {-230, 0});
    item->ButtonOk = ok;
    // CaptionOf finds the text that MakeButton has just created, so this link has to follow the
    // button's creation.
    item->ButtonOkText = CaptionOf(ok);
    KorvelButton* remove = MakeButton(row, "ButtonDelete", "ID_Delete", {180, 70}, false, 24);
    Place(RectOf(remove), {1, 0.5f}, {-20, 0});
    item->ButtonDelete = remove;
    // The handlers capture the item's pointer, so they keep acting on this row's item whatever
    // content it shows at the time of the click.
    ok->OnClick.Add(item, [item] { item->OnOkButtonClicked(); });
    remove->OnClick.Add(item, [item] { item->OnDeleteButtonClicked(); });
    return item;
}

// Makes one news row. Its height of 140 is tied to the RowHeight given to the news list in
// BuildMailboxView, so the two have to change together.
NewsItem* MakeNewsRow(RectTransform* parent) {
    Image* back = DefaultControls::CreateImage("NewsItem", parent, {1300, 140});
    back->SetColor(Color(0.16f, 0.22f, 0.32f, 1));
    RectTransform* row = back->GetRectTransform();
    auto* item = row->GetGameObject()->AddComponent<NewsItem>();
    Text* title = Label(row, "TitleText", "", {980, 50}, 30, Palette::Gold);
    title->SetAlignment(TextAnchor::MiddleLeft);
    Place(title->GetRectTransform(), {0, 1}, {50, -14});
    item->TitleText = title;
    Text* description = Label(row, "DescriptionText", "", {980, 70}, 24, Color::White());
    description->SetAlignment(TextAnchor::UpperLeft);
    Place(description->GetRectTransform(), {0, 0}, {50, 14});
    item->DescriptionText = description;
    Image* mark = DefaultControls::CreateImage("UnreadMark", row, {16, 16});
    mark->SetColor(Palette::Gold);
    Place(mark->GetRectTransform(), {0, 0.5f}, {18, 0});
    item->UnreadMark = mark->GetGameObject();
    Text* block = Label(row, "SocialWebPopupBlockText", "", {300, 40}, 20, Palette::Soft);
    // The block text starts hidden, and the item gets its object so that it can be switched on.
    block->GetGameObject()->SetActive(false);
    item->SocialWebPopupBlockTextObject = block->GetGameObject();
    KorvelButton* read = MakeButton(row, "ReadButton", "ID_Read", {200, 70}, true, 26);
    Place(RectOf(read), {1, 0.5f}, {-30, 0});
    read->OnClick.Add(item, [item] { item->OnReadButtonClicked(); });
    return item;
}

} // namespace

MailboxPanel* BuildMailboxView(RectTransform* parent) {
    // Passing false for full screen leaves the top bar uncovered. PanelObject returns the panel
    // inactive, so the fields below are filled in before it is first shown.
    auto* panel = PanelObject<MailboxPanel>(parent, "MailboxPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_Mailbox", {1200, 80}, 52, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -50});
    // This marker starts empty but active, so writing its text is enough to show it. The news
    // marker further down starts inactive, and its object has to be activated as well.
    Text* unread = Label(rt, "UnreadMailMarker", "", {120, 50}, 28, Palette::Gold);
    Place(unread->GetRectTransform(), {0.5f, 1}, {300, -50});
    panel->UnreadMailMarker = unread;
    Text* none = Label(rt, "NoMail", "", {1200, 60}, 30, Palette::Soft);
    Place(none->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    none->GetGameObject()->SetActive(false);
    panel->NoMailText = none;
    // The containers come before the tab bar because TabBar needs them as an argument. The bar
    // starts at -140 and is 64 high, so it ends at -204, just above the containers at -215.
    RectTransform* containers =
        Place(DefaultControls::CreateElement("TabContainers", rt, {1300, 700}), {0.5f, 1}, {0, -215});
    RectTransform* mailTab = DefaultControls::CreateElement("MailTab", containers);
    mailTab->Stretch();
    // The mail rows go into a laid-out column that spaces them by itself, so no row height has to
    // be given here, unlike for the news list.
    RectTransform* rows = RowColumn(mailTab, {1300, 700}, 0);
    panel->RowsRoot = rows;
    panel->MakeRow = MakeMailRow;
    RectTransform* newsTab = DefaultControls::CreateElement("NewsTab", containers);
    newsTab->Stretch();
    ScrollRect* scroll = DefaultControls::CreateScrollView("NewsScrollView", newsTab, {1300, 700});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    auto* news = scroll->GetGameObject()->AddComponent<NewsScrollView>();
    news->Parameters.scrollRect = Ref<ScrollRect>(scroll);
    news->Parameters.MakeRow = MakeNewsRow;
    // One row of 140 plus a gap of 14, the same gap that RowColumn leaves between mail rows.
    news->Parameters.RowHeight = 154;
    panel->NewsScrollAdapter = Ref<NewsScrollView>(news);
    // The keys stand in the order in which MailTab and NewsTab were added to the containers;
    // swapping one pair without the other would put the captions over the wrong pages.
    panel->TabManager = Ref<ButtonTabManager>(TabBar(rt, containers, {"ID_Mail", "ID_News"}, {700, 64}, -140));
    Text* newsCount = Label(rt, "UnreadNewsMarker", "", {120, 50}, 26, Palette::Gold);
    Place(newsCount->GetRectTransform(), {0.5f, 1}, {420, -145});
    newsCount->GetGameObject()->SetActive(false);
    panel->UnreadNewsMarker = newsCount;
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
