#pragma once
#include <memory>
#include <optional>
#include <string>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/texture.h"

namespace Quendra {

struct ObjectTemplate;
class Transform;
class WebApiConnection;

// The 3D view of one cue model: the cue inspection page, the season pass's reward detail and every other
// cue preview of the lobby show a cue through it. It lives in its own additive scene with its camera
// (drawing into `ViewTexture`, which the page's picture shows) and its "Holder" child, the parent of the
// shown model. The player turns the cue with one finger and, where allowed, zooms. Main thread.
class CueInspector : public KorvelBehaviour {
public:
    CueInspector() = default;
    CueInspector(const CueInspector& other) : KorvelBehaviour(other) {}

    // The inspector of the scene loaded last (none once it is gone).
    static CueInspector* Instance();
    // The cue model of a catalogue picture name (set by the content; none for an unknown name).
    static inline std::function<std::shared_ptr<const ObjectTemplate>(const std::string&)> ModelSource;

    Ref<GameObject> CurrentCue;
    Ref<Transform> InspectorCamera;
    // What the camera draws.
    TexturePtr ViewTexture;
    Quaternion DefaultRotation;
    // Degrees per screen width and height of drag.
    float Xspeed = 180.0f;
    float Yspeed = 90.0f;

    // Shows the model (a model of the same name already shown stays, turned as it is).
    void InspectCue(std::shared_ptr<const ObjectTemplate> cueModel, WebApiConnection* webApiConnection,
                    bool isZoomEnabled, bool isControlActive);
    void SetControlActive(bool active) { mIsControlActive = active; }
    bool IsControlActive() const { return mIsControlActive; }
    bool IsZoomEnabled() const { return mIsZoomEnabled; }

    // One frame of control: the zoom axis, the fingers down, the one finger's position (none unless
    // exactly one), the frame time and the screen size in pixels.
    void ApplyControl(float zoomAxis, int touchCount, std::optional<Vector2> finger, float deltaTime,
                      Vector2 screenSize);

    // Bounds taken in the order given: lo when v < lo, else hi when v > hi, else v.
    static float Clamp(float v, float lo, float hi);
    // A z Euler angle limited to -15..15 degrees (as 345..360 or 0..15).
    static float LimitTilt(float zDegrees);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Routine ChargeNextFrame(Ref<GameObject> model);

    Ref<Transform> mCueHolder;
    Ref<WebApiConnection> mWebConnection;
    float mZoomMinZ = 0, mZoomMaxZ = 0, mZoomMinY = 0, mZoomMaxY = 0;
    float mZoomMultiplier = -0.0001f;
    bool mIsZoomEnabled = false;
    bool mIsControlActive = false;
    std::optional<Vector2> mLastTouchPosition;
    int mLastTouchCount = 0;
};

} // namespace Quendra
