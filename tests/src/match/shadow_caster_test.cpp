// Ball shadows on the match table: resting balls cast them, a rising ball's fades out, and none shows off
// the bed, under the cloth, or while switched off.
#include <gtest/gtest.h>

#include "content/match/local_match_launcher.h"
#include "match/shadow_caster.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/render/blob_shadow.h"
#include "tests/src/match/real_table_match.h"

namespace Quendra {
namespace {

struct MatchShadows : ::testing::Test, Testing::RealTableMatch {
    Testing::OwnSettingsStore settings{"shadows"};
};

// Starts a hotseat match and checks the racked balls' shadows, then takes one caster through a
// table of positions. Shown and alpha are checked separately, because a shadow can be faded out
// and still enabled, or at full alpha and hidden.
TEST_F(MatchShadows, FadeWithHeightAndShowOnlyOverTheBedWhileEnabled) {
    LocalMatchLauncher::Options options;
    options.TheMatchType = QuendraService::MatchType::Hotseat;
    LocalMatchLauncher::Launch(options);
    auto* gm = GameObject::Find("V2KorvelGameManager")->GetComponent<V2MatchView>();
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
    Step(2);
    const auto casters = Object::FindObjectsOfType<ShadowCaster>();
    ASSERT_EQ(casters.size(), 16u) << "one per ball";
    for (const ShadowCaster* c : casters) {
        ASSERT_TRUE(c->IsInitialized());
        EXPECT_TRUE(c->Shadow->Enabled()) << "a racked ball casts its shadow";
        EXPECT_NEAR(c->Alpha(), ShadowCaster::RestAlpha, 0.05f);
    }

    // One ball's model, moved by hand (its rendered copy would put it back each frame, so it is detached).
    ShadowCaster* caster = casters.front();
    Transform* model = caster->GetTransform();
    model->SetParent(nullptr, true);
    // Read while the ball still rests, then compared after every case: the shadow has to stay at
    // the cloth's height however far the model rises or sinks.
    const float ground = caster->Shadow->GroundHeight;
    // Alpha follows height alone. Midway between the ground and FadeOutHeight it has lost 0.5, at
    // FadeOutHeight it is 0, and below the ground it does not rise above RestAlpha. The hidden
    // rows therefore still expect RestAlpha. The last row repeats the first one's position, so
    // only the switch can explain the difference.
    const struct {
        const char* what;
        Vector3 at;
        bool enabled;
        bool shown;
        float alpha;
    } cases[] = {
        {"on the cloth", {0, ground, 0}, true, true, ShadowCaster::RestAlpha},
        {"half way up", {0, (ground + caster->FadeOutHeight) / 2, 0}, true, true, ShadowCaster::RestAlpha - 0.5f},
        {"at the fade-out height", {0, caster->FadeOutHeight, 0}, true, true, 0.0f},
        {"beyond the bed's end", {caster->MaxX + 0.01f, ground, 0}, true, false, ShadowCaster::RestAlpha},
        {"beyond a long side", {0, ground, caster->MinZ - 0.01f}, true, false, ShadowCaster::RestAlpha},
        {"under the cloth", {0, -0.01f, 0}, true, false, ShadowCaster::RestAlpha},
        {"switched off", {0, ground, 0}, false, false, ShadowCaster::RestAlpha}};
    for (const auto& c : cases) {
        // Each row sets the switch itself, so no row depends on the one before it.
        if (c.enabled) caster->EnableShadow();
        else caster->DisableShadow();
        model->SetPosition(c.at);
        // The caster takes up the new position during a step, so shadow and alpha are read only
        // after one has run.
        Step();
        EXPECT_EQ(caster->Shadow->Enabled(), c.shown) << c.what;
        EXPECT_NEAR(caster->Alpha(), c.alpha, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(caster->Shadow->GroundHeight, ground) << c.what;
    }
}

} // namespace
} // namespace Quendra
