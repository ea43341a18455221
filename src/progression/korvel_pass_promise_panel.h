#pragma once
#include <string>

#include "frame/panels/korvel_panel.h"

namespace Quendra {

class LobbyManager;

struct ResponseResult;
namespace UI {
class Text;
}

// The promise of the previous season's pass, with the current season number from the server.
class KorvelPassPromisePanel : public KorvelPanel {
public:
    KorvelPassPromisePanel() = default;
    KorvelPassPromisePanel(const KorvelPassPromisePanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> KorvelPassStarsText, PromiseInformationText;
    // The free stars the promise names; set with the popup.
    int FreeStarCount = 0;

    using KorvelPanel::Initialize;
    void ShowPanel() override;
    void GetSeasonDataRequest();
    void GetSeasonDataResponse(const ResponseResult& reply);
    void SetLocalizations();
    void OnHide() override;
    void OnClaimButtonClicked();

    const std::string& PromiseText() const { return mPromiseTextString; }

private:
    LobbyManager* Lobby() const;

    std::string mPromiseTextString;
    int mCurrentSeasonNo = 0;
};

} // namespace Quendra
