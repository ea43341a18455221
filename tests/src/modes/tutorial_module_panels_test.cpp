// The lobby pages that start the later modules of the tour, and the tour's welcome popup.
#include <gtest/gtest.h>

#include <memory>
#include "content/languages/built_in_languages.h"
#include "content/tutorial/built_in_tutorial.h"
#include "frame/loading/i_loading_web_client.h"
#include "frame/localization/localization.h"
#include "frame/panels/korvel_panel.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_panel.h"
#include "modes/tutorial_welcome_panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::TutorialState;

// A behaviour of the element, which its copy must not run.
struct ItemBehaviour : KorvelBehaviour {
    ItemBehaviour() = default;
    ItemBehaviour(const ItemBehaviour& other) : KorvelBehaviour(other) {}
};

struct TutorialModulePanels : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::shared_ptr<QuendraService::UserData> user = std::make_shared<QuendraService::UserData>();
    TutorialPanel* overlay = nullptr;
    KorvelPanel *inventory = nullptr, *challenges = nullptr, *play = nullptr, *main = nullptr, *minigames = nullptr;
    bool ranked = false;
    TutorialManager& tutorial = TutorialManager::Instance();

    KorvelPanel* Page(const char* name) { return GameObject::Create(name)->AddComponent<KorvelPanel>(); }
    void SetUp() override {
        BuiltInLanguages::Install("English");
        ILoadingWebClient::IsOfflineModeEnabled = false;
        UI::RectTransform* root = UI::DefaultControls::CreateElement("TutorialPanel", nullptr);
        overlay = root->GetGameObject()->AddComponent<TutorialPanel>();
        overlay->TutorialData = BuiltInTutorial::TutorialData();
        overlay->Overlay = Ref<GameObject>(UI::DefaultControls::CreateElement("Overlay", root)->GetGameObject());
        inventory = Page("Inventory");
        challenges = Page("Challenges");
        play = Page("Play");
        main = Page("Main");
        minigames = Page("Minigames");
        overlay->MainPanel = Ref<KorvelBehaviour>(main);
        overlay->ModuleStarters = {{TutorialState::Module2, play, false, [this] { return ranked; }},
                                   {TutorialState::Module4, inventory, true, nullptr},
                                   {TutorialState::Module5, challenges, true, nullptr},
                                   {TutorialState::Module6, minigames, true, nullptr}};
        engine.Step(1.0 / 60.0);
        user->TutorialState = static_cast<TutorialState>(8 | 32 | 64);
        tutorial.BindAccount(user, false, nullptr);
    }
    void TearDown() override {
        tutorial.IsPlayerConnectionEnded();
        tutorial.OpenRookiePack = nullptr;
        tutorial.RookiePackNeedsToSee = false;
    }
    bool OverlayOpen() const { return overlay->Overlay->ActiveSelf(); }
    // The lobby built anew, as after a match: a new overlay and main page; the tour runs on in the manager.
    void ReturnToLobby(bool guest) {
        Object::Destroy(overlay->GetGameObject());
        UI::RectTransform* root = UI::DefaultControls::CreateElement("TutorialPanel", nullptr);
        overlay = root->GetGameObject()->AddComponent<TutorialPanel>();
        overlay->TutorialData = BuiltInTutorial::TutorialData();
        overlay->Overlay = Ref<GameObject>(UI::DefaultControls::CreateElement("Overlay", root)->GetGameObject());
        main = Page("Main");
        overlay->MainPanel = Ref<KorvelBehaviour>(main);
        // The lobby binds the account of the connection.
        if (!web) {
            web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
            web->PlayerData = std::make_shared<PlayerData>();
            web->PlayerData->UserData = user;
        }
        web->CurrentLoginProvider =
            guest ? QuendraService::LoginProvider::Guest : QuendraService::LoginProvider::Google;
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
    }
    WebApiConnection* web = nullptr;
};

