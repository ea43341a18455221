/*
 * Builds the rate-us popup and the app promotion popup in code and returns the finished panel
 * objects. Both builders create the panel over a half-transparent black background, lay widgets
 * out in a popup frame, store the ones the panel must reach later in its fields, and route button
 * clicks to the panel's own handlers. Texts created empty get no wording here.
 */
#include "content/lobby/outside_links_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "lobby/lobby_manager.h"
#include "platform/ui/image.h"
#include "services/app_promotion_popup_panel.h"
#include "services/rate_us_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

RateUsPanel* BuildRateUsView(RectTransform* parent) {
    auto* panel = PanelObject<RateUsPanel>(parent, "RateUsPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {900, 460});
    Text* title = Label(f, "TitleText", "", {820, 70}, 40, Palette::Gold);
    Place(title->GetRectTransform(), {0.5f, 1}, {0, -60});
    panel->TitleText = Ref<Text>(title);
    // One label holding five star characters: decoration, not buttons, so no rating is picked
    // here.
    Place(Label(f, "Stars", "\u2605\u2605\u2605\u2605\u2605", {600, 90}, 72, Palette::Gold)->GetRectTransform(),
          {0.5f, 0.5f}, {0, 30});
    Place(Label(f, "Question", "ID_RateUsQuestion", {820, 64}, 26, Color::White())->GetRectTransform(), {0.5f, 0.5f},
          {0, -50});
    KorvelButton* later = MakeButton(f, "BackButton", "ID_Later", {320, 80}, false, 30);
    Place(RectOf(later), {0.5f, 0}, {-180, 50});
    // The handler holds the panel by raw pointer, so it must not run once the panel is gone.
    later->OnClick.Add(panel, [panel] { panel->OnBackButtonClicked(); });
    KorvelButton* rate = MakeButton(f, "RateButton", "ID_RateUs", {320, 80}, true, 30);
    Place(RectOf(rate), {0.5f, 0}, {180, 50});
    rate->OnClick.Add(panel, [panel] { panel->OnRateButtonClicked(); });
    return panel;
}

AppPromotionPopupPanel* BuildAppPromotionView(RectTransform* parent) {
    auto* panel = PanelObject<AppPromotionPopupPanel>(parent, "AppPromotionPopupPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {1000, 560});
    Image* logo = DefaultControls::CreateImage("ImageAppLogo", f, {180, 180});
    Place(logo->GetRectTransform(), {0, 0.5f}, {150, 40});
    panel->ImageAppLogo = Ref<Image>(logo);
    panel->ImageCaromAppLogo = ButtonSprite(Color(0.9f, 0.3f, 0.25f, 1), Color(0.6f, 0.15f, 0.1f, 1));
    panel->ImageSnookerAppLogo = ButtonSprite(Color(0.2f, 0.6f, 0.3f, 1), Color(0.1f, 0.35f, 0.15f, 1));
    const auto text = [f](const char* name, Vector2 at, Vector2 size, int fontSize, Color color) {
        Text* t = Label(f, name, "", size, fontSize, color);
        Place(t->GetRectTransform(), {0.5f, 1}, at);
        return Ref<Text>(t);
    };
    panel->TextTitle = text("TextTitle", {0, -50}, {900, 60}, 36, Palette::Gold);
    // Shifted right of centre to leave room for the logo: 640 wide at +120 in a 1000 wide frame
    // runs from 300 to 940.
    panel->TextAppName = text("TextAppName", {120, -180}, {640, 50}, 32, Color::White());
    panel->TitleInfo = text("TitleInfo", {120, -280}, {640, 120}, 24, Palette::Soft);
    KorvelButton* play = MakeButton(f, "PlayButton", "", {520, 80}, true, 28);
    Place(RectOf(play), {0.5f, 0}, {0, 50});
    panel->TextButton = Ref<Text>(CaptionOf(play));
    play->OnClick.Add(panel, [panel] { panel->OnPlayButtonClicked(); });
    KorvelButton* close = MakeButton(f, "Close", "X", {60, 60}, true);
    Place(RectOf(close), {1, 1}, {-12, -12});
    close->OnClick.Add(panel, [panel] { panel->OnCloseButtonClicked(); });
    panel->CloseButtonObject = close->GetGameObject();
    // Looks the lobby up by object name at the moment of the call and captures nothing. With no
    // such canvas, or no LobbyManager on it, the call does nothing.
    panel->CloseAllPopups = [] {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        if (auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr) lobby->CloseAllPopups();
    };
    return panel;
}

} // namespace Quendra
