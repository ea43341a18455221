/*
 * Creates the output folder at the start and then requests one picture per frame; a folder that
 * cannot be created is logged and the requests still go out.
 */
#include "frame/debug/capture_frames.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/console.h"
#include "platform/engine/time.h"
#include "platform/render/render_system.h"

namespace Quendra {

std::string CaptureFrames::ShotPath(const std::string& folder, int frame) {
    char name[32];
    // Four digits are a minimum: frame 7 gives "0007 shot.png" and frame 12345 gives "12345
    // shot.png".
    std::snprintf(name, sizeof name, "%04d shot.png", frame);
    return folder + "/" + name;
}

void CaptureFrames::Start() {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Console::Error("CaptureFrames: cannot create " + folder + ": " + error.message());
}

void CaptureFrames::Update() {
    // Set again on each frame, so a changed frameRate takes effect while recording.
    Time::SetCaptureFramerate(frameRate);
    // Drawn at the end of this frame, interface included.
    if (RenderSystem* render = RenderSystem::Current())
        render->RequestFrameCapture(ShotPath(folder, Time::FrameCount()));
}

} // namespace Quendra
