/*
 * Keeps the cameras, renderers and lights to be drawn, and the screen size, as state of the
 * current engine. An object must therefore be removed while the engine it was added under is
 * current. The lists hold plain pointers and own nothing, so removal has to come before
 * destruction.
 */
#include "platform/render/render_scene.h"

#include <algorithm>
#include "platform/engine/engine.h"

namespace Quendra {
namespace {
struct Lists {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    int width = 1280, height = 720;
};
// The lists belong to the current engine: a second engine (a test, a gallery) has its own.
Lists& All() { return Engine::Current().State<Lists>(); }
template <class T>
void AddUnique(std::vector<T*>& v, T* p) {
    // Null and repeated pointers are ignored, so adding twice does not draw twice.
    if (p && std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T>
void Erase(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
} // namespace

void RenderScene::Add(Camera* c) { AddUnique(All().cameras, c); }
void RenderScene::Remove(Camera* c) { Erase(All().cameras, c); }
void RenderScene::Add(Renderer* r) { AddUnique(All().renderers, r); }
void RenderScene::Remove(Renderer* r) { Erase(All().renderers, r); }
void RenderScene::Add(Light* l) { AddUnique(All().lights, l); }
void RenderScene::Remove(Light* l) { Erase(All().lights, l); }
const std::vector<Camera*>& RenderScene::Cameras() { return All().cameras; }
const std::vector<Renderer*>& RenderScene::Renderers() { return All().renderers; }
const std::vector<Light*>& RenderScene::Lights() { return All().lights; }

void RenderScene::SetScreenSize(int width, int height) {
    // Sizes stay at least 1: a reported 0 by 0 is stored as 1 by 1.
    All().width = std::max(width, 1);
    All().height = std::max(height, 1);
}
int RenderScene::ScreenWidth() { return All().width; }
int RenderScene::ScreenHeight() { return All().height; }

} // namespace Quendra
