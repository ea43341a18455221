#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "content/loading/loading_scene.h"
#include "tests/content/lobby_scene/lobby_scene_fixture.h"
#include "tests/content/stale_captions.h"
#include "tests/content/label_fit.h"
#include "tests/src/frame/console_capture.h"
#include "frame/input/korvel_button.h"
#include "frame/settings/settings_manager.h"
#include "records/web/language_setting.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/game_type_button_container.h"
#include "lobby/play_panel.h"
#include "lobby/popup_queue_manager.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/match_data.h"
#include "records/web/match_response.h"
#include "records/web/user_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "inventory/rookie_pack_panel.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/main_panel.h"
#include "modes/tutorial_manager.h"
#include "lobby/top_bar.h"
#include "lobby/transition_panel.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "social/chat_flow_panel.h"
#include "social/detailed_player_info.h"
#include "social/friend_detail_panel.h"
#include "social/profile_tag_panel.h"
#include "records/web/game_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using P = PanelType;

TEST_F(LobbySceneTest, EveryPanelIsRegisteredInOrderAndMainIsTheOnlyPage) {
    const auto& types = lobby->RegisteredTypes();
    ASSERT_EQ(types.size(), 54u);
    EXPECT_EQ(types, LobbyManager::RegistrationOrder());
    // Spot checks of the order, which is not the numeric one.
    EXPECT_EQ(types[0], P::Main);
    EXPECT_EQ(types[7], P::Transition);
    EXPECT_EQ(types[8], P::FriendDetail);
    EXPECT_EQ(types[11], P::MessageBox);
    EXPECT_EQ(types[22], P::MailboxPanel);
    EXPECT_EQ(types[23], P::Inventory);
    EXPECT_EQ(types[53], P::AppPromotionPopupPanel);
    EXPECT_EQ(std::count(types.begin(), types.end(), P::Tutorial), 0);
    for (PanelType type : types) EXPECT_EQ(lobby->GetPanel(type)->PanelType, type) << PanelTypeName(type);
    EXPECT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
    EXPECT_TRUE(Active(P::Main));
    EXPECT_FALSE(Active(P::Play));
    EXPECT_FALSE(BackButton()->ActiveSelf());
}

TEST_F(LobbySceneTest, NoRegisteredPanelIsAComingSoonPage) {
    for (PanelType type : lobby->RegisteredTypes())
        for (const GuiLocalize* caption :
             lobby->GetPanel(type)->GetGameObject()->GetComponentsInChildren<GuiLocalize>(true))
            EXPECT_NE(caption->Key, "ID_ComingSoon") << PanelTypeName(type);
}

TEST_F(LobbySceneTest, OpeningMovesAStackedPageToTheTopAndTheCurrentPageIsLeftAlone) {
    Open(P::ChooseSinglePlayerMode);
    EXPECT_TRUE(BackButton()->ActiveSelf());
    EXPECT_FALSE(Active(P::Main));
    Open(P::Leaderboards);
    Open(P::ChooseSinglePlayerMode);
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::Leaderboards, P::ChooseSinglePlayerMode}));
    Open(P::ChooseSinglePlayerMode);
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::Leaderboards, P::ChooseSinglePlayerMode}));
    EXPECT_FALSE(lobby->IsShowHideAnimationActive());

    Back();
    Back();
    EXPECT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::Main);
    EXPECT_TRUE(Active(P::Main));
    EXPECT_FALSE(Active(P::Leaderboards));
    EXPECT_FALSE(BackButton()->ActiveSelf());
    EXPECT_TRUE(TopBarInteractable());
}

TEST_F(LobbySceneTest, BackOnTheMainPanelAsksToQuitAndCancelClosesTheBox) {
    Back();
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::MessageBox}));
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    EXPECT_EQ(box->Title->GetText(), "EXIT");
    EXPECT_EQ(box->GetButton(0)->NameText()->GetText(), "CONFIRM");
    EXPECT_EQ(box->GetButton(1)->NameText()->GetText(), "CANCEL");
    // The box is a popup: the main panel stays visible underneath, the top bar is locked.
    EXPECT_TRUE(Active(P::Main));
    EXPECT_FALSE(TopBarInteractable());

    box->GetButton(1)->OnClick.Invoke();
    Settle();
    EXPECT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
    EXPECT_TRUE(box->IsMessageBoxClosed);
    EXPECT_TRUE(TopBarInteractable());
}

