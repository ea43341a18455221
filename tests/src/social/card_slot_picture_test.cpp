// The player card's equipment slots: an item's picture from the content host, an empty frame for one the
// host lacks (with one log line), and slots cleared when the card shows a player with less equipment.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frame/assets/korvel_asset_manager.h"
#include "frame/assets/picture_placeholder.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/render/texture.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "social/detailed_player_info.h"
#include "tests/peers/web_peer/web_peer.h"
#include "tests/server/service_process/test_folder.h"
#include "tests/src/frame/console_capture.h"
#include "tests/src/social/quiet_lobby.h"
#include "records/web/player_detail_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;
using QuendraService::ItemClassType;

// The fixture puts a real web peer, a web connection and a player card together, so a test covers
// the whole path from the details reply to the texture in a slot. Members are destroyed in reverse
// order: the peer goes before the folder it serves, and the engine goes last.
struct CardSlotPicture : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    TestFolder folder{"card-slot-pictures"};
    std::unique_ptr<WebPeer> peer;
    QuietLobby lobby;
    DetailedPlayerInfo* card = nullptr;

    void SetUp() override {
        auto started = WebPeer::Start();
        // A failed assertion here leaves SetUp at once, and gtest then skips the test body, so
        // nothing goes on with an empty peer.
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        const auto shop = folder.Path() / "content" / "images" / "shop" / "main";
        std::filesystem::create_directories(shop);
        // The width of 4 is what the test later looks for to know that this picture has arrived.
        const auto bytes = Texture::Create(4, 4, Color32{200, 30, 30, 255})->EncodeToPng();
        // The stream is a temporary and closes at the end of the statement, so the whole file is
        // on disk before the peer starts to serve it.
        std::ofstream(shop / "cue_red.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        peer->ServeFiles(folder.Path() / "content");
        auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ContentHost = peer->BaseUrl();
        web->ApiHost = peer->BaseUrl();
        web->GetGameObject()->AddComponent<KorvelAssetManager>()->PersistentDataPath = folder.Path() / "cache";
        lobby.Web = web;
        card = GameObject::Create("Card")->AddComponent<DetailedPlayerInfo>();
        UI::RectTransform* root = UI::DefaultControls::CreateElement("Slots", nullptr, {500, 100});
        // Both lists get one entry per slot at the same index. The null entries mean that no slot
        // has an icon of its own for the empty state.
        for (int i = 0; i < DetailedPlayerInfo::SLOT_COUNT; ++i) {
            UI::RectTransform* slot = UI::DefaultControls::CreateElement("Slot", root, {80, 80});
            card->ItemImages.emplace_back(slot->GetGameObject()->AddComponent<UI::RawImage>());
            card->EmptyItemIcons.push_back(nullptr);
        }
        // This comes last because the card reaches the web connection through the lobby, which
        // returns whatever Web holds and would still give null before the assignment above.
        card->InitData(&lobby, "player-a");
    }
    // Steps the engine in frames of a sixtieth of a second until the condition holds or 20 real
    // seconds have passed. The short sleep gives the peer real time to answer. The condition is
    // asked once more at the end, so success on the last frame still counts.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // The details reply of a player wearing the given items (class and picture name).
    static ResponseResult Details(const std::vector<std::pair<ItemClassType, std::string>>& worn) {
        QuendraService::PlayerDetailData details;
        // The list is created even when nothing is worn, so the reply then carries an empty list
        // rather than none.
        details.EquippedItems.emplace();
        for (const auto& [itemClass, image] : worn) {
            QuendraService::ItemData data;
            data.ItemClass = itemClass;
            data.ImageName = image;
            details.EquippedItems->emplace_back(data, std::nullopt, 0, true, std::nullopt);
        }
        return ResponseResult{QuendraService::ResponseCode::Success, Json::Write(details)};
    }
    const TexturePtr& Shown(int slot) const { return card->ItemImages[static_cast<size_t>(slot)]->GetTexture(); }
};

TEST_F(CardSlotPicture, AMissingPictureLeavesAFrameAndALessEquippedPlayerClearsTheSlots) {
    // The capture starts before the reply is handled, so no log line of the failed download can be
    // missed.
    ConsoleCapture console;
    // The cue's picture is on the host, the glove's is not (the glove is the card's third slot).
    card->ResponseGetPlayerDetails(Details({{ItemClassType::CueStick, "cue_red"}, {ItemClassType::Glove, "lost"}}));
    // No frame has been stepped yet, so the placeholder must be set while the reply itself is
    // handled.
    EXPECT_EQ(Shown(2), PicturePlaceholder::Frame()) << "the frame while the picture is on its way";
    // Both downloads must finish, in either order: the cue's texture shown and the glove's failure
    // logged. Shown(0) is tested for null before its width is read.
    ASSERT_TRUE(StepUntil([&] { return Shown(0) && Shown(0)->Width() == 4 && console.Has("Download Texture Error"); }));
    // Half a second more of engine time, in which a repeated download would log a second line or a
    // late change would replace the frame.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    EXPECT_EQ(Shown(2), PicturePlaceholder::Frame());
    EXPECT_TRUE(card->ItemImages[2]->Enabled());
    int lines = 0;
    // Each line adds 0 or 1, whatever its level, so a line that names the picture twice still
    // counts once.
    for (const auto& [level, line] : console.Lines()) lines += line.find("lost.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Shown(1), nullptr) << "no watch: the slot is empty";

    // The card now shows a player without a glove: the glove slot does not keep the earlier player's frame.
    card->ResponseGetPlayerDetails(Details({{ItemClassType::CueStick, "cue_red"}}));
    // Again no frame is stepped in between: the old picture must be gone as soon as the new reply
    // is handled.
    EXPECT_EQ(Shown(2), nullptr);
    EXPECT_FALSE(card->ItemImages[2]->Enabled());
}

} // namespace
} // namespace Quendra
