#pragma once
// The match scene's objects without a table, for tests that report ball events as the ball bodies
// would: the session, the in-match interface and the match, started as the room-load poll would.
#include <functional>
#include <initializer_list>
#include <memory>
#include "inventory/ingame_recharge_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_view.h"
#include "match/v2_match_setup.h"
#include "match/v2_shot_flow.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "realtime/v2_multi_session_client.h"
#include "records/web/match_data.h"
#include "tests/support/match_rig.h"
#include "web/web_api_connection.h"

namespace Quendra::Testing {

struct TablelessMatch {
    Engine engine;
    EngineScope engineCurrent{engine};
    V2MatchView* gm = nullptr;
    IngameUIManager* ui = nullptr;
    V2MultiSessionClient* session = nullptr;
    // Extra scene objects wired to the game manager before it wakes (cameras, say).
    std::function<void(V2MatchView&)> BeforeWake;

    // Builds the scene for the match data; `web` (may be null) is the application's web connection.
    void BuildScene(const std::shared_ptr<QuendraService::MatchData>& match, WebApiConnection* web) {
        GameObject* root = GameObject::Create("MatchRoot");
        session = root->AddComponent<V2MultiSessionClient>();
        session->MatchData = match;
        session->WebConnection = Ref<WebApiConnection>(web);
        GameObject* uiObject = GameObject::Create("IngameUI");
        uiObject->AddComponent<V2CenterMessage>();
        ui = uiObject->AddComponent<IngameUIManager>();
        ui->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
        ui->LeftPlayerInfo = Ref<V2PlayerInfo>(GameObject::Create("Left")->AddComponent<V2PlayerInfo>());
        ui->RightPlayerInfo = Ref<V2PlayerInfo>(GameObject::Create("Right")->AddComponent<V2PlayerInfo>());
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false);
        gm = &V2MatchRig::Add(*gmObject);
        V2MatchParts& parts = V2MatchRig::Parts(*gm);
        parts.Session = Ref<V2MultiSessionClient>(session);
        parts.IngameUIManager = Ref<IngameUIManager>(ui);
        parts.MakeItemChargeCounter = &IngameRechargeManager::Make;
        ui->GameManager = Ref<V2MatchView>(gm);
        if (BeforeWake) BeforeWake(*gm);
        gmObject->SetActive(true);
        engine.RunFrame(); // the component starts
        gm->CancelInvoke();
        V2MatchRig::Setup(*gm).InitClient();
    }
    V2StateManager& States() { return *gm->States(); }
    V2EightBallRules& Rules() { return *dynamic_cast<V2EightBallRules*>(gm->Rules()); }
    // Balls come to rest and the state machine runs its frames.
    void Rest(int frames = 3) {
        V2MatchRig::SetBallsResting(*gm, true);
        for (int i = 0; i < frames; ++i) States().Update();
    }
    void PlaceCueBall() {
        gm->Turns().EndReposition({0, 0, 0});
        Rest();
    }
    // One shot as the table reports it: first contacts, pots, the cue ball's rail.
    void Shot(std::initializer_list<int> hits, std::initializer_list<int> pots, bool cueBallPotted = false) {
        V2MatchRig::Shots(*gm).OnShotApplied();
        for (int h : hits) Rules().OnCueBallHitNumber(h);
        for (int p : pots) Rules().OnBallPocketedNumber(p);
        if (cueBallPotted) gm->InformCueBallPocketed();
        gm->InformCueBallHitRails();
        Rest();
    }
};

} // namespace Quendra::Testing
