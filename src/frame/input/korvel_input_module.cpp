#include "frame/input/korvel_input_module.h"

#include "frame/audio/sound_type.h"
#include "frame/panels/i_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace Quendra {

namespace {
// The objects that carry each screen's controller, in the order they are looked for.
constexpr const char* kLobbyController = "LobbyCanvas";
constexpr const char* kMatchController = "IngameUIManager";
constexpr const char* kLoadingController = "LoadingUICanvas";

bool Usable(const UI::Selectable* control) {
    return control && control->Interactable() && control->GetGameObject()->ActiveInHierarchy() &&
           !control->GetGameObject()->CompareTag(KorvelInputModule::NoPointerEnterSoundTag);
}
} // namespace

KorvelInputModule* KorvelInputModule::InstallOn(GameObject& events) {
    if (auto* old = events.GetComponent<UI::StandaloneInputModule>()) {
        // Removal waits for the frame end; switch it off now so the event system reads only the new one.
        old->SetEnabled(false);
        events.RemoveComponent(old);
    }
    return events.AddComponent<KorvelInputModule>();
}

void KorvelInputModule::Awake() { Host(); }

IPanelHost* KorvelInputModule::Host() {
    if (mHostBehaviour) return mHost;
    mHost = nullptr;
    for (const char* name : {kLobbyController, kMatchController, kLoadingController}) {
        GameObject* object = GameObject::Find(name);
        auto* host = object ? object->GetComponent<IPanelHost>() : nullptr;
        if (!host) continue;
        mHost = host;
        mHostBehaviour = Ref<Behaviour>(dynamic_cast<Behaviour*>(host));
        mInMatch = name == kMatchController;
        break;
    }
    return mHost;
}

const Behaviour* KorvelInputModule::UsableControl(GameObject* over) {
    Transform* parentTransform = over->GetTransform() ? over->GetTransform()->Parent() : nullptr;
    GameObject* parent = parentTransform ? parentTransform->GetGameObject() : nullptr;
    if (const auto* own = over->GetComponent<UI::Button>(); Usable(own)) return own;
    if (!parent) return nullptr;
    if (const auto* button = parent->GetComponent<UI::Button>(); Usable(button)) return button;
    if (const auto* toggle = parent->GetComponent<UI::Toggle>(); Usable(toggle)) return toggle;
    // A slider being dragged makes no sound as the pointer slides along it.
    if (const auto* slider = parent->GetComponent<UI::Slider>(); Usable(slider) && !Input::GetMouseButton(0))
        return slider;
    return nullptr;
}

void KorvelInputModule::OnPointerMove(GameObject* pointerOver) {
    IPanelHost* host = Host();
    if (!pointerOver) {
        // In the lobby and the start-up screen the pointer may leave and come back to a button silently.
        if (mInMatch) mLastOveredButton = -1;
        return;
    }
    const Behaviour* control = UsableControl(pointerOver);
    if (!control) {
        mLastOveredButton = -1;
        return;
    }
    if (control->GetInstanceID() == mLastOveredButton) return;
    mLastOveredButton = control->GetInstanceID();
    if (host) host->PlaySound(SoundType::MouseOver, false);
}

} // namespace Quendra
