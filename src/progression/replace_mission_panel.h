#pragma once
#include <string>

#include "frame/panels/korvel_panel.h"

namespace Quendra {

struct ResponseResult;
namespace UI {
class Text;
}

// The confirmation of a mission's replacement, once a day; the server hands out the new mission.
class ReplaceMissionPanel : public KorvelPanel {
public:
    ReplaceMissionPanel() = default;
    ReplaceMissionPanel(const ReplaceMissionPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> ObjectiveText;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void GetReplaceMissionId(const std::string& id, const std::string& description);
    void GetReplaceMissionRequest();
    void GetReplaceMissionResponse(const ResponseResult& reply);
    void OnConfirmButtonClicked();
    void OnDeclineButtonClicked();

private:
    std::string mReplaceMissionId;
};

} // namespace Quendra
