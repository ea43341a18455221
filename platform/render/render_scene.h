#pragma once
#include <vector>

namespace Quendra {

class Camera;
class Light;
class Renderer;

// The components the render system draws, registered while they are active and enabled.
// Main thread only.
class RenderScene {
public:
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static void Add(Light* light);
    static void Remove(Light* light);
    static const std::vector<Camera*>& Cameras();
    static const std::vector<Renderer*>& Renderers();
    static const std::vector<Light*>& Lights();
    // The size of the screen the cameras draw to (set by the window or the render system).
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
};

} // namespace Quendra
