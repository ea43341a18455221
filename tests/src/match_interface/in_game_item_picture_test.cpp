// An equipment slot of the player details shows the item's shop picture from the content host once it
// arrives, an empty frame while it does not, the empty-slot picture without an item, and nothing goes wrong
// when the slot is gone first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "frame/assets/korvel_asset_manager.h"
#include "frame/assets/picture_placeholder.h"
#include "match_interface/panels/in_game_detailed_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/peers/web_peer/web_peer.h"
#include "tests/src/frame/console_capture.h"
#include "records/web/item_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;

// The fixture runs a real engine beside a local web peer whose served folder holds one generated 4
// by 4 picture, and points the web connection's content host at that peer. A test fills the
// equipment slot through UpdateUI and then steps the engine, since the picture arrives over HTTP
// some frames after the call. The slot's empty picture is 2 by 2, so a width of 4 proves that the
// downloaded one is showing. The asset manager keeps its cache below the same temporary folder,
// which TearDown removes, so a run can't find pictures left by an earlier one.
struct InGameItemPicture : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<WebPeer> peer;
    std::filesystem::path root;
    WebApiConnection* web = nullptr;
    InGameItem slot;

    void SetUp() override {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        // The peer's port in the folder name keeps two runs at the same time out of each other's
        // files, so the peer has to be started first.
        root = std::filesystem::temp_directory_path() / ("quendra_item_pictures_" + std::to_string(peer->Port()));
        std::filesystem::create_directories(root / "content" / "images" / "shop" / "main");
        const auto bytes = Texture::Create(4, 4, Color32{200, 30, 30, 255})->EncodeToPng();
        // The stream is a temporary: it closes at the end of this statement, so the whole PNG is
        // on disk before the peer serves the folder.
        std::ofstream(root / "content" / "images" / "shop" / "main" / "cue_red.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        peer->ServeFiles(root / "content");
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ContentHost = peer->BaseUrl();
        web->GetGameObject()->AddComponent<KorvelAssetManager>()->PersistentDataPath = root / "cache";

        UI::RectTransform* canvas = UI::DefaultControls::CreateElement("Slot", nullptr, {88, 88});
        slot.ItemImage = Ref<UI::RawImage>(canvas->GetGameObject()->AddComponent<UI::RawImage>());
        slot.ItemName = Ref<UI::Text>(UI::DefaultControls::CreateText("Name", canvas, ""));
        slot.DefaultEquipmentTexture = Texture::Create(2, 2);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Steps until the condition holds or ten seconds have passed. The sleep gives the download
    // real time, since stepping alone would run through many frames before a reply. The last call
    // of the condition makes a timeout come back as false.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    static QuendraService::UserItemData Item(const std::string& image) {
        QuendraService::UserItemData item;
        item.Equipped = true;
        item.ItemData = QuendraService::ItemData{};
        item.ItemData->ImageName = image;
        item.ItemData->Description = "Red cue";
        return item;
    }
};

TEST_F(InGameItemPicture, TheSlotShowsTheShopPictureOrTheEmptySlotPicture) {
    // A null item is the empty slot and needs no download, so its picture is there without a step.
    slot.UpdateUI(nullptr, web, 1);
    EXPECT_EQ(slot.ItemImage->GetTexture(), slot.DefaultEquipmentTexture);
    EXPECT_TRUE(slot.ItemImage->Enabled());

    const auto item = Item("cue_red");
    slot.UpdateUI(&item, web, 1);
    EXPECT_EQ(slot.ItemImage->GetTexture(), PicturePlaceholder::Frame())
        << "the empty frame and the name stand in while the picture is on its way";
    EXPECT_TRUE(slot.ItemImage->Enabled());
    EXPECT_EQ(slot.ItemName->GetText(), "Red cue");
    ASSERT_TRUE(StepUntil([&] { return slot.ItemImage->GetTexture() != PicturePlaceholder::Frame(); }));
    ASSERT_NE(slot.ItemImage->GetTexture(), nullptr);
    EXPECT_EQ(slot.ItemImage->GetTexture()->Width(), 4);
    EXPECT_EQ(slot.ItemName->GetText(), "");

    // A picture the host does not have leaves the frame and the name, and says so once in the log.
    ConsoleCapture console;
    const auto missing = Item("no_such_item");
    slot.UpdateUI(&missing, web, 1);
    ASSERT_TRUE(StepUntil([&] { return console.Has("Download Texture Error"); }));
    // Thirty more frames after the error give a late change of the slot, or a second log line from
    // another try, the chance to show.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(slot.ItemImage->Enabled());
    EXPECT_EQ(slot.ItemImage->GetTexture(), PicturePlaceholder::Frame());
    EXPECT_EQ(slot.ItemName->GetText(), "Red cue");
    int lines = 0;
    for (const auto& [level, line] : console.Lines()) lines += line.find("no_such_item") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(InGameItemPicture, ASlotGoneBeforeThePictureArrivesIsLeftAlone) {
    const auto item = Item("cue_red");
    slot.UpdateUI(&item, web, 3);
    // The picture's object goes while the download may still be under way. The 60 frames with
    // their pauses let the reply come in against a reference that has become empty.
    Object::DestroyImmediate(slot.ItemImage->GetGameObject());
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(slot.ItemImage);
}

} // namespace
} // namespace Quendra
