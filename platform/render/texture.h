#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/render/color32.h"

namespace Quendra {

// How texture coordinates outside 0..1 are read.
enum class TextureWrapMode { Repeat, Clamp };
// How texels are sampled.
enum class FilterMode { Point, Bilinear, Trilinear };

// An RGBA8 image kept on the CPU; the backend uploads it on first use and again after Apply().
// Shared through std::shared_ptr: draw lists and materials keep it alive until the frame is drawn.
// Main thread only.
class Texture {
public:
    Texture(int width, int height, Color32 fill = Color32{255, 255, 255, 255});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture of the given size filled with one colour; sizes are clamped to 1..8192.
    static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = Color32{255, 255, 255, 255});
    // Decodes PNG or JPEG bytes; fails when the bytes are not an image of at most maxSide x maxSide (8192 at
    // most), checked from the header before anything is decoded. Safe on a worker thread.
    static Result<std::shared_ptr<Texture>> FromImageBytes(std::span<const uint8_t> bytes, int maxSide = 8192);
    // Reads and decodes an image file.
    static Result<std::shared_ptr<Texture>> FromFile(const std::string& path);
    // A texture cameras can draw into (Camera::TargetTexture); its pixels live on the GPU until read back.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
    bool IsRenderTarget() const { return mRenderTarget; }
    // A 1x1 white texture shared by untextured draws.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // Unique for the run; the backend's key for the uploaded copy.
    uint64_t Id() const { return mId; }
    // Grows on every Apply(); the backend re-uploads when it changes.
    uint64_t Version() const { return mVersion; }

    // Texel access, (0,0) at the bottom-left; out-of-range reads give clear black and writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Bilinear read at UV (0..1, clamped), for picking colours out of generated textures.
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color32>& Pixels() const { return mPixels; }
    // Replaces every texel; ignored unless the count is width*height.
    void SetPixels(std::span<const Color32> pixels);
    // Resizes and clears to transparent black.
    void Reinitialize(int width, int height);
    // Marks the pixels changed so the backend uploads them again.
    void Apply() { ++mVersion; }
    // Encodes the pixels as PNG (rows written top first, as viewers expect).
    std::vector<uint8_t> EncodeToPng() const;
    // Writes EncodeToPng() to a file; false when it cannot be written.
    bool SavePng(const std::string& path) const;

    TextureWrapMode WrapMode = TextureWrapMode::Repeat;
    FilterMode Filter = FilterMode::Bilinear;
    // Whether the backend builds mipmaps (used with Trilinear filtering).
    bool MipMaps = false;
    std::string Name;

private:
    int mWidth = 1;
    int mHeight = 1;
    uint64_t mId = 0;
    uint64_t mVersion = 1;
    bool mRenderTarget = false;
    std::vector<Color32> mPixels;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Quendra
