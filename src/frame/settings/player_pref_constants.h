#pragma once
#include <string>
#include <string_view>

namespace Quendra {

// The keys of the settings store that the whole application shares, whoever owns the value.
struct PlayerPrefConstants {
    // Base of VersionedLoginKey: the last provider that logged in (an int LoginProvider).
    static constexpr std::string_view PREFS_KEY_LOGIN_PROVIDER = "LoginProviderKey";
    // Base of VersionedPermissionKey: every runtime permission was granted (bool).
    static constexpr std::string_view PREFS_PERMISSION_BASE = "PermissionsAccepted";
    // The chosen LanguageSetting (int); a device without it and without a login key has a new player.
    static constexpr const char* PREFS_KEY_LANGUAGESETTINGS = "LanguageSettings";
    static constexpr const char* KEY_LANGUAGESETTINGS = PREFS_KEY_LANGUAGESETTINGS;
    // Written 0 by the realtime session with its preferences; read nowhere.
    static constexpr const char* PREFS_KEY_FULLSCREEN = "Fullscreen";
    // The engine-analytics event of the funnel steps, not a stored key.
    static constexpr const char* PREFS_CLIENT_FUNNEL = "ClientFunnel";
    // Per user: this base + "_" + the user id (bool).
    static constexpr const char* PREFS_IS_TUTORIAL_FINISHED = "IsTutorialFinished";
    // A pending account link: the LoginProvider name, consumed by the login view.
    static constexpr const char* PREFS_LINK_ACCOUNT_PROVIDER = "LinkAccountProvider";
    // JSON texts of the last GameData and UserData.
    static constexpr const char* PREFS_GAME_DATA = "GameDataKey";
    static constexpr const char* PREFS_USER_DATA = "UserDataKey";
    static constexpr const char* KEY_VIDEOSETTINGS = "VideoSettings";
    static constexpr const char* KEY_SFXVOLUME = "SfxVolume";
    static constexpr const char* KEY_MUSICVOLUME = "MusicVolume";
    static constexpr const char* KEY_MASTERSOUND = "MasterSound";
    static constexpr const char* KEY_SPECIALSOUNDEFFECTS = "SpecialSoundEffects";
    static constexpr const char* KEY_POWER = "PowerShowNumberSettings";
    static constexpr const char* KEY_SPIN = "SpinSettings";
    static constexpr const char* KEY_CAMERASENSITIVITY = "CameraSensitivity";
    static constexpr const char* KEY_PRECISEAIMSENSITIVITY = "PreciseAimSensitivity";
    static constexpr const char* PREFS_KEY_POPUP_QUEUE = "PopupQueuePrefs";
    static constexpr const char* PREFS_KEY_RATEUS_POPUP_LASTDATE = "RateUsPanelLastShownDate";
    static constexpr const char* PREFS_KEY_CHALLENGE_IDENTIFIER = "ChallengeIdentifier";

    // The login and permission keys carry the application version, so a new version starts without them.
    static std::string VersionedLoginKey(std::string_view appVersion) {
        return std::string(PREFS_KEY_LOGIN_PROVIDER) + std::string(appVersion);
    }
    static std::string VersionedPermissionKey(std::string_view appVersion) {
        return std::string(PREFS_PERMISSION_BASE) + std::string(appVersion);
    }
};

} // namespace Quendra
