/*
 * Lays out a tab bar whose selected tab is wider than the rest, with a line running from each end
 * of the bar to that tab. Initialize records the icon sizes and makes the lines, then selects the
 * first tab; each selection works out all widths afresh and applies them to the tabs' layout
 * elements and to the lines. Images, texts and icons are found by child name, and a tab lacking
 * one just goes without that effect.
 */
#include "frame/widgets/korvel_tab_manager.h"

#include "frame/input/korvel_button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using UI::RectTransform;

namespace {
template <class T>
T* ChildComponent(GameObject* button, const char* name) {
    const Transform* child = button->GetTransform()->Find(name);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

void EnableChild(GameObject* button, const char* name, bool enabled) {
    if (auto* image = ChildComponent<UI::Image>(button, name)) image->SetEnabled(enabled);
}

// With both anchors on one point, the size delta is the line's actual size, and the matching pivot
// makes it grow away from that corner: {0, 0} to the right, {1, 0} to the left. Returns null
// without a template; otherwise `parent` must exist.
RectTransform* MakeLine(RectTransform* lineTemplate, RectTransform* parent, Vector2 anchor) {
    if (!lineTemplate) return nullptr;
    GameObject* copy = Object::Instantiate(*lineTemplate->GetGameObject(), parent->GetTransform());
    auto* rt = copy->GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition({0, 5.5f});
    copy->SetActive(true);
    return rt;
}
} // namespace

// The two lines and the selected tab together fill the bar. For a bar of 1000, paddings of 20,
// four tabs and, say, a factor of 1.3: the share is 240, the selected tab 312, the others 216. At
// index 1 the lines are 236 and 452, and 236 + 312 + 452 = 1000.
KorvelTabManager::TabWidths KorvelTabManager::Widths(float barWidth, float paddingLeft, float paddingRight, int count,
                                                     int index) {
    TabWidths w;
    // Keeps the division by count - 1 below from dividing by zero.
    if (count < 2) return w;
    const float width = barWidth - paddingLeft - paddingRight;
    const float share = width / static_cast<float>(count);
    w.Selected = share * kScaleFactor;
    w.Other = (width - w.Selected) / static_cast<float>(count - 1);
    w.LeftLine = w.Other * static_cast<float>(index) + paddingLeft;
    w.RightLine = w.Other * static_cast<float>(count - index - 1) + paddingRight;
    return w;
}

void KorvelTabManager::Initialize(ILobbyPanelHost* lobbyManager) {
    ButtonTabManager::Initialize(lobbyManager);
    mScaleFactor = kScaleFactor;
    mButtonImageSize.clear();
    for (auto& ref : Buttons) {
        KorvelButton* button = ref.Get();
        if (!button) continue;
        GameObject* go = button->GetGameObject();
        if (const Transform* title = go->GetTransform()->Find("Text_Title")) title->GetGameObject()->SetActive(UseText);
        const Transform* icon = go->GetTransform()->Find("Image_Icon");
        if (icon) icon->GetGameObject()->SetActive(UseImage);
        auto* iconRect = icon ? icon->GetGameObject()->GetComponent<RectTransform>() : nullptr;
        // A button without an icon still adds an empty size, so the sizes after it do not shift.
        mButtonImageSize.push_back(iconRect ? iconRect->SizeDelta() : Vector2{});
    }
    auto* bar = GetGameObject()->GetComponent<RectTransform>();
    // The lines are made once; a repeated Initialize keeps the existing ones.
    if (!mLeftLine) mLeftLine = Ref<RectTransform>(MakeLine(LeftLineTemplate.Get(), bar, {0, 0}));
    if (!mRightLine) mRightLine = Ref<RectTransform>(MakeLine(RightLineTemplate.Get(), bar, {1, 0}));
    // Comes last because the selection uses the recorded icon sizes and both lines.
    SetSelectedIndex(0);
}

void KorvelTabManager::SetSelectedIndex(int index) {
    ButtonTabManager::SetSelectedIndex(index);
    const int n = static_cast<int>(Buttons.size());
    if (n < 2) return;
    auto* bar = GetGameObject()->GetComponent<RectTransform>();
    const auto* layout = GetGameObject()->GetComponent<UI::HorizontalLayoutGroup>();
    const UI::RectOffset padding = layout ? layout->Padding() : UI::RectOffset{};
    const TabWidths w = Widths(bar ? bar->GetRect().width : 0.0f, padding.left, padding.right, n, index);
    for (int i = 0; i < n; ++i) {
        KorvelButton* button = Buttons[i].Get();
        if (!button) continue;
        GameObject* go = button->GetGameObject();
        const bool selected = i == index;
        EnableChild(go, "Image_MenuBoxRear", !selected);
        EnableChild(go, "Image_MenuBoxFront", selected);
        EnableChild(go, "Image_Shine", selected);
        if (UseText)
            if (auto* title = ChildComponent<UI::Text>(go, "Text_Title")) {
                Color c = title->GetColor();
                c.a = selected ? 1.0f : 0.5f;
                title->SetColor(c);
            }
        if (UseImage)
            if (auto* icon = ChildComponent<UI::Image>(go, "Image_Icon")) {
                icon->SetColor(selected ? SelectedImageColor : UnSelectedImageColor);
                if (isImageSizeChangeActive && i < static_cast<int>(mButtonImageSize.size())) {
                    // An ImageSizeRatio of 20 leaves an unselected icon at 0.8 of its size.
                    // Scaling starts from the recorded size, so repeated selections do not shrink
                    // it further.
                    const float keep = selected ? 1.0f : 1.0f - static_cast<float>(ImageSizeRatio) / 100.0f;
                    icon->GetRectTransform()->SetSizeDelta(mButtonImageSize[i] * keep);
                }
            }
        auto* element = go->GetComponent<UI::LayoutElement>();
        if (!element) continue;
        element->SetMinWidth(w.Other);
        // The -1 replaces the width a tab was given while it was selected.
        element->SetPreferredWidth(selected ? w.Selected : -1.0f);
    }
    auto stretch = [](const Ref<RectTransform>& line, float width) {
        // Changes the width alone and keeps the line's height; a line that was not made is
        // skipped.
        if (RectTransform* rt = line.Get()) rt->SetSizeDelta({width, rt->SizeDelta().y});
    };
    stretch(mLeftLine, w.LeftLine);
    stretch(mRightLine, w.RightLine);
}

// Moves each tab's scroll content back to its anchor point. A container without that exact child
// path is left as it is.
void KorvelTabManager::ResetContainerPositions() {
    for (auto& container : TabContainers)
        if (GameObject* go = container.Get())
            if (const Transform* content = go->GetTransform()->Find("ScrollView/Viewport/Content"))
                if (auto* rt = content->GetGameObject()->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

} // namespace Quendra
