#include "frame/widgets/info_manager.h"

#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {
template <class T>
T* At(const std::vector<Ref<T>>& items, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        Logger::LogError(std::string("InfoManager: no ") + what + " " + std::to_string(index));
        return nullptr;
    }
    return items[static_cast<std::size_t>(index)].Get();
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void InfoManager::Showinfo(int infoIndex, const std::string& infoText) {
    SetActive(At(InfoContainers, infoIndex, "container"), true);
    if (UI::Text* text = At(InfoTexts, infoIndex, "text")) text->SetText(infoText);
}

void InfoManager::ShowInfoResume(int infoIndex, const std::string& infoText) {
    SetActive(At(InfoContainers, infoIndex, "container"), true);
    if (UI::Text* text = At(ResumeInfoTexts, infoIndex, "resume text")) text->SetText(infoText);
}

void InfoManager::ShowInfoChild(int childInfoIndex) {
    SetActive(At(InfoChildContainer, childInfoIndex, "child"), true);
}

void InfoManager::CloseInfo(int infoIndex) { SetActive(At(InfoContainers, infoIndex, "container"), false); }

void InfoManager::CloseAllInfo() {
    for (const auto& container : InfoContainers) SetActive(container.Get(), false);
}

void InfoManager::CloseInfoChildOnly(int infoChildIndex) {
    SetActive(At(InfoChildContainer, infoChildIndex, "child"), false);
}

void InfoManager::CloseAllInfoChild() {
    for (const auto& child : InfoChildContainer) SetActive(child.Get(), false);
}

} // namespace Quendra
