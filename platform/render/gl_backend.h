#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/render_backend.h"

namespace Quendra {

// OpenGL 3.3 core drawing through libepoxy. Construct and use it only while the window's GL context is
// current; it owns the GPU copies of meshes and textures and frees those of destroyed ones each frame.
class GlBackend final : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;
    // False when the shaders failed to build (the error is logged); drawing then does nothing.
    bool IsReady() const;

    bool IsHeadless() const override { return false; }
    void BeginFrame(int width, int height) override;
    void DrawView(const View& view) override;
    void DrawOverlay(const Draw2D& list, int width, int height) override;
    void EndFrame() override;
    bool ReadPixels(const TexturePtr& target, Texture& out) override;
    // Draw calls issued in the last frame.
    int DrawCalls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace Quendra
