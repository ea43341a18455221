/*
 * Builds the lobby's object tree in code and wires it together. Register ties Build to scene 1;
 * Build lays down the layers of the canvas, adds the LobbyManager, makes one panel for each type
 * in the manager's registration order, and then sets the links that need finished panels. The
 * helpers before it each create one page, store its widgets in the panel's fields and hook its
 * buttons to the panel's methods. Later steps read PanelFields and the order of siblings decides
 * what draws on top, so the order of calls matters.
 */
#include "content/lobby/lobby_scene.h"
#include "frame/input/korvel_input_module.h"
#include "content/lobby/cue_inspector_views.h"
#include "inventory/cue_inspect_panel.h"
#include "inventory/item_recharge_panel.h"
#include "progression/korvel_pass_season_popups.h"
#include "services/video_ad_manager.h"
#include "content/lobby/lobby_widgets.h"
#include "content/lobby/season_pass_views.h"
#include "inventory/rookie_pack_panel.h"
#include "content/lobby/shop_popup_views.h"
#include "content/lobby/shop_screens.h"
#include "inventory/inventory_panel.h"
#include "inventory/open_chest_panel.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"

#include "content/lobby/progression_panels.h"
#include "content/lobby/challenge_rewards_view.h"
#include "content/lobby/challenge_steps_view.h"
#include "content/lobby/challenge_ticket_info_view.h"
#include "content/lobby/challenges_view.h"
#include "content/lobby/chat_flow_view.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "modes/challenge_panels/challanges_ticket_info_panel.h"
#include "modes/challenge_panels/challenge_rewards_panel.h"
#include "modes/challenge_panels/challenges_panel.h"
#include "content/lobby/choose_game_mode_view.h"
#include "content/lobby/duel_warning_view.h"
#include "content/lobby/friend_detail_view.h"
#include "content/lobby/friend_list_view.h"
#include "content/lobby/info_popup_views.h"
#include "inventory/equipment_info_panel.h"
#include "content/lobby/mailbox_view.h"
#include "content/lobby/leaderboards_view.h"
#include "social/leaderboards_panel.h"
#include "content/lobby/outside_links_view.h"
#include "content/lobby/profile_view.h"
#include "services/app_promotion_popup_panel.h"
#include "services/rate_us_panel.h"
#include "services/quendra_adjust.h"
#include "platform/storage/settings_store.h"
#include <ctime>
#include "services/quendra_google_analytics.h"
#include "social/profile_panel.h"
#include "social/profile_tag_panel.h"
#include "inventory/stat_manager.h"

#include <cmath>

#include "content/lobby/lobby_focus_frames.h"
#include "content/lobby/lobby_focus_scroller.h"
#include "content/match/match_scene_builder.h"
#include "content/settings/settings_panel_builder.h"
#include "content/tutorial/built_in_tutorial.h"
#include "content/visuals/game_sounds.h"
#include "content/visuals/challenge_pictures.h"
#include "content/visuals/ui_layout.h"
#include "frame/audio/sound_manager.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_button.h"
#include "frame/widgets/tips_manager.h"
#include "frame/input/korvel_input_manager.h"
#include "platform/ui/scrollbar.h"
#include "frame/localization/localization.h"
#include "frame/localization/gui_localize.h"
#include "frame/settings/language_dropdown.h"
#include "frame/panels/message_box_panel.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/widgets/ui_animation.h"
#include "frame/panels/panel_animator_controller.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/lobby_background_music.h"
#include "lobby/lobby_manager.h"
#include "web/facebook_connection.h"
#include "web/google_connection.h"
#include "lobby/main_panel.h"
#include "lobby/game_mode_rules_info_panel.h"
#include "lobby/game_type_button_container.h"
#include "lobby/play_panel.h"
#include "lobby/practice_panel.h"
#include "lobby/top_bar.h"
#include "progression/v2_division_manager.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"
#include "platform/ui/slider.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"
#include "lobby/transition_panel.h"
#include "modes/tutorial_manager.h"
#include "content/match/notification_banner_builder.h"
#include "modes/tutorial_panel.h"
#include "modes/tutorial_welcome_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "frame/widgets/gui_collider.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/chat_flow_panel.h"
#include "social/choose_game_mode_panel.h"
#include "social/duel_controller.h"
#include "social/duel_warning_panel.h"
#include "social/lobby_chat_markers.h"
#include "social/friend_detail_panel.h"
#include "social/friend_list_panel.h"
#include "social/mailbox_panel.h"
#include "content/visuals/palette.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// A page whose own screens come with a later part of the game: its title and a note.
KorvelPanel* EmptyPage(RectTransform* parent, PanelType type) {
    // The type's name serves twice: with "Panel" added it names the object, and alone it is the
    // text of the title. A type that no builder knows still gets a page that can be opened and
    // closed.
    auto* panel = PanelObject<KorvelPanel>(parent, PanelTypeName(type) + "Panel", false, Palette::Panel);
    Place(Label(RectOf(panel), "Title", PanelTypeName(type), {1200, 80}, 48, Palette::Gold)->GetRectTransform(),
          {0.5f, 0.5f}, {0, 60});
    Place(Label(RectOf(panel), "Note", "ID_ComingSoon", {1200, 60}, 28, Palette::Soft)->GetRectTransform(),
          {0.5f, 0.5f}, {0, -20});
    CloseButton(panel);
    return panel;
}

// Before its closing step the first tutorial module only takes the picked game and moves on, into the
// tutorial match.
bool TutorialTakesGamePick(QuendraService::GameType game) {
    // The return value tells the click handler whether the tutorial has used up the click. On
    // false the handler goes on with its normal action; on true it must do nothing more, or the
    // game would be picked twice.
    TutorialManager& tutorial = TutorialManager::Instance();
    const TutorialStep* step = tutorial.CurrentTutorialStep();
    // Module 1 must be active and its current step must exist and have an id below 5. At step 4
    // the pick is taken here; at step 5 the same click goes to the panel.
    if (!tutorial.IsTutorialActive(1) || !step || step->StepId >= 5) return false;
    // The game is stored before the event is raised, so a listener of AdvanceRequested can already
    // read which game was picked.
    tutorial.TutorialGameType = game;
    tutorial.AdvanceRequested.Invoke();
    return true;
}

// The season-pass summary above the felt: the season, the player's rank and the row of the current rank's
// ten stars with their count; the stars a claimed mission gives fly into the row.
void BuildSeasonSummary(MainPanel* panel) {
    RectTransform* rt = RectOf(panel);
    Image* box = DefaultControls::CreateImage("SeasonSummary", rt, {880, 110});
    // The box and its stars only show things, so they are no raycast targets and let the pointer
    // through to whatever lies behind them.
    box->SetColor(Color(0.12f, 0.17f, 0.24f, 0.9f));
    box->SetRaycastTarget(false);
    Place(box->GetRectTransform(), {0, 1}, {370, -20});
    RectTransform* b = box->GetRectTransform();
    // Every text made here is anchored to the middle of the box's left edge: x counts from that
    // edge and y from the middle line. Captions sit at y 22 and their values at -22 below them, in
    // the same column.
    const auto label = [b](const char* name, const std::string& text, Vector2 position, Vector2 size, int fontSize,
                           Color color) {
        Text* t = Label(b, name, text, size, fontSize, color);
        FitToWidth(t, 12);
        Place(t->GetRectTransform(), {0, 0.5f}, position);
        return t;
    };
    Text* seasonCaption = label("SeasonCaption", "ID_Season", {20, 22}, {140, 40}, 24, Palette::Soft);
    seasonCaption->SetAlignment(TextAnchor::MiddleLeft);
    panel->SeasonNo = label("SeasonNo", "", {20, -22}, {140, 44}, 34, Palette::Gold);
    panel->SeasonNo->SetAlignment(TextAnchor::MiddleLeft);
    label("RankCaption", "ID_KorvelPassRank", {170, 22}, {120, 40}, 24, Palette::Soft);
    panel->UserRankText = label("UserRankText", "-", {170, -22}, {120, 44}, 34, Color::White());
    // The list holds the unlit star first and the lit one second. The at calls throw when it is
    // shorter, so a missing picture stops the build here rather than leaving an empty sprite
    // behind.
    const std::vector<SpritePtr> stars = ChallengePictures::Stars();
    panel->InactiveStar = stars.at(0);
    panel->ActiveStar = stars.at(1);
    for (int i = 0; i < 10; ++i) {
        Image* star = DefaultControls::CreateImage("Star" + std::to_string(i), b, {46, 46});
        star->SetSprite(panel->InactiveStar);
        star->SetPreserveAspect(true);
        star->SetRaycastTarget(false);
        // The stars stand 50 apart with a width of 46, which leaves gaps of 4. Star 0 is at x 310
        // and star 9 at 310 + 9 * 50 = 760, still inside the box's 880.
        Place(star->GetRectTransform(), {0, 0.5f}, {310.0f + 50.0f * i, 12});
        // Pushed from left to right, so the index in Stars is the star's place in the row. All ten
        // start unlit.
        panel->Stars.push_back(star);
    }
    panel->UserStarsCount = label("UserStarsCount", "0", {310, -34}, {60, 34}, 24, Palette::Gold);
    panel->UserStarsCount->SetAlignment(TextAnchor::MiddleLeft);
    Text* of = label("StarsCaption", "ID_Stars", {350, -34}, {180, 34}, 22, Palette::Soft);
    of->SetAlignment(TextAnchor::MiddleLeft);
    // The flying stars above every part of the page, hidden until a claim sends them.
    RectTransform* layer = DefaultControls::CreateElement("FlyingStars", rt);
    // The layer covers the whole page, not just the summary box, so a star can start its flight
    // anywhere on the page and end in the row.
    layer->Stretch();
    for (int i = 0; i < 10; ++i) {
        Image* flying = DefaultControls::CreateImage("FlyingStar" + std::to_string(i), layer, {56, 56});
        flying->SetSprite(panel->ActiveStar);
        flying->SetPreserveAspect(true);
        flying->SetRaycastTarget(false);
        // There are as many flying stars as places in the row, made once and kept hidden, so a
        // claim needs no new objects.
        flying->GetGameObject()->SetActive(false);
        panel->MissionStarAnimators.push_back(flying);
    }
}

