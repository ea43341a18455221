/*
 * Keeps RGBA images in CPU memory, stored bottom row first, and moves them in and out of image
 * files. Decoding and PNG encoding both flip the rows, since files run top first. Each texture
 * takes a fresh id when built and hands it to the GPU release queue when destroyed. Texel writes
 * leave the version alone, so a caller editing an already uploaded texture finishes with Apply();
 * Reinitialize raises the version itself.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/file_bytes.h"
#include "platform/render/gpu_release_queue.h"

namespace Quendra {
namespace {
// Atomic because images may be decoded on worker threads, and each new texture draws its id from
// here.
std::atomic<uint64_t> gNextTextureId{1};
constexpr int kMaxSize = 8192;
int ClampSize(int v) { return std::clamp(v, 1, kMaxSize); }
} // namespace

// The pixel count uses the clamped members, not the arguments, which works because mPixels is
// declared after them. A request for 0x5 gives a 1x5 image.
Texture::Texture(int width, int height, Color32 fill)
    : mWidth(ClampSize(width)),
      mHeight(ClampSize(height)),
      mId(gNextTextureId++),
      mPixels(static_cast<size_t>(mWidth) * mHeight, fill) {}

Texture::~Texture() { GpuReleaseQueue::ReleaseTexture(mId); }

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

Result<std::shared_ptr<Texture>> Texture::FromImageBytes(std::span<const uint8_t> bytes, int maxSide) {
    using R = Result<std::shared_ptr<Texture>>;
    // stb takes the length as an int, so a larger buffer has to be refused before the casts below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return R::Fail("empty or oversized image data");
    int w = 0, h = 0, channels = 0;
    const int limit = std::clamp(maxSide, 1, kMaxSize);
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) || w <= 0 || h <= 0)
        return R::Fail("not a PNG or JPEG image");
    // Either side alone can fail the image: with maxSide 2048, a 4096x100 picture is refused.
    // Passing also means the Texture constructor will not clamp w or h, so the row copies below
    // fit its buffer.
    if (w > limit || h > limit)
        return R::Fail("image of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                       std::to_string(limit) + "x" + std::to_string(limit));
    // The final 4 asks for RGBA whatever the file holds, which is why rows are w * 4 bytes.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return R::Fail(std::string("image decode failed: ") + stbi_failure_reason());
    auto tex = std::make_shared<Texture>(w, h);
    // stb gives rows top first; we keep (0,0) at the bottom-left.
    for (int y = 0; y < h; ++y) {
        // With h = 3, our row 0 comes from stb's row 2 and our row 2 from its row 0.
        const stbi_uc* row = data + static_cast<size_t>(h - 1 - y) * w * 4;
        std::memcpy(&tex->mPixels[static_cast<size_t>(y) * w], row, static_cast<size_t>(w) * 4);
    }
    stbi_image_free(data);
    return R::Ok(std::move(tex));
}

Result<std::shared_ptr<Texture>> Texture::FromFile(const std::string& path) {
    const auto bytes = FileBytes::Read(path);
    if (!bytes) return Result<std::shared_ptr<Texture>>::Fail(bytes.Error());
    auto tex = FromImageBytes(bytes.Value());
    if (tex) tex.Value()->Name = path;
    return tex;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    auto t = std::make_shared<Texture>(width, height, Color32{0, 0, 0, 255});
    t->mRenderTarget = true;
    t->WrapMode = TextureWrapMode::Clamp;
    return t;
}

// One shared object for the whole process: changing its pixels or settings would show in every
// user of it.
const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->Name = "White";
        return t;
    }();
    return white;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color32{0, 0, 0, 0};
    return mPixels[static_cast<size_t>(y) * mWidth + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    mPixels[static_cast<size_t>(y) * mWidth + x] = c;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // UV 0 and 1 land on the first and last texels themselves, not on the image's outer edges.
    // With width 4, u = 0.5 gives fx = 1.5, an even mix of texels 1 and 2.
    const float fx = std::clamp(u, 0.0f, 1.0f) * (mWidth - 1), fy = std::clamp(v, 0.0f, 1.0f) * (mHeight - 1);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // At u or v = 1 the upper neighbour would lie outside and read as clear black, so it is held
    // at the last texel.
    const int x1 = std::min(x0 + 1, mWidth - 1), y1 = std::min(y0 + 1, mHeight - 1);
    const float tx = fx - x0, ty = fy - y0;
    const Color a = Color::Lerp(GetPixel(x0, y0).ToColor(), GetPixel(x1, y0).ToColor(), tx);
    const Color b = Color::Lerp(GetPixel(x0, y1).ToColor(), GetPixel(x1, y1).ToColor(), tx);
    return Color::Lerp(a, b, ty);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    if (pixels.size() != mPixels.size()) return;
    std::copy(pixels.begin(), pixels.end(), mPixels.begin());
}

// The id stays the same while the old texels are dropped, even when the size does not change.
void Texture::Reinitialize(int width, int height) {
    mWidth = ClampSize(width);
    mHeight = ClampSize(height);
    mPixels.assign(static_cast<size_t>(mWidth) * mHeight, Color32{0, 0, 0, 0});
    ++mVersion;
}

std::vector<uint8_t> Texture::EncodeToPng() const {
    // Our rows are bottom-up; PNG rows are top first.
    const size_t stride = static_cast<size_t>(mWidth) * 4;
    std::vector<uint8_t> flipped(stride * mHeight);
    const auto* base = reinterpret_cast<const uint8_t*>(mPixels.data());
    for (int y = 0; y < mHeight; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(mHeight - 1 - y) * stride, base + y * stride, stride);
    std::vector<uint8_t> out;
    // The callback appends, so the result is complete however many pieces the writer delivers. If
    // encoding fails, the vector stays empty.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* o = static_cast<std::vector<uint8_t>*>(ctx);
            o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, mWidth, mHeight, 4, flipped.data(), static_cast<int>(stride));
    return out;
}

bool Texture::SavePng(const std::string& path) const {
    const std::vector<uint8_t> png = EncodeToPng();
    // Leaving before the open keeps an existing file from being truncated when there is nothing to
    // write.
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

} // namespace Quendra
