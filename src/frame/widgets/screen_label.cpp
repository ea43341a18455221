/*
 * Builds a text on a canvas of its own and works it through two references: the canvas object,
 * which is shown, hidden and destroyed, and the text, which is placed. Until Create has run, the
 * other calls do nothing or return false or null.
 */
#include "frame/widgets/screen_label.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

void ScreenLabel::Destroy() {
    if (GameObject* object = mObject.Get()) Object::DestroyImmediate(object);
    // Clearing the reference lets Create build a new label afterwards.
    mObject = nullptr;
    mText = nullptr;
}

void ScreenLabel::Create(const std::string& name, const Style& style) {
    if (mObject) return;
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas(name, style.SortingOrder);
    mObject = Ref<GameObject>(canvas->GetGameObject());
    auto* root = dynamic_cast<UI::RectTransform*>(canvas->GetTransform());
    UI::Text* text = root ? UI::DefaultControls::CreateText("Info", root, "", style.Size) : nullptr;
    if (!text) return;
    text->SetFontSize(style.FontSize);
    text->SetAlignment(style.Alignment);
    text->SetHorizontalOverflow(UI::Text::HorizontalOverflow::Overflow);
    // Keeps the label from catching pointer events meant for the controls beneath it.
    text->SetRaycastTarget(false);
    UI::RectTransform* rect = text->GetRectTransform();
    // Both anchors sit in the canvas's lower left corner, so the anchored position counts from
    // there, as Place relies on.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot(style.Pivot);
    mText = Ref<UI::Text>(text);
}

bool ScreenLabel::Exists() const { return mText.Get() != nullptr; }

UI::Text* ScreenLabel::Text() const { return mText.Get(); }

void ScreenLabel::Place(Vector2 screen) {
    UI::Text* text = mText.Get();
    if (!text) return;
    const UI::Canvas* canvas = mObject ? mObject->GetComponent<UI::Canvas>() : nullptr;
    // Anchored positions are in canvas units: at a scale factor of 1.5, pixel 300 becomes 200.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    text->GetRectTransform()->SetAnchoredPosition(screen / scale);
}

void ScreenLabel::SetShown(bool shown) {
    if (GameObject* object = mObject.Get()) object->SetActive(shown);
}

bool ScreenLabel::IsShown() const { return mObject && mObject->ActiveSelf(); }

} // namespace Quendra
