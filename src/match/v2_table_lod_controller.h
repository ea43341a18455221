#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "table/v2_camera_type.h"

namespace Quendra {

class LodGroup;
class SettingsManager;
class V2CameraManager;

// The table model's detail: the lowest from the top camera (the table is small on screen there) and on
// the low video setting, the highest otherwise. Until the first change the groups choose. Main thread.
class V2TableLODController : public KorvelBehaviour {
public:
    static constexpr int LowestLevel = 3;
    std::vector<Ref<LodGroup>> LodGroups;

    void InitReferences(SettingsManager* settingsManager, V2CameraManager* cameraManager);

protected:
    // A look added after the table bound its references wires itself to the match.
    void Start() override;
    void OnDestroy() override;

private:
    void OnVideoSettingsChanged();
    void OnCameraModeChanged(V2CameraType type);
    void ForceAll(int level);

    Ref<SettingsManager> mSettingsManager;
    Ref<V2CameraManager> mCameraManager;
    EventToken mVideoToken = 0;
    EventToken mCameraToken = 0;
    bool mInitialized = false;
};

} // namespace Quendra
