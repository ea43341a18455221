#pragma once
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector3.h"
#include "platform/render/matrix4x4.h"
#include "platform/render/rect.h"
#include "platform/render/texture.h"

namespace Quendra {

class Draw2D;
class Material;
class Mesh;

// Where frames are drawn: OpenGL in a window, or nothing at all (headless). The render system culls,
// sorts and fills a View; the backend turns it into draw calls. Main thread only.
class RenderBackend {
public:
    // One sub-mesh drawn with one material; pointers are valid for the call only.
    struct DrawItem {
        const Mesh* MeshData = nullptr;
        int SubMesh = 0;
        const Material* MaterialData = nullptr;
        Matrix4x4 Model;
        // Camera distance, for sorting.
        float Distance = 0.0f;
    };
    // A light in world space; Color already holds the intensity.
    struct LightData {
        bool Directional = true;
        Vector3 Direction; // the way the light travels (directional)
        Vector3 Position;  // point lights
        Color LightColor;
        float Range = 10.0f;
    };
    // What one camera sees.
    struct View {
        Matrix4x4 ViewMatrix;
        Matrix4x4 Projection;
        Vector3 CameraPosition;
        // Viewport in target pixels, origin bottom-left.
        Rect Viewport;
        bool ClearColor = true;
        bool ClearDepth = true;
        Color Background = Color::Black();
        Color Ambient{0.2f, 0.2f, 0.2f, 1};
        // Render-target texture, or null for the screen.
        TexturePtr Target;
        std::vector<DrawItem> Opaque;
        std::vector<DrawItem> Transparent;
        std::vector<LightData> Lights;
    };

    virtual ~RenderBackend() = default;
    virtual bool IsHeadless() const = 0;
    // Starts a frame for a screen of this size in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawView(const View& view) = 0;
    virtual void DrawOverlay(const Draw2D& list, int width, int height) = 0;
    virtual void EndFrame() = 0;
    // Copies what was drawn (the screen, or a render-target texture) into `out` on the CPU; false when the
    // backend keeps no pixels.
    virtual bool ReadPixels(const TexturePtr& target, Texture& out) = 0;
};

} // namespace Quendra
