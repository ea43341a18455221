/*
 * Late in each frame, gives the selected control a white focus frame, unless it has a
 * ButtonAnimationHelper, is no Selectable or is of a type that marks focus itself.
 */
#include "content/lobby/lobby_focus_frames.h"

#include "content/visuals/ui_layout.h"
#include "frame/widgets/selectable_menu_button.h"
#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace Quendra {

void LobbyFocusFrames::LateUpdate() {
    const UI::EventSystem* events = UI::EventSystem::Current();
    GameObject* focused = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!focused || focused->GetComponent<ButtonAnimationHelper>()) return;
    auto* control = focused->GetComponent<UI::Selectable>();
    // Switches, sliders, text fields and scroll bars show the focus themselves.
    if (!control || dynamic_cast<UI::Toggle*>(control) || dynamic_cast<UI::Slider*>(control) ||
        dynamic_cast<UI::Scrollbar*>(control) || dynamic_cast<UI::InputField*>(control))
        return;
    UiLayout::FocusFrame(control, Color::White());
    // The control already holds the focus when its frame is made, so the frame is lit here at once
    // instead of at the next selection.
    if (auto* frame = focused->GetComponent<SelectableMenuButton>()) frame->Focused(true);
}

} // namespace Quendra
