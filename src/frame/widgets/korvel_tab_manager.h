#pragma once
#include "frame/widgets/button_tab_manager.h"
#include "platform/core/vector2.h"

namespace Quendra {

namespace UI {
class RectTransform;
}

// The styled tab bar: the selected tab is widened, shows its front artwork and full-strength title and
// icon, and two underline pieces stretch to either side of it. Tab buttons carry "Text_Title",
// "Image_Icon", "Image_MenuBoxRear", "Image_MenuBoxFront" and "Image_Shine" and a layout element.
class KorvelTabManager : public ButtonTabManager {
public:
    KorvelTabManager() = default;
    KorvelTabManager(const KorvelTabManager& other)
        : ButtonTabManager(other),
          UseText(other.UseText),
          UseImage(other.UseImage),
          LeftLineTemplate(other.LeftLineTemplate),
          RightLineTemplate(other.RightLineTemplate),
          SelectedImageColor(other.SelectedImageColor),
          UnSelectedImageColor(other.UnSelectedImageColor),
          isImageSizeChangeActive(other.isImageSizeChangeActive),
          ImageSizeRatio(other.ImageSizeRatio) {}

    // Widths of the bar's tabs with one selected.
    struct TabWidths {
        float Selected = 0;
        float Other = 0;
        float LeftLine = 0;
        float RightLine = 0;
    };
    // The width rule: the selected tab takes 1.25 equal shares of the padded width, the others split the
    // rest; the underlines reach from the bar's ends to the selected tab. Needs two tabs or more.
    static TabWidths Widths(float barWidth, float paddingLeft, float paddingRight, int count, int index);

    bool UseText = true;
    bool UseImage = false;
    Ref<UI::RectTransform> LeftLineTemplate;
    Ref<UI::RectTransform> RightLineTemplate;
    Color SelectedImageColor = Color::White();
    Color UnSelectedImageColor{1, 1, 1, 0.5f};
    bool isImageSizeChangeActive = false;
    int ImageSizeRatio = 0;

    void SetSelectedIndex(int index) override;
    void Initialize(ILobbyPanelHost* lobbyManager) override;
    // Moves every tab's "ScrollView/Viewport/Content" back to the top.
    void ResetContainerPositions();

private:
    static constexpr float kScaleFactor = 1.25f;
    float mScaleFactor = kScaleFactor;
    Ref<UI::RectTransform> mLeftLine;
    Ref<UI::RectTransform> mRightLine;
    std::vector<Vector2> mButtonImageSize;
};

} // namespace Quendra
