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
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::TutorialState;

struct TutorialModulePanels : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::shared_ptr<QuendraService::UserData> user = std::make_shared<QuendraService::UserData>();
    TutorialPanel* overlay = nullptr;
    KorvelPanel *inventory = nullptr, *challenges = nullptr, *play = nullptr, *main = nullptr;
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
        overlay->MainPanel = Ref<KorvelBehaviour>(main);
        overlay->ModuleStarters = {{TutorialState::Module2, play, false, [this] { return ranked; }},
                                   {TutorialState::Module4, inventory, true, nullptr},
                                   {TutorialState::Module5, challenges, true, nullptr}};
        engine.Step(1.0 / 60.0);
        user->TutorialState = static_cast<TutorialState>(8 | 32 | 64);
        tutorial.BindAccount(user, false, nullptr);
    }
    void TearDown() override { tutorial.IsPlayerConnectionEnded(); }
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
        web->CurrentLoginProvider = guest ? QuendraService::LoginProvider::Guest : QuendraService::LoginProvider::Google;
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
