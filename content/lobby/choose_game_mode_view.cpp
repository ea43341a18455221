/*
 * Builds a small popup that offers eight-ball, the one game listed, with an OK button. Choosing
 * and confirming are separate calls to the panel, each with its own button.
 */
#include "content/lobby/choose_game_mode_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "social/choose_game_mode_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

ChooseGameModePanel* BuildChooseGameModeView(RectTransform* parent) {
    auto* panel = PanelObject<ChooseGameModePanel>(parent, "DuelChooseGameModePanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {800, 420});
    Place(Label(f, "Title", "ID_Duel", {700, 70}, 40, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -40});
    // The sentence is translated first and the number put in afterwards, so each language can
    // place it where it fits. The text is set once here and does not count down by itself.
    Place(Label(f, "ExpireTimeText", Localization::Format(Localization::Localize("ID_InviteExpiresInX"), {"180"}),
                {700, 50}, 26, Palette::Soft)
              ->GetRectTransform(),
          {0.5f, 1}, {0, -120});
    KorvelButton* eightBall = MakeButton(f, "EightBall", "ID_EightBall", {300, 80}, false, 30);
    Place(RectOf(eightBall), {0.5f, 0.5f}, {0, -10});
    // The argument is the index of the game; a further button would need its own.
    eightBall->OnClick.Add(panel, [panel] { panel->OnSelectGameButtonSelected(0); });
    KorvelButton* ok = MakeButton(f, "OkButton", "ID_Ok", {300, 80}, true, 30);
    Place(RectOf(ok), {0.5f, 0}, {0, 40});
    ok->OnClick.Add(panel, [panel] { panel->OnOkButtonClicked(); });
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
