#pragma once
#include <utility>
#include "frame/core/screen_changed_event_args.h"
#include "platform/core/event.h"
#include "platform/engine/behaviour.h"

namespace Quendra {

// Watches the screen once per frame and tells the views that must adapt (the match cameras) when the
// window switches between full screen and windowed or the screen size changes; after a scene load in
// full screen it tells them at once, so the new scene's objects adapt. Main thread only.
class FullScreenWatcher : public Behaviour {
public:
    static Event<Object*, const ScreenChangedEventArgs&>& FullScreenChanged();
    static Event<Object*, const EventArgs&>& ResolutionChanged();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RaiseFullScreen(bool fullScreen);
    void RaiseResolution();

    bool lastFullScreen = false;
    std::pair<int, int> lastResolution{0, 0};
    EventToken mSceneToken = 0;
    bool mSubscribed = false;
};

} // namespace Quendra
