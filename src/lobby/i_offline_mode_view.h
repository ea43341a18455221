#pragma once

namespace Quendra {

// A lobby screen with a look of its own for offline play (greyed online-only buttons); the lobby calls it
// once, when it starts offline.
class IOfflineModeView {
public:
    virtual ~IOfflineModeView() = default;
    virtual void ActivateOfflineModeUI() = 0;
};

} // namespace Quendra