MainPanel* BuildMain(RectTransform* parent) {
    // The panel's own colour has alpha 0, so the lobby's background shows around the felt.
    auto* panel = PanelObject<MainPanel>(parent, "MainPanel", false, Color(0, 0, 0, 0));
    RectTransform* rt = RectOf(panel);
    Image* felt = DefaultControls::CreateImage("Felt", rt, {1240, 620});
    // Two columns beside the play buttons, and one row of smaller buttons along the felt's foot.
    constexpr Vector2 kRowButton{230, 80};
    // Free space on each side of an account button's caption; it is taken off the label's width
    // twice.
    constexpr float kCaptionMargin = 12;
    // The height of the foot row, counted from the felt's middle. Its five buttons use x -490,
    // -245, 0, 245 and 490: steps of 245 for a width of 230 leave gaps of 15. The felt's lower
    // edge is at -310, so the row's lower edge at -230 stays well inside it.
    constexpr float kRowY = -190;
    felt->SetColor(Palette::Felt);
    felt->SetRaycastTarget(false);
    Place(felt->GetRectTransform(), {0.5f, 0.5f}, {-320, 0});
    Place(Label(felt->GetRectTransform(), "Logo", "ID_GameNameTessam", {1000, 120}, 88, Palette::Gold)
              ->GetRectTransform(),
          {0.5f, 0.5f}, {0, 200});
    KorvelButton* play = MakeButton(felt->GetRectTransform(), "PlayButton", "ID_Play", {520, 110}, true, 44);
    Place(RectOf(play), {0.5f, 0.5f}, {0, 60});
    // The play button picks eight-ball at once (the only game offered), so the tutorial's pick is taken here too.
    play->OnClick.Add(panel, [panel] {
        if (!TutorialTakesGamePick(QuendraService::GameType::EightBall)) panel->OnPlayButtonClicked();
    });
    // This field does more than give the pad its first control. Build hangs the explicit up and
    // down links on it, and the tutorial overlay points at it in steps 2 and 3 of the first
    // module, so naming another button here moves all of these.
    panel->DefaultHighlightedButton = Ref<Selectable>(play);
    KorvelButton* offline =
        MakeButton(felt->GetRectTransform(), "OfflineModesButton", "ID_OfflineModes", {520, 90}, false, 32);
    Place(RectOf(offline), {0.5f, 0.5f}, {0, -60});
    offline->OnClick.Add(panel, [panel] { panel->OnOfflineModesButtonClicked(); });
    KorvelButton* season = MakeButton(felt->GetRectTransform(), "SeasonButton", "ID_KorvelPass", {300, 90}, false, 30);
    Place(RectOf(season), {0.5f, 0.5f}, {-440, 60});
    season->OnClick.Add(panel, [panel] { panel->OnSeasonButtonClicked(); });
    KorvelButton* minigames =
        MakeButton(felt->GetRectTransform(), "MinigamesButton", "ID_MiniGames", {300, 90}, false, 30);
    Place(RectOf(minigames), {0.5f, 0.5f}, {440, 60});
    minigames->OnClick.Add(panel, [panel] { panel->OnMinigamesButtonClicked(); });
    // The challenge levels play offline too.
    KorvelButton* challenges =
        MakeButton(felt->GetRectTransform(), "ChallengesButton", "ID_Challenges", {300, 90}, false, 30);
    Place(RectOf(challenges), {0.5f, 0.5f}, {-440, -60});
    // BuildMain is given no LobbyManager, so the click finds it on the canvas by name; if the
    // canvas had another name the button would do nothing. Unlike the social pages below, this one
    // has no offline test.
    challenges->OnClick.AddStatic([] {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        if (!lobby) return;
        lobby->PlaySound(SoundType::MenuClick, true);
        lobby->GoToPanel(PanelType::Challenges);
    });
    ProgressionPanels::BuildMissions(panel);
    // The summary is built after the missions, so its layer of flying stars draws over what was
    // put on the panel before it.
    BuildSeasonSummary(panel);
    // The music switch at the page's upper right corner.
    KorvelButton* music = MakeButton(rt, "MusicButton", "\u266A", {80, 80}, false, 44);
    Place(RectOf(music), {1, 1}, {-20, -12});
    // The switch shows its state through whole sprites, a green pair for on and grey ones for off
    // and offline, so the button swaps sprites instead of tinting one.
    music->SetTransition(Selectable::Transition::SpriteSwap);
    music->OnClick.Add(panel, [panel] { panel->OnMusicButtonClicked(); });
    panel->MusicButton = music;
    // The panel is given the image besides the button, so the sprite at rest can be changed apart
    // from the button's own highlight sprites.
    panel->MusicButtonImage = music->GetGameObject()->GetComponent<Image>();
    panel->MusicOnSprite = ButtonSprite(Color(0.3f, 0.75f, 0.4f, 1), Color(0.18f, 0.5f, 0.26f, 1));
    panel->MusicOnHighligtedSprite = ButtonSprite(Color(0.45f, 0.9f, 0.55f, 1), Color(0.25f, 0.62f, 0.33f, 1));
    panel->MusicOffSprite = ButtonSprite(Color(0.42f, 0.44f, 0.48f, 1), Color(0.28f, 0.29f, 0.32f, 1));
    panel->OfflineSprite = ButtonSprite(Color(0.5f, 0.52f, 0.55f, 1), Color(0.34f, 0.35f, 0.38f, 1));
    // The same goes for the season button: its picture is handed over by itself, next to the
    // offline sprite made above.
    panel->SeasonButtonImage = season->GetGameObject()->GetComponent<Image>();
    // The social pages need the service; offline the lobby's box says so.
    const auto open = [](PanelType type) {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        if (!lobby) return;
        lobby->PlaySound(SoundType::MenuClick, true);
        // The offline flag is read at each click and not when the page is built, so the same
        // button follows a change of mode without being wired again.
        if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
        else lobby->GoToPanel(type);
    };
    KorvelButton* friends = MakeButton(felt->GetRectTransform(), "FriendsButton", "ID_Friends", kRowButton, false, 28);
    Place(RectOf(friends), {0.5f, 0.5f}, {-245, kRowY});
    // The handler keeps its own copy of open, because the local one is gone once BuildMain
    // returns. The copies below do the same.
    friends->OnClick.Add(friends, [open] { open(PanelType::FriendList); });
    Text* chatMarker = Label(RectOf(friends), "ChatMarker", "!", {40, 40}, 30, Palette::Gold);
    Place(chatMarker->GetRectTransform(), {1, 1}, {-18, -18});
    // The marker starts hidden and the panel keeps only its object, so showing it later is a
    // matter of switching that object on. The mailbox marker works the same way.
    chatMarker->GetGameObject()->SetActive(false);
    panel->ChatMarker = chatMarker->GetGameObject();
    KorvelButton* mail = MakeButton(felt->GetRectTransform(), "MailboxButton", "ID_Mailbox", kRowButton, false, 28);
    Place(RectOf(mail), {0.5f, 0.5f}, {0, kRowY});
    mail->OnClick.Add(mail, [open] { open(PanelType::MailboxPanel); });
    Text* marker = Label(RectOf(mail), "MailboxMarker", "!", {40, 40}, 30, Palette::Gold);
    // A badge over the button's corner, clear of captions that take the whole button.
    Place(marker->GetRectTransform(), {1, 1}, {-6, 40});
    marker->GetGameObject()->SetActive(false);
    panel->MailboxMarker = marker->GetGameObject();
    // A guest links an account here; a provider's player logs out.
    const auto account = [&](const char* name, const char* caption, float x, void (MainPanel::*click)()) {
        // This helper captures the locals by reference, which is fine while BuildMain runs it. The
        // click handler inside outlives the function, so it takes the panel and the member pointer
        // by value.
        KorvelButton* button = MakeButton(felt->GetRectTransform(), name, caption, kRowButton, false, 28);
        Place(RectOf(button), {0.5f, 0.5f}, {x, kRowY});
        // The long translations shrink to the row rather than wrap past the button's edges, and keep clear of them.
        Text* label = button->GetGameObject()->GetComponentInChildren<Text>(true);
        // On a label stretched over its button a negative size delta is an inset: -2 * 12 = -24
        // leaves 230 - 24 = 206 for the text, 12 free on each side.
        label->GetRectTransform()->SetSizeDelta({-2 * kCaptionMargin, 0});
        FitToWidth(label, 16);
        button->OnClick.Add(panel, [panel, click] { (panel->*click)(); });
        // The whole button object is returned, not the button component, since the panel switches
        // these as containers and they also go into the offline list below.
        return button->GetGameObject();
    };
    // Google takes the left end of the foot row and Facebook the right end. The handler belongs to
    // the panel, and the member pointer decides which of its methods the shared helper calls.
    panel->GoogleButtonContainer = account("GoogleButton", "ID_LinkGoogle", -490, &MainPanel::OnGoogleButtonClicked);
    panel->FacebookButtonContainer =
        account("FacebookButton", "ID_LinkFacebook", 490, &MainPanel::OnFacebookButtonClicked);
    KorvelButton* ranking =
        MakeButton(felt->GetRectTransform(), "RankingButton", "ID_Leaderboards", {300, 90}, false, 30);
    Place(RectOf(ranking), {0.5f, 0.5f}, {440, -60});
    ranking->OnClick.Add(ranking, [open] { open(PanelType::Leaderboards); });
    KorvelButton* profile = MakeButton(felt->GetRectTransform(), "ProfileButton", "ID_Profile", kRowButton, false, 28);
    Place(RectOf(profile), {0.5f, 0.5f}, {245, kRowY});
    profile->OnClick.Add(profile, [open] { open(PanelType::Profile); });
    // The free-chips video above the felt, or the time until the next one.
    UIAnimation* shine = nullptr;
    // VideoButton hands the shine animation back through the last argument, which is why an empty
    // pointer is set up just before the call.
    KorvelButton* video = VideoButton(rt, "FreeChipsVideoButton", "ID_FreeChips", {300, 90}, 28, &shine);
    Place(RectOf(video), {0, 1}, {30, -40});
    video->OnClick.Add(panel, [panel] { panel->OnVideoRewardButtonClicked(); });
    // The button and the countdown box have the same size, anchor and position, so they fill one
    // place. Both start hidden, and the place stays empty until the panel switches one of them on.
    video->GetGameObject()->SetActive(false);
    panel->VideoRewardButton = video->GetGameObject();
    panel->ShineRotateAnimation = Ref<UIAnimation>(shine);
    Image* countdown = DefaultControls::CreateImage("VideoCountdown", rt, {300, 90});
    countdown->SetColor(Color(0.12f, 0.17f, 0.24f, 1));
    Place(countdown->GetRectTransform(), {0, 1}, {30, -40});
    // The label is kept in no field; it can be reached only as the child "CountdownText" of the
    // container, so both the name and the nesting matter.
    Label(countdown->GetRectTransform(), "CountdownText", "", {290, 80}, 26, Palette::Soft);
    countdown->GetGameObject()->SetActive(false);
    panel->VideoCountdownContainer = countdown->GetGameObject();
    // Offline the pages that need the service are greyed; the challenges and the offline modes are not.
    for (KorvelButton* b : {play, minigames, season, ranking, friends, mail, profile})
        panel->DisabledInOfflineMode.push_back(b->GetGameObject());
    // These two are known only as objects, hence outside the loop. They must be pushed after the
    // account helper has filled them, or the list would hold empty references.
    panel->DisabledInOfflineMode.push_back(panel->GoogleButtonContainer);
    panel->DisabledInOfflineMode.push_back(panel->FacebookButtonContainer);
    // A button that plays without the service belongs in this list and one that needs it in the
    // other. The play button is in the greyed list, as its game goes through the service.
    for (KorvelButton* b : {offline, challenges}) panel->EnabledInOfflineMode.push_back(b->GetGameObject());
    return panel;
}

