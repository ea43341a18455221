#pragma once
#include <vector>
#include "platform/render/sprite.h"
#include "records/web/challenge_item_type.h"

namespace Quendra {

// The pictures of the challenge screens, drawn in code: each set's two pictures (its table seen from
// above with the set's rack, and the shot the set teaches), the locked step, the empty and full star,
// and the soft glow behind the challenge message box. Made once and kept; main thread.
struct ChallengePictures {
    // Picture 0 (step cells, upper left corner) and 1 (upper right corner) of a set; any set without
    // pictures of its own gets the eight-ball pair.
    static std::vector<SpritePtr> SetPictures(QuendraService::ChallengeItemType set);
    static SpritePtr Lock();
    // Index 0 an empty star, index 1 a full star.
    static std::vector<SpritePtr> Stars();
    static SpritePtr Glow();
    // The small ticket mark of the message box's ticket button.
    static SpritePtr Ticket();
    // The host of each set beside the in-match challenge messages, three moods per set, each sprite named
    // "UI_Celebrity_Challenge_{set index}_{Welcome|Fail|Success}".
    static std::vector<SpritePtr> Celebrities();
};

} // namespace Quendra