// A page that opens while a box is still up (a notice shown on the return to the lobby) covers the page
// under the box as well, so nothing shows through it; leaving the page shows both again.
TEST_F(LobbySceneTest, APageOpenedOverABoxHidesThePageUnderTheBoxTooAndBackShowsBoth) {
    Back();
    Open(P::Leaderboards);
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::MessageBox, P::Leaderboards}));
    EXPECT_FALSE(Active(P::MessageBox));
    EXPECT_FALSE(Active(P::Main));
    Back();
    EXPECT_EQ(lobby->CurrentPanel()->PanelType, P::MessageBox);
    EXPECT_TRUE(Active(P::MessageBox));
    EXPECT_TRUE(Active(P::Main)) << "the box is a popup over the main page";
}

TEST_F(LobbySceneTest, CloseAllPopupsTakesTheLowerOnesOffAtOnceAndHidesTheTopOne) {
    for (PanelType type : {P::LevelUpPanel, P::RankUpPanel, P::TrophyEarnedPanel})
        lobby->GetPanel(type)->ShowOption = ShowPanelOption::Popup;
    Open(P::Play);
    Open(P::LevelUpPanel);
    Open(P::RankUpPanel);
    Open(P::TrophyEarnedPanel);
    EXPECT_TRUE(Active(P::Play));
    lobby->CloseAllPopups();
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::Play, P::TrophyEarnedPanel}));
    EXPECT_FALSE(Active(P::LevelUpPanel));
    Settle();
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::Play}));
    EXPECT_TRUE(TopBarInteractable());
}

// In ranked mode each game type's button tells of the tournament the player can resume in it.
TEST_F(LobbySceneTest, TheRankedPlayPanelShowsTheResumeLinesOfOpenTiers) {
    if (!web->PlayerData) web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->UserData = std::make_shared<QuendraService::UserData>();
    QuendraService::UserTournamentProgressData inRound, atEntry, closed;
    inRound.GameType = QuendraService::GameType::EightBall;
    inRound.CurrentTierIndex = 1;
    inRound.CurrentRoundIndex = 2;
    atEntry.GameType = QuendraService::GameType::Snooker;
    atEntry.CurrentTierIndex = 0;
    closed.GameType = QuendraService::GameType::Carom;
    web->PlayerData->UserData->UserTournamentProgressList =
        std::vector<QuendraService::UserTournamentProgressData>{inRound, atEntry, closed};
    auto* play = dynamic_cast<PlayPanel*>(lobby->GetPanel(P::Play));
    const auto lines = [play](QuendraService::GameType type) {
        const GameTypeButtonContainer* c = play->GameTypeContainers[static_cast<std::size_t>(type)].Get();
        return c->InfoTextContainer.Get()->ActiveSelf()
                   ? c->ResumeInfoText.Get()->GetText() + "|" + c->RoundInfoText.Get()->GetText()
                   : std::string("hidden");
    };
    play->SetShowOption(PlayPanel::PlayPanelType::Ranked);
    Open(P::Play);
    EXPECT_EQ(lines(QuendraService::GameType::EightBall), "Resume:|Pro \n Round 3");
    EXPECT_EQ(lines(QuendraService::GameType::Snooker), "Resume:|Rookie \n Round 1")
        << "no round yet counts as round 0";
    EXPECT_EQ(lines(QuendraService::GameType::Carom), "hidden") << "no tier, nothing to resume";
    EXPECT_TRUE(play->GameTypeContainers[0].Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(play->GameTypeContainers[1].Get()->GetGameObject()->ActiveSelf()) << "eight-ball is offered alone";
    Back();
    EXPECT_EQ(lines(QuendraService::GameType::EightBall), "hidden");
    // Other modes tell of no tournament.
    play->SetShowOption(PlayPanel::PlayPanelType::Practice);
    Open(P::Play);
    EXPECT_EQ(lines(QuendraService::GameType::EightBall), "hidden");
}

// A mode chosen on the offline-modes panel starts at once: the transition page, then the match scene.
TEST_F(LobbySceneTest, AnOfflineModeStartsItsMatchOnceThroughTheTransitionPage) {
    int loads = 0;
    SceneManager::RegisterScene(LobbyManager::MATCH_SCENE_INDEX, "Match", [&loads](Scene) { ++loads; });
    Open(P::ChooseSinglePlayerMode);
    lobby->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::HotSeat));
    lobby->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Practice));
    Settle();
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, P::Transition);
    // Drawn above the top bar, its line counting dots from one.
    EXPECT_FALSE(TopBarInteractable());
    EXPECT_EQ(dynamic_cast<TransitionPanel*>(lobby->CurrentPanel())->Title->GetText(), "Please wait.");
    Frames(60);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(web->PlayerData && web->PlayerData->MatchData);
    const auto& match = *web->PlayerData->MatchData;
    EXPECT_EQ(match.MatchType, QuendraService::MatchType::Hotseat);
    EXPECT_EQ(match.GameType, QuendraService::GameType::EightBall);
    EXPECT_EQ(match.Bet, QuendraService::Bet::Casual);
    ASSERT_TRUE(match.Opponent);
    EXPECT_EQ(match.User->RoomId, 5);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