PracticePanel* BuildOfflineModes(RectTransform* parent) {
    auto* panel = PanelObject<PracticePanel>(parent, "ChooseSinglePlayerModePanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_OfflineModes", {1200, 80}, 52, Palette::Gold)->GetRectTransform(), {0.5f, 1},
          {0, -50});
    // The row is laid out by its group: the cards get no position of their own and stand in the
    // order they are created, 40 apart.
    RectTransform* row = Place(DefaultControls::CreateElement("Modes", rt, {1500, 380}), {0.5f, 0.5f}, {0, -20});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(40);
    // The tip bubble above the cards; a card's "?" opens its description, again closes it.
    auto* tips = rt->GetGameObject()->AddComponent<TipsManager>();
    Image* bubble = DefaultControls::CreateImage("TipBox", rt, {1000, 110});
    bubble->SetColor(Color(0.12f, 0.17f, 0.24f, 1));
    Place(bubble->GetRectTransform(), {0.5f, 0.5f}, {0, 270});
    tips->TipMessageBoxBackground = Ref<Image>(bubble);
    tips->TipText = Ref<Text>(Label(bubble->GetRectTransform(), "TipText", "", {960, 100}, 26, Color::White()));
    Image* pointer = DefaultControls::CreateImage("TipIndicator", rt, {28, 28});
    pointer->SetColor(Color(0.12f, 0.17f, 0.24f, 1));
    // A square turned by 45 degrees looks like a diamond. The bubble's lower edge is at 270 - 55 =
    // 215; the 28 square reaches about 20 up and down from 206, so its tip pokes out at about 186
    // and its upper half merges with the bubble of the same colour.
    Place(pointer->GetRectTransform(), {0.5f, 0.5f}, {0, 206})->SetLocalEulerAngles({0, 0, 45});
    tips->TipIndicator = Ref<RectTransform>(pointer->GetRectTransform());
    panel->Tips = Ref<TipsManager>(tips);
    // One line of this table describes one card, so a new card needs only a new line, a tip number
    // of its own and a tip text at that number.
    struct Card {
        const char* name;
        const char* title;
        void (PracticePanel::*click)();
        // The card's tip (by its index in the panel's tips) and whether it plays without the service.
        int tip;
        bool offline;
    };
    // The tip numbers run against the order of the cards: practice is first in the row but has tip
    // 3, friends is last and has tip 0. The lists below follow the tip numbers, not the row.
    const Card cards[] = {
        {"PracticeButton", "ID_Practice", &PracticePanel::OnPracticeButtonClicked, 3, true},
        {"VersusBotButton", "ID_Challenge100_Title", &PracticePanel::OnVersusBotButtonClicked, 2, true},
        {"HotseatButton", "ID_Hotseat", &PracticePanel::OnHotseatButtonClicked, 1, true},
        {"FriendsButton", "ID_Friends", &PracticePanel::OnFriendListButtonClicked, 0, false},
    };
    // Both lists get their full size first because the loop writes to them by tip number. The
    // numbers must therefore be unique and run from 0 to one less than the count of cards: a gap
    // would leave an empty entry, and a larger number would write past the end.
    std::vector<Ref<UI::Button>> tipButtons(std::size(cards));
    panel->FriendlyPanelGamePadAdapters.resize(std::size(cards));
    for (const Card& card : cards) {
        KorvelButton* button = MakeButton(row, card.name, "", {340, 380}, false);
        RectTransform* b = RectOf(button);
        Text* title = Label(b, "Title", card.title, {320, 80}, 36, Color::White());
        Place(title->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
        FitToWidth(title, 22);
        // The table lives only while this function runs, so the handler takes a copy of the member
        // pointer and not a reference to the card.
        auto click = card.click;
        button->OnClick.Add(panel, [panel, click] { (panel->*click)(); });
        (card.offline ? panel->EnabledInOfflineMode : panel->DisabledInOfflineMode)
            .push_back(Ref<GameObject>(button->GetGameObject()));
        // The "?" is a child of the card's button but a button itself, so a press on it opens the
        // tip without starting the card's mode. Its name is the card's name with "Tip" added,
        // which keeps the four apart.
        KorvelButton* tip = MakeButton(b, std::string(card.name) + "Tip", "?", {64, 64}, true, 34);
        Place(RectOf(tip), {1, 1}, {-44, -44});
        // For the practice card this writes entry 3, although it is the first card the loop
        // handles.
        tipButtons[static_cast<std::size_t>(card.tip)] = Ref<UI::Button>(tip);
        panel->FriendlyPanelGamePadAdapters[static_cast<std::size_t>(card.tip)] =
            Ref<GamePadAdapter>(tip->GetGameObject()->AddComponent<GamePadAdapter>());
        // Only the friends card gets the chat marker. It sits in the upper left corner, as the tip
        // button takes the upper right one.
        if (card.click == &PracticePanel::OnFriendListButtonClicked) {
            Text* marker = Label(b, "ChatMarker", "!", {40, 40}, 30, Palette::Gold);
            Place(marker->GetRectTransform(), {0, 1}, {30, -30});
            marker->GetGameObject()->SetActive(false);
            panel->ChatMarker = Ref<GameObject>(marker->GetGameObject());
        }
    }
    tips->TipButtons = tipButtons;
    // Runs once the bubble, its text, the pointer and the buttons are all set, so the page starts
    // with no tip open.
    tips->CloseAll();
    // Snooker's rules, as the play panel's rules buttons show them.
    KorvelButton* snooker = MakeButton(rt, "SnookerInfoButton", "ID_SnookerRulesButton", {360, 70}, false, 28);
    FitToWidth(CaptionOf(snooker), 18);
    Place(RectOf(snooker), {0.5f, 0}, {0, 60});
    // The rules open through the panel's own method, so this button, like the cards, needs no
    // reference to the lobby here.
    snooker->OnClick.Add(panel, [panel] { panel->OnSnookerInfoButtonClicked(); });
    CloseButton(panel);
    return panel;
}

// One game type's button on the play panel, with its rules button and its resume lines.
GameTypeButtonContainer* GameTypeButton(PlayPanel* panel, RectTransform* parent, QuendraService::GameType type) {
    // The panel's click methods take the game type as a plain number, so the enum's value is
    // worked out once and captured by both handlers.
    const int number = static_cast<int>(type);
    KorvelButton* button = MakeButton(parent, std::string(EnumName(type)) + "Button",
                                      GameModeRulesInfoPanel::TitleKeyOf(type), {420, 300}, true, 44);
    FitToWidth(CaptionOf(button), 26);
    Place(RectOf(button), {0.5f, 0.5f}, {0, -20});
    // The tutorial gets the first say on the click; the panel opens the game only when the
    // tutorial leaves it alone. The main page's play button follows the same rule with a fixed
    // game.
    button->OnClick.Add(panel, [panel, type, number] {
        if (!TutorialTakesGamePick(type)) panel->OnGameTypeButtonClicked(number);
    });
    // The container sits on the button's own object, so whoever holds the container can also show,
    // hide or move the whole button.
    auto* container = button->GetGameObject()->AddComponent<GameTypeButtonContainer>();
    container->Type = type;
    // Being a child, the rules button moves and hides together with the game's button.
    KorvelButton* rules = MakeButton(RectOf(button), "RulesButton", "?", {64, 64}, false, 34);
    Place(RectOf(rules), {1, 1}, {-40, -40});
    rules->OnClick.Add(panel, [panel, number] { panel->OnGameModeRuleInfoButtonClicked(number); });
    container->GameMomeRuleInfoButton = Ref<KorvelButton>(rules);
    RectTransform* info =
        Place(DefaultControls::CreateElement("InfoTexts", RectOf(button), {400, 110}), {0.5f, 0}, {0, 70});
    container->ResumeInfoText = Ref<Text>(Label(info, "ResumeInfoText", "", {400, 36}, 26, Palette::Panel));
    Place(container->ResumeInfoText.Get()->GetRectTransform(), {0.5f, 1}, {0, -18});
    container->RoundInfoText = Ref<Text>(Label(info, "RoundInfoText", "", {400, 70}, 24, Palette::Panel));
    Place(container->RoundInfoText.Get()->GetRectTransform(), {0.5f, 0}, {0, 35});
    // Hiding the parent hides both lines at once. The references to the two texts are already
    // stored, so they can be filled while the block is off.
    info->GetGameObject()->SetActive(false);
    container->InfoTextContainer = Ref<GameObject>(info->GetGameObject());
    return container;
}

