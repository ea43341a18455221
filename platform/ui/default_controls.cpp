/*
 * Assembles widgets as small object trees: an element with a RectTransform, images and labels
 * beneath it, then the control component, which is handed pointers to its parts. The builders
 * stack: CreateElement makes the object, CreateImage and CreateText put a graphic on it, and the
 * widget builders combine those. The control is added late because its setters need parts that
 * already exist. Many child offsets are derived from `size`, so they follow the size the caller
 * asks for.
 */
#include "platform/ui/default_controls.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/standalone_input_module.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Quendra::UI {
namespace {

// kPanel backs scroll views, kControl colours control faces and the toggle's label, kDark serves
// for tracks and for text on light faces, and kAccent marks a tick or a slider's fill.
const Color kPanel{0.16f, 0.19f, 0.24f, 1.0f};
const Color kControl{0.93f, 0.94f, 0.96f, 1.0f};
const Color kDark{0.10f, 0.11f, 0.14f, 1.0f};
const Color kAccent{0.25f, 0.55f, 0.95f, 1.0f};
// Canvas units a scroll view moves for one notch of a mouse wheel.
constexpr float kWheelNotch = 40.0f;

// On stretched anchors the size delta is added to the parent's size, so an inset of 4 gives -8 per
// axis and leaves 4 units free on each side while the pivot is centred.
RectTransform* Stretched(RectTransform* rt, float inset = 0.0f) {
    rt->Stretch();
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    return rt;
}

// Replaces the default text size with a stretch over the parent, less 4 units a side. The object
// is named "Text"; callers that want another name set it afterwards.
Text* Label(RectTransform* parent, const std::string& text, TextAnchor alignment, Color color) {
    Text* t = DefaultControls::CreateText("Text", parent, text);
    Stretched(t->GetRectTransform(), 4.0f);
    t->SetAlignment(alignment);
    t->SetColor(color);
    return t;
}

} // namespace

Canvas* DefaultControls::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Apply looks for a Canvas on the same object and does nothing without one, so the canvas is
    // added first. Calling it here sets the scale factor without waiting for a late update.
    go->AddComponent<CanvasScaler>()->Apply();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

GameObject* DefaultControls::CreateEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<EventSystem>();
    go->AddComponent<StandaloneInputModule>();
    return go;
}

RectTransform* DefaultControls::CreateElement(const std::string& name, RectTransform* parent, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    return rt;
}

Image* DefaultControls::CreateImage(const std::string& name, RectTransform* parent, Vector2 size) {
    return CreateElement(name, parent, size)->GetGameObject()->AddComponent<Image>();
}

Text* DefaultControls::CreateText(const std::string& name, RectTransform* parent, const std::string& text,
                                  Vector2 size) {
    Text* t = CreateElement(name, parent, size)->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(20);
    // Text does not catch pointers, so a click on a caption goes to the image behind it.
    t->SetRaycastTarget(false);
    return t;
}

Button* DefaultControls::CreateButton(const std::string& name, RectTransform* parent, const std::string& caption,
                                      Vector2 size) {
    Image* image = CreateImage(name, parent, size);
    image->SetColor(kControl);
    Button* b = image->GetGameObject()->AddComponent<Button>();
    b->SetTargetGraphic(image);
    Label(image->GetRectTransform(), caption, TextAnchor::MiddleCenter, kDark);
    return b;
}

Toggle* DefaultControls::CreateToggle(const std::string& name, RectTransform* parent, const std::string& label,
                                      Vector2 size) {
    RectTransform* root = CreateElement(name, parent, size);
    // The box is a square as tall as the control, held at the left edge by its anchors and pivot.
    // At the default height of 20 the tick is inset by 20 * 0.2 = 4 units, which leaves it 12
    // wide.
    Image* box = CreateImage("Background", root, {size.y, size.y});
    box->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    box->GetRectTransform()->SetPivot({0, 0.5f});
    box->SetColor(kControl);
    Image* check = CreateImage("Checkmark", box->GetRectTransform());
    Stretched(check->GetRectTransform(), size.y * 0.2f);
    check->SetColor(kAccent);
    Text* text = Label(root, label, TextAnchor::MiddleLeft, kControl);
    // Makes room for the box and an 8-unit gap. With height 20 the label shrinks by 28 and moves
    // right by 14, so its left edge shifts by 28 while its right edge stays put. This replaces the
    // 4-unit inset from Label.
    text->GetRectTransform()->SetSizeDelta({-(size.y + 8), 0});
    text->GetRectTransform()->SetAnchoredPosition({(size.y + 8) * 0.5f, 0});
    Toggle* t = root->GetGameObject()->AddComponent<Toggle>();
    t->SetTargetGraphic(box);
    t->SetCheckGraphic(check);
    return t;
}

