/*
 * Switches a game type's button together with the objects listed for it, and fills or hides its
 * resume lines, skipping any line or container that is not assigned.
 */
#include "lobby/game_type_button_container.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

void GameTypeButtonContainer::SetGameTypeActivity(bool active) {
    GetGameObject()->SetActive(active);
    for (const auto& object : ExternalObjects)
        if (GameObject* o = object.Get()) o->SetActive(active);
}

void GameTypeButtonContainer::SetInfoTexts(const std::string& resumeText, const std::string& roundText) {
    if (GameObject* container = InfoTextContainer.Get()) container->SetActive(true);
    if (UI::Text* resume = ResumeInfoText.Get()) resume->SetText(resumeText);
    if (UI::Text* round = RoundInfoText.Get()) round->SetText(roundText);
}

void GameTypeButtonContainer::CloseInfoTexts() {
    // The texts keep their last words; hiding the container is enough until the next SetInfoTexts.
    if (GameObject* container = InfoTextContainer.Get()) container->SetActive(false);
}

} // namespace Quendra
