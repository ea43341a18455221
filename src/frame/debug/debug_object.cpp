/*
 * Keeps a text label beside its object on the screen. Awake creates the label, finds the scene's
 * camera provider and collects the value readers of the marked components once; Update then places
 * the label and calls those readers again, so the values are current while the list of them is
 * fixed. Without a camera or a label, Update logs the state of both and empties the text.
 */
#include "frame/debug/debug_object.h"

#include <cstdio>

#include "frame/debug/i_current_camera.h"
#include "frame/widgets/screen_label.h"
#include "platform/core/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {

std::string Number(float v) {
    char text[32];
    // %g keeps six significant digits: 1.23456789 prints as 1.23457, where VectorText prints 1.23.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string VectorText(Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return text;
}

} // namespace

void DebugObject::Awake() {
    // The label on an object of its own, drawn over the interface.
    mLabel.Create("DebugObject", {{400, 200}, {0, 1}, TextAnchor::UpperLeft, 18, 40});
    Behaviour* managerBehaviour = nullptr;
    mCamManager = ICurrentCamera::FindInScene(&managerBehaviour);
    // The interface pointer alone cannot tell whether its object still exists; this reference to
    // the behaviour behind it can, and TargetCamera tests both before the call.
    mCamManagerObject = Ref<Behaviour>(managerBehaviour);
    for (Component* component : GetGameObject()->GetComponents<Component>())
        if (const auto* marked = dynamic_cast<const DebugAttribute*>(component)) {
            // The components share both lists, so the label shows the fields of all of them before
            // the first property.
            marked->DebugFields(mFields);
            marked->DebugProperties(mProperties);
        }
}

Camera* DebugObject::TargetCamera() const {
    if (mCamManager && mCamManagerObject) return mCamManager->GetCurrentCamera();
    return nullptr;
}

// The parts after the name each bring their own leading line break, so any of them can be switched
// off alone. "Ball" at (1, 0.5, 2) gives "Name: Ball", then "Pos: (1.00, 0.50, 2.00)" on the next
// line.
std::string DebugObject::BuildText(const std::string& objectName, Vector3 p) const {
    std::string text;
    if (Name) text += "Name: " + objectName;
    if (Position) {
        if (PrecisionFloat) text += "\nPos:\nX: " + Number(p.x) + "\nY: " + Number(p.y) + "\nZ: " + Number(p.z);
        else text += "\nPos: " + VectorText(p);
    }
    if (Attributes) {
        // A value without a reader prints an empty text after its name, since calling an empty
        // std::function throws.
        for (const DebugAttribute::Value& v : mFields)
            text += "\n" + v.Name + ": " + (v.Read ? v.Read() : std::string());
        for (const DebugAttribute::Value& v : mProperties)
            text += "\n" + v.Name + ": " + (v.Read ? v.Read() : std::string());
    }
    return text;
}

void DebugObject::Update() {
    Camera* camera = TargetCamera();
    mTargetCamera = Ref<Camera>(camera);
    UI::Text* label = mLabel.Text();
    if (!camera || !label) {
        Console::Warning(camera ? "Camera OK!" : "DebugObject has no camera!");
        Console::Warning(label ? "GUIText OK!" : "Error in creating GUIText object!");
        mText.clear();
        return;
    }
    const Vector3 world = GetTransform()->Position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    mLabel.Place(Vector2{screen.x, screen.y} + InfoOffset);
    mText = BuildText(GetGameObject()->Name(), world);
    label->SetText(mText);
}

void DebugObject::OnEnable() { mLabel.SetShown(true); }

void DebugObject::OnDisable() { mLabel.SetShown(false); }

void DebugObject::OnDestroy() { mLabel.Destroy(); }

} // namespace Quendra
