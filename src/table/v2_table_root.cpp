/*
 * Starts a table by binding it, its balls and its optional indicator to the match found in the
 * scene. The order matters: the scale is set first, the match receives the balls, each ball gets
 * its references, and only then is the match told that the table is created.
 */
#include "table/v2_table_root.h"
#include <string>
#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/engine/transform.h"
#include "table/ball_pointer_hover.h"
#include "table/v2_ball.h"
#include "table/v2_ball_indicator.h"
#include "table/v2_carom_ball.h"
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_snooker_ball.h"
#include "table/v2_table_events.h"

namespace Quendra {

V2TableEvents* V2TableRoot::GameManager() const { return mGameManager.Get(); }

V2BallIndicator* EightBallPoolTable::Indicator() const { return BallIndicator.Get(); }

void V2TableRoot::InitializeTable() {
    if (mInitialized) return;
    // Set before the match is looked up, so a run that finds no match still counts as the single
    // run.
    mInitialized = true;
    if (mLogName) Logger::Log(std::string(mLogName) + ".InitializeTable: QUALITY LEVEL = 0");
    GameObject* managerObject = GameObject::Find("V2KorvelGameManager");
    V2TableEvents* gm = managerObject ? managerObject->GetComponent<V2TableEvents>() : nullptr;
    if (!gm) return Logger::LogError("InitializeTable: no V2KorvelGameManager in the scene");
    mGameManager = Ref<V2TableEvents>(gm);
    // Only the x scale is read, so the container is taken to be scaled evenly.
    if (Transform* container = ScaledComponentsContainer.Get()) gm->SetRenderScaleMultiplier(container->LocalScale().x);
    std::vector<GameObject*> balls;
    // Empty references are dropped here, which lets the loop below use each ball without a null
    // check.
    for (auto& b : Balls)
        if (b) balls.push_back(b.Get());
    gm->InitBalls(balls);
    if (V2BallIndicator* indicator = Indicator()) gm->InitIndicator(indicator);
    for (GameObject* b : balls) {
        // A ball object may carry several of these components; each one present is bound
        // separately.
        if (V2Ball* ball = b->GetComponent<V2Ball>()) ball->InitReferences(InActiveBallBed.Get(), gm);
        if (V2PoolBall* pool = b->GetComponent<V2PoolBall>()) pool->InitReferences(gm);
        if (V2SnookerBall* snooker = b->GetComponent<V2SnookerBall>()) snooker->InitReferences(gm);
        if (V2CueBall* cue = b->GetComponent<V2CueBall>()) cue->InitReferences(gm);
        if (V2CaromBall* carom = b->GetComponent<V2CaromBall>()) carom->InitReferences(gm);
    }
    if (!gm->PocketlessGameType()) {
        // An existing hover component is reused, so a table never gets a second one from here.
        auto* hover = GetGameObject()->GetComponent<BallPointerHover>();
        if (!hover) hover = GetGameObject()->AddComponent<BallPointerHover>();
        hover->Balls = Balls;
        hover->Match = mGameManager;
    }
    gm->OnTableCreated(*this);
}

} // namespace Quendra
