/*
 * Draws camera views and the 2D overlay with OpenGL 3.3, copying meshes and textures to the GPU
 * when they are first used or their version changes. A frame runs BeginFrame, then DrawView for
 * the cameras, DrawOverlay on top and EndFrame. GPU copies are cached by object id, and ids of
 * destroyed objects arrive through a release queue that BeginFrame empties. Construction, drawing
 * and destruction all need the same GL context to be current. The methods set most of the state
 * they depend on and reset blending, depth writes and scissoring for whatever draws next.
 */
#include "platform/render/gl_backend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/console.h"
#include "platform/render/draw_2d.h"
#include "platform/render/gpu_release_queue.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Quendra {
namespace {

// Must equal the length of the uPoint arrays in the scene fragment shader, which is written there
// as a literal 4.
constexpr int kMaxPointLights = 4;

const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvST.xy + uUvST.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Unlit materials return texture times material colour times vertex colour. Lit ones multiply that
// by the summed diffuse light, then add the highlights and emission untinted. The normal is
// flipped on back faces so double-sided surfaces light correctly from behind. uDirDir points away
// from the light and must arrive normalised. Point lights fade with the square of the remaining
// range: at distance 5 of range 10 the factor is 0.5 * 0.5 = 0.25. Highlights scale with uGloss,
// so zero gloss has none.
const char* kSceneFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uGloss;
uniform vec3 uEmission;
uniform vec3 uDirDir;
uniform vec3 uDirColor;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 oColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor * vColor;
    if (uLit == 0) { oColor = base; return; }
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    float shininess = mix(6.0, 300.0, uGloss);
    vec3 diffuse = uAmbient;
    vec3 spec = vec3(0.0);
    vec3 l = -uDirDir;
    float nd = max(dot(n, l), 0.0);
    diffuse += uDirColor * nd;
    if (nd > 0.0) spec += uDirColor * pow(max(dot(n, normalize(l + v)), 0.0), shininess) * uGloss;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i] - vWorld;
        float dist = length(d);
        vec3 pl = d / max(dist, 1e-4);
        float att = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        att *= att;
        float pnd = max(dot(n, pl), 0.0);
        diffuse += uPointColor[i] * pnd * att;
        if (pnd > 0.0) spec += uPointColor[i] * att * pow(max(dot(n, normalize(pl + v)), 0.0), shininess) * uGloss;
    }
    oColor = vec4(base.rgb * diffuse + spec + uEmission, base.a);
}
)";

// Maps screen pixels to clip space: x = 200 on a screen 800 wide gives 200 / 800 * 2 - 1 = -0.5.
// No flip in y is needed, because both spaces grow upwards.
const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texture times vertex colour serves every overlay quad: solid fills use a white texture, and
// glyph pages are white with coverage in alpha, so the tint supplies the colour.
const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 on failure, with the driver's log in error and the shader object already deleted; on
// success the caller owns the shader.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    std::string error;
    const GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    // The fragment shader is compiled only after the vertex shader succeeded, so error holds the
    // log of the one that failed.
    const GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
    if (!v || !f) {
        Console::Error("Shader compile failed: " + error);
        if (v) glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so nothing else has to keep their names.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Console::Error(std::string("Shader link failed: ") + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// GPU copy of a mesh, with its submeshes joined in one index buffer. A zero vao means that no GL
// objects have been created yet.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    bool hasColors = false;
    std::vector<std::pair<uint32_t, uint32_t>> subMeshes; // first index, count
};

// GPU copy of a texture. fbo and depth stay 0 unless it is a render target, and ReadPixels uses
// that to tell the two apart. Version and size describe the last upload.
struct GpuTexture {
    GLuint texture = 0;
    GLuint fbo = 0, depth = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
};

void Free(GpuTexture& t) {
    glDeleteTextures(1, &t.texture);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
}

void Free(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
}

} // namespace

// Holds the GL objects, the caches keyed by object id and the uniform locations. Locations start
// at -1, which GL silently ignores when a uniform is set.
struct GlBackend::Impl {
    GLuint scene = 0, overlay = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayEbo = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    int screenW = 1, screenH = 1;
    int drawCalls = 0;
    // Scene uniform locations.
    GLint uModel = -1, uViewProj = -1, uNormalMatrix = -1, uUvST = -1, uTex = -1, uColor = -1, uLit = -1, uAmbient = -1,
          uCameraPos = -1, uGloss = -1, uEmission = -1, uDirDir = -1, uDirColor = -1, uPointCount = -1, uPointPos = -1,
          uPointColor = -1, uPointRange = -1, uScreen = -1, uOverlayTex = -1;

