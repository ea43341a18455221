#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/result.h"
#include "platform/render/draw_2d.h"
#include "platform/render/render_backend.h"
#include "platform/render/texture.h"

namespace Quendra {

class Engine;

// Draws a frame: every enabled camera in depth order (culled by layer mask and view, opaque front to
// back, transparent back to front), then the 2D overlay list. One instance per window (or headless run), bound to the
// engine it draws: Current() is the current engine's. Main thread only.
class RenderSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system bound to the current engine, or nullptr.
    static RenderSystem* Current();

    // The frame's 2D list; filled during the frame, drawn and cleared by RenderFrame.
    Draw2D& Overlay() { return mOverlay; }
    RenderBackend& Backend() { return *mBackend; }
    // Draws one frame at the given screen size.
    void RenderFrame(int width, int height);
    // Draws a frame into an offscreen target `scale` (1..4) times the screen size and returns its pixels.
    // Fails on a headless backend.
    Result<TexturePtr> CaptureScreenshot(int scale = 1);
    // CaptureScreenshot written as a PNG file.
    Result<void> SaveScreenshot(const std::string& path, int scale = 1);
    // Saves the next frame as drawn on the screen, interface overlay included, as a PNG file.
    void RequestFrameCapture(std::string path) { mFrameCapturePath = std::move(path); }
    // Reads back what a camera drew into a render-target texture.
    bool ReadBack(const TexturePtr& target, Texture& out) { return mBackend->ReadPixels(target, out); }

    // Scene ambient light.
    Color AmbientLight{0.28f, 0.28f, 0.3f, 1};
    // Binds to the engine and registers RenderFrame (at the screen size in RenderScene) on its render hook.
    void AttachTo(Engine& engine);
    // Makes this the engine's render system without drawing on its hook (a window draws it itself). The
    // binding ends when either goes.
    void BindTo(Engine& engine);
    // Wall time of the last RenderFrame, backend calls included, in seconds.
    double LastFrameSeconds() const { return mLastFrameSeconds; }
    // Of that, the time in our own scene code (gathering, culling, sorting the views), in seconds.
    double LastSceneCpuSeconds() const { return mLastSceneSeconds; }
    // Digests of what the last RenderFrame drew: the cameras' views with every mesh, material and pose in
    // them, and the make-up of the 2D overlay (its pieces and pictures, not where they stand). Equal digests
    // on two frames mean nothing on screen came, went or moved in 3D between them.
    uint64_t LastSceneDigest() const { return mSceneDigest; }
    uint64_t LastOverlayDigest() const { return mOverlayDigest; }

private:
    void BuildView(class Camera& camera, RenderBackend::View& view);
    void SaveFrameCapture();
    std::unique_ptr<RenderBackend> mBackend;
    Draw2D mOverlay;
    std::string mFrameCapturePath;
    double mLastFrameSeconds = 0;
    double mLastSceneSeconds = 0;
    uint64_t mSceneDigest = 0, mOverlayDigest = 0;
    EventConnection mHookToken;
    Engine* mEngine = nullptr;
    std::uint64_t mEngineSerial = 0;
};

} // namespace Quendra
