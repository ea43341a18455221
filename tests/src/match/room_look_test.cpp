// The room's lamp over the table and its TV screens, on a match scene without a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "match/synchronized_orbiter.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_transparent_decoration.h"
#include "match/zuhmel_tv.h"
#include "platform/json/guid.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "tests/src/match/tableless_match.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

// The lamp and TV tests share this scene. The engine, the match view and BuildScene come from the
// tableless base; what is added here is a cue camera the tests can move and a match already under
// way.
struct RoomLook : ::testing::Test, Testing::TablelessMatch {
    Transform* cueCamera = nullptr;
    void SetUp() override {
        // Has to be set before BuildScene, which is when the hook is needed. The lamp test uses
        // cueCamera without a null check, so it relies on this having run.
        BeforeWake = [this](V2MatchView& gm) {
            GameObject* rig = GameObject::Create("CueCamera");
            auto* orbiter = rig->AddComponent<SynchronizedOrbiter>();
            GameObject* rendered = GameObject::Create("RenderedCueCamera");
            orbiter->RenderedCamera = Ref<Camera>(rendered->AddComponent<Camera>());
            // Points at the rendered camera and not at the orbiter's rig; this is the transform
            // whose height the lamp test changes.
            cueCamera = rendered->GetTransform();
            V2MatchRig::Parts(gm).CueOrbiter = Ref<SynchronizedOrbiter>(orbiter);
        };
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = "me";
        auto other = std::make_shared<QuendraService::UserData>();
        other->UserId = "computer";
        // A match against the computer has two players, so the lamp test can pass the turn to an
        // opponent.
        BuildScene(std::make_shared<QuendraService::MatchData>(
                       user, other, "", 0, "", "", QuendraService::GameType::EightBall,
                       QuendraService::MatchType::VersusAI, QuendraService::Bet::Casual, Guid::NewGuid(), 0, false),
                   nullptr);
        V2MatchRig::SetStarted(*gm, true);
        // The room finds the match by this name.
        gm->GetGameObject()->SetName("V2KorvelGameManager");
    }
    // Sixty frames make a second, so 15 frames are a quarter of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
};

TEST_F(RoomLook, TheLampFadesOnlyWhileTheOwnTurnsCameraIsAboveIt) {
    GameObject* lamp = GameObject::Create("TableLamp");
    lamp->GetTransform()->SetPosition({0, 10, 0});
    auto* shade = lamp->AddComponent<MeshRenderer>();
    const MaterialPtr opaque = Material::Create(), clear = Material::Create(ShaderKind::Transparent);
    shade->SetSharedMaterial(opaque);
    GameObject* holder = GameObject::Create("Room");
    // The object stays inactive while its fields are filled, so the component first becomes active
    // with its lamp, materials and margins in place.
    holder->SetActive(false);
    auto* fade = holder->AddComponent<V2TransparentDecoration>();
    fade->TableLampLod0 = Ref<GameObject>(lamp);
    fade->DefaultTableLampMat = opaque;
    fade->TransparentTableLampMat = clear;
    // The lamp hangs at height 10 and the margin is 1; the two camera heights used below, 5 and
    // 9.5, lie on either side of 10 - 1 = 9.
    fade->LampBottomDifTopCam = fade->LampBottomDifFocusCam = 1;
    holder->SetActive(true);
    auto players = gm->Players();
    // The fade needs the own turn, so the test does not depend on who starts.
    if (!players->IsItMyTurn()) players->PassTurn();

    cueCamera->SetPosition({0, 5, 0});
    Frames(3);
    EXPECT_FALSE(fade->IsTransparent()) << "a camera below the lamp keeps it";
    cueCamera->SetPosition({0, 9.5f, 0});
    Frames(1);
    ASSERT_TRUE(fade->IsTransparent());
    // The material is swapped as the fade begins, not when it ends, because the fade shows through
    // the transparent one's alpha.
    EXPECT_EQ(shade->SharedMaterial(), clear);
    // With the frame above this makes 16 frames, about 0.27 s, so the fade is still running. The
    // next 20 bring it to 36 frames, or 0.6 s, past the half second.
    Frames(15);
    EXPECT_EQ(fade->Tween(), TweenType::Trans) << "half a second to fade out";
    Frames(20);
    EXPECT_EQ(fade->Tween(), TweenType::None);
    // Read from the material created above, so the fade changes that shared object and not a copy
    // of it.
    EXPECT_NEAR(clear->GetColor("_Color").a, 0.0f, 1e-4f);

    // The opponent's turn brings it back within a quarter second, with its own material.
    players->PassTurn();
    // The camera is still at 9.5, so the turn alone causes the change. This frame and the 16 after
    // it last about 0.28 s, just over the quarter second.
    Frames(1);
    EXPECT_FALSE(fade->IsTransparent());
    Frames(16);
    EXPECT_EQ(fade->Tween(), TweenType::None);
    EXPECT_EQ(shade->SharedMaterial(), opaque);
}

