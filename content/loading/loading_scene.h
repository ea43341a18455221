#pragma once
#include <string>

namespace Quendra {

class WebApiConnection;

// The start of the game: the loading scene (build index 0) with the "WebConnection", the loading
// screen and its message box, and the scene "Lobby" (build index 1), which shows who is signed in
// until the lobby itself fills it.
struct LoadingScene {
    // Registers both scenes; `cacheFolder` keeps downloaded pictures and bundles.
    static void Register(const std::string& cacheFolder);
    // Builds the loading scene into the active scene (what scene 0 does); returns its web client.
    static WebApiConnection* Build(const std::string& cacheFolder);
    // Builds the lobby placeholder into the active scene.
    static void BuildLobby();
    // Reads the built-in language file of the resources folder into the dictionary.
    static void LoadBuiltInLanguage();
};

} // namespace Quendra
