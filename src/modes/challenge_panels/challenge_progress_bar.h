#pragma once
#include <functional>
#include <vector>
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

// The player's stars in a set against the stars it can give, with a gift marker at every reward milestone.
class ChallengeProgressBar : public Behaviour {
public:
    static constexpr float FINAL_GIFT_OFFSET = 40.0f;

    ChallengeProgressBar() = default;
    ChallengeProgressBar(const ChallengeProgressBar& other)
        : Behaviour(other),
          MaskRect(other.MaskRect),
          GiftContainer(other.GiftContainer),
          GiftTemplate(other.GiftTemplate),
          ProgressText(other.ProgressText) {}

    // The filled part (its width shows the progress), the markers' parent, the marker template (made under
    // the container) and the "stars/most" text.
    Ref<UI::RectTransform> MaskRect;
    Ref<UI::RectTransform> GiftContainer;
    std::function<UI::RectTransform*(UI::RectTransform* parent)> GiftTemplate;
    Ref<UI::Text> ProgressText;

    // `rewardStarCounts` ascending; `maxStarCount` must be positive.
    void UpdateBar(int userStarCount, const std::vector<int>& rewardStarCounts, int maxStarCount);
    float DefaultMaskWidth() const { return mDefaultMaskWidth; }

private:
    float mDefaultMaskWidth = 0.0f;
    bool mIsInitialized = false;
};

} // namespace Quendra
