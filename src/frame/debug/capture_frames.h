#pragma once
#include <string>

#include "platform/engine/behaviour.h"

namespace Quendra {

// Records the screen as numbered pictures for a video: every frame counts as 1 / frameRate seconds and
// is saved as "<folder>/<frame, four digits> shot.png". Developers only. Main thread.
class CaptureFrames : public Behaviour {
public:
    std::string folder = "ScreenshotFolder";
    int frameRate = 30;

    // The picture of frame `frame`.
    static std::string ShotPath(const std::string& folder, int frame);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Quendra
