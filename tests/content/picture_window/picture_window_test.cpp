// A player on the local service walks the lobby's pages and a match against the computer: every picture
// the game asks the content host for is there, and the equipment slots of the profile, a player's card
// and the match's player details show the items' pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "frame/input/korvel_button.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "lobby/lobby_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/scoreboards/scoreboards.h"
#include "match_interface/v2_player_info.h"
#include "modes/tutorial_manager.h"
#include "match_interface/panels/in_game_detailed_player_info.h"
#include "match_interface/panels/player_details_panel.h"
#include "platform/core/console.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "social/detailed_player_info.h"
#include "social/friend_detail_panel.h"
#include "social/profile_panel.h"
#include "tests/content/lobby_match_window.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

constexpr const char* kGlove = "5a1c0002-0000-4000-8000-000000000001";
constexpr const char* kChest = "5a1c0009-0000-4000-8000-000000000001";
const std::filesystem::path kItemPictures =
    std::filesystem::path(QUENDRA_SOURCE_DIR) / "server" / "content" / "host" / "images" / "shop" / "main";

struct PictureWindow : LobbyMatchWindow {
    std::mutex linesLock;
    std::vector<std::string> missing;
    Console::Sink previous;

    void SetUp() override {
        previous = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (line.find("Download Texture Error") != std::string_view::npos ||
                line.find("not a picture") != std::string_view::npos) {
                std::lock_guard guard(linesLock);
                missing.emplace_back(line);
            }
            if (previous) previous(level, line);
            else std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        LobbyMatchWindow::SetUp();
    }
    void TearDown() override {
        LobbyMatchWindow::TearDown();
        Console::SetSink(previous);
    }
    std::vector<std::string> MissingLines() {
        std::lock_guard guard(linesLock);
        return missing;
    }
    // The host's picture of a name, as the slots must show it.
    static std::pair<int, int> HostSize(const std::string& imageName) {
        auto picture = Texture::FromFile((kItemPictures / (imageName + ".png")).string());
        return picture ? std::pair{picture.Value()->Width(), picture.Value()->Height()} : std::pair{-1, -1};
    }
    static std::pair<int, int> SizeOf(const UI::RawImage* image) {
        const TexturePtr& texture = image ? image->GetTexture() : nullptr;
        return texture ? std::pair{texture->Width(), texture->Height()} : std::pair{0, 0};
    }
};

