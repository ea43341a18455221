/*
 * Holds one set of options for the process and hands each to the part that applies it. The setters
 * only clamp and store; a value takes effect when its action runs. The actions look their target
 * up by object name on each call, so they follow scene changes, and they pass nothing on when it
 * is not found.
 */
#include "frame/debug/developer_options.h"

#include <algorithm>
#include "frame/debug/lobby_fps_counter.h"
#include "frame/loading/i_loading_web_client.h"
#include "platform/core/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"

namespace Quendra {

namespace {

// The web connection of the scene, with the console lines the options panel writes on the way.
ILoadingWebClient* FindWebConnection() {
    Console::Info("Variable created");
    GameObject* object = GameObject::Find("WebConnection");
    Console::Info(object ? "WebConnection object setted." : "WebConnection is null.");
    ILoadingWebClient* web = object ? object->GetComponent<ILoadingWebClient>() : nullptr;
    if (web) Console::Info("WebConnection component setted.");
    // Null when the object is missing or has no such component, so callers test the result.
    return web;
}

} // namespace

DeveloperOptions& DeveloperOptions::Current() {
    static DeveloperOptions options;
    return options;
}

void DeveloperOptions::SetShowFPS(int value) { mShowFps = std::clamp(value, 0, 1); }
// Input out of range moves to the nearest bound: 7 is stored as 5 and -2 as 0.
void DeveloperOptions::SetLogLevelValue(int value) { mLogLevel = std::clamp(value, 0, 5); }
void DeveloperOptions::SetFPSLockValue(int value) { mFpsLock = std::clamp(value, -1, 300); }

void DeveloperOptions::ConnectNewUser() {
    if (ILoadingWebClient* web = FindWebConnection()) web->ConnectNewUser(static_cast<int>(UserType));
}

void DeveloperOptions::FPSCounter() {
    GameObject* object = GameObject::Find("LobbyFpsCounter");
    if (LobbyFpsCounter* counter = object ? object->GetComponent<LobbyFpsCounter>() : nullptr)
        counter->ShowFps(mShowFps == 1);
}

void DeveloperOptions::SetLogLevel() {
    if (ILoadingWebClient* web = FindWebConnection()) web->SetLogLevel(mLogLevel);
}

void DeveloperOptions::SetFPSLock() {
    // With vertical sync on, the display would pace the frames, so it goes off for the target to
    // count. Storing -1 and applying it does not switch it on again.
    QualitySettings::SetVSyncCount(0);
    QualitySettings::SetTargetFrameRate(mFpsLock);
}

} // namespace Quendra