PlayPanel* BuildPlay(RectTransform* parent) {
    auto* panel = PanelObject<PlayPanel>(parent, "PlayPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    // Place returns the rectangle it was given, not the text on it, so the chain goes back through
    // the object to fetch the Text. The same turn is used for other labels below.
    panel->Header =
        Place(Label(rt, "Header", "", {1200, 80}, 52, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -50})
            ->GetGameObject()
            ->GetComponent<Text>();
    // One container per game type at its number; the panel shows eight-ball's alone.
    using QuendraService::GameType;
    for (GameType type :
         {GameType::EightBall, GameType::Snooker, GameType::Carom, GameType::NineBall, GameType::ThreeCushion})
        panel->GameTypeContainers.push_back(Ref<GameTypeButtonContainer>(GameTypeButton(panel, rt, type)));
    CloseButton(panel);
    return panel;
}

FindingOpponentPanel* BuildFindingOpponent(RectTransform* parent) {
    auto* panel = PanelObject<FindingOpponentPanel>(parent, "FindingOpponentPanel", true, Color(0, 0, 0, 0.65f));
    Image* frame = DefaultControls::CreateImage("Frame", RectOf(panel), {940, 680});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    // Makes an empty label in the frame, places it and returns its Text. The frame's rectangle is
    // captured by value, and the anchor picks the corner or edge that the position counts from.
    auto text = [f](const char* name, Vector2 anchor, Vector2 position, Vector2 size, int fontSize, Color color) {
        return Place(Label(f, name, "", size, fontSize, color)->GetRectTransform(), anchor, position)
            ->GetGameObject()
            ->GetComponent<Text>();
    };
    panel->Header = text("Header", {0.5f, 1}, {0, -30}, {860, 70}, 44, Palette::Gold);
    // The player's name tag (its own level badge hidden: the level stands below it) and division emblem.
    ProfileTagPanel* tag = BuildProfileTag(f, 110);
    Place(RectOf(tag), {0, 1}, {40, -110});
    // The badge is looked up through a reference that may be empty, and only its object is
    // switched off; the tag goes on owning it.
    if (Image* badge = tag->LevelTexture.Get()) badge->GetGameObject()->SetActive(false);
    Image* division = DefaultControls::CreateImage("DivisionImage", f, {110, 110});
    division->SetPreserveAspect(true);
    division->SetRaycastTarget(false);
    // The image is disabled until it has a sprite, as an image without one draws a plain white
    // square. The top bar treats its own emblem the same way.
    division->SetEnabled(false);
    Place(division->GetRectTransform(), {1, 1}, {-40, -110});
    panel->DivisionImage = division;
    Text* levelCaption = text("LevelCaption", {0, 1}, {40, -236}, {120, 40}, 24, Palette::Soft);
    Keyed(levelCaption, "ID_Level");
    levelCaption->SetAlignment(TextAnchor::MiddleLeft);
    FitToWidth(levelCaption, 14);
    panel->LevelText = text("Level", {0, 1}, {160, -236}, {80, 40}, 28, Color::White());
    panel->LevelText->SetAlignment(TextAnchor::MiddleLeft);
    panel->EloText = text("Elo", {0, 1}, {260, -236}, {240, 40}, 26, Palette::Soft);
    panel->EloText->SetAlignment(TextAnchor::MiddleLeft);
    // The four rows come back in a fixed order: power, spin, helper and time. The assignments
    // below depend on it, so a change of order there would put bars under the wrong heading.
    const auto rows = StatCellRows(f, {40, -300});
    panel->ItemPowerStatsParentTransform = rows[0];
    panel->ItemSpinStatsParentTransform = rows[1];
    panel->ItemHelperStatsParentTransform = rows[2];
    panel->ItemTimeStatsParentTransform = rows[3];
    // The search's state at the right: the searching line over the waiting time, or the start countdown.
    panel->SearchingOpponent = text("Searching", {1, 1}, {-30, -290}, {380, 50}, 26, Color::White());
    FitToWidth(panel->SearchingOpponent.Get(), 16);
    panel->Timer = text("Timer", {1, 1}, {-30, -350}, {380, 70}, 54, Palette::Gold);
    // The start countdown covers the space of the searching line and the waiting time, so the
    // panel has to clear those while it counts down.
    panel->GameStartTimer = text("GameStartTimer", {1, 1}, {-30, -320}, {380, 80}, 40, Palette::Gold);
    FitToWidth(panel->GameStartTimer.Get(), 20);
    panel->WarningText = text("Warning", {0.5f, 0}, {0, 130}, {860, 60}, 22, Palette::Soft);
    panel->OpponentText = text("Opponent", {1, 1}, {-30, -410}, {380, 80}, 24, Color::White());
    // The opponent's line takes no part in the search itself, so it starts switched off.
    panel->OpponentText->GetGameObject()->SetActive(false);
    KorvelButton* cancel = MakeButton(f, "CancelFindingButton", "ID_Cancel", {360, 80}, true, 30);
    Place(RectOf(cancel), {0.5f, 0}, {0, 40});
    // Cancelling is a request to the panel, which decides how the search ends. The pad's Back
    // reaches the same panel through the override that Build installs.
    cancel->OnClick.Add(panel, [panel] { panel->QuitGameRequest(); });
    panel->CancelFindingButton = cancel;
    // The hook is stored in the panel and runs much later, so it holds a checked reference to the
    // tag instead of the plain pointer. If the tag or the lobby is gone by then, the call does
    // nothing.
    const Ref<ProfileTagPanel> tagRef(tag);
    panel->LoadPlayerTag = [tagRef](const QuendraService::UserData& user) {
        ProfileTagPanel* t = tagRef.Get();
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        if (!t || !lobby) return;
        // The account's Name stands in for an empty DisplayName: with "" and "Ann" the tag shows
        // "Ann", while with "Annie" and "Ann" it shows "Annie".
        t->InitData(lobby, user.DisplayName.empty() ? user.Name : user.DisplayName, std::to_string(user.GetLevel()),
                    user.ImageUrl, user.AppleId, user.FacebookId, 140, 140);
    };
    // A new StatManager is made for each call, so nothing is carried over from the last player.
    // Without a lobby the step that loads the sprites is left out, but the bars are still updated.
    // The four bar lists are passed on in the order of the array.
    panel->PaintStatBars = [](const std::vector<QuendraService::UserItemData>& items,
                              const std::array<std::vector<Ref<Image>>, 4>& bars) {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        StatManager stats;
        if (lobby) stats.GetStatBarSprites(lobby->StatSprites);
        stats.UpdateStats(items, bars[0], bars[1], bars[2], bars[3]);
    };
    return panel;
}

TransitionPanel* BuildTransition(RectTransform* parent) {
    auto* panel = PanelObject<TransitionPanel>(parent, "TransitionPanel", true, Palette::Background);
    Place(Label(RectOf(panel), "Text", "ID_MatchStarting", {1200, 100}, 56, Palette::Gold)->GetRectTransform(),
          {0.5f, 0.5f}, {0, 40});
    Text* title = Label(RectOf(panel), "Title", "", {1200, 60}, 30, Palette::Soft);
    Place(title->GetRectTransform(), {0.5f, 0.5f}, {0, -50});
    // The upper line is fixed by its key; this lower one starts empty and is the only part of the
    // panel that changes.
    panel->Title = title;
    return panel;
}

MessageBoxPanel* BuildMessageBox(RectTransform* parent) {
    auto* box = PanelObject<MessageBoxPanel>(parent, "MessageBoxPanel", true, Color(0, 0, 0, 0.6f));
    Image* frame = DefaultControls::CreateImage("Frame", RectOf(box), {820, 440});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    // Title and description start empty: one box serves every message, and its texts and buttons
    // are set each time it is shown.
    box->Title = Place(Label(f, "Title", "", {740, 60}, 36, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -30})
                     ->GetGameObject()
                     ->GetComponent<Text>();
    Text* description = Label(f, "Description", "", {740, 170}, 26, Color::White());
    Place(description->GetRectTransform(), {0.5f, 0.5f}, {0, 20});
    box->Description = description;
    RectTransform* row = Place(DefaultControls::CreateElement("Buttons", f, {700, 70}), {0.5f, 0}, {0, 36});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    // The two buttons stand side by side in the order they are made: 2 * 320 plus the spacing of
    // 24 is 664, which fits the row's 700.
    MakeButton(row, "First", "", {320, 70}, false);
    MakeButton(row, "Last", "", {320, 70}, true);
    KorvelButton* close = MakeButton(f, "Close", "X", {60, 60}, true);
    Place(RectOf(close), {1, 1}, {-12, -12});
    // Only the row is handed over, so First and Last are reached as its children. Anything else
    // put under this row would be taken for one of the box's buttons.
    box->ButtonContainer = row;
    box->CloseButton = close;
    // Both sets of sprites go to the box, so either button can take either colour whatever it was
    // built with.
    box->BlueButtonSprites = BlueSprites();
    box->YellowButtonSprites = YellowSprites();
    return box;
}

// The settings page, its ids and its two posts filled from the web client when there is one.
SettingsPanel* BuildSettings(RectTransform* parent, LobbyManager* lobby) {
    GameObject* webObject = GameObject::Find("WebConnection");
    WebApiConnection* web = webObject ? webObject->GetComponent<WebApiConnection>() : nullptr;
    SettingsManager* settings = SettingsPanelBuilder::SharedSettings();
    // A client that already has a settings manager keeps it; the shared one only fills an empty
    // place. The page itself always works on the shared one.
    if (web && !web->SettingsManager) web->SettingsManager = Ref<SettingsManager>(settings);
    SettingsPanel* panel = SettingsPanelBuilder::Build(parent, settings, false);
    panel->Version = WebApiConnection::Version();
    // The hooks below outlive this function, so each captures this reference and looks at it again
    // when called. With no client it is simply empty, and the hooks then return plain defaults or
    // do nothing.
    const Ref<WebApiConnection> client = web ? Ref<WebApiConnection>(web) : Ref<WebApiConnection>();
    if (web)
        panel->Links = {web->YoutubeUrl, web->FacebookPageUrl, web->InstagramUrl, web->WebsiteUrl, web->ContactUrl};
    // The message box is copied from the lobby here, so it has to be in place before this page is
    // built. Build makes it ahead of the loop for that reason.
    if (lobby) {
        panel->MessageBox = lobby->MessageBoxPanel;
        panel->GoOffline = [owner = Ref<LobbyManager>(lobby)] {
            if (LobbyManager* l = owner.Get()) l->GoOffline();
        };
    }
    // The log-out is left to the client; with no client there is no session to end and the button
    // has no effect.
    panel->LogOut = [client] {
        if (WebApiConnection* w = client.Get()) w->LogOut(false, false);
    };
    // Walks from the client to its player data and on to the user, and gives null if a link is
    // missing. It is done anew at each call, so no hook holds on to a record from an earlier
    // login.
    auto user = [client]() -> QuendraService::UserData* {
        const WebApiConnection* w = client.Get();
        return w && w->PlayerData && w->PlayerData->UserData ? w->PlayerData->UserData.get() : nullptr;
    };
    // With no user the id is an empty string, never a null that the page would have to test for.
    panel->UserId = [user] {
        const QuendraService::UserData* u = user();
        return u ? u->UserId : std::string();
    };
    panel->GetFlagShown = [user] {
        const QuendraService::UserData* u = user();
        return u && u->FlagShown;
    };
    // The local record is changed first, and offline too, so the switch answers at once. The post
    // goes out only online: offline, turning the flag on sets FlagShown to true and sends nothing.
    panel->SetFlagShown = [client, user](bool shown) {
        if (QuendraService::UserData* u = user()) u->FlagShown = shown;
        if (WebApiConnection* w = client.Get(); w && !WebApiConnection::IsOfflineModeEnabled)
            w->PostData(std::string(QuendraService::WebRoutes::UpdateFlagShown), shown ? "true" : "false");
    };
    // With no client, no user or in offline mode the rows are returned as they are constructed,
    // without asking any provider.
    panel->AccountState = [client, user]() -> SettingsPanel::AccountRows {
        SettingsPanel::AccountRows rows;
        const WebApiConnection* w = client.Get();
        const QuendraService::UserData* u = user();
        if (!w || !u || WebApiConnection::IsOfflineModeEnabled) return rows;
        using QuendraService::LoginProvider;
        const LoginProvider provider = w->CurrentLoginProvider;
        rows.Guest = provider == LoginProvider::Guest;
        // Two things are needed: the account is linked or was used to log in, and the connection
        // is live right now. A Facebook login with a linked GoogleId but no authenticated Google
        // connection gives GoogleSignedIn false and may still give FacebookLoggedIn true.
        rows.GoogleSignedIn = (!u->GoogleId.empty() || provider == LoginProvider::Google) && w->GoogleConnection &&
                              w->GoogleConnection->IsAuthenticated();
        rows.FacebookLoggedIn = (!u->FacebookId.empty() || provider == LoginProvider::Facebook) &&
                                w->FacebookConnection && w->FacebookConnection->IsLoggedIn();
        return rows;
    };
    // The page knows only a yes or no: true means Google, false means Facebook. The lobby decides
    // what the action is for the account's present state.
    panel->AccountAction = [](bool gamesService) {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        if (LobbyManager* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr)
            lobby->AccountAction(gamesService ? QuendraService::LoginProvider::Google
                                              : QuendraService::LoginProvider::Facebook);
    };
    // The language list is optional on the page. Its choice is sent as a number in text form, such
    // as "3" for 3, and only while a live client is online.
    if (LanguageDropdown* list = panel->LanguageDropdown.Get())
        list->PostLanguage = [client](int language) {
            if (WebApiConnection* w = client.Get(); w && !WebApiConnection::IsOfflineModeEnabled)
                w->PostData(std::string(QuendraService::WebRoutes::SetUserLanguageSetting), std::to_string(language));
        };
    return panel;
}

// A switchable button of the bar's left: its own canvas group fades it, and keeps it usable while the
// offline bar is dimmed and closed to input.
KorvelButton* SwitchableButton(RectTransform* bar, const char* name, const char* caption, Vector2 size, bool yellow,
                               int fontSize, Vector2 anchor, float x) {
    KorvelButton* button = MakeButton(bar, name, caption, size, yellow, fontSize);
    Place(RectOf(button), anchor, {x, 0});
    // The button needs a group of its own for this: only a group can opt out of the fading and
    // blocking that come from the bar's group.
    auto* group = button->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetIgnoreParentGroups(true);
    // Starts hidden, so the bar never shows a way back or a reconnect before its owner has asked
    // for one.
    button->GetGameObject()->SetActive(false);
    return button;
}

// A thin bar whose fill shows a fraction (the level's progress).
Image* FillBar(RectTransform* parent, const char* name, Vector2 size, Vector2 anchor, Vector2 position, Color fill) {
    // The back and the fill have the same size, so a full bar covers its back exactly.
    Image* back = DefaultControls::CreateImage(name, parent, size);
    back->SetColor(Color(0.06f, 0.09f, 0.13f, 1));
    back->SetRaycastTarget(false);
    Place(back->GetRectTransform(), anchor, position);
    Image* front = DefaultControls::CreateImage("Fill", back->GetRectTransform(), size);
    front->SetType(Image::Type::Filled);
    front->SetFillMethod(Image::FillMethod::Horizontal);
    front->SetFillAmount(0);
    front->SetColor(fill);
    front->SetRaycastTarget(false);
    // Returns the fill and not the back, so the caller can set the fraction on it directly; the
    // back stays reachable as its parent.
    return front;
}

// The emblem of a division (the player's own, else the one of the game data that holds the Elo) from the
// lobby's division manager.
std::function<SpritePtr(double, const QuendraService::DivisionData*)> DivisionEmblemOf(LobbyManager* lobby) {
    // The returned function keeps the plain lobby pointer and so must not be called after the
    // lobby is destroyed. The top bar and the search panel that hold it are built under the
    // lobby's own canvas. The web client and the game data are looked up at each call, so data
    // that arrives late is still used.
    return [lobby](double elo, const QuendraService::DivisionData* own) -> SpritePtr {
        const auto* divisions = lobby->GetGameObject()->GetComponent<V2DivisionManager>();
        const WebApiConnection* web = lobby->GetWebConnection();
        const QuendraService::GameData* game = web && web->PlayerData ? web->PlayerData->GameData.get() : nullptr;
        // A division passed in wins. Only when there is none, and the game data is loaded, is one
        // chosen by the Elo.
        if (!own && game) own = V2DivisionManager::GetDivisionDataFromElo(game->Divisions, elo);
        // When neither source gives a division the id is 0, and without a division manager the
        // result is a null sprite. The caller must therefore be ready to have no emblem.
        return divisions ? divisions->GetDivisionSprite(own ? own->DivisionId : 0) : nullptr;
    };
}

TopBar* BuildTopBar(RectTransform* parent) {
    Image* strip = DefaultControls::CreateImage("TopBar", parent);
    RectTransform* rt = strip->GetRectTransform();
    // Both anchors lie on the upper edge, one at each end, so a width delta of 0 means the full
    // width of the screen. With the pivot on that edge too, the bar hangs down from it by its
    // height.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kTopBarHeight});
    rt->SetAnchoredPosition({0, 0});
    strip->SetColor(Palette::Bar);
    auto* bar = strip->GetGameObject()->AddComponent<TopBar>();
    // This group dims the bar as a whole and closes it to input; the buttons that must stay usable
    // have groups of their own that ignore it.
    bar->TopBarCanvasGroup = strip->GetGameObject()->AddComponent<CanvasGroup>();
    bar->BackButton = SwitchableButton(rt, "BackButton", "<", {90, 80}, false, 40, {0, 0.5f}, 20);
    // Offline, the main page's bar offers the way back online, left of the settings button.
    bar->ReconnectButton =
        SwitchableButton(rt, "ReconnectButton", "ID_Reconnect", {220, 76}, true, 26, {1, 0.5f}, -810);
    // The translated caption shrinks to the button's width rather than running past its edges.
    FitToWidth(CaptionOf(bar->ReconnectButton.Get()), 16);
    // The player's picture opens the profile.
    KorvelButton* profile = MakeButton(rt, "TopBarProfileButton", "", {92, 92}, false);
    Place(RectOf(profile), {0, 0.5f}, {122, 0});
    RawImage* picture = Picture(RectOf(profile), "ProfileImage", {80, 80});
    bar->ProfileButton = profile;
    // The picture is a child of the profile button, so a click on it opens the profile as a click
    // on the frame does.
    bar->ProfileImage = picture;
    Text* name = Label(rt, "Name", "", {300, 44}, 28, Color::White());
    name->SetAlignment(TextAnchor::MiddleLeft);
    FitToWidth(name, 18);
    Place(name->GetRectTransform(), {0, 0.5f}, {226, 22});
    bar->NameText = name;
    // The level in a badge, its progress to the next level beside it.
    Image* levelBadge = DefaultControls::CreateImage("LevelBadge", rt, {52, 40});
    levelBadge->SetColor(Color(0.12f, 0.17f, 0.24f, 1));
    levelBadge->SetRaycastTarget(false);
    Place(levelBadge->GetRectTransform(), {0, 0.5f}, {226, -24});
    bar->LevelText = Label(levelBadge->GetRectTransform(), "LevelNo", "", {50, 38}, 24, Palette::Gold);
    FitToWidth(bar->LevelText.Get(), 14);
    bar->XpImage = FillBar(rt, "XpBar", {236, 16}, {0, 0.5f}, {288, -24}, Color(0.35f, 0.85f, 0.4f, 1));
    // The division's emblem with the Elo beside it.
    Image* division = DefaultControls::CreateImage("DivisionImage", rt, {80, 80});
    division->SetPreserveAspect(true);
    division->SetRaycastTarget(false);
    // Disabled until an emblem is known, for the same reason as on the search panel.
    division->SetEnabled(false);
    Place(division->GetRectTransform(), {0, 0.5f}, {534, 0});
    bar->DivisionImage = division;
    // The Elo and season texts share this helper: anchored to the bar's left edge, aligned left
    // and allowed to shrink. The position counts from the left edge and the bar's middle line.
    const auto small = [rt](const char* objectName, float x, float y, Vector2 size, int fontSize, Color color) {
        Text* text = Label(rt, objectName, "", size, fontSize, color);
        text->SetAlignment(TextAnchor::MiddleLeft);
        FitToWidth(text, 12);
        Place(text->GetRectTransform(), {0, 0.5f}, {x, y});
        return text;
    };
    bar->EloText = small("EloText", 620, 20, {96, 34}, 20, Palette::Soft);
    bar->EloNoText = small("EloNoText", 620, -18, {96, 40}, 28, Color::White());
    // The season-pass rank and the stars gained in it.
    bar->SeasonRankText = small("SeasonRankText", 722, 22, {160, 34}, 20, Palette::Soft);
    bar->SeasonRankNoText = small("SeasonRankNoText", 722, -20, {46, 40}, 28, Palette::Gold);
    Slider* stars = DefaultControls::CreateSlider("StarSlider", rt, {106, 18});
    // A rank has ten stars, the same ten as in the main page's row, so the slider runs from 0 to
    // 10 in whole steps.
    stars->SetRange(0, 10);
    stars->SetWholeNumbers(true);
    // Without this the keys, the pad or a drag could move the slider and show a count of stars the
    // player does not have.
    stars->SetInteractable(false);
    // A gold fill and no handle: the slider only shows.
    if (Transform* handle = stars->GetTransform()->Find("Handle Slide Area")) handle->GetGameObject()->SetActive(false);
    // The parts are found by the names the default slider gives its children. A part that is not
    // found is passed over, and the slider then keeps its default look there.
    if (Transform* fill = stars->GetTransform()->Find("Fill Area/Fill"))
        fill->GetGameObject()->GetComponent<Image>()->SetColor(Palette::Gold);
    if (Transform* back = stars->GetTransform()->Find("Background"))
        back->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.06f, 0.09f, 0.13f, 1));
    Place(RectOf(stars), {0, 0.5f}, {772, -20});
    bar->StarSlider = stars;
    // The chips and gold open their shop pages.
    auto wallet = [rt](const char* nameKey, const std::string& caption, Color color, float x) {
        // The pill itself is the button, so the icon and the number on it are both part of the
        // area that opens the shop page.
        KorvelButton* pill = MakeButton(rt, nameKey, "", {260, 64}, false);
        // The colour is laid over the button's sprite, which sets the pills apart from the
        // ordinary buttons of the same make.
        pill->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.55f, 0.62f, 0.72f, 1));
        Place(RectOf(pill), {1, 0.5f}, {x, 0});
        Text* icon = Label(RectOf(pill), "Icon", caption, {100, 60}, 22, color);
        icon->SetAlignment(TextAnchor::MiddleLeft);
        FitToWidth(icon, 14);
        Place(icon->GetRectTransform(), {0, 0.5f}, {10, 0});
        Text* value = Label(RectOf(pill), "Value", "0", {150, 60}, 28, Color::White());
        value->SetAlignment(TextAnchor::MiddleRight);
        FitToWidth(value, 16);
        Place(value->GetRectTransform(), {1, 0.5f}, {-14, 0});
        // The button and its number come back together, and the caller's std::tie spreads them
        // over two of the bar's fields. The order of the pair and of the fields has to agree.
        return std::pair{pill, value};
    };
    // The currencies' names follow the language switch.
    std::tie(bar->BuyGoldButton, bar->GoldText) = wallet("Gold", "ID_Gold", Palette::Gold, -30);
    // The two pills stand 310 - 30 = 280 apart and are 260 wide, which leaves 20 between them.
    std::tie(bar->BuyChipButton, bar->ChipText) = wallet("Chips", "ID_Chips", Color(0.5f, 0.8f, 1, 1), -310);
    // The challenge pages show the player's tickets beside the settings button.
    Image* tickets = DefaultControls::CreateImage("Tickets", rt, {220, 64});
    tickets->SetColor(Color(0.12f, 0.17f, 0.24f, 1));
    // Three things share this place at -810 from the right edge: the reconnect button, the tickets
    // and the free video. All three start hidden, and whoever shows one must see that the others
    // are off.
    Place(tickets->GetRectTransform(), {1, 0.5f}, {-810, 0});
    Text* ticketIcon = Label(tickets->GetRectTransform(), "Icon", "ID_Tickets", {110, 60}, 22, Palette::Gold);
    ticketIcon->SetAlignment(TextAnchor::MiddleLeft);
    FitToWidth(ticketIcon, 14);
    Place(ticketIcon->GetRectTransform(), {0, 0.5f}, {10, 0});
    bar->TicketText = Label(tickets->GetRectTransform(), "Value", "0", {90, 60}, 28, Color::White());
    bar->TicketText->SetAlignment(TextAnchor::MiddleRight);
    Place(bar->TicketText->GetRectTransform(), {1, 0.5f}, {-14, 0});
    // The bar switches the counter as a whole through this container, so the caption goes with the
    // number.
    bar->ContainerTitcket = tickets->GetGameObject();
    tickets->GetGameObject()->SetActive(false);
    // The chip page's free video, in the ticket counter's place.
    UIAnimation* shine = nullptr;
    KorvelButton* video = VideoButton(rt, "VideoRewardButton", "ID_FreeChips", {220, 64}, 24, &shine);
    Place(RectOf(video), {1, 0.5f}, {-810, 0});
    // The video's place is the one used by the tickets and the reconnect button, so it too must
    // start hidden.
    video->GetGameObject()->SetActive(false);
    bar->VideoRewardButton = video;
    bar->VideoShineRotateAnimation = Ref<UIAnimation>(shine);
    return bar;
}

} // namespace