TEST_F(TutorialModulePanels, APageStartsItsDueModuleOnItsFirstShowOnly) {
    inventory->OnVisibilityChanged(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(4, 1));
    EXPECT_TRUE(OverlayOpen());
    ASSERT_TRUE(tutorial.NextStep());
    EXPECT_FALSE(tutorial.NextStep()) << "module 4 has two steps";
    inventory->OnVisibilityChanged(false);
    inventory->OnVisibilityChanged(true);
    EXPECT_FALSE(tutorial.IsModuleActive()) << "the page's later shows start nothing";
}

// The inventory's module ends on its next button: the next module's start step follows when that module is
// due; with none due the overlay closes instead of dimming the page again with the step just finished.
TEST_F(TutorialModulePanels, TheLastNextOfAModuleClosesTheOverlayWhenNoModuleFollows) {
    for (const bool challengesDue : {true, false}) {
        SCOPED_TRACE(challengesDue ? "module 5 due" : "no module due after module 4");
        tutorial.IsPlayerConnectionEnded();
        user->TutorialState = static_cast<TutorialState>(challengesDue ? 32 | 64 : 32);
        ASSERT_TRUE(tutorial.ControlAndStartTutorialModule(TutorialState::Module4));
        overlay->OnNextButtonClicked();
        ASSERT_TRUE(tutorial.IsTutorialActive(4, 2));
        overlay->OnNextButtonClicked();
        EXPECT_FALSE(tutorial.IsModuleActive());
        EXPECT_FALSE(OverlayOpen());
        EXPECT_EQ(tutorial.IsAt(5, 1), challengesDue);
    }
}

// The tour's ranked match is left: its search step moves on to the result step and the overlay closes until
// the lobby's main page shows it again; leaving any other match moves nothing.
TEST_F(TutorialModulePanels, LeavingTheToursRankedMatchMovesItToTheResultStep) {
    ranked = true;
    play->OnVisibilityChanged(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(2, 2));
    overlay->OnMatchLeft();
    EXPECT_TRUE(tutorial.IsAt(2, 2));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tutorial.NextStep());
    ASSERT_TRUE(tutorial.IsTutorialActive(2, 4));
    overlay->OnMatchLeft();
    EXPECT_TRUE(tutorial.IsTutorialActive(2, 5));
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(TutorialModulePanels, ThePlayPageStartsModuleTwoOnlyForRankedPlay) {
    play->OnVisibilityChanged(true);
    EXPECT_FALSE(tutorial.IsModuleActive());
    ranked = true;
    play->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsTutorialActive(2, 2));
}

TEST_F(TutorialModulePanels, TheChallengesStepEndsTheModuleAndItsNextButtonOnlyCloses) {
    challenges->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsAt(5, 1));
    EXPECT_FALSE(tutorial.IsModuleActive()) << "for an account that is not a guest the module is its step 1";
    EXPECT_TRUE(OverlayOpen());
    overlay->OnNextPressed();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(tutorial.IsAt(5, 1));
}

TEST_F(TutorialModulePanels, AGuestIsAskedToLinkTheAccountWhenTheMainPageShowsAgain) {
    tutorial.BindAccount(user, true, nullptr);
    challenges->OnVisibilityChanged(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(5, 1)) << "a guest's module goes on past step 1";
    overlay->OnNextPressed();
    challenges->OnVisibilityChanged(false);
    main->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsTutorialActive(5, 2));
    EXPECT_TRUE(OverlayOpen());
    main->OnVisibilityChanged(false);
    main->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsTutorialActive(5, 2)) << "once";
}

