#include "table/v2_table_root.h"
#include <string>
#include "frame/log/logger.h"
#include "match/v2_korvel_game_manager.h"
#include "modes/v2_practice_mode.h"
#include "modes/v2_practice_reposition.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/engine/transform.h"
#include "table/v2_ball.h"
#include "table/v2_camera_manager.h"
#include "table/v2_ball_indicator.h"
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"
#include "table/v2_snooker_ball.h"
#include "table/v2_table_cam_controller.h"

namespace Quendra {

V2KorvelGameManager* V2TableRoot::GameManager() const { return mGameManager.Get(); }

V2BallIndicator* EightBallPoolTable::Indicator() const { return BallIndicator.Get(); }

void V2TableRoot::InitializeTable() {
    if (mInitialized) return;
    mInitialized = true;
    if (mLogName) Logger::Log(std::string(mLogName) + ".InitializeTable: QUALITY LEVEL = 0");
    GameObject* managerObject = GameObject::Find("V2KorvelGameManager");
    V2KorvelGameManager* gm = managerObject ? managerObject->GetComponent<V2KorvelGameManager>() : nullptr;
    if (!gm) return Logger::LogError("InitializeTable: no V2KorvelGameManager in the scene");
    mGameManager = Ref<V2KorvelGameManager>(gm);
    if (Transform* container = ScaledComponentsContainer.Get()) gm->SetRenderScaleMultiplier(container->LocalScale().x);
    std::vector<GameObject*> balls;
    for (auto& b : Balls)
        if (b) balls.push_back(b.Get());
    gm->InitBalls(balls);
    if (V2BallIndicator* indicator = Indicator()) gm->InitIndicator(indicator);
    for (GameObject* b : balls) {
        if (V2Ball* ball = b->GetComponent<V2Ball>()) ball->InitReferences(InActiveBallBed.Get(), gm);
        if (V2PoolBall* pool = b->GetComponent<V2PoolBall>()) pool->InitReferences(gm);
        if (V2SnookerBall* snooker = b->GetComponent<V2SnookerBall>()) snooker->InitReferences(gm);
        if (V2CueBall* cue = b->GetComponent<V2CueBall>()) cue->InitReferences(gm);
    }
    auto* practiceReposition = GetComponent<V2PracticeReposition>();
    if (auto* practice = GetComponent<V2PracticeMode>())
        practice->InitReferences(gm, Balls, practiceReposition, SideCameraContainer.Get(), TournamentCameraContainer.Get());
    if (practiceReposition) practiceReposition->InitReferences(gm, TopCamera.Get());
    if (V2CameraManager* cameras = gm->GameCameraManager.Get()) {
        if (auto* controller = GetComponent<V2TableCamController>()) controller->InitReferences(cameras);
        else cameras->RegisterCamera(V2CameraType::TopCam, TopCamera.Get());
    }
}

} // namespace Quendra
