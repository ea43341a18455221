#include "frame/widgets/info_page_strip.h"

#include <algorithm>

#include "frame/input/game_pad_adapter.h"
#include "platform/engine/game_object.h"
#include "platform/ui/toggle.h"

namespace Quendra {

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

int InfoPageStrip::ShowPage(const std::vector<Ref<GameObject>>& pages, int index) const {
    const int count = static_cast<int>(pages.size());
    index = std::clamp(index, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) SetActive(pages[static_cast<std::size_t>(i)].Get(), i == index);
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        // The indicator is the strip's own: switching it must not call back into the page change.
        if (UI::Toggle* toggle = Toggles[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    if (count > 1) {
        SetActive(LeftButtonObject.Get(), index > 0);
        SetActive(RightButtonObject.Get(), index < count - 1);
    }
    return index;
}

void InfoPageStrip::SetControlsShown(bool shown) const {
    SetActive(LeftButtonObject.Get(), shown);
    SetActive(RightButtonObject.Get(), shown);
    for (const auto& toggle : Toggles)
        if (UI::Toggle* t = toggle.Get()) SetActive(t->GetGameObject(), shown);
}

void InfoPageStrip::FitToPageCount(int pageCount) const {
    const bool paged = pageCount > 1;
    SetActive(LeftButtonObject.Get(), paged);
    SetActive(RightButtonObject.Get(), paged);
    for (std::size_t i = 0; i < Toggles.size(); ++i)
        if (UI::Toggle* t = Toggles[i].Get()) SetActive(t->GetGameObject(), paged && static_cast<int>(i) < pageCount);
}

void InfoPageStrip::BindGamepad(GamePadAdapter* pad, std::function<void()> previous, std::function<void()> next) const {
    if (!pad) return;
    pad->Initialize(GamePadAdapter::AdapterType::Selectable);
    const auto whileShown = [](const Ref<GameObject>& arrow, std::function<void()> turn) {
        return [arrow, turn = std::move(turn)] {
            const GameObject* shown = arrow.Get();
            if (shown && shown->ActiveSelf() && turn) turn();
        };
    };
    pad->AddGamepadAction(GamePadActionType::R1, whileShown(RightButtonObject, std::move(next)));
    pad->AddGamepadAction(GamePadActionType::L1, whileShown(LeftButtonObject, std::move(previous)));
}

} // namespace Quendra