TEST_F(LobbySceneTest, QueuedPopupsSurviveARestartThenShowOneAfterAnotherAndAreNoLongerStored) {
    UI::PopupQueueManager* queue = web->PopupQueueManager.get();
    ASSERT_TRUE(queue);
    queue->AddToQueue(P::LevelUpPanel, false);
    queue->AddToQueue(P::RankUpPanel, 3, false);
    queue->AddToQueue(P::TrophyEarnedPanel, true);
    // A restart before the lobby showed them: the same items in the same order.
    auto restarted = std::make_shared<UI::PopupQueueManager>(web);
    ASSERT_EQ(restarted->PopupQueue.size(), 3u);
    EXPECT_EQ(restarted->PopupQueue[0].PanelType, P::TrophyEarnedPanel);
    EXPECT_EQ(restarted->PopupQueue[1].PanelType, P::LevelUpPanel);
    EXPECT_EQ(restarted->PopupQueue[2].DivisionId, 3);
    web->PopupQueueManager = restarted;
    restarted->SetLobbyManagerReference(lobby);

    std::vector<PanelType> shown;
    lobby->EngagePopupQueue();
    lobby->EngagePopupQueue();
    for (int i = 0; i < 4 && lobby->PageStack().size() > 1; ++i) {
        Settle();
        EXPECT_EQ(lobby->PageStack().size(), 2u) << "one popup at a time";
        shown.push_back(lobby->CurrentPanel()->PanelType);
        Back();
    }
    Settle();
    EXPECT_EQ(shown, (std::vector<PanelType>{P::TrophyEarnedPanel, P::LevelUpPanel, P::RankUpPanel}));
    EXPECT_FALSE(restarted->IsQueueInAction);
    EXPECT_TRUE(UI::PopupQueueManager(web).PopupQueue.empty());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// A caption set once from a key and not bound to it stays in the old language after a switch in the
// settings: every text of the lobby, shown or not, that shows an English text of the language file
// (one only that key has) shows the German one after the switch.
TEST_F(LobbySceneTest, EveryCaptionThatShowsATextOfTheLanguageFileFollowsALanguageSwitch) {
    // As the settings page switches: the language, then every bound caption told.
    auto* settings = Object::FindObjectOfType<SettingsManager>();
    ASSERT_NE(settings, nullptr);
    const auto stale = StaleCaptions(
        [&] {
            settings->ApplyLanguage(static_cast<int>(QuendraService::LanguageSetting::German));
            Frames(2);
        },
        // A name (the placeholder one too) and what a field holds are the player's, not captions.
        [&](UI::Text* text) {
            return text == lobby->TopBar->NameText.Get() ||
                   text->GetGameObject()->GetComponentInParent<UI::InputField>(true);
        });
    settings->ApplyLanguage(static_cast<int>(QuendraService::LanguageSetting::English));
    EXPECT_TRUE(stale.empty()) << stale.size() << " captions stay English:\n" << Lines(stale);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The chat field opens with a prompt; a player who clicks into it types into an empty field, not after
// the prompt.
TEST_F(LobbySceneTest, SelectingTheChatFieldTakesThePromptAway) {
    Open(P::ChatFlow);
    auto* chat = dynamic_cast<ChatFlowPanel*>(lobby->GetPanel(P::ChatFlow));
    ASSERT_NE(chat, nullptr);
    UI::InputField* field = chat->UserInputField.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), Localization::Localize("ID_EnterTextHere"));
    ASSERT_NE(UI::EventSystem::Current(), nullptr);
    UI::EventSystem::Current()->SetSelectedGameObject(field->GetGameObject());
    EXPECT_EQ(field->GetText(), "");
    // The empty field (also after a send) prompts in the player's language.
    const auto* hint = dynamic_cast<const UI::Text*>(field->Placeholder());
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsActiveAndEnabled());
    EXPECT_EQ(hint->GetText(), Localization::Localize("ID_EnterTextHere"));
    Localization::SetCurrentLanguage("German");
    Frames(2);
    EXPECT_EQ(hint->GetText(), "Nachricht eingeben");
    Localization::SetCurrentLanguage("English");
    Frames(2);
    // A typed text stays when the field is selected again.
    field->SetTextWithoutNotify("good game");
    UI::EventSystem::Current()->SetSelectedGameObject(nullptr);
    UI::EventSystem::Current()->SetSelectedGameObject(field->GetGameObject());
    EXPECT_EQ(field->GetText(), "good game");
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// A friend with the longest name the sign-ins hand out challenges: the title and the card's name tag show
// every word on their line instead of losing the end of the text.
TEST_F(LobbySceneTest, ALongNameKeepsTheDuelTitleAndTheNameTagWhole) {
    const std::string name = "Maximiliana Longfellowes";
    Open(P::FriendDetail);
    auto* detail = dynamic_cast<FriendDetailPanel*>(lobby->GetPanel(P::FriendDetail));
    ASSERT_NE(detail, nullptr);
    detail->InitData("friend-1", name, QuendraService::GameType::EightBall);
    ASSERT_TRUE(detail->RightPlayer && detail->RightPlayer->ProfileTagPanel);
    ProfileTagPanel* tag = detail->RightPlayer->ProfileTagPanel.Get();
    tag->InitData(lobby, name, "1", "", "", "", 140, 140);
    Frames(2);
    for (UI::Text* text : {detail->Title.Get(), tag->NameText.Get()}) {
        ASSERT_NE(text, nullptr);
        std::string shown = text->GetText();
        for (char& c : shown) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(shown.find("longfellowes"), std::string::npos) << text->GetText();
        EXPECT_LE(text->PreferredWidth(), text->GetRectTransform()->GetRect().width) << text->GetText();
        EXPECT_GE(text->FontSize(), 20) << text->GetText();
    }
    // A short name gets the full size back.
    detail->InitData("friend-1", "Ada", QuendraService::GameType::EightBall);
    Frames(2);
    EXPECT_EQ(detail->Title.Get()->FontSize(), 40);
}

