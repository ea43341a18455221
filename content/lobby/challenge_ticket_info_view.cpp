/*
 * Builds a popup with a title, a fixed explanation and two ways to close it; the texts are given
 * as language keys, so the panel needs no references to fill later.
 */
#include "content/lobby/challenge_ticket_info_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "modes/challenge_panels/challanges_ticket_info_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

ChallangesTicketInfoPanel* BuildChallengeTicketInfoView(RectTransform* parent) {
    auto* panel =
        PanelObject<ChallangesTicketInfoPanel>(parent, "ChallangesTicketInfoPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {900, 460});
    Place(Label(f, "Title", "ID_ChallengeTickets", {800, 70}, 40, Palette::Gold)->GetRectTransform(), {0.5f, 1},
          {0, -45});
    Place(Label(f, "Text", "ID_ChallengeTicketsInfo", {800, 220}, 28, Color::White())->GetRectTransform(), {0.5f, 0.5f},
          {0, 0});
    KorvelButton* ok = MakeButton(f, "OkButton", "ID_Ok", {300, 80}, true, 30);
    Place(RectOf(ok), {0.5f, 0}, {0, 40});
    // The OK button and the frame's close button call the same method, so whatever closing
    // involves belongs in CloseButtonClicked and not in either handler.
    ok->OnClick.Add(panel, [panel] { panel->CloseButtonClicked(); });
    FrameCloseButton(panel, f, [panel] { panel->CloseButtonClicked(); });
    return panel;
}

} // namespace Quendra
