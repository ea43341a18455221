#pragma once
#include <string>
#include <vector>

#include "frame/debug/debug_attribute.h"
#include "frame/widgets/screen_label.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class ICurrentCamera;
namespace UI {
class Text;
}

// A developer's label that follows its object on the screen and prints the object's name, position and
// the values its components mark with DebugAttribute. The label is an object of its own, shown and
// hidden with this component and destroyed with it. Main thread.
class DebugObject : public Behaviour {
public:
    // Offset of the label from the object's screen point, pixels (scene).
    Vector2 InfoOffset;
    bool Name = true;
    bool Position = true;
    bool Attributes = true;
    // The position one coordinate per line.
    bool PrecisionFloat = false;

    // The label's text as this frame built it (empty while no camera or label exists).
    const std::string& InfoText() const { return mText; }
    // The label text for an object at `position`, from the collected values.
    std::string BuildText(const std::string& objectName, Vector3 position) const;

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Camera* TargetCamera() const;

    ScreenLabel mLabel;
    ICurrentCamera* mCamManager = nullptr;
    Ref<Behaviour> mCamManagerObject;
    Ref<Camera> mTargetCamera;
    std::vector<DebugAttribute::Value> mFields;
    std::vector<DebugAttribute::Value> mProperties;
    std::string mText;
};

} // namespace Quendra
