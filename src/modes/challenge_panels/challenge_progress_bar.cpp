/*
 * Redraws the star bar from scratch on each call, sizing the filled mask and one gift marker per
 * milestone as shares of the mask's starting width.
 */
#include "modes/challenge_panels/challenge_progress_bar.h"

#include <algorithm>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace Quendra {

void ChallengeProgressBar::UpdateBar(int userStarCount, const std::vector<int>& rewardStarCounts, int maxStarCount) {
    UI::RectTransform* mask = MaskRect.Get();
    if (!mask || maxStarCount <= 0) return;
    // The full width is read once, before the first resize. Read again after a half-full update, a
    // 600 wide mask would measure 300 and the bar would shrink with each call.
    if (!mIsInitialized) {
        mDefaultMaskWidth = mask->SizeDelta().x;
        mIsInitialized = true;
    }
    if (UI::RectTransform* gifts = GiftContainer.Get())
        for (Transform* child : std::vector<Transform*>(gifts->Children())) Object::Destroy(child->GetGameObject());
    const auto share = [maxStarCount](int stars) {
        return std::clamp(static_cast<float>(stars) / static_cast<float>(maxStarCount), 0.0f, 1.0f);
    };
    mask->SetSizeDelta({share(userStarCount) * mDefaultMaskWidth, mask->SizeDelta().y});
    if (UI::RectTransform* gifts = GiftContainer.Get(); gifts && GiftTemplate)
        for (int milestone : rewardStarCounts)
            if (UI::RectTransform* gift = GiftTemplate(gifts)) {
                float width = share(milestone) * mDefaultMaskWidth;
                // With a 600 wide mask and 30 stars at most, a milestone at 15 gives a 300 wide
                // marker and the one at 30 gives 560.
                if (milestone == maxStarCount) width -= FINAL_GIFT_OFFSET;
                gift->SetSizeDelta({width, gift->SizeDelta().y});
            }
    if (UI::Text* text = ProgressText.Get())
        text->SetText(std::to_string(userStarCount) + "/" + std::to_string(maxStarCount));
}

} // namespace Quendra
