#pragma once
#include "platform/render/render_backend.h"

namespace Quendra {

// A backend that draws nothing, for tests, servers and CI; it counts what it was given.
class HeadlessBackend final : public RenderBackend {
public:
    bool IsHeadless() const override { return true; }
    void BeginFrame(int, int) override { ++mFrames; }
    void DrawView(const View& view) override {
        ++mViews;
        mLastItemCount = view.Opaque.size() + view.Transparent.size();
    }
    void DrawOverlay(const Draw2D&, int, int) override {}
    void EndFrame() override {}
    bool ReadPixels(const TexturePtr&, Texture&) override { return false; }

    int Frames() const { return mFrames; }
    int Views() const { return mViews; }
    // Draw items of the most recent view.
    size_t LastItemCount() const { return mLastItemCount; }

private:
    int mFrames = 0;
    int mViews = 0;
    size_t mLastItemCount = 0;
};

} // namespace Quendra
