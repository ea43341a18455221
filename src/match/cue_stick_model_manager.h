#pragma once
#include <memory>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

struct EquippedItemData;
struct ObjectTemplate;
class CueStickModel;
class V2MatchView;
class WebApiConnection;

// Puts the right model on the rendered cue: the equipped cue of whoever's turn it is (this client's or the
// opponent's), else the scene's default; hands its picture to the power bar and charges its effects.
// Lives on the simulated cue beside V2Cue. Main thread.
class CueStickModelManager : public KorvelBehaviour {
public:
    Ref<V2MatchView> GameManager;
    bool ShouldRender = false;
    bool IsUserCuestickDirty = false;
    bool IsOpponentCuestickDirty = false;

    CueStickModel* PlayerCueStickModel() const;
    CueStickModel* OpponentCueStickModel() const;
    CueStickModel* DefaultCueStickModel() const;

    // Rebuilds what changed and shows the model of the turn's player (all hidden while not rendering).
    void UpdateCueStickModels();
    void ShowPlayerCueStickModel();
    void ShowOpponentCueStickModel();
    void ShowDefaultCueStickModel();
    void HideAll();
    // Re-reads the special-sound switch on both equipped models' energy blades.
    void RefreshSpecialSounds();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Rebuilds one side's model from its equipped template when it is missing or dirty.
    void Refresh(Ref<CueStickModel>& model, const std::shared_ptr<EquippedItemData>& equipped, bool& dirty);
    CueStickModel* Create(const std::shared_ptr<const ObjectTemplate>& source);
    void Show(CueStickModel* model);
    void ListenToSoundSwitch();
    EventToken mSoundToken = 0;
    bool mStarted = false;

    Ref<CueStickModel> mPlayer, mOpponent, mDefault;
    Ref<WebApiConnection> mWebApiConnection;
};

} // namespace Quendra