// A guest's mini-games step follows its page while it runs; skipped, it never comes back with the page or
// over the main page.
TEST_F(TutorialModulePanels, AGuestsSkippedMiniGamesStepStaysDone) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "skip all" : "skip");
        tutorial.IsPlayerConnectionEnded();
        tutorial.BindAccount(user, true, nullptr);
        user->TutorialState = TutorialState::Module6;
        overlay->ModuleStarters.back().Shown = false;
        minigames->OnVisibilityChanged(true);
        ASSERT_TRUE(tutorial.IsTutorialActive(6, 1));
        ASSERT_TRUE(OverlayOpen());
        all ? overlay->OnSkipAllTutorial() : overlay->OnSkipTutorial();
        // The service's reply: nothing due any more.
        user->TutorialState = all ? TutorialState::SkippedAll : TutorialState::Completed;
        EXPECT_FALSE(OverlayOpen());
        minigames->OnVisibilityChanged(false);
        minigames->OnVisibilityChanged(true);
        EXPECT_FALSE(OverlayOpen()) << "the page shown again";
        minigames->OnVisibilityChanged(false);
        main->OnVisibilityChanged(true);
        EXPECT_FALSE(OverlayOpen()) << "the main page shown again";
        EXPECT_FALSE(tutorial.IsModuleActive());
        main->OnVisibilityChanged(false);
    }
}

// Skipping the first module or everything in it opens the rookie pack that module asked for, once; with the
// pack already seen a skip of module 1 goes on to module 2's start step and a skip of everything to nothing.
TEST_F(TutorialModulePanels, ASkipInTheFirstModuleOpensTheRookiePack) {
    for (const bool all : {false, true})
        for (const bool seen : {false, true}) {
            SCOPED_TRACE(std::string(all ? "skip all" : "skip") + (seen ? ", pack seen" : ""));
            tutorial.IsPlayerConnectionEnded();
            int opened = 0;
            tutorial.OpenRookiePack = [&] {
                if (seen) return false;
                ++opened;
                return true;
            };
            user->TutorialState = static_cast<TutorialState>(4 | 8);
            main->OnVisibilityChanged(true);
            ASSERT_TRUE(tutorial.IsTutorialActive(1, 1));
            ASSERT_TRUE(tutorial.RookiePackNeedsToSee);
            all ? overlay->OnSkipAllTutorial() : overlay->OnSkipTutorial();
            EXPECT_EQ(opened, seen ? 0 : 1);
            EXPECT_FALSE(!seen && tutorial.RookiePackNeedsToSee) << "the mark is cleared when the pack opens";
            EXPECT_EQ(tutorial.IsAt(1, 5) && OverlayOpen(), seen && !all);
            main->OnVisibilityChanged(false);
            TutorialManager::StartModule2 = false;
            tutorial.RookiePackNeedsToSee = false;
        }
}

TEST_F(TutorialModulePanels, ALobbyBuiltWhileAModuleRunsPicksUpItsMainPageCues) {
    // Module 2, back from its ranked match at the result step: the main page's show leads on.
    ranked = true;
    play->OnVisibilityChanged(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(2, 2));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tutorial.NextStep());
    ASSERT_TRUE(tutorial.IsTutorialActive(2, 5));
    ReturnToLobby(false);
    EXPECT_TRUE(tutorial.IsAt(2, 5)) << "nothing moves before the main page shows";
    main->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsTutorialActive(2, 6));
    EXPECT_TRUE(OverlayOpen());
    main->OnVisibilityChanged(false);
    main->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsAt(2, 6)) << "once";
    tutorial.IsPlayerConnectionEnded();

    // A guest's module 5, back from a challenge match: the overlay closes until the main page shows.
    tutorial.BindAccount(user, true, nullptr);
    ASSERT_TRUE(tutorial.ControlAndStartTutorialModule(TutorialState::Module5));
    ASSERT_TRUE(tutorial.IsTutorialActive(5, 1));
    ReturnToLobby(true);
    EXPECT_FALSE(OverlayOpen());
    main->OnVisibilityChanged(true);
    EXPECT_TRUE(tutorial.IsTutorialActive(5, 2));
    EXPECT_TRUE(OverlayOpen());
}

