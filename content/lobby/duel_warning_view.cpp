/*
 * Builds the popup that asks about a waiting duel request: two name tags with a sign between them
 * above a row of answer buttons. BuildDuelWarningView creates the widgets, gives the panel
 * references to the parts it needs later and forwards each click to a handler of DuelWarningPanel,
 * so no decision is taken here. No player is set on the tags either; the panel reaches them
 * through its two references.
 */
#include "content/lobby/duel_warning_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/lobby/profile_view.h"
#include "content/visuals/palette.h"
#include "platform/ui/horizontal_layout_group.h"
#include "social/duel_warning_panel.h"
#include "social/profile_tag_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

DuelWarningPanel* BuildDuelWarningView(RectTransform* parent) {
    // PopupObject fills both pointers, so they can be used only after that call.
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = PopupObject<DuelWarningPanel>(parent, "DuelWarningPanel", {1400, 600}, f, title, "ID_Duel");
    FitToWidth(title, 24);
    TextAt(f, "Description", {0.5f, 1}, {0, -135}, {1240, 90}, 30, Palette::Soft, "ID_DuelWarningDescription");
    // The player on the left, the friend waited on on the right, a sign of the duel between them.
    ProfileTagPanel* left = BuildProfileTag(f, DuelWarningPanel::TAG_SIZE);
    Place(RectOf(left), {0.5f, 0.5f}, {-340, -5});
    // Both tags come from one builder with the same arguments; the names tell them apart in the
    // hierarchy.
    left->GetGameObject()->SetName("LeftPlayerPanel");
    panel->LeftPlayerPanel = Ref<ProfileTagPanel>(left);
    ProfileTagPanel* right = BuildProfileTag(f, DuelWarningPanel::TAG_SIZE);
    Place(RectOf(right), {0.5f, 0.5f}, {340, -5});
    right->GetGameObject()->SetName("RightPlayerPanel");
    panel->RightPlayerPanel = Ref<ProfileTagPanel>(right);
    TextAt(f, "Versus", {0.5f, 0.5f}, {0, -5}, {80, 60}, 40, Palette::Gold, "VS");
    RectTransform* row = Place(DefaultControls::CreateElement("Buttons", f, {1100, 80}), {0.5f, 0}, {0, 50});
    // Three buttons of 320 and two gaps of 40 take 1040 of the row's 1100, so a fourth would not
    // fit.
    row->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(40);
    KorvelButton* yes = MakeButton(row, "YesButton", "ID_Yes", {320, 80}, true, 30);
    yes->OnClick.Add(panel, [panel] { panel->OnYesButtonClicked(); });
    KorvelButton* no = MakeButton(row, "NoButton", "ID_No", {320, 80}, false, 30);
    no->OnClick.Add(panel, [panel] { panel->OnNoButtonClicked(); });
    KorvelButton* chat = MakeButton(row, "ChatButton", "ID_Chat", {320, 80}, false, 30);
    chat->OnClick.Add(panel, [panel] { panel->OnChatButtonClicked(); });
    // A pad's first press keeps the request.
    panel->DefaultHighlightedButton = Ref<Selectable>(no);
    FrameCloseButton(panel, f, [panel] { panel->OnCloseButtonClicked(); });
    return panel;
}

} // namespace Quendra
