#pragma once
#include <functional>
#include <string>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"
#include "records/web/trophy_item_data.h"

namespace Quendra {

class KorvelButton;
class WebApiConnection;
namespace UI {
class RawImage;
class Text;
} // namespace UI

// One trophy cell of the profile's trophy tab: its name with the times earned, its picture from the
// content host, grey with a question mark until it is earned.
class TrophyItem : public KorvelBehaviour {
public:
    TrophyItem() = default;
    TrophyItem(const TrophyItem& other) : KorvelBehaviour(other) {}

    Ref<UI::RawImage> TrophyImage;
    Ref<UI::Text> TrophyText;
    Ref<GameObject> QuestionMarkImage;
    Ref<KorvelButton> ItemButton;

    // Earned: given at least once and dated.
    static bool IsEarned(const QuendraService::TrophyItemData& trophy);
    // "{0} x{1}": the trophy's name and how often it was earned.
    static std::string CellText(const QuendraService::TrophyItemData& trophy);
    // content host + "images/trophies/" + name + ".png".
    static std::string TrophyUrl(const std::string& contentHost, const std::string& name);

    // Fills the cell; the picture is asked for under `ownerId`, and `downloaded` hears its address so the
    // owner can release it. A click hands the trophy and the middle of the cell's top edge on screen (pixels from the lower left)
    // to `showInfo`, earned or not.
    void InitData(WebApiConnection* web, int ownerId, const QuendraService::TrophyItemData& trophy,
                  std::function<void(const std::string& url)> downloaded,
                  std::function<void(const QuendraService::TrophyItemData&, Vector3)> showInfo = nullptr);
};

} // namespace Quendra