// The bar's left button fades in and out one alpha a frame, pressable once in; a switch while one fades out
// cuts that fade short, and a switch from a shown one swaps at once.
TEST_F(LobbySceneTest, TheBarsSwitchableButtonFadesAndASwitchCutsAFadeOutShort) {
    TopBar* bar = lobby->TopBar.Get();
    Settle();
    const auto group = [](const Ref<KorvelButton>& button) {
        return button.Get()->GetGameObject()->GetComponent<UI::CanvasGroup>();
    };
    const auto shown = [](const Ref<KorvelButton>& button) { return button.Get()->GetGameObject()->ActiveSelf(); };
    // The offline lobby starts on the reconnect button.
    ASSERT_EQ(bar->CurrentButton(), TopBarButtons::Reconnect);
    EXPECT_TRUE(group(bar->ReconnectButton)->Interactable());
    bar->ShowButton(TopBarButtons::Back);
    EXPECT_FALSE(shown(bar->ReconnectButton)) << "a shown button makes way at once";
    EXPECT_TRUE(shown(bar->BackButton));
    EXPECT_FALSE(group(bar->BackButton)->Interactable());
    Frames(10);
    EXPECT_NEAR(group(bar->BackButton)->Alpha(), 10.0f / TopBar::SHOW_HIDE_ANIM_FRAME_COUNT, 0.051f);
    EXPECT_FALSE(group(bar->BackButton)->Interactable()) << "not pressable while it fades in";
    Frames(TopBar::SHOW_HIDE_ANIM_FRAME_COUNT);
    EXPECT_EQ(group(bar->BackButton)->Alpha(), 1.0f);
    EXPECT_TRUE(group(bar->BackButton)->Interactable());
    bar->ShowButton(TopBarButtons::Back);
    EXPECT_TRUE(group(bar->BackButton)->Interactable()) << "the current button again changes nothing";

    bar->HideButton();
    Frames(5);
    EXPECT_TRUE(shown(bar->BackButton)) << "still fading out";
    EXPECT_LT(group(bar->BackButton)->Alpha(), 1.0f);
    bar->ShowButton(TopBarButtons::Reconnect);
    EXPECT_FALSE(shown(bar->BackButton)) << "the fade-out is cut short";
    EXPECT_EQ(bar->CurrentButton(), TopBarButtons::Reconnect);
    bar->HideButton();
    Frames(TopBar::SHOW_HIDE_ANIM_FRAME_COUNT + 3);
    EXPECT_EQ(bar->CurrentButton(), TopBarButtons::None);
    EXPECT_FALSE(shown(bar->ReconnectButton));
}

