/*
 * Drives two settings page buttons, log out and play offline, and checks the session state they
 * leave behind. The fixture opens the settings panel and counts loads of scene 0, so a return to
 * login shows as a number. Both tests then press a button by object name and read the static
 * connection flags, the settings store or the page stack.
 */
#include <gtest/gtest.h>

#include "frame/input/korvel_button.h"
#include "frame/panels/message_box_panel.h"
#include "frame/settings/settings_panel.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "tests/content/lobby_scene/lobby_scene_fixture.h"

namespace Quendra {
namespace {

using P = PanelType;

struct SettingsSessionTest : LobbySceneTest {
    int loginLoads = 0;
    void SetUp() override {
        LobbySceneTest::SetUp();
        // The handler only counts, so a test can tell one load from none or from two.
        SceneManager::RegisterScene(0, "Loading", [this](Scene) { ++loginLoads; });
        // Static, so it is cleared here: a later true must come from the button press.
        WebApiConnection::LoadingScreenFromLobby = false;
        Open(P::SettingsPanel);
    }
    // Inactive buttons are searched too, and the last one with the name wins. A missing name fails
    // the test but returns only from this helper.
    void Press(const char* name) {
        KorvelButton* found = nullptr;
        for (KorvelButton* button :
             lobby->GetPanel(P::SettingsPanel)->GetGameObject()->GetComponentsInChildren<KorvelButton>(true))
            if (button->GetGameObject()->Name() == name) found = button;
        ASSERT_TRUE(found) << name;
        found->OnClick.Invoke();
        Settle();
    }
};

TEST_F(SettingsSessionTest, LogOutReturnsToTheLoginScreenAndTheNextStartDoesNotLogInByItself) {
    WebApiConnection::IsOfflineModeEnabled = false;
    // Stored first, since the final HasKey check would prove nothing if the key had never existed.
    SettingsStore::Shared().SetInt(WebApiConnection::VersionedLoginKey(), 6);
    Press("LogOutButton");
    EXPECT_EQ(loginLoads, 1);
    EXPECT_TRUE(WebApiConnection::LoadingScreenFromLobby) << "the login screen shows its login panel";
    EXPECT_FALSE(WebApiConnection::IsOfflineModeEnabled);
    // The saved provider is what a start logs in with silently.
    EXPECT_FALSE(SettingsStore::Shared().HasKey(WebApiConnection::VersionedLoginKey()));
}

TEST_F(SettingsSessionTest, PlayOfflineAsksFirstAndGoesOfflineOnlyOnYes) {
    // Set explicitly because the flag is static and this test ends with it true.
    WebApiConnection::IsOfflineModeEnabled = false;
    Press("PlayOfflineButton");
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_EQ(lobby->PageStack().back(), P::MessageBox);
    EXPECT_EQ(box->Title->GetText(), "PLAY OFFLINE?");
    EXPECT_EQ(box->GetButton(0)->NameText()->GetText(), "PLAY OFFLINE");
    EXPECT_EQ(box->GetButton(1)->NameText()->GetText(), "STAY ONLINE");
    box->GetButton(1)->OnClick.Invoke();
    Settle();
    EXPECT_EQ(lobby->PageStack().back(), P::SettingsPanel);
    EXPECT_EQ(loginLoads, 0);
    EXPECT_FALSE(WebApiConnection::IsOfflineModeEnabled);

    // The count is still 0 after the refusal, so the 1 below belongs to this second answer.
    Press("PlayOfflineButton");
    lobby->MessageBoxPanel->GetButton(0)->OnClick.Invoke();
    Settle();
    EXPECT_TRUE(WebApiConnection::IsOfflineModeEnabled);
    EXPECT_EQ(loginLoads, 1);
}

} // namespace
} // namespace Quendra