Slider* DefaultControls::CreateSlider(const std::string& name, RectTransform* parent, Vector2 size) {
    RectTransform* root = CreateElement(name, parent, size);
    Image* background = CreateImage("Background", root);
    Stretched(background->GetRectTransform())->SetSizeDelta({0, -size.y * 0.5f});
    background->SetColor(kDark);
    RectTransform* fillArea = Stretched(CreateElement("Fill Area", root));
    Image* fill = CreateImage("Fill", fillArea);
    fill->SetColor(kAccent);
    fill->GetRectTransform()->SetSizeDelta({0, -size.y * 0.5f});
    RectTransform* handleArea = Stretched(CreateElement("Handle Slide Area", root));
    // Narrowed by one handle width, so a handle centred on either end of the area stays within the
    // control.
    handleArea->SetSizeDelta({-size.y, 0});
    Image* handle = CreateImage("Handle", handleArea, {size.y, 0});
    handle->SetColor(kControl);
    Slider* s = root->GetGameObject()->AddComponent<Slider>();
    s->SetTargetGraphic(handle);
    s->SetFillRect(fill->GetRectTransform());
    s->SetHandleRect(handle->GetRectTransform());
    // Both sizes are written again after the parts are handed over, so these values stand whatever
    // the setters did to the rectangles.
    handle->GetRectTransform()->SetSizeDelta({size.y, 0});
    fill->GetRectTransform()->SetSizeDelta({0, -size.y * 0.5f});
    return s;
}

Scrollbar* DefaultControls::CreateScrollbar(const std::string& name, RectTransform* parent, bool vertical,
                                            Vector2 size) {
    Image* background = CreateImage(name, parent, size);
    background->SetColor(kDark);
    RectTransform* area = Stretched(CreateElement("Sliding Area", background->GetRectTransform()));
    Image* handle = CreateImage("Handle", area);
    handle->SetColor(kControl);
    handle->GetRectTransform()->SetSizeDelta({0, 0});
    Scrollbar* s = background->GetGameObject()->AddComponent<Scrollbar>();
    s->SetTargetGraphic(handle);
    s->SetDirection(vertical ? SliderDirection::BottomToTop : SliderDirection::LeftToRight);
    s->SetHandleRect(handle->GetRectTransform());
    return s;
}

ScrollRect* DefaultControls::CreateScrollView(const std::string& name, RectTransform* parent, Vector2 size) {
    Image* background = CreateImage(name, parent, size);
    background->SetColor(kPanel);
    RectTransform* viewport = Stretched(CreateElement("Viewport", background->GetRectTransform()));
    // Takes 20 units off the width and moves the centre 10 to the left: the left edge stays, and a
    // 20-unit strip is freed on the right for the bar.
    viewport->SetSizeDelta({-20, 0});
    viewport->SetAnchoredPosition({-10, 0});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateElement("Content", viewport, {0, size.y * 2});
    // Anchored across the viewport's top edge, so a width delta of 0 means full width and extra
    // height grows downwards. Twice the view's height is the starting size: a 200-unit view gets
    // 400.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, size.y * 2});
    Scrollbar* bar = CreateScrollbar("Scrollbar Vertical", background->GetRectTransform(), true, {20, 0});
    // Pins the bar to the right edge over the full height. A pivot x of 1 puts its 20 units inside
    // that edge.
    bar->GetGameObject()->GetComponent<RectTransform>()->SetAnchors({1, 0}, {1, 1});
    bar->GetGameObject()->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
    bar->GetGameObject()->GetComponent<RectTransform>()->SetSizeDelta({20, 0});
    ScrollRect* s = background->GetGameObject()->AddComponent<ScrollRect>();
    s->SetContent(content);
    s->SetViewport(viewport);
    s->SetHorizontal(false);
    s->SetVerticalScrollbar(bar);
    // A wheel notch reports 1: move the list by a good part of a row for it.
    s->SetScrollSensitivity(kWheelNotch);
    return s;
}

InputField* DefaultControls::CreateInputField(const std::string& name, RectTransform* parent, Vector2 size) {
    Image* background = CreateImage(name, parent, size);
    background->SetColor(kControl);
    Text* placeholder =
        Label(background->GetRectTransform(), "Enter text...", TextAnchor::MiddleLeft, Color(0.4f, 0.4f, 0.45f, 1));
    placeholder->GetGameObject()->SetName("Placeholder");
    Text* text = Label(background->GetRectTransform(), "", TextAnchor::MiddleLeft, kDark);
    // Typed markup shows as plain characters instead of being read as styling.
    text->SetSupportRichText(false);
    Image* caret = CreateImage("Caret", text->GetRectTransform(), {2, 0});
    caret->SetColor(kDark);
    // The caret lies over the text, so it must not catch clicks meant for the field.
    caret->SetRaycastTarget(false);
    caret->GetGameObject()->SetActive(false);
    InputField* f = background->GetGameObject()->AddComponent<InputField>();
    f->SetTargetGraphic(background);
    f->SetTextComponent(text);
    f->SetPlaceholder(placeholder);
    f->SetCaret(caret->GetRectTransform());
    return f;
}

Dropdown* DefaultControls::CreateDropdown(const std::string& name, RectTransform* parent, Vector2 size) {
    Image* background = CreateImage(name, parent, size);
    background->SetColor(kControl);
    Text* caption = Label(background->GetRectTransform(), "", TextAnchor::MiddleLeft, kDark);
    caption->GetGameObject()->SetName("Label");
    Dropdown* d = background->GetGameObject()->AddComponent<Dropdown>();
    d->SetTargetGraphic(background);
    d->SetCaptionText(caption);
    // Each option row is as tall as the closed control.
    d->SetItemHeight(size.y);
    return d;
}

} // namespace Quendra::UI
