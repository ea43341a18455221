/*
 * Fills one trophy cell: text, colour, question mark and click at once, the picture when its
 * download ends. The click and download callbacks hold a Ref to the cell and look it up again when
 * they run, so a cell that is gone by then is skipped.
 */
#include "progression/trophy_item.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "platform/engine/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

namespace {
// A trophy not earned yet is drawn in grey.
const Color kNotEarned{0.3f, 0.3f, 0.3f, 1};
} // namespace

bool TrophyItem::IsEarned(const QuendraService::TrophyItemData& trophy) {
    // Both fields must agree: a count of 3 without a date isn't earned, nor is a date with a count
    // of 0.
    return trophy.LastGivenDate.has_value() && trophy.EarnedCount != 0;
}

std::string TrophyItem::CellText(const QuendraService::TrophyItemData& trophy) {
    // A description that localizes to "Sharpshooter", earned 3 times, reads "Sharpshooter x3".
    return Localization::Format("{0} x{1}",
                                {Localization::Localize(trophy.Description), std::to_string(trophy.EarnedCount)});
}

std::string TrophyItem::TrophyUrl(const std::string& contentHost, const std::string& name) {
    return Tools::HelperManager::GetTrophyUrl(contentHost, name);
}

void TrophyItem::InitData(WebApiConnection* web, int ownerId, const QuendraService::TrophyItemData& trophy,
                          std::function<void(const std::string& url)> downloaded,
                          std::function<void(const QuendraService::TrophyItemData&, Vector3)> showInfo) {
    const bool earned = IsEarned(trophy);
    if (KorvelButton* button = ItemButton.Get())
        button->SetButtonProperties([self = Ref<TrophyItem>(this), trophy, showInfo] {
            TrophyItem* cell = self.Get();
            const UI::RectTransform* rect = cell ? cell->rectTransform() : nullptr;
            if (!rect || !showInfo) return;
            const Rect screen = rect->ScreenRect();
            // A cell at x 100, y 200, 80 wide and 60 high gives (140, 260).
            showInfo(trophy, {screen.x + screen.width * 0.5f, screen.y + screen.height, 0});
        });
    if (UI::Text* text = TrophyText.Get()) text->SetText(CellText(trophy));
    if (GameObject* mark = QuestionMarkImage.Get()) mark->SetActive(!earned);
    UI::RawImage* image = TrophyImage.Get();
    if (!image) return;
    image->SetColor(earned ? Color::White() : kNotEarned);
    // Comes before the offline return, so a cell that is filled again doesn't keep showing its old
    // picture.
    image->SetEnabled(false);
    if (!web || WebApiConnection::IsOfflineModeEnabled) return;
    const std::string url = TrophyUrl(web->ContentHost, trophy.Name);
    web->DownloadTexture(
        url, ownerId,
        [self = Ref<TrophyItem>(this), url, downloaded = std::move(downloaded)](const TexturePtr& texture) {
            TrophyItem* cell = self.Get();
            UI::RawImage* picture = cell ? cell->TrophyImage.Get() : nullptr;
            if (!picture || !texture) return;
            // A failed download has no texture and has returned above, so its address isn't
            // reported.
            if (downloaded) downloaded(url);
            picture->SetTexture(texture);
            picture->SetEnabled(true);
        },
        true, nullptr);
}

} // namespace Quendra
