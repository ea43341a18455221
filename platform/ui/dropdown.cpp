/*
 * Holds a list of options and a chosen index, and shows the choices as buttons built each time the
 * list opens. Show puts a blocker and the list under the root canvas; choosing an item, pressing
 * the blocker, cancelling or disabling the control goes through Hide, which destroys both. Set
 * clamps a new index, updates the caption and then notifies, while ClearOptions resets the index
 * without notifying.
 */
#include "platform/ui/dropdown.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

// Members left out here, such as the listeners and the list and blocker handles, start at their
// defaults, so a copy begins closed.
Dropdown::Dropdown(const Dropdown& o)
    : Selectable(o), mOptions(o.mOptions), mValue(o.mValue), mItemHeight(o.mItemHeight), mCaption(o.mCaption) {}

void Dropdown::ClearOptions() {
    mOptions.clear();
    mValue = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) mOptions.push_back({t, nullptr});
    // The index is kept, so after ClearOptions the first option added becomes the one shown.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    mOptions.insert(mOptions.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. Listeners are called last, so they find
    // the new value and caption in place.
    if (mOptions.empty()) index = 0;
    else
        index = index < 0
                    ? 0
                    : (index >= static_cast<int>(mOptions.size()) ? static_cast<int>(mOptions.size()) - 1 : index);
    const bool changed = index != mValue;
    mValue = index;
    RefreshShownValue();
    if (changed && notify) OnValueChanged.Invoke(mValue);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    if (Text* caption = mCaption.Get())
        caption->SetText(mValue >= 0 && mValue < static_cast<int>(mOptions.size())
                             ? mOptions[static_cast<size_t>(mValue)].text
                             : "");
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    const Canvas* canvasConst = GetGameObject()->GetComponentInParent<Canvas>();
    if (!canvasConst) return;
    // Parenting to the root canvas keeps masks around the control, such as a scroll view's, from
    // clipping the list.
    auto* root = dynamic_cast<RectTransform*>(const_cast<Canvas*>(canvasConst->RootCanvas())->GetTransform());
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!root || !self) return;
    // A screen-wide invisible button closes the list when pressed outside it.
    Button* blocker = DefaultControls::CreateButton("Blocker", root, "", {0, 0});
    blocker->GetTransform()->GetGameObject()->GetComponent<RectTransform>()->Stretch();
    blocker->SetTransition(Selectable::Transition::None);
    blocker->GetImage()->SetColor(Color::Clear());
    blocker->OnClick.Add(this, [this] { Hide(); });
    mBlocker = blocker->GetGameObject();
    // The list drops from the control's lower edge, one button per option.
    const Rect selfRect = self->CanvasRect();
    RectTransform* list = DefaultControls::CreateElement(
        "Dropdown List", root, {selfRect.width, mItemHeight * static_cast<float>(mOptions.size())});
    // Measured from the root's lower-left corner to the list's top-left. A control at x 300 in a
    // root starting at x -960 puts the list 1260 units in; five options of 30 units make it 150
    // tall.
    list->SetAnchors({0, 0}, {0, 0});
    list->SetPivot({0, 1});
    const Rect rootRect = root->CanvasRect();
    list->SetAnchoredPosition({selfRect.x - rootRect.x, selfRect.y - rootRect.y});
    list->GetGameObject()->AddComponent<Image>()->SetColor(Color(0.12f, 0.14f, 0.18f, 1));
    for (size_t i = 0; i < mOptions.size(); ++i) {
        Button* item = DefaultControls::CreateButton("Item " + std::to_string(i), list, mOptions[i].text,
                                                     {selfRect.width, mItemHeight});
        auto* rt = item->GetGameObject()->GetComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, mItemHeight});
        // Rows stack down from the top: with 30-unit rows the third sits at -60.
        rt->SetAnchoredPosition({0, -mItemHeight * static_cast<float>(i)});
        if (static_cast<int>(i) == mValue) item->GetImage()->SetColor(Color(0.55f, 0.75f, 1.0f, 1));
        const int index = static_cast<int>(i);
        item->OnClick.Add(this, [this, index] {
            // Closing comes first, so a listener that opens the dropdown again does not have its
            // new list closed.
            Hide();
            SetValue(index);
        });
    }
    mList = list->GetGameObject();
}

std::vector<Button*> Dropdown::ItemButtons() const {
    std::vector<Button*> buttons;
    if (GameObject* list = mList.Get())
        for (Transform* t : list->GetTransform()->Children())
            if (Button* b = t->GetGameObject()->GetComponent<Button>()) buttons.push_back(b);
    return buttons;
}

void Dropdown::Hide() {
    if (GameObject* list = mList.Get()) Object::Destroy(list);
    if (GameObject* blocker = mBlocker.Get()) Object::Destroy(blocker);
    // Cleared at once, so a second Hide finds nothing to destroy.
    mList = nullptr;
    mBlocker = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so disabling it
    // would otherwise leave them on screen.
    Hide();
    Selectable::OnDisable();
}

} // namespace Quendra::UI
