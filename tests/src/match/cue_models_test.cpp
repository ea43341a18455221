// The cue's models in a launched match: which model shows for whose turn, what the power bar shows, how the
// hit spark follows the charges, and the energy blade's switching and sounds.
#include <gtest/gtest.h>

#include "content/match/cue_models.h"
#include "content/match/local_match_launcher.h"
#include "frame/settings/settings_manager.h"
#include "match/cue_stick_model.h"
#include "match/cue_stick_model_manager.h"
#include "match/laser_cue_p_effect.h"
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "tests/src/match/real_table_match.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;

struct CueModelsTest : ::testing::Test, Testing::RealTableMatch {
    Testing::OwnSettingsStore settings{"cue_models"};
    V2MatchView* gm = nullptr;
    CueStickModelManager* models = nullptr;
    PlayerData* session = nullptr;

    void SetUp() override {
        LocalMatchLauncher::Options options;
        options.TheMatchType = MatchType::VersusAI;
        LocalMatchLauncher::Launch(options);
        gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        models = gm->CueStick()->GetComponent<CueStickModelManager>();
        ASSERT_NE(models, nullptr);
        session = GameObject::Find("WebConnection")->GetComponent<WebApiConnection>()->PlayerData.get();
        ASSERT_NE(session, nullptr);
    }
    void GiveTurn(bool mine) {
        auto players = gm->Players();
        if (players->IsItMyTurn() != mine) players->PassTurn();
        ASSERT_EQ(players->IsItMyTurn(), mine);
    }
    // Hides and shows the cue again, as a turn change does.
    void Reshow() {
        gm->CueStick()->SetRenderers(false);
        gm->CueStick()->SetRenderers(true);
    }
    static bool Shown(const CueStickModel* model) { return model && model->GetGameObject()->ActiveSelf(); }
    std::shared_ptr<Texture> BarPicture() const {
        auto* picture = gm->Interface()->PowerController->CueTexture.Get();
        return picture->GetGameObject()->GetComponent<UI::RawImage>()->GetTexture();
    }
};

TEST_F(CueModelsTest, TheTurnsPlayerEquippedModelShowsElseTheHouseCue) {
    session->UserEquippedItemData->EquippedCueStickModel = CueModels::Template("MaplePro");
    session->OpponentEquippedItemData->EquippedCueStickModel = nullptr;
    gm->CueStick()->SetCueSticksDirty(false, true);
    GiveTurn(false);
    Reshow();
    // The opponent has nothing equipped: the house cue, and its picture on the power bar.
    EXPECT_TRUE(Shown(models->DefaultCueStickModel()));
    EXPECT_EQ(BarPicture(), models->DefaultCueStickModel()->GuiTexture);
    ASSERT_NE(models->PlayerCueStickModel(), nullptr) << "the equipped model is built";
    EXPECT_FALSE(Shown(models->PlayerCueStickModel()));

    GiveTurn(true);
    Reshow();
    EXPECT_TRUE(Shown(models->PlayerCueStickModel()));
    EXPECT_FALSE(Shown(models->DefaultCueStickModel()));
    EXPECT_EQ(BarPicture(), models->PlayerCueStickModel()->GuiTexture);

    // Hiding the cue hides every model.
    gm->CueStick()->SetRenderers(false);
    EXPECT_FALSE(Shown(models->PlayerCueStickModel()));
    EXPECT_FALSE(Shown(models->DefaultCueStickModel()));

    // Unequipped and marked dirty: the old model goes and the house cue is back.
    session->UserEquippedItemData->EquippedCueStickModel = nullptr;
    gm->CueStick()->SetCueSticksDirty(true, false);
    gm->CueStick()->SetRenderers(true);
    Step();
    EXPECT_EQ(models->PlayerCueStickModel(), nullptr);
    EXPECT_TRUE(Shown(models->DefaultCueStickModel()));
}

TEST_F(CueModelsTest, EachChargeSparksOnceAndANewSparkReplacesTheLast) {
    GiveTurn(true);
    Reshow();
    CueStickModel* house = models->DefaultCueStickModel();
    ASSERT_TRUE(Shown(house));
    auto* effect = house->FindEffect<CueStickEffect>();
    ASSERT_NE(effect, nullptr);
    gm->CueStick()->OnCueBallHit();
    GameObject* first = effect->LastHitEffect();
    ASSERT_NE(first, nullptr) << "a charged effect sparks at the strike";
    EXPECT_TRUE(first->ActiveSelf());
    gm->CueStick()->OnCueBallHit();
    EXPECT_EQ(effect->LastHitEffect(), first) << "a second strike without a new charge sparks nothing";
    Reshow();
    gm->CueStick()->OnCueBallHit();
    Step();
    EXPECT_NE(effect->LastHitEffect(), nullptr);
    EXPECT_NE(effect->LastHitEffect(), first);
    // Sparks leave the cue's model for the cue's root, where they stay until replaced.
    const Transform* root = effect->GetTransform()->Root();
    int sparks = 0;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->GetGameObject()->Name() == "CueHitSpark") ++sparks;
    EXPECT_EQ(sparks, 1) << "the new spark replaces the previous one";
}

TEST_F(CueModelsTest, TheEnergyBladeExtendsIgnoresTogglesWhileTurningAndFollowsTheSoundSwitch) {
    // A model on its own, shown and charged as the manager does, away from the turn flow's hiding.
    GameObject* volt = CueModels::Build("VoltCue");
    auto* model = volt->GetComponent<CueStickModel>();
    model->Initialize(gm);
    volt->SetActive(true);
    model->ChargeEffects();
    Step();
    LaserCuePEffect* blade = model->FindEffect<LaserCuePEffect>();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->State, LaserCuePState::TurningOn);
    EXPECT_FALSE(blade->ToggleLaserCueP(LaserCuePState::TurningOff)) << "no toggle while turning";
    EXPECT_FALSE(blade->Blade->GetGameObject()->ActiveSelf() && blade->BladeLength() < 0.01f);
    ASSERT_TRUE(StepUntil([&] { return blade->State == LaserCuePState::On; }, 120));
    Step();
    EXPECT_GT(blade->BladeLength(), 0.95f);
    EXPECT_TRUE(blade->Blade->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(blade->Hilt->GetGameObject()->ActiveSelf());

    // Switched off: it retracts and the blade hides once shorter than a hundredth of its length.
    EXPECT_TRUE(blade->ToggleLaserCueP(LaserCuePState::TurningOff));
    ASSERT_TRUE(StepUntil([&] { return blade->State == LaserCuePState::Off; }, 120));
    Step();
    EXPECT_LT(blade->BladeLength(), 0.01f);
    EXPECT_FALSE(blade->Blade->GetGameObject()->ActiveSelf());

    // The equipped models hear the switch through the manager.
    session->UserEquippedItemData->EquippedCueStickModel = CueModels::Template("VoltCue");
    GiveTurn(true);
    Reshow();
    blade = models->PlayerCueStickModel()->FindEffect<LaserCuePEffect>();
    ASSERT_NE(blade, nullptr);
    gm->Settings()->ApplyIngameSpecialEffectSoundMute(true);
    for (const Ref<AudioSource>* source : {&blade->AudioSource, &blade->AudioSourceLoop, &blade->AudioSourceSwing,
                                           &blade->AudioSourceHit, &blade->AudioSourceOn})
        EXPECT_TRUE((*source)->Mute());
    gm->Settings()->ApplyIngameSpecialEffectSoundMute(false);
    EXPECT_FALSE(blade->AudioSourceLoop->Mute());
}

} // namespace
} // namespace Quendra
