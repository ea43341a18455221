/*
 * Prepares a hint for play: keeps the manager, resets the hand picture and builds the title from
 * the localized topic key; the turn query is answered by that manager.
 */
#include "modes/tutorial_hint_overlay.h"

#include "frame/localization/localization.h"
#include "frame/tools/other_extensions.h"
#include "match/v2_player_manager.h"
#include "modes/ingame_tutorial_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

void TutorialHintOverlay::Initialize(IngameTutorialManager* manager) {
    mManager = Ref<IngameTutorialManager>(manager);
    SetNormalSprite();
    if (UI::Text* title = TitleText.Get())
        title->SetText(OtherExtensions::UpperCase(Localization::Localize("ID_Tutorial")) + ": " +
                       OtherExtensions::UpperCase(Localization::Localize(mTopicKey)));
}

void TutorialHintOverlay::SetNormalSprite() {
    // A hand that is a font glyph fails this cast and keeps its look, as does any hand without a
    // normal sprite.
    if (auto* hand = dynamic_cast<UI::Image*>(HandImage.Get()); hand && NormalTouchSprite)
        hand->SetSprite(NormalTouchSprite);
}

bool TutorialHintOverlay::IsPlayersTurn() const {
    const IngameTutorialManager* manager = mManager.Get();
    return manager && manager->IsItMyTurn();
}

} // namespace Quendra
