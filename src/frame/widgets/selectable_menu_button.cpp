/*
 * Lights a menu entry by switching its back-light and outline effects together, as selection and
 * pointer events ask. Start sets the first state and rebuilds the layout, and a routine finishes
 * the work at the end of that frame.
 */
#include "frame/widgets/selectable_menu_button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/ui/animator.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

void SelectableMenuButton::Focused(bool focus) {
    if (GameObject* light = backLight.Get()) light->SetActive(focus);
    if (Behaviour* title = text_Title.Get()) title->SetEnabled(focus);
    if (Behaviour* info = text_Info.Get()) info->SetEnabled(focus);
}

void SelectableMenuButton::OnSelected() {
    // Darkens only entries that are highlighted without being selected; a selected one is left to
    // its own OnDeselected.
    for (SelectableMenuButton* other : FindObjectsOfType<SelectableMenuButton>())
        if (other != this && other->mIsHighlighted && !other->mIsSelected) other->Focused(false);
    Focused(true);
}

bool SelectableMenuButton::IsLit() const {
    const GameObject* light = backLight.Get();
    return light && light->ActiveSelf();
}

void SelectableMenuButton::Start() {
    const UI::EventSystem* events = UI::EventSystem::Current();
    const bool selected = events && events->CurrentSelectedGameObject() == GetGameObject();
    Focused(selected || KeepEnabledOnInit);
    // When there is a back-light, its own rectangle replaces whatever rectTransform held before.
    if (GameObject* light = backLight.Get())
        rectTransform = Ref<UI::RectTransform>(light->GetComponent<UI::RectTransform>());
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.Get());
    StartCoroutine(RebuildAtFrameEnd());
}

Routine SelectableMenuButton::RebuildAtFrameEnd() {
    co_await Wait::EndOfFrame();
    // Repeats the rebuild from Start so that layout changes made later in the same frame are taken
    // in.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.Get());
    if (!KeepEnabledOnInit) co_return;
    if (UI::Animator* animator = GetComponent<UI::Animator>()) {
        // The flags keep the animator's parameters in step with the state that Play jumps to
        // directly.
        animator->SetBool("Normal", false);
        animator->SetBool("Highlighted", true);
        animator->Play("Highlighted");
    }
}

} // namespace Quendra
