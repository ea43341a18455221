#pragma once
// The settings page as the lobby builds it, on a settings store of its own, with the shipped languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "../frame_ui/panel_fixture.h"
#include "content/languages/built_in_languages.h"
#include "content/settings/settings_panel_builder.h"
#include "frame/localization/localization.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "platform/storage/settings_store.h"

namespace Quendra::Testing {

class SettingsPageFixture : public ::testing::Test {
protected:
    SettingsPageFixture() {
        mFolder = std::filesystem::temp_directory_path() / ("quendra_settings_page_" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        SettingsStore::StartShared(mFolder);
        Localization::SetLanguages(BuiltInLanguages::Files());
        Localization::SetCurrentLanguage("English");
        settings = SettingsPanelBuilder::SharedSettings();
        panel = SettingsPanelBuilder::Build(ui.root, settings, false);
        panel->Initialize(static_cast<ILobbyPanelHost*>(&ui.host), PanelType::SettingsPanel);
    }
    ~SettingsPageFixture() override {
        Localization::SetCurrentLanguage("English");
        SettingsStore::StopShared();
        std::filesystem::remove_all(mFolder);
    }
    // Shows the page and runs its show animation to the end.
    void Show() {
        panel->ShowPanel();
        for (int i = 0; i < 30; ++i) ui.engine.Step(1.0f / 30);
    }
    static bool Stored(const char* key) { return SettingsStore::Shared().HasKey(key); }

    PanelFixture ui;
    std::filesystem::path mFolder;
    SettingsManager* settings = nullptr;
    SettingsPanel* panel = nullptr;
};

} // namespace Quendra::Testing
