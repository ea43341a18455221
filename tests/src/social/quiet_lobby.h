#pragma once
#include <string>
#include "frame/panels/i_lobby_panel_host.h"

namespace Quendra {

// The lobby as a social panel sees it in a test: the web client, and nothing else it needs there.
struct QuietLobby : ILobbyPanelHost {
    WebApiConnection* Web = nullptr;
    WebApiConnection* GetWebConnection() override { return Web; }
    void PlaySound(SoundType, bool) override {}
    void SendAnalyticsEvent(const std::string&, const std::string&, const std::string&, int64_t) override {}
    std::string Localize(const std::string& key) override { return key; }
    void GoToPanel(PanelType) override {}
    void Back() override {}
    void HandleObjectiveProgress(ObjectiveType) override {}
    GameObject* GetBlocker() override { return nullptr; }
};

} // namespace Quendra
