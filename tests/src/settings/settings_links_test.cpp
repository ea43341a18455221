/*
 * Presses the settings page's link and copy buttons and checks what reaches the browser, the
 * clipboard and the sound player. The fixture swaps the static LinkOpener::Launch for a recorder,
 * so no page really opens. Press then finds a button by its object name and invokes its click,
 * while the panel's host notes the sounds as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/input/korvel_button.h"
#include "frame/tools/helper_manager.h"
#include "platform/render/clipboard.h"
#include "platform/services/link_opener.h"
#include "settings_page_fixture.h"

namespace Quendra {
namespace {

using Testing::SettingsPageFixture;

class SettingsLinksTest : public SettingsPageFixture {
protected:
    SettingsLinksTest() {
        // Launch is static and this function captures the fixture, so the destructor must clear it
        // before the fixture is gone.
        LinkOpener::Launch = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        panel->Links = {"https://video.test/channel", "https://social.test/page", "https://photos.test/page",
                        "https://www.test/", "https://www.test/contact"};
        panel->UserId = [] { return std::string("player-42"); };
        panel->Version = "1.34";
        Show();
    }
    ~SettingsLinksTest() override { LinkOpener::Launch = nullptr; }
    // Clears the host's calls first, so a sound check after it sees this click alone. An unknown
    // name fails the test instead of passing silently.
    void Press(const std::string& name) {
        ui.host.calls.clear();
        for (KorvelButton* button : panel->GetGameObject()->GetComponentsInChildren<KorvelButton>(true))
            if (button->GetGameObject()->Name() == name) {
                button->OnClick.Invoke();
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
    std::vector<std::string> opened;
};

// Builds the text the host records for a sound: the enum value 3 would read "sound 3".
std::string SoundCall(SoundType sound) { return "sound " + std::to_string(static_cast<int>(sound)); }

TEST_F(SettingsLinksTest, EachOutsideLinkOpensItsPageWithItsSound) {
    const struct {
        const char* button;
        const char* url;
        SoundType sound;
    } cases[] = {{"YoutubeButton", "https://video.test/channel", SoundType::ButtonClick},
                 {"FacebookButton", "https://social.test/page", SoundType::MenuClick},
                 {"InstagramButton", "https://photos.test/page", SoundType::MenuClick},
                 {"WebsiteButton", "https://www.test/", SoundType::MenuClick},
                 {"ContactButton", "https://www.test/contact", SoundType::MenuClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        Press(c.button);
        // Whole lists are compared, so a link opened twice or a second sound fails as well.
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
        EXPECT_EQ(ui.host.calls, std::vector<std::string>{SoundCall(c.sound)});
    }
    // A page the configuration does not name, or one that is no web address, opens nothing.
    opened.clear();
    // Changed after Show, so this also proves that the buttons read Links when pressed and not
    // when the page opens.
    panel->Links.Website.clear();
    panel->Links.Contact = "file:///etc/passwd";
    Press("WebsiteButton");
    Press("ContactButton");
    EXPECT_TRUE(opened.empty());
}

TEST_F(SettingsLinksTest, CopyButtonsPutTheIdsAndTheVersionOnTheClipboard) {
    const std::pair<const char*, std::string> cases[] = {{"CopyPlayerIDButton", "player-42"},
                                                         {"CopyVersionButton", "1.34"},
                                                         {"CopyDeviceIDButton", Tools::HelperManager::GetDeviceId()}};
    for (const auto& [button, text] : cases) {
        SCOPED_TRACE(button);
        // Emptied for each row; otherwise text left by the row before could stand in for a copy
        // that did not happen.
        Clipboard::SetText("");
        Press(button);
        EXPECT_EQ(Clipboard::GetText(), text);
        EXPECT_EQ(ui.host.calls, std::vector<std::string>{SoundCall(SoundType::ButtonClick)});
    }
    EXPECT_EQ(panel->DeviceIDValueText->GetText(), Tools::HelperManager::GetDeviceId());
    EXPECT_EQ(Tools::HelperManager::GetDeviceId().size(), 32u);
}

} // namespace
} // namespace Quendra
