/*
 * Keeps up to three cue models under the rendered cue and lets at most one of them be visible.
 * UpdateCueStickModels drives it all: it makes sure Start has run, rebuilds the player's and the
 * opponent's model through Refresh and Create, then picks one for Show by whose turn it is. Start
 * has to come first, because it captures the web connection from which the equipped items are
 * read. The public dirty flags are the callers' way to ask for a rebuild, and Refresh clears them.
 */
#include "match/cue_stick_model_manager.h"

#include "frame/settings/settings_manager.h"
#include "match/cue_stick_model.h"
#include "match/laser_cue_p_effect.h"
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/ingame_ui_base.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "realtime/v2_multi_session_client.h"
#include "table/synchronized_render_object.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// Any missing link on the way from match to cue gives null; callers then skip the default lookup
// or the parenting.
Transform* RenderedCue(V2MatchView* gm) {
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    SynchronizedRenderObject* rendered = cue ? cue->RenderedCue.Get() : nullptr;
    return rendered ? rendered->GetTransform() : nullptr;
}
} // namespace

CueStickModel* CueStickModelManager::PlayerCueStickModel() const { return mPlayer.Get(); }
CueStickModel* CueStickModelManager::OpponentCueStickModel() const { return mOpponent.Get(); }
CueStickModel* CueStickModelManager::DefaultCueStickModel() const { return mDefault.Get(); }

void CueStickModelManager::Start() {
    // Both the engine and UpdateCueStickModels call Start, so the second call must do nothing.
    // GameManager has to be set before the first one, which alone reads the session.
    if (mStarted) return;
    mStarted = true;
    V2MatchView* gm = GameManager.Get();
    const V2MultiSessionClient* client = gm ? gm->Session() : nullptr;
    mWebApiConnection = client ? client->WebConnection : Ref<WebApiConnection>();
    // The default model is the rendered cue's first child, looked up before Create can parent
    // other models there.
    if (Transform* rendered = RenderedCue(gm); rendered && rendered->ChildCount() > 0)
        mDefault = Ref<CueStickModel>(rendered->GetChild(0)->GetGameObject()->GetComponent<CueStickModel>());
    for (Ref<CueStickModel>* model : {&mDefault, &mPlayer, &mOpponent})
        if (CueStickModel* m = model->Get()) m->Initialize(gm);
    ListenToSoundSwitch();
}

// The match's settings manager may arrive after the cue first hid itself.
void CueStickModelManager::ListenToSoundSwitch() {
    V2MatchView* gm = GameManager.Get();
    SettingsManager* settings = gm ? gm->Settings() : nullptr;
    // A nonzero token means already subscribed. Every update comes through here, so the
    // subscription is retried until the settings exist and is made only once.
    if (mSoundToken || !settings) return;
    const Ref<CueStickModelManager> self(this);
    mSoundToken = settings->SpecialSoundChanged.Add(this, [this, self] {
        if (self) RefreshSpecialSounds();
    });
}

void CueStickModelManager::OnDestroy() {
    V2MatchView* gm = GameManager.Get();
    if (SettingsManager* settings = gm ? gm->Settings() : nullptr; settings && mSoundToken)
        settings->SpecialSoundChanged.Remove(mSoundToken);
    mSoundToken = 0;
}

void CueStickModelManager::UpdateCueStickModels() {
    // The cue may be hidden before this component has started.
    Start();
    ListenToSoundSwitch();
    // Returning before Refresh leaves the dirty flags set, so a change made while hidden is built
    // on the first update that renders.
    if (!ShouldRender) {
        HideAll();
        return;
    }
    const WebApiConnection* web = mWebApiConnection.Get();
    const PlayerData* session = web ? web->PlayerData.get() : nullptr;
    Refresh(mPlayer, session ? session->UserEquippedItemData : nullptr, IsUserCuestickDirty);
    Refresh(mOpponent, session ? session->OpponentEquippedItemData : nullptr, IsOpponentCuestickDirty);
    const V2MatchView* gm = GameManager.Get();
    // Without a match or its player manager this is false, which selects the opponent's side. A
    // side without a model falls back to the default, even if the other side has one.
    const bool myTurn = gm && gm->Players() && gm->Players()->IsItMyTurn();
    if (myTurn && mPlayer) ShowPlayerCueStickModel();
    else if (!myTurn && mOpponent) ShowOpponentCueStickModel();
    else ShowDefaultCueStickModel();
}

void CueStickModelManager::Refresh(Ref<CueStickModel>& model, const std::shared_ptr<EquippedItemData>& equipped,
                                   bool& dirty) {
    const std::shared_ptr<const ObjectTemplate> source = equipped ? equipped->EquippedCueStickModel : nullptr;
    // Rebuilds when a template exists but no model does, or when the flag is set. A dirty side
    // whose template is gone loses its model and gets null, so the default shows on its turn.
    if (!((!model && source) || dirty)) return;
    if (CueStickModel* old = model.Get()) Object::Destroy(old->GetGameObject());
    model = Ref<CueStickModel>(Create(source));
    dirty = false;
}

CueStickModel* CueStickModelManager::Create(const std::shared_ptr<const ObjectTemplate>& source) {
    if (!source) return nullptr;
    GameObject* copy = Object::Instantiate(*source);
    if (!copy) return nullptr;
    auto* model = copy->GetComponent<CueStickModel>();
    if (!model) {
        // A template without the model component is unusable, so its copy is destroyed rather than
        // left in the scene.
        Object::Destroy(copy);
        return nullptr;
    }
    model->Initialize(GameManager.Get());
    // Sits in the cue's frame: the tip at the rendered cue's origin.
    if (Transform* rendered = RenderedCue(GameManager.Get())) copy->GetTransform()->SetParent(rendered, false);
    return model;
}

void CueStickModelManager::HideAll() {
    for (Ref<CueStickModel>* model : {&mDefault, &mPlayer, &mOpponent})
        if (CueStickModel* m = model->Get()) m->GetGameObject()->SetActive(false);
}

void CueStickModelManager::Show(CueStickModel* model) {
    // Hiding everything also switches off the model about to be shown. A blade effect resets to
    // Off in OnDisable, so the charge below can extend it again.
    HideAll();
    if (!model) return;
    model->GetGameObject()->SetActive(true);
    V2MatchView* gm = GameManager.Get();
    IMatchHitPanel* ui = gm ? gm->UI() : nullptr;
    if (ui) ui->SetPowerBarCueTexture(model->GuiTexture);
    model->ChargeEffects();
}

void CueStickModelManager::ShowPlayerCueStickModel() { Show(mPlayer.Get()); }
void CueStickModelManager::ShowOpponentCueStickModel() { Show(mOpponent.Get()); }
void CueStickModelManager::ShowDefaultCueStickModel() { Show(mDefault.Get()); }

void CueStickModelManager::RefreshSpecialSounds() {
    for (Ref<CueStickModel>* model : {&mPlayer, &mOpponent})
        if (CueStickModel* m = model->Get())
            if (LaserCuePEffect* blade = m->FindEffect<LaserCuePEffect>()) blade->CheckVolume();
}

} // namespace Quendra