// The rookie pack hides the top bar while it shows: the bar's button switches made under it start no fade on the
// hidden bar and leave the button as it is to be when the bar comes back.
TEST_F(LobbySceneTest, TheRookiePackHidesTheTopBarWithoutAFadeOnItAndTheBarComesBackPressable) {
    ConsoleCapture console;
    TopBar* bar = lobby->TopBar.Get();
    Settle();
    // The pack comes in the middle of a fade; then switches on the hidden bar.
    bar->ShowButton(TopBarButtons::Back);
    Frames(3);
    Open(PanelType::RookiePackPanel);
    ASSERT_FALSE(bar->GetGameObject()->ActiveSelf());
    bar->ShowButton(TopBarButtons::Back);
    bar->HideButton();
    bar->ShowButton(TopBarButtons::Reconnect);
    lobby->GetPanel(PanelType::RookiePackPanel)->OnCloseButtonClicked();
    Settle();
    ASSERT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->CurrentButton(), TopBarButtons::Reconnect);
    for (const auto& [button, shown] : {std::pair{bar->BackButton, false}, std::pair{bar->ReconnectButton, true}}) {
        EXPECT_EQ(button->GetGameObject()->ActiveSelf(), shown) << button->GetGameObject()->Name();
        if (!shown) continue;
        auto* group = button->GetGameObject()->GetComponent<UI::CanvasGroup>();
        EXPECT_EQ(group->Alpha(), 1.0f);
        EXPECT_TRUE(group->Interactable());
    }
    Open(PanelType::SettingsPanel);
    auto* back = bar->BackButton->GetGameObject()->GetComponent<UI::CanvasGroup>();
    EXPECT_TRUE(back->Interactable());
    EXPECT_EQ(back->Alpha(), 1.0f);
    EXPECT_FALSE(console.Has("is inactive")) << "no routine was started on the hidden bar";
}

// Whether the pack was seen belongs to the login: the tutorial's opener shows it once to a player, and again to
// the next account logged in on the same run.
TEST_F(LobbySceneTest, TheRookiePackShowsOncePerLoginNotOncePerRun) {
    const auto login = [this] {
        web->PlayerData =
            std::make_shared<PlayerData>(QuendraService::UserData(), QuendraService::LoginData(), nullptr);
    };
    const auto opens = [this] {
        const bool opened = TutorialManager::Instance().OpenRookiePack();
        Settle();
        if (opened) Back();
        return opened;
    };
    login();
    EXPECT_TRUE(opens());
    EXPECT_TRUE(RookiePackPanel::SeenBy(web));
    EXPECT_FALSE(opens()) << "shown once to a login";
    login();
    EXPECT_FALSE(RookiePackPanel::SeenBy(web));
    EXPECT_TRUE(opens()) << "the next account gets its own";
}

