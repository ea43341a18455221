/*
 * Turns the registered cameras, renderers and lights into views and passes them to the backend.
 * RenderFrame builds, digests and draws one view after another, then draws and clears the overlay
 * and serves a pending frame capture before ending the frame. CaptureScreenshot uses the same
 * BuildView for a frame of its own, with the screen's cameras pointed at an offscreen target for
 * its duration. The engine is remembered by pointer and serial, which are checked together before
 * it is touched.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"

namespace Quendra {
namespace {
// True when the box is at least partly inside the clip volume of `viewProj`.
bool InFrustum(const Bounds& b, const Matrix4x4& viewProj) {
    // Counts for each of the six clip planes how many corners lie beyond it. Only a box with all
    // eight corners beyond the same plane is rejected, so a huge box around the whole view is
    // kept, and so may be one that just misses an edge of it.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose min or max on each axis: i = 5 gives max x, min y, max z.
        const Vector3 c{i & 1 ? b.Max().x : b.Min().x, i & 2 ? b.Max().y : b.Min().y, i & 4 ? b.Max().z : b.Min().z};
        float w = 1;
        const Vector3 p = viewProj.MultiplyPoint4(c, w);
        // Comparing with w instead of dividing by it needs no special case for a w of zero.
        outside[0] += p.x<-w, outside[1] += p.x> w, outside[2] += p.y < -w;
        outside[3] += p.y > w, outside[4] += p.z<-w, outside[5] += p.z> w;
    }
    for (int k : outside)
        if (k == 8) return false;
    return true;
}
} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : mBackend(std::move(backend)) {}

RenderSystem::~RenderSystem() {
    // The hook's callback captures this, so it has to be disconnected before the object goes.
    mHookToken.Disconnect();
    if (Engine::IsAlive(mEngine, mEngineSerial)) mEngine->Detach(this);
}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Attached<RenderSystem>() : nullptr;
}

void RenderSystem::BindTo(Engine& engine) {
    // Moving to another engine leaves the old one first, if it is still alive; binding again to
    // the same engine skips this.
    if (Engine::IsAlive(mEngine, mEngineSerial) && mEngine != &engine) mEngine->Detach(this);
    mEngine = &engine;
    mEngineSerial = engine.Serial();
    engine.Attach(this);
}

void RenderSystem::AttachTo(Engine& engine) {
    BindTo(engine);
    // The screen size is read when the hook fires, so later size changes are followed.
    mHookToken =
        engine.RenderHook.Add([this] { RenderFrame(RenderScene::ScreenWidth(), RenderScene::ScreenHeight()); });
}

void RenderSystem::BuildView(Camera& camera, RenderBackend::View& view) {
    view.ViewMatrix = camera.WorldToCameraMatrix();
    view.Projection = camera.ProjectionMatrix();
    view.CameraPosition = camera.GetTransform()->Position();
    view.Viewport = camera.PixelRect();
    view.ClearColor = camera.ClearFlags == CameraClearFlags::SolidColor;
    view.ClearDepth = camera.ClearFlags != CameraClearFlags::Nothing;
    view.Background = camera.BackgroundColor;
    view.Ambient = AmbientLight;
    view.Target = camera.TargetTexture;
    const Matrix4x4 viewProj = view.Projection * view.ViewMatrix;
    std::vector<RenderBackend::DrawItem> items;
    for (Renderer* r : RenderScene::Renderers()) {
        const int layer = r->GetGameObject()->Layer();
        // Layer 3 tests bit 3 of the mask, the value 8.
        if (!(camera.CullingMask & (1u << layer))) continue;
        // Culling comes before CollectDraws, so a renderer out of view builds no geometry for this
        // camera.
        if (!InFrustum(r->WorldBounds(), viewProj)) continue;
        r->CollectDraws(camera, items);
    }
    // The material is dereferenced here and in the sorts, so CollectDraws must not append an item
    // without one.
    for (const auto& item : items)
        (item.MaterialData->IsTransparent() ? view.Transparent : view.Opaque).push_back(item);
    // Within a queue the nearest comes first, so the depth test can reject hidden pixels behind
    // it.
    std::sort(view.Opaque.begin(), view.Opaque.end(), [](const auto& a, const auto& b) {
        const int qa = a.MaterialData->GetRenderQueue(), qb = b.MaterialData->GetRenderQueue();
        return qa != qb ? qa < qb : a.Distance < b.Distance;
    });
    // Blending needs the farthest first within a queue. The stable sort keeps items at equal
    // distance in the order they were collected, so they do not swap between frames.
    std::stable_sort(view.Transparent.begin(), view.Transparent.end(), [](const auto& a, const auto& b) {
        const int qa = a.MaterialData->GetRenderQueue(), qb = b.MaterialData->GetRenderQueue();
        return qa != qb ? qa < qb : a.Distance > b.Distance;
    });
    // The brightest directional light first, then point lights by nearness to the camera.
    std::vector<Light*> lights = RenderScene::Lights();
    // Sorts a copy, leaving the registered order alone. Directional lights of intensity 0.5 and 1
    // with point lights 8 and 3 units away come out as 1, 0.5, 3, 8.
    std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
        if ((a->Type == LightType::Directional) != (b->Type == LightType::Directional))
            return a->Type == LightType::Directional;
        if (a->Type == LightType::Directional) return a->Intensity > b->Intensity;
        return Vector3::Distance(a->GetTransform()->Position(), view.CameraPosition) <
               Vector3::Distance(b->GetTransform()->Position(), view.CameraPosition);
    });
    for (const Light* l : lights) {
        RenderBackend::LightData d;
        d.Directional = l->Type == LightType::Directional;
        d.Direction = l->GetTransform()->Forward();
        d.Position = l->GetTransform()->Position();
        d.LightColor = l->LightColor * l->Intensity;
        d.Range = l->Range;
        view.Lights.push_back(d);
    }
}

namespace {
// FNV-1a over the bytes of plain values: cheap enough to run over every drawn pose each frame.
struct Digest {
    uint64_t Value = 1469598103934665603ull;
    // Pointers count by their value: the same mesh or texture object drawn again digests alike.
    template <class T>
    void Add(const T& value) {
        // The raw bytes are hashed, so T has to be a plain value; padding inside it would count
        // too.
        unsigned char bytes[sizeof(T)];        // NOLINT(bugprone-sizeof-expression)
        std::memcpy(bytes, &value, sizeof(T)); // NOLINT(bugprone-sizeof-expression)
        for (unsigned char b : bytes) Value = (Value ^ b) * 1099511628211ull;
    }
};

// The draw lists count in their sorted order, so two items changing places alter the digest.
// Lights, ambient and background are not part of it.
void DigestView(const RenderBackend::View& view, Digest& d) {
    d.Add(view.ViewMatrix);
    d.Add(view.Projection);
    d.Add(view.Viewport);
    d.Add(view.Target.get());
    for (const auto* list : {&view.Opaque, &view.Transparent})
        for (const RenderBackend::DrawItem& item : *list) {
            d.Add(item.MeshData);
            d.Add(item.SubMesh);
            d.Add(item.MaterialData);
            d.Add(item.Model);
        }
}
} // namespace

void RenderSystem::RenderFrame(int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    // Stored before any view is built, because BuildView asks the cameras for their viewport and
    // projection.
    RenderScene::SetScreenSize(width, height);
    mBackend->BeginFrame(width, height);
    // Cameras with a target texture first, so the screen's cameras may show what they drew.
    std::vector<Camera*> cameras = Camera::AllCameras();
    // The order within both groups is kept: screen A, target B, screen C becomes B, A, C.
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->TargetTexture != nullptr; });
    double scene = 0;
    Digest sceneDigest;
    sceneDigest.Add(width);
    sceneDigest.Add(height);
    for (Camera* camera : cameras) {
        RenderBackend::View view;
        const auto built = std::chrono::steady_clock::now();
        BuildView(*camera, view);
        DigestView(view, sceneDigest);
        scene += std::chrono::duration<double>(std::chrono::steady_clock::now() - built).count();
        // Drawn before the next view is built, since a renderer may refill the mesh its items
        // point to. This call lies outside the scene time.
        mBackend->DrawView(view);
    }
    mSceneDigest = sceneDigest.Value;
    // The overlay's make-up, not its vertices: a bar or a clock that creeps along is no motion, a panel or
    // message that comes or goes is.
    Digest overlayDigest;
    overlayDigest.Add(mOverlay.Vertices().size());
    for (const Batch2D& b : mOverlay.Batches()) {
        overlayDigest.Add(b.Texture.get());
        overlayDigest.Add(b.IndexCount);
    }
    mOverlayDigest = overlayDigest.Value;
    mBackend->DrawOverlay(mOverlay, width, height);
    mOverlay.Clear();
    // The capture has to wait for the overlay, which belongs in the picture, and read before
    // EndFrame closes the frame.
    if (!mFrameCapturePath.empty()) SaveFrameCapture();
    mBackend->EndFrame();
    mLastSceneSeconds = scene;
    mLastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Result<TexturePtr> RenderSystem::CaptureScreenshot(int scale) {
    using R = Result<TexturePtr>;
    if (mBackend->IsHeadless()) return R::Fail("no pixels to capture on a headless renderer");
    // A scale of 0 becomes 1 and 9 becomes 4, which also keeps the later division by it valid.
    scale = std::clamp(scale, 1, 4);
    const int w = RenderScene::ScreenWidth() * scale, h = RenderScene::ScreenHeight() * scale;
    auto target = Texture::CreateRenderTarget(w, h);
    // Point every screen camera at the target for one frame; the overlay is kept for the real frame.
    std::vector<Camera*> redirected;
    for (Camera* c : Camera::AllCameras())
        if (!c->TargetTexture) {
            c->TargetTexture = target;
            redirected.push_back(c);
        }
    mBackend->BeginFrame(w, h);
    // Cameras must see the enlarged size: a 1280 by 720 screen at scale 2 is drawn at 2560 by
    // 1440.
    RenderScene::SetScreenSize(w, h);
    for (Camera* camera : Camera::AllCameras()) {
        RenderBackend::View view;
        BuildView(*camera, view);
        mBackend->DrawView(view);
    }
    mBackend->EndFrame();
    // Cameras and screen size are put back before the read-back, whose failure returns early.
    for (Camera* c : redirected) c->TargetTexture = nullptr;
    RenderScene::SetScreenSize(w / scale, h / scale);
    auto out = Texture::Create(w, h);
    if (!mBackend->ReadPixels(target, *out)) return R::Fail("reading the screenshot back failed");
    // The target's alpha holds whatever blending left there; a screenshot is opaque.
    std::vector<Color32> pixels = out->Pixels();
    for (Color32& p : pixels) p.a = 255;
    out->SetPixels(pixels);
    return R::Ok(std::move(out));
}

void RenderSystem::SaveFrameCapture() {
    // The request is taken before anything can fail, so a failed capture is reported once and not
    // tried again each frame.
    const std::string path = std::move(mFrameCapturePath);
    mFrameCapturePath.clear();
    if (mBackend->IsHeadless()) {
        Console::Error("Frame capture: no pixels on a headless renderer");
        return;
    }
    auto out = Texture::Create(1, 1);
    // A null target asks for the screen.
    if (!mBackend->ReadPixels(nullptr, *out)) {
        Console::Error("Frame capture: reading the frame back failed");
        return;
    }
    std::vector<Color32> pixels = out->Pixels();
    for (Color32& p : pixels) p.a = 255;
    out->SetPixels(pixels);
    if (!out->SavePng(path)) Console::Error("Frame capture: cannot write " + path);
}

Result<void> RenderSystem::SaveScreenshot(const std::string& path, int scale) {
    auto shot = CaptureScreenshot(scale);
    if (!shot) return Result<void>::Fail(shot.Error());
    if (!shot.Value()->SavePng(path)) return Result<void>::Fail("cannot write " + path);
    return Result<void>::Ok();
}

} // namespace Quendra
