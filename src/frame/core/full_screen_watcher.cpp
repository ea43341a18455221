/*
 * Compares the screen with the state seen on the previous frame and raises an event for each
 * difference. Start records the state to compare with and hooks scene loads, and OnDestroy unhooks
 * them. Both events are function-local statics, so they belong to the process and not to one
 * watcher, and listeners can add themselves before a watcher exists.
 */
#include "frame/core/full_screen_watcher.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/screen.h"

namespace Quendra {

Event<Object*, const ScreenChangedEventArgs&>& FullScreenWatcher::FullScreenChanged() {
    static Event<Object*, const ScreenChangedEventArgs&> event;
    return event;
}

Event<Object*, const EventArgs&>& FullScreenWatcher::ResolutionChanged() {
    static Event<Object*, const EventArgs&> event;
    return event;
}

void FullScreenWatcher::Start() {
    lastFullScreen = Screen::FullScreen();
    lastResolution = {Screen::Width(), Screen::Height()};
    // Leaves lastFullScreen and lastResolution alone, so Update goes on comparing with what it
    // last saw itself.
    mSceneToken = SceneManager::SceneLoaded().Add(this, [this](Scene, LoadSceneMode) {
        if (!Screen::FullScreen()) return;
        RaiseFullScreen(true);
        RaiseResolution();
    });
    mSubscribed = true;
}

void FullScreenWatcher::OnDestroy() {
    // The flag stays false until Start has run, so a watcher destroyed earlier removes nothing.
    if (mSubscribed) SceneManager::SceneLoaded().Remove(mSceneToken);
    mSubscribed = false;
}

void FullScreenWatcher::Update() {
    if (const bool fullScreen = Screen::FullScreen(); fullScreen != lastFullScreen) {
        lastFullScreen = fullScreen;
        RaiseFullScreen(fullScreen);
    }
    if (const std::pair<int, int> size{Screen::Width(), Screen::Height()}; size != lastResolution) {
        lastResolution = size;
        RaiseResolution();
    }
}

void FullScreenWatcher::RaiseFullScreen(bool fullScreen) {
    if (FullScreenChanged().Count() > 0) FullScreenChanged().Invoke(this, ScreenChangedEventArgs(fullScreen));
}

void FullScreenWatcher::RaiseResolution() {
    if (ResolutionChanged().Count() > 0) ResolutionChanged().Invoke(this, EventArgs{});
}

} // namespace Quendra
