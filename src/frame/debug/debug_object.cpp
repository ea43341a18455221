#include "frame/debug/debug_object.h"

#include <cstdio>

#include "frame/debug/i_current_camera.h"
#include "platform/core/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {

std::string Number(float v) {
    char text[32];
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
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("DebugObject", 40);
    mLabelObject = Ref<GameObject>(canvas->GetGameObject());
    auto* root = dynamic_cast<UI::RectTransform*>(canvas->GetTransform());
    UI::Text* text = root ? UI::DefaultControls::CreateText("Info", root, "", {400, 200}) : nullptr;
    if (text) {
        text->SetFontSize(18);
        text->SetAlignment(TextAnchor::UpperLeft);
        text->SetHorizontalOverflow(UI::Text::HorizontalOverflow::Overflow);
        text->SetRaycastTarget(false);
        UI::RectTransform* rect = text->GetRectTransform();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 1});
        mInfoText = Ref<UI::Text>(text);
    }
    for (const char* name : {"CameraManager", "V2CameraManager"})
        if (GameObject* object = GameObject::Find(name))
            if (auto* manager = object->GetComponent<ICurrentCamera>()) {
                mCamManager = manager;
                mCamManagerObject = Ref<Behaviour>(dynamic_cast<Behaviour*>(manager));
                break;
            }
    for (Component* component : GetGameObject()->GetComponents<Component>())
        if (const auto* marked = dynamic_cast<const DebugAttribute*>(component)) {
            marked->DebugFields(mFields);
            marked->DebugProperties(mProperties);
        }
}

Camera* DebugObject::TargetCamera() const {
    if (mCamManager && mCamManagerObject) return mCamManager->GetCurrentCamera();
    return nullptr;
}

std::string DebugObject::BuildText(const std::string& objectName, Vector3 p) const {
    std::string text;
    if (Name) text += "Name: " + objectName;
    if (Position) {
        if (PrecisionFloat) text += "\nPos:\nX: " + Number(p.x) + "\nY: " + Number(p.y) + "\nZ: " + Number(p.z);
        else text += "\nPos: " + VectorText(p);
    }
    if (Attributes) {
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
    UI::Text* label = mInfoText.Get();
    if (!camera || !label) {
        Console::Warning(camera ? "Camera OK!" : "DebugObject has no camera!");
        Console::Warning(label ? "GUIText OK!" : "Error in creating GUIText object!");
        mText.clear();
        return;
    }
    const Vector3 world = GetTransform()->Position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const UI::Canvas* canvas = mLabelObject ? mLabelObject->GetComponent<UI::Canvas>() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    label->GetRectTransform()->SetAnchoredPosition((Vector2{screen.x, screen.y} + InfoOffset) / scale);
    mText = BuildText(GetGameObject()->Name(), world);
    label->SetText(mText);
}

void DebugObject::OnEnable() {
    if (GameObject* label = mLabelObject.Get()) label->SetActive(true);
}

void DebugObject::OnDisable() {
    if (GameObject* label = mLabelObject.Get()) label->SetActive(false);
}

void DebugObject::OnDestroy() {
    if (GameObject* label = mLabelObject.Get()) Object::DestroyImmediate(label);
}

} // namespace Quendra