TEST_F(PictureWindow, EveryPageAndTheMatchFindTheirPicturesOnTheHost) {
    // A fresh account opens on the tour; it is skipped, as it would take the play button's game pick.
    ASSERT_TRUE(StepUntil([&] { return TutorialManager::Instance().IsTutorialActive(1, 1); }));
    Click("SkipAllButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::RookiePackPanel); }));
    Click("RookieClaimButton");
    ASSERT_TRUE(StepUntil([&] {
        return Shown(PanelType::Main) && !TutorialManager::IsDue(Web()->PlayerData->UserData->TutorialState,
                                                                 QuendraService::TutorialState::Module5);
    }));
    // The rookie pack's cue and chalk and a bought glove: three slots of five filled, for this player (who
    // claimed the pack above) and for a friend on another device, whose card this player opens; this player
    // buys a chest too.
    const auto equip = [&](const std::string& token, bool pack) {
        if (pack) {
            EXPECT_EQ(Post("user/giverookiepacks", nullptr, token)["Status"], 1);
        }
        EXPECT_EQ(Post("items/buyitem/", {{"ItemId", kGlove}, {"PriceType", 0}}, token)["Status"], 1);
        EXPECT_EQ(Post("items/equipitem/", {{"ItemData", {{"ItemId", kGlove}}}, {"Equip", true}}, token)["Status"], 1);
    };
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string token = Web()->PlayerData->LoginData->Token;
    equip(token, false);
    EXPECT_EQ(Post("items/buyitem/", {{"ItemId", kChest}, {"PriceType", 0}}, token)["Status"], 1);
    const auto logged = Post("user/v2login/",
                             {{"LoginProvider", 6},
                              {"Platform", 2},
                              {"ClientVersion", "1.34"},
                              {"GuestLoginData", {{"DeviceId", "friend-device"}}}},
                             "");
    const std::string friendToken = logged["Data"]["LoginData"]["Token"];
    const std::string friendId = logged["Data"]["UserData"]["UserId"];
    equip(friendToken, true);
    Post("korvelrelation/updaterelation/", {{"RelationUserId", me}, {"RelationStatus", 0}, {"RequestType", 0}},
         friendToken);
    Post("korvelrelation/updaterelation/", {{"RelationUserId", friendId}, {"RelationStatus", 1}, {"RequestType", 0}},
         token);
    bool refreshed = false;
    Lobby()->SendGetUserItemsRequest([&] { refreshed = true; });
    ASSERT_TRUE(StepUntil([&] { return refreshed; }));
    Settle();
    Shot("pictures-0-main.png");

    // Whether the slots of the cue, the glove and the chalk show the host's pictures, in time. The profile
    // and the match order their slots by item class; the card puts the watch second.
    using Slots = std::vector<std::pair<std::size_t, const char*>>;
    const Slots byClass = {{0, "VoltCue"}, {1, "GripGlove"}, {3, "BlueChalk"}};
    const Slots onTheCard = {{0, "VoltCue"}, {2, "GripGlove"}, {4, "BlueChalk"}};
    for (const auto& [index, name] : byClass) ASSERT_NE(HostSize(name).first, -1) << name << " is not on the host";
    const auto showsThePictures = [&](const Slots& equipped,
                                      const std::function<const UI::RawImage*(std::size_t)>& slot) {
        return StepUntil([&] {
            for (const auto& [index, name] : equipped)
                if (SizeOf(slot(index)) != HostSize(name)) return false;
            return true;
        });
    };

    Click("ProfileButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Profile); }));
    auto* profile = Panel<ProfilePanel>(PanelType::Profile);
    const bool profileShows =
        showsThePictures(byClass, [&](std::size_t i) { return profile->ProfileTab->EquippedItems[i].ItemImage.Get(); });
    Settle();
    Shot("pictures-1-profile.png");
    EXPECT_TRUE(profileShows) << "the profile's slots";
    BackToMain();

    // The pages a player opens next: the inventory, the chip shop, the tiers, the pass and the friends.
    Click("InventoryButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Inventory); }));
    Settle();
    Shot("pictures-2-inventory.png");
    // The chests tab: the bought chest opens into its prizes.
    auto* inventory = Panel<InventoryPanel>(PanelType::Inventory);
    ClickObject(inventory->TabButtons[2]->GetGameObject());
    Settle();
    GameObject* open = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& cell : inventory->Cells)
            if (cell && cell->OpenActionButton && cell->OpenActionButton->GetGameObject()->ActiveInHierarchy())
                open = cell->OpenActionButton->GetGameObject();
        return open != nullptr;
    })) << "the chest's open button";
    ClickObject(open);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::OpenChestPanel); }));
    Settle();
    Shot("pictures-2-chest.png");
    BackToMain();
    // A page opened from the main page by its button, looked at and left.
    const auto visit = [&](GameObject* button, PanelType page, const std::string& shot) {
        ASSERT_NE(button, nullptr);
        ClickObject(button);
        ASSERT_TRUE(StepUntil([&] { return Shown(page); })) << EnumName(page);
        Settle();
        Shot(shot);
        BackToMain();
    };
    visit(GameObject::Find("BuyChipsButton"), PanelType::BuyChipPanel, "pictures-3-chip-shop.png");
    // The promotion popup has a play button of its own: the main page's is pressed.
    GameObject* play = nullptr;
    for (auto* button : GameObject::Find("MainPanel")->GetComponentsInChildren<KorvelButton>())
        if (button->GetGameObject()->Name() == "PlayButton") play = button->GetGameObject();
    visit(play, PanelType::TournamentEntry, "pictures-4-tournaments.png");
    visit(GameObject::Find("SeasonButton"), PanelType::KorvelPassReward, "pictures-5-season-pass.png");
    visit(GameObject::Find("FriendsButton"), PanelType::FriendList, "pictures-6-friends.png");

    Lobby()->GoToPanel(PanelType::FriendDetail);
    auto* detail = Panel<FriendDetailPanel>(PanelType::FriendDetail);
    detail->InitData(friendId, "Friend", FriendType::OfflineFriend);
    DetailedPlayerInfo* card = detail->RightPlayer.Get();
    const bool cardShows = showsThePictures(onTheCard, [&](std::size_t i) { return card->ItemImages[i].Get(); });
    Settle();
    Shot("pictures-7-player-card.png");
    EXPECT_TRUE(cardShows) << "the friend's card";
    BackToMain();

    // A match against the computer: this player's details show the same pictures.
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ChooseSinglePlayerMode); }));
    Click("VersusBotButton");
    V2MatchView* gm = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            gm = go ? go->GetComponent<V2MatchView>() : nullptr;
            return gm && gm->IsStarted();
        },
        60));
    // The panels and the board show this player's picture and flag from the host, the computer the guest's.
    IngameUIManager& hud = *gm->Interface();
    const auto shown = [](const Ref<UI::RawImage>& image) {
        return image && image->Enabled() ? image->GetTexture() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] {
        return shown(hud.LeftPlayerInfo->PlayerPhoto) && shown(hud.RightPlayerInfo->PlayerPhoto) &&
               shown(hud.Scoreboards->Eightball.LeftPlayerFlag) &&
               shown(hud.Scoreboards->Eightball.LeftPlayerFlag) != Web()->CircleFlagTexture;
    }));
    EXPECT_EQ(shown(hud.LeftPlayerInfo->PlayerPhoto)->Width(), 128) << "the account's picture on the host";
    EXPECT_EQ(shown(hud.RightPlayerInfo->PlayerPhoto), Web()->GuestTexture);
    EXPECT_FALSE(shown(hud.Scoreboards->Eightball.RightPlayerFlag)) << "a computer opponent has no country";
    for (int i = 0; i < 30; ++i) engine->RunFrame();
    Shot("pictures-8-match.png");
    gm->Interface()->PlayerDetailsPanel->ShowOnPlayerTap();
    const InGameDetailedPlayerInfo& mine = *gm->Interface()->PlayerDetailsPanel->LeftPlayerInfo;
    const bool matchShows =
        showsThePictures(byClass, [&](std::size_t i) { return mine.InGameItems[i].ItemImage.Get(); });
    for (int i = 0; i < 30; ++i) engine->RunFrame();
    Shot("pictures-9-match-player-details.png");
    EXPECT_EQ(shown(mine.UserImage), shown(hud.LeftPlayerInfo->PlayerPhoto)) << "the details show the same picture";
    EXPECT_TRUE(matchShows) << "the match's player details";

    EXPECT_EQ(MissingLines(), std::vector<std::string>{}) << "pictures the content host did not have";
}

} // namespace
} // namespace Quendra
