#pragma once

namespace Quendra {

// The options the developers' options panel lists, one set for the process. Each value is kept in its
// range; each action applies its value. Developer builds only: nothing here is shown to a player.
class DeveloperOptions {
public:
    enum class NewUserType { Disabled = 0, GenerateNewUser = 1, LastGeneratedUser = 2 };

    static DeveloperOptions& Current();

    NewUserType UserType = NewUserType::Disabled;
    int ShowFPS() const { return mShowFps; }
    int LogLevel() const { return mLogLevel; }
    int FPSLock() const { return mFpsLock; }
    // Clamped to 0..1, 0..5 and -1..300.
    void SetShowFPS(int value);
    void SetLogLevelValue(int value);
    void SetFPSLockValue(int value);

    // "Connect New User": hands UserType to the web connection.
    void ConnectNewUser();
    // "Show FPS": the lobby's frame-rate display on or off.
    void FPSCounter();
    // "Log Level": the web connection sets the log's level.
    void SetLogLevel();
    // "FPS Lock": vertical sync off and the target frame rate (-1: the platform's default).
    void SetFPSLock();

private:
    int mShowFps = 0;
    int mLogLevel = 0;
    int mFpsLock = -1;
};

} // namespace Quendra