TEST_F(TutorialModulePanels, AStepsElementIsCopiedOverTheOverlayAndItsCopyActsForIt) {
    // An inventory item in a laid-out row: its copy, a behaviour of its own, and a button.
    UI::RectTransform* row = UI::DefaultControls::CreateElement("Row", nullptr, {600, 100});
    auto* layout = row->GetGameObject()->AddComponent<UI::HorizontalLayoutGroup>();
    UI::Image* item = UI::DefaultControls::CreateImage("Item", row, {120, 80});
    auto* button = item->GetGameObject()->AddComponent<UI::Button>();
    item->GetGameObject()->AddComponent<ItemBehaviour>();
    int pressed = 0;
    const EventConnection clickListener = button->OnClick.Add([&] { ++pressed; });
    UI::RectTransform* holder =
        UI::DefaultControls::CreateElement("HighlightedObject", overlay->Overlay->GetComponent<UI::RectTransform>());
    holder->Stretch();
    overlay->HighlightedObject = Ref<UI::RectTransform>(holder);
    overlay->HelperHand = Ref<UI::RectTransform>(UI::DefaultControls::CreateElement("Hand", holder, {60, 60}));
    overlay->SetHighlightedObject(item->GetGameObject(), TutorialState::Module4, 2);

    inventory->OnVisibilityChanged(true);
    ASSERT_TRUE(tutorial.IsTutorialActive(4, 1));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(overlay->HighlightedCopy(), nullptr) << "step 1 has no element";
    overlay->OnNextButtonClicked();
    ASSERT_TRUE(tutorial.IsTutorialActive(4, 2));
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf()) << "the copy comes at the end of the frame";
    engine.Step(1.0 / 60.0);
    GameObject* copy = overlay->HighlightedCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), holder);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(layout->Enabled()) << "the row holds still while its item is away";
    EXPECT_FALSE(copy->GetComponent<ItemBehaviour>()->Enabled());
    ASSERT_NE(overlay->SecondHelperHand(), nullptr) << "the inventory step points with two hands";
    // On the copy, yet 490 units right of the step's hand on the screen.
    const Rect first = overlay->HelperHand->CanvasRect(), second = overlay->SecondHelperHand()->CanvasRect();
    EXPECT_NEAR(second.x - first.x, 490.0f, 0.5f);
    EXPECT_NEAR(second.y, first.y, 0.5f);

    // Loading the step again makes one copy, not a copy of the hidden element.
    overlay->LoadStep();
    engine.Step(1.0 / 60.0);
    ASSERT_NE(overlay->HighlightedCopy(), nullptr);
    EXPECT_TRUE(overlay->HighlightedCopy()->ActiveSelf());

    // The copy's press is the element's press, and it moves the tour on (module 4 ends at step 2).
    overlay->HighlightedCopy()->GetComponent<UI::Button>()->OnClick.Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(tutorial.IsModuleActive());
    EXPECT_EQ(overlay->HighlightedCopy(), nullptr);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(layout->Enabled());
}

TEST_F(TutorialModulePanels, TheWelcomeNamesTheGame) {
    auto* welcome = GameObject::Create("TutorialWelcomePanel")->AddComponent<TutorialWelcomePanel>();
    welcome->WelcomeText = Ref<UI::Text>(UI::DefaultControls::CreateText("Text", nullptr, ""));
    welcome->Initialize(static_cast<ILobbyPanelHost*>(nullptr), PanelType::TutorialWelcome);
    EXPECT_EQ(welcome->ShowOption, ShowPanelOption::Popup);
    EXPECT_EQ(welcome->WelcomeText->GetText(), Localization::Format(Localization::Localize("ID_TutorialWelcome"),
                                                                    {Localization::Localize("ID_GameName")}));
    EXPECT_EQ(welcome->WelcomeText->GetText().find("{0}"), std::string::npos);
}

} // namespace
} // namespace Quendra