    // Frees the GPU copies of objects reported as destroyed. Ids that were never uploaded have no
    // cache entry and are skipped. The GL names must be freed before the entry is erased, since
    // the entry is their only record.
    void ReleaseDestroyed() {
        std::vector<uint64_t> texIds, meshIds;
        GpuReleaseQueue::Drain(texIds, meshIds);
        for (uint64_t id : texIds)
            if (auto it = textures.find(id); it != textures.end()) {
                Free(it->second);
                textures.erase(it);
            }
        for (uint64_t id : meshIds)
            if (auto it = meshes.find(id); it != meshes.end()) {
                Free(it->second);
                meshes.erase(it);
            }
    }

    // Returns the cached copy while version and size are unchanged. Filter and wrap settings are
    // applied on the upload path as well, so they reach GL together with a new version or size. On
    // return the texture is not necessarily bound, so callers bind it themselves.
    GpuTexture& Upload(const Texture& t) {
        GpuTexture& g = textures[t.Id()];
        if (!g.texture) glGenTextures(1, &g.texture);
        const bool sizeChanged = g.width != t.Width() || g.height != t.Height();
        if (g.version == t.Version() && !sizeChanged) return g;
        glBindTexture(GL_TEXTURE_2D, g.texture);
        const GLint wrap = t.WrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Render targets get no mipmaps, since drawing into them updates the base level only;
        // their minifying filter must then not be a mipmap one.
        const bool mips = t.MipMaps && !t.IsRenderTarget();
        const GLint mag = t.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint min = t.Filter == FilterMode::Point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t.IsRenderTarget()) {
            // The null pointer allocates storage without contents, so what the target holds is
            // undefined until a view clears or draws it.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // The framebuffer and depth names are created once and kept; a resize only gives the
            // texture and the renderbuffer new storage.
            if (!g.fbo) glGenFramebuffers(1, &g.fbo);
            if (!g.depth) glGenRenderbuffers(1, &g.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.Width(), t.Height());
            glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                Console::Error("Render target " + std::to_string(t.Width()) + "x" + std::to_string(t.Height()) +
                               " is incomplete");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t.Pixels().data());
            // Has to follow the upload of level 0, from which the smaller levels are computed.
            if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        }
        g.version = t.Version();
        g.width = t.Width();
        g.height = t.Height();
        return g;
    }

    // Rebuilds all buffers when the version changes, but keeps the GL names. Normals and UVs are
    // indexed by vertex number, so they must be as long as the vertex list, as must the colours
    // when present.
    GpuMesh& Upload(const Mesh& m) {
        GpuMesh& g = meshes[m.Id()];
        if (g.vao && g.version == m.Version()) return g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        const auto& v = m.Vertices();
        const auto& n = m.Normals();
        const auto& uv = m.Uvs();
        const auto& c = m.Colors();
        g.hasColors = !c.empty();
        std::vector<float> data;
        data.reserve(v.size() * 12);
        for (size_t i = 0; i < v.size(); ++i) {
            // White is neutral in the shader's multiplication, so meshes without colours can share
            // the same vertex layout.
            const Color col = g.hasColors ? c[i] : Color::White();
            data.insert(data.end(),
                        {v[i].x, v[i].y, v[i].z, n[i].x, n[i].y, n[i].z, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
        }
        std::vector<uint32_t> indices;
        g.subMeshes.clear();
        for (int s = 0; s < m.SubMeshCount(); ++s) {
            const auto& tris = m.Triangles(s);
            // Records where each submesh starts in the joined index list: submeshes of 6 and 3
            // indices give (0, 6) and (6, 3).
            g.subMeshes.emplace_back(static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(tris.size()));
            indices.insert(indices.end(), tris.begin(), tris.end());
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be bound at this point; glDrawElements
        // later finds the indices through it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = 12 * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        size_t offset = 0;
        for (int a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            // The offsets come to 0, 3, 6 and 8 floats for position, normal, UV and colour, 12
            // floats per vertex in all.
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += sizes[a];
        }
        // Unbinding keeps a later element buffer binding from altering this mesh's vertex array.
        glBindVertexArray(0);
        g.version = m.Version();
        return g;
    }

    // Selects the texture unit before uploading, because Upload binds to whichever unit is active;
    // both programs sample unit 0. A null texture is replaced by white, which leaves the colour
    // unchanged.
    void BindTexture(const TexturePtr& t) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, Upload(t ? *t : *Texture::White()).texture);
    }

    // Draws the items in the order given, without sorting. The scene program must already be in
    // use, since the uniforms set here go to the current program. Blending and depth writes are
    // restored at the end.
    void DrawItems(const std::vector<RenderBackend::DrawItem>& items, const RenderBackend::View& view,
                   bool transparent) {
        const Matrix4x4 viewProj = view.Projection * view.ViewMatrix;
        glUniformMatrix4fv(uViewProj, 1, GL_FALSE, viewProj.m);
        for (const auto& item : items) {
            const Material& mat = *item.MaterialData;
            // Upload can leave vertex array 0 bound, so the mesh's own array is bound later, just
            // before drawing.
            const GpuMesh& gm = Upload(*item.MeshData);
            // A submesh index outside the mesh skips the item, and so does an empty submesh below.
            if (item.SubMesh < 0 || item.SubMesh >= static_cast<int>(gm.subMeshes.size())) continue;
            const auto [first, count] = gm.subMeshes[static_cast<size_t>(item.SubMesh)];
            if (count == 0) continue;
            const ShaderKind kind = mat.Shader();
            if (transparent) {
                glEnable(GL_BLEND);
                if (kind == ShaderKind::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // Transparent surfaces are still depth-tested against opaque ones, but do not
                // write depth and so cannot hide transparent items drawn after them.
                glDepthMask(GL_FALSE);
            }
            if (mat.DoubleSided) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            glUniformMatrix4fv(uModel, 1, GL_FALSE, item.Model.m);
            // The inverse transpose keeps normals perpendicular to the surface under uneven
            // scaling, where the model matrix itself would tilt them.
            const Matrix4x4 nm = item.Model.Inverse().Transposed();
            // Takes the upper-left 3 by 3 part of a column-major matrix; elements 3 and 7 are
            // skipped because they belong to the fourth row.
            const float n3[9] = {nm.m[0], nm.m[1], nm.m[2], nm.m[4], nm.m[5], nm.m[6], nm.m[8], nm.m[9], nm.m[10]};
            glUniformMatrix3fv(uNormalMatrix, 1, GL_FALSE, n3);
            // The UV transform is read from "_MainTex" when that texture is set and from "_Albedo"
            // otherwise.
            const TextureTransform st = mat.GetTextureTransform(mat.GetTexture("_MainTex") ? "_MainTex" : "_Albedo");
            glUniform4f(uUvST, st.Scale.x, st.Scale.y, st.Offset.x, st.Offset.y);
            const Color c = mat.SurfaceColor();
            glUniform4f(uColor, c.r, c.g, c.b, c.a);
            glUniform1i(uLit, kind == ShaderKind::Standard ? 1 : 0);
            glUniform1f(uGloss, std::clamp(mat.GetFloat("_Glossiness"), 0.0f, 1.0f));
            // Emission needs both the property and the enabled keyword; otherwise black is passed,
            // which adds nothing.
            const Color e = mat.HasProperty("_EmissionColor") && mat.IsKeywordEnabled("_EMISSION")
                                ? mat.GetColor("_EmissionColor")
                                : Color(0, 0, 0, 0);
            glUniform3f(uEmission, e.r, e.g, e.b);
            BindTexture(mat.GetMainTexture());
            glBindVertexArray(gm.vao);
            // With a buffer bound, the last argument is a byte offset: first index 6 becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
            ++drawCalls;
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        // Depth writes must be on again before the next view, because glClear leaves the depth
        // buffer alone while the mask is off.
        glDepthMask(GL_TRUE);
    }
};

// Compiles both programs, looks up their uniforms and records the overlay's vertex layout. A
// failed program does not throw: its handle stays 0, its locations become -1, and IsReady reports
// false.
GlBackend::GlBackend() : mImpl(std::make_unique<Impl>()) {
    GpuReleaseQueue::Listen();
    Impl& d = *mImpl;
    d.scene = Link(kSceneVertex, kSceneFragment);
    d.overlay = Link(kOverlayVertex, kOverlayFragment);
    auto loc = [](GLuint p, const char* n) { return p ? glGetUniformLocation(p, n) : -1; };
    d.uModel = loc(d.scene, "uModel");
    d.uViewProj = loc(d.scene, "uViewProj");
    d.uNormalMatrix = loc(d.scene, "uNormalMatrix");
    d.uUvST = loc(d.scene, "uUvST");
    d.uTex = loc(d.scene, "uTex");
    d.uColor = loc(d.scene, "uColor");
    d.uLit = loc(d.scene, "uLit");
    d.uAmbient = loc(d.scene, "uAmbient");
    d.uCameraPos = loc(d.scene, "uCameraPos");
    d.uGloss = loc(d.scene, "uGloss");
    d.uEmission = loc(d.scene, "uEmission");
    d.uDirDir = loc(d.scene, "uDirDir");
    d.uDirColor = loc(d.scene, "uDirColor");
    d.uPointCount = loc(d.scene, "uPointCount");
    d.uPointPos = loc(d.scene, "uPointPos");
    d.uPointColor = loc(d.scene, "uPointColor");
    d.uPointRange = loc(d.scene, "uPointRange");
    d.uScreen = loc(d.overlay, "uScreen");
    d.uOverlayTex = loc(d.overlay, "uTex");
    glGenVertexArrays(1, &d.overlayVao);
    glGenBuffers(1, &d.overlayVbo);
    glGenBuffers(1, &d.overlayEbo);
    glBindVertexArray(d.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.overlayVbo);
    // Bound while the overlay's vertex array is active, so that array remembers its index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.overlayEbo);
    const GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the currently bound array buffer. The offsets come from
    // Vertex2D itself, so they follow changes in its field order, but the component counts 2, 2
    // and 4 must be kept in step by hand.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, X)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, U)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, Tint)));
    glBindVertexArray(0);
}

// The GL context must still be current here. Frees every cached copy, including those whose engine
// objects are still alive, and then stops listening for releases.
GlBackend::~GlBackend() {
    Impl& d = *mImpl;
    for (auto& [id, t] : d.textures) Free(t);
    for (auto& [id, m] : d.meshes) Free(m);
    glDeleteVertexArrays(1, &d.overlayVao);
    glDeleteBuffers(1, &d.overlayVbo);
    glDeleteBuffers(1, &d.overlayEbo);
    if (d.scene) glDeleteProgram(d.scene);
    if (d.overlay) glDeleteProgram(d.overlay);
    GpuReleaseQueue::StopListening();
}

bool GlBackend::IsReady() const { return mImpl->scene && mImpl->overlay; }
int GlBackend::DrawCalls() const { return mImpl->drawCalls; }

// Frees the copies of destroyed objects first, then clears the whole window to black, so areas
// that no view covers do not show old contents. The size is kept at 1 or more for the viewport and
// for ReadPixels.
void GlBackend::BeginFrame(int width, int height) {
    Impl& d = *mImpl;
    d.ReleaseDestroyed();
    d.screenW = std::max(width, 1);
    d.screenH = std::max(height, 1);
    d.drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, d.screenW, d.screenH);
    // glClear obeys the scissor rectangle, so a leftover one would leave part of the window
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws one camera: target and viewport, clear, lights, opaque items, then transparent ones.
// Afterwards the window framebuffer and full viewport are back in place, ready for the overlay.
void GlBackend::DrawView(const View& view) {
    Impl& d = *mImpl;
    if (!d.scene) return;
    if (view.Target) {
        // Must come before the bind, since building or resizing a render target leaves the default
        // framebuffer bound.
        GpuTexture& g = d.Upload(*view.Target);
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect& r = view.Viewport;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    // A viewport does not limit glClear but a scissor rectangle does, so with the scissor on a
    // camera covering part of the screen clears only its own part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
    GLbitfield clear = 0;
    if (view.ClearColor) {
        glClearColor(view.Background.r, view.Background.g, view.Background.b, view.Background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.ClearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn again at the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles count as front faces. This decides what culling removes and also drives
    // gl_FrontFacing, by which the shader flips normals.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glUseProgram(d.scene);
    glUniform1i(d.uTex, 0);
    glUniform3f(d.uAmbient, view.Ambient.r, view.Ambient.g, view.Ambient.b);
    glUniform3f(d.uCameraPos, view.CameraPosition.x, view.CameraPosition.y, view.CameraPosition.z);
    // The first directional light drives the main term; the rest of the lights are point lights.
    Vector3 dirDir{0, -1, 0};
    // Without a directional light the colour stays black, so the default direction contributes
    // nothing.
    Color dirColor(0, 0, 0, 0);
    float pos[3 * kMaxPointLights] = {}, col[3 * kMaxPointLights] = {}, range[kMaxPointLights] = {};
    int points = 0;
    bool haveDir = false;
    for (const LightData& l : view.Lights) {
        // Further directional lights are ignored, and so are point lights after the fourth; list
        // order decides which ones count.
        if (l.Directional && !haveDir) {
            dirDir = l.Direction.Normalized();
            dirColor = l.LightColor;
            haveDir = true;
        } else if (!l.Directional && points < kMaxPointLights) {
            // Positions and colours are packed as consecutive triples: the point light at index 2
            // fills elements 6 to 8.
            pos[3 * points] = l.Position.x, pos[3 * points + 1] = l.Position.y, pos[3 * points + 2] = l.Position.z;
            col[3 * points] = l.LightColor.r, col[3 * points + 1] = l.LightColor.g,
                    col[3 * points + 2] = l.LightColor.b;
            // The shader divides by the range, so it is kept above zero.
            range[points] = std::max(l.Range, 1e-3f);
            ++points;
        }
    }
    glUniform3f(d.uDirDir, dirDir.x, dirDir.y, dirDir.z);
    glUniform3f(d.uDirColor, dirColor.r, dirColor.g, dirColor.b);
    glUniform1i(d.uPointCount, points);
    // The arrays are sent at full length, with zeros in unused slots; the shader loop stops at
    // uPointCount.
    glUniform3fv(d.uPointPos, kMaxPointLights, pos);
    glUniform3fv(d.uPointColor, kMaxPointLights, col);
    glUniform1fv(d.uPointRange, kMaxPointLights, range);
    d.DrawItems(view.Opaque, view, false);
    // Drawn after the opaque items, so that the colours to blend with and the depth to test
    // against are already there.
    d.DrawItems(view.Transparent, view, true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, d.screenW, d.screenH);
}

// Draws the 2D list over the window, in batch order and without depth, so later batches cover
// earlier ones. The list is only read; clearing it is left to the caller.
void GlBackend::DrawOverlay(const Draw2D& list, int width, int height) {
    Impl& d = *mImpl;
    if (!d.overlay || list.IsEmpty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(d.overlay);
    // The vertices are in pixels, so this must be the same size the list was laid out for, or
    // everything is stretched.
    glUniform2f(d.uScreen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(d.uOverlayTex, 0);
    glBindVertexArray(d.overlayVao);
    // A vertex array does not record the array buffer binding itself, so it is set again before
    // the upload.
    glBindBuffer(GL_ARRAY_BUFFER, d.overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.overlayEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
    for (const Batch2D& b : list.Batches()) {
        if (b.HasClip) {
            glEnable(GL_SCISSOR_TEST);
            // Casting drops fractions, so a clip starting at 10.7 cuts at pixel 10. Both the list
            // and glScissor measure from the bottom-left.
            glScissor(static_cast<GLint>(b.Clip.x), static_cast<GLint>(b.Clip.y), static_cast<GLsizei>(b.Clip.width),
                      static_cast<GLsizei>(b.Clip.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Goes through Upload, so a glyph page whose version has changed is sent again before it
        // is drawn.
        d.BindTexture(b.Texture);
        // Indices refer to the complete vertex buffer, so a batch needs just its index offset and
        // no base vertex.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.FirstIndex) * sizeof(uint32_t)));
        ++d.drawCalls;
    }
    // Scissoring is switched off here because the last batch may have left its clip active.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Submits the queued commands without waiting for them; it does not present the window.
void GlBackend::EndFrame() { glFlush(); }

// Copies a render target, or the window when target is null, into out, which is resized to match.
// Reading waits for the GPU to finish the pending drawing.
bool GlBackend::ReadPixels(const TexturePtr& target, Texture& out) {
    Impl& d = *mImpl;
    int w = d.screenW, h = d.screenH;
    if (target) {
        auto it = d.textures.find(target->Id());
        // A target that was never uploaded, or has no framebuffer, cannot be read; out is then
        // left untouched.
        if (it == d.textures.end() || !it->second.fbo) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
        w = it->second.width;
        h = it->second.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The back buffer holds the finished frame only until the window is presented, since its
        // contents are undefined after a swap.
        glReadBuffer(GL_BACK);
    }
    std::vector<Color32> pixels(static_cast<size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows start at the bottom, as ours do.
    out.Reinitialize(w, h);
    out.SetPixels(pixels);
    out.Apply();
    // By this point out has been overwritten, even if the result is false.
    return glGetError() == GL_NO_ERROR;
}

} // namespace Quendra