// A page that refuses to show (the recharge page with no item to recharge) leaves the stack at once: the page
// under it takes the input again and Back goes on as before.
TEST_F(LobbySceneTest, APanelWithNothingToShowLeavesThePageBelowInCharge) {
    ConsoleCapture console;
    Open(P::SettingsPanel);
    Open(P::ItemRecharge);
    EXPECT_FALSE(Active(P::ItemRecharge));
    EXPECT_EQ(lobby->PageStack(), (std::vector<PanelType>{P::Main, P::SettingsPanel}));
    EXPECT_EQ(lobby->CurrentPanel(), lobby->GetPanel(P::SettingsPanel));
    EXPECT_TRUE(lobby->GetPanel(P::SettingsPanel)->canvasGroup()->Interactable());
    EXPECT_TRUE(BackButton()->ActiveSelf());
    EXPECT_TRUE(console.Has("ItemRecharge did not show"));
    Back();
    EXPECT_EQ(lobby->PageStack(), std::vector<PanelType>{P::Main});
    EXPECT_TRUE(Active(P::Main));
    EXPECT_FALSE(Active(P::SettingsPanel));
}

// The search's "opponent found" shows who was found: the opponent's name over level and Elo, fitting in every
// language.
TEST_F(LobbySceneTest, TheOpponentFoundShowsTheOpponentsNameLevelAndElo) {
    Open(P::FindingOpponent);
    auto* search = static_cast<FindingOpponentPanel*>(lobby->GetPanel(P::FindingOpponent));
    ASSERT_FALSE(search->OpponentText->GetGameObject()->ActiveSelf());
    QuendraService::MatchResponse reply;
    reply.Status = QuendraService::ResponseCode::Success;
    reply.Opponent.emplace().DisplayName = "Maximiliana Longfellowes";
    reply.Opponent->Elo = 1234.6;
    for (const char* language : {"English", "German", "Thai"}) {
        Localization::SetCurrentLanguage(language);
        search->OnMatchResponse(reply);
        Frames(2);
        EXPECT_TRUE(search->OpponentText->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(search->OpponentText->GetText(), "Maximiliana Longfellowes\n" + Localization::Localize("ID_Level") +
                                                       " 1   " + Localization::Localize("ID_Elo") + ": 1234");
        EXPECT_EQ(LabelFit::Overflowing({search->OpponentText.Get()}), std::vector<std::string>{}) << language;
    }
    Localization::SetCurrentLanguage("English");
}

// Offline, the main panel greys the buttons of the pages that need the service and leaves the others, and
// the rank shows a dash without a stored profile.
TEST_F(LobbySceneTest, OfflineTheMainPanelGreysTheOnlineButtonsAndShowsNoRank) {
    auto* main = dynamic_cast<MainPanel*>(lobby->GetPanel(P::Main));
    ASSERT_FALSE(main->DisabledInOfflineMode.empty());
    const auto picture = [](const Ref<GameObject>& object) {
        return object.Get()->GetComponent<KorvelButton>()->TargetGraphic();
    };
    for (const auto& object : main->DisabledInOfflineMode) {
        auto* image = dynamic_cast<UI::Image*>(picture(object));
        ASSERT_NE(image, nullptr) << object.Get()->Name();
        EXPECT_EQ(image->GetSprite(), main->OfflineSprite) << object.Get()->Name();
        EXPECT_FLOAT_EQ(image->GetColor().a, 0.7f) << object.Get()->Name();
    }
    for (const auto& object : main->EnabledInOfflineMode) {
        auto* image = dynamic_cast<UI::Image*>(picture(object));
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->GetSprite(), main->OfflineSprite) << object.Get()->Name();
        EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f) << object.Get()->Name();
    }
    EXPECT_EQ(main->UserRankText.Get()->GetText(), "-");
    EXPECT_EQ(lobby->TopBar->EloNoText.Get()->GetText(), " ");
    EXPECT_FLOAT_EQ(lobby->TopBar->TopBarCanvasGroup.Get()->Alpha(), 0.3f);
}

} // namespace
} // namespace Quendra