// Download results can arrive in any order: the second screen gets its picture first, and the
// first screen then gets a null texture for a failed download.
TEST_F(RoomLook, AScreenWhoseDownloadFailedShowsDark) {
    GameObject* room = GameObject::Create("Room");
    room->SetActive(false);
    auto* tv = room->AddComponent<ZuhmelTv>();
    std::vector<MeshRenderer*> screens;
    for (int i = 0; i < 2; ++i) {
        GameObject* screen = GameObject::Create("Screen");
        // Screens start switched off, so an active one shows that its own callback has run.
        screen->SetActive(false);
        screens.push_back(screen->AddComponent<MeshRenderer>());
        screens.back()->SetSharedMaterial(Material::Create(ShaderKind::Unlit));
        // Position in this list decides the number: index 0 is TV 1 and index 1 is TV 2.
        tv->TvTextures.emplace_back(screens.back());
    }
    room->SetActive(true);
    const auto picture = Texture::Create(4, 4);
    tv->OnTessamTextureOnTv2(picture);
    EXPECT_FALSE(screens[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(screens[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screens[1]->GetMaterial()->GetTexture("_MainTex"), picture);
    tv->OnTessamTextureOnTv1(nullptr);
    EXPECT_TRUE(screens[0]->GetGameObject()->ActiveSelf()) << "a failed download still switches the screen on";
    EXPECT_EQ(screens[0]->GetMaterial()->GetTexture("_MainTex"), nullptr);
    EXPECT_LT(screens[0]->GetMaterial()->GetMainColor().r, 0.2f) << "switched off, not blank white";
    // The dark colour goes to the failed screen alone; the one with a picture keeps full white,
    // which leaves the picture untinted.
    EXPECT_EQ(screens[1]->GetMaterial()->GetMainColor().r, 1.0f);
    tv->OnTessamTextureOnTv4(picture); // no fourth screen: nothing happens
}

// The content host's TV pictures the rooms name are there and decode.
TEST(RoomPictures, TheScreensPicturesDecode) {
    for (const char* name : {"Match", "League", "Sunset"}) {
        const std::filesystem::path path = std::filesystem::path(QUENDRA_SOURCE_DIR) / "server/content/host/images" /
                                           (std::string("tessamTv") + name + ".jpg");
        // Binary mode keeps the image bytes exactly as stored.
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto picture = Texture::FromImageBytes(bytes);
        ASSERT_TRUE(picture) << path << ": " << picture.Error();
        // Multiplying crosswise avoids integer division, which would let near misses through. A
        // 1280 by 720 picture gives 11520 on both sides.
        EXPECT_EQ(picture.Value()->Width() * 9, picture.Value()->Height() * 16) << "a 16:9 screen";
    }
}

} // namespace
} // namespace Quendra