// The guided tour's welcome: a popup with its text and a start button that closes it.
static KorvelPanel* BuildTutorialWelcome(RectTransform* parent) {
    auto* panel = PanelObject<TutorialWelcomePanel>(parent, "TutorialWelcomePanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* frame = PopupFrame(panel, {1000, 460});
    Text* text = Label(frame, "WelcomeText", "", {880, 240}, 36, Palette::Soft);
    Place(text->GetRectTransform(), {0.5f, 0.5f}, {0, 60});
    // The text is left empty here; the panel has it to fill with its greeting.
    panel->WelcomeText = Ref<Text>(text);
    KorvelButton* start = MakeButton(frame, "StartButton", "ID_Next", {300, 90}, true, 32);
    Place(RectOf(start), {0.5f, 0}, {0, 50});
    start->OnClick.Add(panel, [panel] { panel->OnCloseButtonClicked(); });
    // With this set, the first press on the keys or the pad lands on the start button.
    panel->DefaultHighlightedButton = Ref<Selectable>(start);
    return panel;
}

// The tutorial overlay over everything: a dimmed screen, the step's text, the helper hand and its buttons.
TutorialPanel* BuildTutorialOverlay(RectTransform* root, MainPanel* mainPanel) {
    // The component sits on this outer holder, which stays active. Only the overlay below it is
    // switched on and off, so the tutorial goes on running while nothing of it shows.
    RectTransform* holder = DefaultControls::CreateElement("TutorialPanel", root);
    holder->Stretch();
    auto* panel = holder->GetGameObject()->AddComponent<TutorialPanel>();
    panel->TutorialData = BuiltInTutorial::TutorialData();
    // The main panel may be null; the reference is then empty, and the steps that point at the
    // play button are left out at the end.
    panel->MainPanel = Ref<KorvelBehaviour>(mainPanel);
    RectTransform* overlay = DefaultControls::CreateElement("Overlay", holder);
    overlay->Stretch();
    panel->Overlay = Ref<GameObject>(overlay->GetGameObject());
    Image* dim = DefaultControls::CreateImage("Background", overlay);
    dim->GetRectTransform()->Stretch();
    dim->SetColor(Color(0, 0, 0, 0.6f));
    panel->Background = Ref<GameObject>(dim->GetGameObject());
    RectTransform* top = DefaultControls::CreateElement("TopBlocker", overlay);
    top->SetAnchorMin({0, 1});
    top->SetAnchorMax({1, 1});
    top->SetSizeDelta({0, kTopBarHeight});
    // The strip's pivot is in its middle, so it is moved down by half its height to meet the upper
    // edge. For a height of 100 the middle lies 50 below the edge and the strip covers 0 to 100.
    top->SetAnchoredPosition({0, -kTopBarHeight / 2});
    top->GetGameObject()->AddComponent<GuiCollider>();
    panel->TopBlocker = Ref<GameObject>(top->GetGameObject());
    RectTransform* full = DefaultControls::CreateElement("FullBlocker", overlay);
    full->Stretch();
    full->GetGameObject()->AddComponent<GuiCollider>();
    // The strip over the top bar starts on and this one starts off. The lobby's pages change both
    // through the tour's EnableBlocker.
    full->GetGameObject()->SetActive(false);
    panel->FullBlocker = Ref<GameObject>(full->GetGameObject());
    // The step's text above, the next button inside the box's lower right corner.
    // A gold edge sets the box apart from pages of the same colour.
    Image* edge = DefaultControls::CreateImage("InformationBox", overlay, {1106, 246});
    edge->SetColor(Palette::Gold);
    Place(edge->GetRectTransform(), {0.5f, 0.5f}, {0, -67});
    panel->InformationBox = Ref<GameObject>(edge->GetGameObject());
    // The box is 6 smaller than the edge in both directions and sits in its middle, so 3 of gold
    // show on every side.
    Image* box = DefaultControls::CreateImage("Box", edge->GetRectTransform(), {1100, 240});
    // Takes the panel colour but forces the alpha to 1, so nothing behind the box shows through
    // its text.
    box->SetColor(Color(Palette::Panel.r, Palette::Panel.g, Palette::Panel.b, 1));
    Text* text = Label(box->GetRectTransform(), "InformationText", "", {1040, 130}, 34, Palette::Soft);
    Place(text->GetRectTransform(), {0.5f, 1}, {0, -16});
    panel->InformationText = Ref<Text>(text);
    // The copy of the element a step asks for stands over the dimmed lobby and over the step's text box,
    // which on a low element would otherwise cover what the player is to press.
    RectTransform* highlight = DefaultControls::CreateElement("HighlightedObject", overlay);
    // Made after the box and before the hand, so the copy draws over the box and the hand over the
    // copy.
    highlight->Stretch();
    panel->HighlightedObject = Ref<RectTransform>(highlight);
    // The box is taller than the glyph's line, so the line is not cut away.
    Text* hand = Label(overlay, "HelperHand", "\u261D", {130, 130}, 80, Palette::Gold);
    // The hand lies over the very element the player is to press; as a raycast target it would
    // catch that press itself.
    hand->SetRaycastTarget(false);
    panel->HelperHand = Ref<RectTransform>(hand->GetRectTransform());
    KorvelButton* next = MakeButton(box->GetRectTransform(), "NextButton", "", {220, 70}, true, 30);
    Place(RectOf(next), {1, 0}, {-24, 18});
    next->OnClick.Add(panel, [panel] { panel->OnNextPressed(); });
    panel->NextButton = Ref<GameObject>(next->GetGameObject());
    // The button is made with an empty caption, and its text is fetched here for the panel to
    // fill. The two skip buttons below get theirs the same way.
    panel->NextCaption = Ref<Text>(next->GetGameObject()->GetComponentInChildren<Text>());
    KorvelButton* skip = MakeButton(overlay, "SkipButton", "", {300, 64}, false, 24);
    // Both in the lower right corner, beside the step's box and clear of the pages' titles and close buttons.
    Place(RectOf(skip), {1, 0}, {-24, 24});
    skip->OnClick.Add(panel, [panel] { panel->OnSkipTutorial(); });
    panel->SkipCaption = Ref<Text>(skip->GetGameObject()->GetComponentInChildren<Text>());
    KorvelButton* skipAll = MakeButton(overlay, "SkipAllButton", "", {300, 64}, false, 24);
    // Stands above the skip button: 100 - 24 = 76 between them for a height of 64 leaves a gap of
    // 12.
    Place(RectOf(skipAll), {1, 0}, {-24, 100});
    skipAll->OnClick.Add(panel, [panel] { panel->OnSkipAllTutorial(); });
    panel->SkipAllCaption = Ref<Text>(skipAll->GetGameObject()->GetComponentInChildren<Text>());
    // The overlay is hidden only after everything in it is built, since the caption lookups above
    // do not ask for inactive objects as well.
    overlay->GetGameObject()->SetActive(false);
    // The first module's steps that ask for a game point at the main page's play button.
    if (Selectable* play = mainPanel ? mainPanel->DefaultHighlightedButton.Get() : nullptr)
        for (int step : {2, 3})
            panel->SetHighlightedObject(play->GetGameObject(), QuendraService::TutorialState::Module1, step);
    return panel;
}

// Only registers the builders: nothing is made until scene 1 is loaded. The match scenes are
// registered along with it, so both sides of the way from lobby to match are known after one call.
void LobbyScene::Register() {
    SceneManager::RegisterScene(1, "Lobby", [](Scene) { Build(); });
    MatchSceneBuilder::RegisterScenes();
}

LobbyManager* LobbyScene::Build() {
    Canvas* canvas = DefaultControls::CreateCanvas("LobbyCanvas");
    GameObject* events = DefaultControls::CreateEventSystem();
    events->SetName("LobbyUIEventSystem");
    // The input module goes on the event system's own object, so it has to follow the creation of
    // that object.
    KorvelInputModule::InstallOn(*events);
    RectTransform* root = RectOf(canvas);
    Image* background = DefaultControls::CreateImage("Background", root);
    background->GetRectTransform()->Stretch();
    background->SetColor(Palette::Background);
    // The background covers the whole screen and takes no clicks, being there only to be seen.
    background->SetRaycastTarget(false);

    // Siblings made later draw over earlier ones. From here on the order is pages, stacked pages,
    // top bar, popups, loading overlay and blocker: pages pass under the bar, popups over it. A
    // new layer has to be put at its right place in this order.
    RectTransform* panelsRoot = DefaultControls::CreateElement("PanelsRoot", root);
    panelsRoot->Stretch();
    RectTransform* stacked = DefaultControls::CreateElement("StackedPanelsRoot", root);
    stacked->Stretch();
    TopBar* bar = BuildTopBar(root);
    RectTransform* popups = DefaultControls::CreateElement("PopupPanelsRoot", root);
    popups->Stretch();
    // The loading overlay over the lobby while a return refreshes the profile.
    Image* loading = DefaultControls::CreateImage("LoadingPanel", root);
    loading->GetRectTransform()->Stretch();
    loading->SetColor(Color(0, 0, 0, 0.75f));
    Text* loadingTitle = Label(loading->GetRectTransform(), "Title", "", {1200, 90}, 52, Palette::Gold);
    Place(loadingTitle->GetRectTransform(), {0.5f, 0.5f}, {0, 50});
    Text* loadingText = Label(loading->GetRectTransform(), "Description", "", {1200, 60}, 30, Palette::Soft);
    Place(loadingText->GetRectTransform(), {0.5f, 0.5f}, {0, -30});
    // The overlay starts hidden; the lobby gets the object and both texts below, so it can fill
    // them before showing it.
    loading->GetGameObject()->SetActive(false);
    RectTransform* blocker = DefaultControls::CreateElement("Blocker", root);
    blocker->Stretch();
    blocker->GetGameObject()->AddComponent<GuiCollider>();
    // The blocker covers everything built so far, so it has to start switched off or the lobby
    // would open closed to input.
    blocker->GetGameObject()->SetActive(false);

    GameObject* musicObject = GameObject::Create("LobbyBackgroundMusic");
    auto* source = musicObject->AddComponent<AudioSource>();
    source->Clip = GameSounds::Get("LobbyMusic");
    source->SetLoop(true);
    // Added last, so the component finds a source on its object that already has its clip and its
    // loop set.
    musicObject->AddComponent<LobbyBackgroundMusic>();
    // The interface sounds; the player survives scene loads, so a return to the lobby finds it.
    if (!GameObject::Find("SoundManager")) {
        GameObject* soundObject = GameObject::Create("SoundManager");
        soundObject->AddComponent<AudioSource>();
        auto* sounds = soundObject->AddComponent<SoundManager>();
        // The clips are pushed in the order of the enum, so a sound's index is the value of its
        // SoundType. Each clip is fetched by the name of that value, so renaming a value also
        // changes which clip is asked for.
        for (int i = 0; i < SoundTypeMax; ++i)
            sounds->Sounds.push_back(GameSounds::Get(EnumName(static_cast<SoundType>(i))));
    }

    CueInspectorViews::RegisterScenes();
    // The manager sits on the canvas object. The click handlers above rely on that when they find
    // "LobbyCanvas" and ask it for a LobbyManager. It is added before the panels because some
    // builders need it.
    auto* lobby = canvas->GetGameObject()->AddComponent<LobbyManager>();
    // The division manager goes on the same object as the lobby, where the emblem function looks
    // for it.
    ProgressionPanels::AddDivisionManager(canvas->GetGameObject());
    ProgressionPanels::AttachPushes();
    // Besides holding the panels, these three roots later tell the pad whether a focused control
    // belongs to a page at all.
    lobby->PanelsRoot = panelsRoot;
    lobby->StackedPanelsRoot = stacked;
    lobby->PopupPanelsRoot = popups;
    lobby->Blocker = blocker->GetGameObject();
    lobby->LoadingPanel = loading->GetGameObject();
    lobby->LoadingTitle = loadingTitle;
    lobby->LoadingDescription = loadingText;
    lobby->TopBar = bar;
    // Built ahead of the loop because the settings page copies the lobby's message box while it is
    // being made. The loop then files this same box under its type instead of making a second one.
    MessageBoxPanel* box = BuildMessageBox(panelsRoot);
    lobby->MessageBoxPanel = box;
    // The manager's order decides when each panel is made, and so also which sibling draws on top
    // inside one root.
    for (PanelType type : LobbyManager::RegistrationOrder()) {
        KorvelPanel* panel = nullptr;
        // The parent passed in a case sets the layer the panel is built on: popups lies over the
        // top bar and panelsRoot under it.
        switch (type) {
        case PanelType::Main: panel = BuildMain(panelsRoot); break;
        case PanelType::Play: panel = BuildPlay(panelsRoot); break;
        case PanelType::ChooseSinglePlayerMode: panel = BuildOfflineModes(panelsRoot); break;
        case PanelType::Transition: panel = BuildTransition(panelsRoot); break;
        case PanelType::FindingOpponent: panel = BuildFindingOpponent(panelsRoot); break;
        case PanelType::MessageBox: panel = box; break;
        case PanelType::SettingsPanel: panel = BuildSettings(panelsRoot, lobby); break;
        case PanelType::Inventory: panel = ShopScreens::BuildInventory(panelsRoot); break;
        case PanelType::OpenChestPanel: panel = ShopScreens::BuildOpenChest(panelsRoot); break;
        case PanelType::RewardPopup: panel = ShopScreens::BuildRewardPopup(panelsRoot); break;
        // Chips and gold share one payment builder; the flag is false for chips and true for gold.
        case PanelType::BuyChipPanel: panel = ShopScreens::BuildPayment(panelsRoot, false); break;
        case PanelType::BuyGoldPanel: panel = ShopScreens::BuildPayment(panelsRoot, true); break;
        case PanelType::FriendList: panel = BuildFriendListView(popups); break;
        case PanelType::FriendDetail: panel = BuildFriendDetailView(popups); break;
        case PanelType::ChatFlow: panel = BuildChatFlowView(popups); break;
        case PanelType::DuelChooseGameMode: panel = BuildChooseGameModeView(popups); break;
        case PanelType::DuelWarningPanel: panel = BuildDuelWarningView(popups); break;
        case PanelType::MailboxPanel: panel = BuildMailboxView(panelsRoot); break;
        case PanelType::Challenges: panel = BuildChallengesView(panelsRoot); break;
        case PanelType::ChallangeSteps: panel = BuildChallengeStepsView(panelsRoot); break;
        case PanelType::ChallengeRewards: panel = BuildChallengeRewardsView(popups); break;
        case PanelType::ChallangesTicketInfo: panel = BuildChallengeTicketInfoView(popups); break;
        case PanelType::Leaderboards: panel = BuildLeaderboardsView(panelsRoot); break;
        case PanelType::Profile: panel = BuildProfileView(panelsRoot); break;
        case PanelType::RateUs: panel = BuildRateUsView(popups); break;
        case PanelType::AppPromotionPopupPanel: panel = BuildAppPromotionView(popups); break;
        case PanelType::TutorialWelcome: panel = BuildTutorialWelcome(popups); break;
        case PanelType::CueInspectPanel: panel = CueInspectorViews::BuildInspectPanel(panelsRoot); break;
        case PanelType::GameModeRulesInfo: panel = BuildGameModeRulesInfoView(popups); break;
        case PanelType::EquipmentInfo: panel = BuildEquipmentInfoView(popups); break;
        default:
            // The remaining types are offered to three builders in turn, and a null result passes
            // the type on to the next. EmptyPage takes whatever is left, so the panel stored below
            // is not null on this path.
            panel = ProgressionPanels::Build(panelsRoot, type);
            if (!panel) panel = SeasonPassViews::Build(panelsRoot, type);
            if (!panel) panel = ShopPopupViews::Build(panelsRoot, type);
            if (!panel) panel = EmptyPage(panelsRoot, type);
            break;
        }
        // Every type of the registration order gets its entry here, and the wiring after the loop
        // depends on these entries.
        lobby->PanelFields[type] = panel;
        // The shop adds its buttons to the main page as soon as that page exists. It is given the
        // lobby too, which is why BuildMain, having none, does not do it.
        if (type == PanelType::Main) ShopScreens::AddMainPanelButtons(*lobby, *static_cast<MainPanel*>(panel));
    }
    KorvelButton* settingsButton = MakeButton(RectOf(bar), "SettingsButton", "", {200, 76}, false, 28);
    // The caption was built empty; a localizing component with the key is put on the text instead,
    // so the key and not a fixed string decides what it shows.
    settingsButton->GetGameObject()
        ->GetComponentInChildren<Text>()
        ->GetGameObject()
        ->AddComponent<GuiLocalize>()
        ->SetKey("ID_Settings");
    Place(RectOf(settingsButton), {1, 0.5f}, {-590, 0});
    // The settings stay usable in the dimmed offline bar.
    settingsButton->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // The handler is tied to the lobby, and the plain pointer it captures is that same object.
    settingsButton->OnClick.Add(lobby, [lobby] { lobby->GoToPanel(PanelType::SettingsPanel); });
    // The cast gives null if the entry holds another kind of panel, and the link is then left out.
    if (auto* settingsPage = dynamic_cast<SettingsPanel*>(lobby->PanelFields[PanelType::SettingsPanel].Get()))
        settingsPage->TopBarDefaultSelectable = Ref<Selectable>(settingsButton);
    // Pads and keys: the shown panel's default control takes the focus on the first press, the main
    // page's play button reaches the settings button above it, and Back goes back one page.
    if (Selectable* play = lobby->PanelFields[PanelType::Main]->DefaultHighlightedButton.Get()) {
        // Works on a copy of the button's links, so those to the left and right keep their values.
        // Explicit mode follows only the links that are set, and the settings button lies in
        // another branch of the tree, in the top bar.
        Navigation up = play->GetNavigation();
        up.mode = Navigation::Mode::Explicit;
        up.selectOnUp = Ref<Selectable>(settingsButton);
        // The offline button is a sibling on the felt and is found by its object name. If that
        // name changes, the link downwards is silently left out.
        if (const Transform* offline = play->GetTransform()->Parent()->Find("OfflineModesButton"))
            up.selectOnDown = Ref<Selectable>(offline->GetGameObject()->GetComponent<Selectable>());
        play->SetNavigation(up);
    }
    // The manager has an object of its own, outside the canvas. Its hooks below capture the plain
    // lobby pointer and so count on the lobby being there whenever they are called.
    auto* pad = GameObject::Create("KorvelInputManager")->AddComponent<KorvelInputManager>();
    // The second argument is a question asked on demand: is the transition to the match showing? A
    // missing transition panel counts as no.
    pad->Initialize(lobby, [lobby] {
        const KorvelPanel* transition = lobby->GetPanel(PanelType::Transition);
        return transition && transition->IsVisible;
    });
    pad->FocusFallback = [lobby]() -> Selectable* {
        // Once the page has come in: its controls may be filled as it shows.
        KorvelPanel* shown = lobby->CurrentPanel();
        // With no page, or while one is sliding in or out, there is no answer yet, and the focus
        // is not put on a control that is still moving or about to go.
        if (!shown || lobby->IsShowHideAnimationActive()) return nullptr;
        // Back on a page: the control it had; else its default; else its first usable control.
        const auto usable = [](Selectable* s) { return s && s->GetGameObject()->ActiveInHierarchy() ? s : nullptr; };
        // A remembered control counts only if it is still there and active in the tree. One on a
        // row that has since been hidden is passed over, and the default gets its turn.
        if (Selectable* last = usable(shown->LastHighlightedButton.Get())) return last;
        if (Selectable* preferred = usable(shown->DefaultHighlightedButton.Get())) return preferred;
        // The close button and the scroll bars only when the page has nothing else: Back closes the
        // page, and a first Submit should not; the lists scroll with the focus.
        Selectable* spare = nullptr;
        // The panel's close button is compared by its object, because the list below contains
        // controls and not panels' fields.
        const GameObject* close = shown->CloseButtonObject.Get();
        for (Selectable* control : shown->GetGameObject()->GetComponentsInChildren<Selectable>())
            if (control->GetGameObject()->ActiveInHierarchy() && control->IsInteractable() &&
                control->GetNavigation().mode != Navigation::Mode::None) {
                // The test by name catches close buttons that are not the panel's
                // CloseButtonObject, such as the X of the message box, whose object is called
                // "Close".
                const bool minor = dynamic_cast<Scrollbar*>(control) || control->GetGameObject() == close ||
                                   control->Name() == "Close";
                // The first ordinary control in the order of the tree ends the search, so that
                // order decides where the focus starts on a page without a default.
                if (!minor) return control;
                // Of those, the close button before a scroll bar.
                if (!spare || dynamic_cast<Scrollbar*>(spare)) spare = control;
            }
        // With a scroll bar, the close button and a second scroll bar in this order, the first
        // becomes the spare, the close button replaces it, and the last one changes nothing. The
        // result is null only if no control is usable at all.
        return spare;
    };
    pad->KeepFocus = true;
    // The search cannot be hidden by Back; B and Escape cancel it as its cancel button does.
    pad->BackOverride = [lobby] {
        // The cast gives null for any other page and also when no page is shown. The answer is
        // then false, and Back does its ordinary work.
        auto* search = dynamic_cast<FindingOpponentPanel*>(lobby->CurrentPanel());
        return search && search->OnBackInput();
    };
    // A control of a page that is not the shown one (a closed page, a page under a popup) loses the
    // focus; the top bar, the tour's box and the banners keep it.
    pad->FocusUsable = [lobby](GameObject* focused) {
        // A hidden control can never keep the focus, wherever it stands; this comes before any
        // question about pages.
        if (!focused->ActiveInHierarchy()) return false;
        const Transform* t = focused->GetTransform();
        const KorvelPanel* shown = lobby->CurrentPanel();
        // This test must come before the loop: the shown page lies under one of the three roots as
        // well, and the loop alone would turn its controls away.
        if (shown && t->IsChildOf(shown->GetTransform())) return true;
        for (const Ref<RectTransform>& root : {lobby->PanelsRoot, lobby->StackedPanelsRoot, lobby->PopupPanelsRoot})
            if (root.Get() && t->IsChildOf(root.Get())) return false;
        // Whatever is under none of the roots belongs to no page, so it keeps the focus.
        return true;
    };
    ShopScreens::SetLobbySprites(*lobby);
    // The bar and the search panel each get a function of their own from the same source, so both
    // show the same emblem for the same Elo.
    bar->DivisionEmblem = DivisionEmblemOf(lobby);
    if (auto* search = dynamic_cast<FindingOpponentPanel*>(lobby->PanelFields[PanelType::FindingOpponent].Get()))
        search->DivisionEmblem = DivisionEmblemOf(lobby);
    // The bar knows only the type of the page it wants; the lobby is filled in here.
    bar->OpenShopPage = [lobby](PanelType page) { ShopScreens::OpenShopPage(*lobby, page); };
    // The lobby's offer to recharge items that ran out in a match, with videos.
    if (auto* recharge = dynamic_cast<ItemRechargePanel*>(lobby->PanelFields[PanelType::ItemRecharge].Get())) {
        // Both hooks hold a checked reference to the panel, so an offer that comes after the panel
        // is gone is dropped.
        Ref<ItemRechargePanel> rechargeRef(recharge);
        lobby->SetRechargeAmounts = [rechargeRef](const std::map<Guid, std::int32_t>& amounts) {
            if (ItemRechargePanel* p = rechargeRef.Get()) p->SetRechargeAmounts(amounts);
        };
        lobby->IsVideoAdReady = [rechargeRef](QuendraService::VideoAdType type) {
            ItemRechargePanel* p = rechargeRef.Get();
            // The answer is yes only if the panel lives, its own test is set and that test agrees.
            // Calling an unset test would throw, so it is checked first.
            return p && p->IsVideoAdReady && p->IsVideoAdReady(type);
        };
    }
    // A payment that ends while a cue is inspected gives its buttons back.
    for (PanelType shop : {PanelType::BuyChipPanel, PanelType::BuyGoldPanel}) {
        // The same wiring is done for both shops. An entry that is not a PaymentPanel is skipped
        // without touching the other.
        auto* payment = dynamic_cast<PaymentPanel*>(lobby->PanelFields[shop].Get());
        if (!payment) continue;
        // The inspect page is looked up when the payment ends, not now, and is told only while it
        // is on screen. Payments made from elsewhere therefore leave it alone.
        const auto toInspect = [lobby](bool success) {
            auto* inspect = dynamic_cast<CueInspectPanel*>(lobby->GetPanel(PanelType::CueInspectPanel));
            if (inspect && inspect->GetGameObject()->ActiveInHierarchy())
                inspect->SetButtonsAfterPaymentStatus(success);
        };
        // Each handler takes its own copy of toInspect, which is local to one round of the loop. A
        // failed payment and a closed one both report false, so the page treats them alike.
        payment->PaymentSuccess.Add(lobby, [toInspect] { toInspect(true); });
        payment->PaymentFailed.Add(lobby, [toInspect] { toInspect(false); });
        payment->PaymentClosed.Add(lobby, [toInspect] { toInspect(false); });
    }
    // These components are added once the panels are built and filed, so they start on a finished
    // lobby. The two focus helpers work from the event system's selection and need no link to any
    // page.
    canvas->GetGameObject()->AddComponent<DuelController>();
    canvas->GetGameObject()->AddComponent<LobbyChatMarkers>();
    canvas->GetGameObject()->AddComponent<LobbyFocusFrames>();
    canvas->GetGameObject()->AddComponent<LobbyFocusScroller>();
    // The banners are made after the popups and so draw over them. They hang on the canvas itself
    // and not on a panel root, which is why the pad's rule lets them keep the focus.
    NotificationBannerBuilder::Build(root, false);
    // The tutorial comes last under the canvas, so its dimming covers the pages, the bar, the
    // popups and the banners.
    TutorialPanel* overlay =
        BuildTutorialOverlay(root, dynamic_cast<MainPanel*>(lobby->PanelFields[PanelType::Main].Get()));
    // The lobby's pages reach the tour through the lobby.
    const Ref<TutorialPanel> tour(overlay);
    // While the tour's box shows a control (its next button, the copy of the element a step asks for, its
    // skip buttons), the keys and the pad stay in it.
    const auto tourControl = [tour]() -> Selectable* {
        // Gives the first usable control of the overlay, or null if the tour is gone, hidden or
        // has none. The two rules below also use it as the test of whether the tour holds the
        // focus.
        const TutorialPanel* t = tour.Get();
        const GameObject* shown = t ? t->Overlay.Get() : nullptr;
        if (!shown || !shown->ActiveInHierarchy()) return nullptr;
        for (Selectable* control : shown->GetComponentsInChildren<Selectable>())
            if (control->GetGameObject()->ActiveInHierarchy() && control->IsInteractable() &&
                control->GetNavigation().mode != Navigation::Mode::None)
                return control;
        return nullptr;
    };
    // The present rule is copied into page before the assignment replaces it, so this must stand
    // after the first assignment of FocusFallback. The tour is asked first, the page only when the
    // tour has nothing.
    pad->FocusFallback = [tourControl, page = pad->FocusFallback]() -> Selectable* {
        Selectable* inTour = tourControl();
        return inTour ? inTour : page();
    };
    pad->FocusUsable = [tour, tourControl, page = pad->FocusUsable](GameObject* focused) {
        // The two references are used here without a test because tourControl gives a control only
        // when the tour and its overlay both exist. While it does, even a control of the shown
        // page loses the focus; otherwise the page's own rule decides.
        if (tourControl()) return focused->GetTransform()->IsChildOf(tour.Get()->Overlay.Get()->GetTransform());
        return page(focused);
    };
    // The Tour hooks let pages talk to the tutorial with only the lobby at hand. Those that ask
    // the TutorialManager capture nothing, as it is reached through a static call; those that need
    // the panel do nothing once it is gone.
    lobby->Tour.IsStepActive = [](int moduleId, int stepId) {
        return TutorialManager::Instance().IsTutorialActive(moduleId, stepId);
    };
    lobby->Tour.SetHighlightedObject = [tour](GameObject* element, QuendraService::TutorialState module, int step) {
        if (TutorialPanel* p = tour.Get()) p->SetHighlightedObject(element, module, step);
    };
    lobby->Tour.LoadStep = [tour] {
        if (TutorialPanel* p = tour.Get()) p->LoadStep();
    };
    lobby->Tour.ShowHidePopup = [](bool open) { TutorialManager::Instance().ShowHideTutorialPopup(open); };
    lobby->Tour.EnableBlocker = [tour](bool top, bool full) {
        if (TutorialPanel* p = tour.Get()) p->EnableBlocker(top, full);
    };
    // Passes the wish on unchanged: true holds the overlay and false lets it go.
    lobby->Tour.HoldOverlay = [tour](bool held) {
        if (TutorialPanel* p = tour.Get()) p->Hold(held);
    };
    // The pages that start the later modules of the tour.
    using QuendraService::TutorialState;
    // Fetched once as its real type, since the condition for the second module has to ask for the
    // page's mode. The condition tests it for null again.
    auto* playPage = dynamic_cast<PlayPanel*>(lobby->PanelFields[PanelType::Play].Get());
    // Each entry ties a module to the page that starts it. Only the second has a condition: the
    // play page serves several modes, and the module belongs to Ranked alone.
    overlay->ModuleStarters = {
        {TutorialState::Module2, lobby->PanelFields[PanelType::Play], false,
         [playPage] { return playPage && playPage->Mode() == PlayPanel::PlayPanelType::Ranked; }},
        {TutorialState::Module3, lobby->PanelFields[PanelType::KorvelPassReward], false, nullptr},
        {TutorialState::Module4, lobby->PanelFields[PanelType::Inventory], true, nullptr},
        {TutorialState::Module5, lobby->PanelFields[PanelType::Challenges], true, nullptr},
        {TutorialState::Module6, lobby->PanelFields[PanelType::Minigames], true, nullptr}};
    // The manager is reached through a static call and may be there longer than this lobby, hence
    // the checked reference. The result tells the caller whether the pack was really opened: false
    // for a lost lobby or a player who has seen it.
    TutorialManager::Instance().OpenRookiePack = [page = Ref<LobbyManager>(lobby)] {
        LobbyManager* l = page.Get();
        if (!l || RookiePackPanel::SeenBy(l->GetWebConnection())) return false;
        l->GoToPanel(PanelType::RookiePackPanel);
        return true;
    };
    // The rookie pack, once the first tutorial module asked for it and no module holds the screen. A return
    // that the lobby routes to another page (a ranked round, a challenge) goes first: the pack would be left
    // under that page with the top bar it hides.
    lobby->PanelFields[PanelType::Main]->VisibilityChanged.Add(lobby, [lobby](bool visible) {
        // Listens to the main page rather than opening the pack directly, since the request may
        // come while another page is shown. Each return to the main page tries again until all the
        // conditions hold.
        TutorialManager& tutorial = TutorialManager::Instance();
        if (!visible || !tutorial.RookiePackNeedsToSee || RookiePackPanel::SeenBy(lobby->GetWebConnection()) ||
            tutorial.IsModuleActive() ||
            (lobby->GetComponent<LobbyNotices>() && lobby->GetComponent<LobbyNotices>()->StartRoutePending()) ||
            lobby->CurrentPanel() != lobby->GetPanel(PanelType::Main))
            return;
        // The request is taken back before the page changes, so a later show of the main page does
        // not open the pack a second time.
        tutorial.RookiePackNeedsToSee = false;
        lobby->GoToPanel(PanelType::RookiePackPanel);
    });
    // The season's announcement, once per lobby, when the main page shows with no tour running.
    auto announced = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because every copy of the handler must see the same
    // one, and a plain captured bool could not be changed in this lambda. Each Build makes a new
    // flag, which gives one announcement per lobby.
    lobby->PanelFields[PanelType::Main]->VisibilityChanged.Add(lobby, [lobby, announced](bool visible) {
        TutorialManager& tutorial = TutorialManager::Instance();
        // A test that fails leaves the flag down, so the next show tries again. A first show
        // offline passes without an announcement, and a later one online can still make it. A
        // waiting rookie pack goes first.
        if (*announced || !visible || WebApiConnection::IsOfflineModeEnabled || tutorial.IsModuleActive() ||
            tutorial.RookiePackNeedsToSee || lobby->CurrentPanel() != lobby->GetPanel(PanelType::Main))
            return;
        *announced = true;
        KorvelPassSeasonPopups::QueueForCurrentSeason(*lobby);
    });
    lobby->AnalyticsSink = [](const std::string& category, const std::string& action, const std::string& label,
                              int64_t value) {
        // Before the tracker is started (a lobby built without the loading scene) the lobby only logs.
        QuendraGoogleAnalytics* analytics = QuendraGoogleAnalytics::Instance();
        if (analytics->Tracker().IsInitialized()) analytics->SendEvent(category, action, label, value);
    };
    QuendraAdjust::SendNamedEvent("SESSION_START");
    // The manager is a component of the canvas object and lives as long as that does; the caller
    // may use the pointer but does not own it.
    return lobby;
}

} // namespace Quendra
