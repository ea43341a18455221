/*
 * Takes textures through PNG encoding and decoding, feeds the decoder bytes that are no image, and
 * checks size limits and version counting. The last test follows the ids of destroyed textures and
 * meshes into GpuReleaseQueue, whose state is shared by the whole process, so its Listen and
 * StopListening calls must stay paired.
 */
#include "platform/render/texture.h"

#include "platform/render/gpu_release_queue.h"
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

using namespace Quendra;

TEST(Texture, PngRoundTripKeepsPixelsAndOrientation) {
    auto tex = Texture::Create(3, 2, Color32{10, 20, 30, 255});
    tex->SetPixel(0, 0, Color32{255, 0, 0, 255}); // bottom-left
    tex->SetPixel(2, 1, Color32{0, 0, 255, 128}); // top-right
    tex->SetPixel(9, 9, Color32{1, 1, 1, 1});     // outside: ignored
    const std::vector<uint8_t> png = tex->EncodeToPng();
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with an eight-byte signature whose second byte is 'P'.
    EXPECT_EQ(png[1], 'P');
    auto decoded = Texture::FromImageBytes(png);
    ASSERT_TRUE(decoded) << decoded.Error();
    const TexturePtr& back = decoded.Value();
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    // The marked corners differ, so an encoder and a decoder that disagree on row order would fail
    // here, as would one that loses the alpha of 128.
    EXPECT_EQ(back->Pixels(), tex->Pixels());
    // Equal pixels do not make it the same texture; the decoded one has its own id.
    EXPECT_NE(back->Id(), tex->Id());
    EXPECT_EQ(tex->GetPixel(-1, 0), Color32(0, 0, 0, 0));
}

TEST(Texture, BadImageBytesGiveNoTextureAndAReason) {
    const std::vector<uint8_t> cases[] = {{}, {0x89, 'P', 'N', 'G', 0, 0, 0}, std::vector<uint8_t>(100, 0xFF)};
    for (const auto& bytes : cases) {
        const auto result = Texture::FromImageBytes(bytes);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
    }
}

TEST(Texture, ApplyBumpsVersionAndSizesAreClamped) {
    auto tex = Texture::Create(0, 100000);
    EXPECT_EQ(tex->Width(), 1);
    // Each side is clamped by itself: 0 is raised to 1 and 100000 is cut to 8192.
    EXPECT_EQ(tex->Height(), 8192);
    const auto v = tex->Version();
    tex->Apply();
    EXPECT_GT(tex->Version(), v);
    tex->Reinitialize(4, 4);
    EXPECT_EQ(tex->Pixels().size(), 16u);
}

// The backend frees the GPU copies of what was dropped; with no backend there are none, and the ids of a long
// headless run must not pile up.
TEST(GpuReleaseQueue, KeepsDroppedIdsOnlyWhileABackendListens) {
    std::vector<uint64_t> textures, meshes;
    GpuReleaseQueue::Drain(textures, meshes);
    // The returned owner is a temporary, so the texture is gone by the end of the statement,
    // before anyone listens.
    Texture::Create(1, 1, Color32{});
    Mesh::Create();
    GpuReleaseQueue::Drain(textures, meshes);
    EXPECT_TRUE(textures.empty());
    EXPECT_TRUE(meshes.empty());

    GpuReleaseQueue::Listen();
    uint64_t textureId = 0, meshId = 0;
    {
        const auto texture = Texture::Create(1, 1, Color32{});
        const auto mesh = Mesh::Create();
        // The ids are copied out while the objects live; leaving the block drops the last owners,
        // and that is what queues them.
        textureId = texture->Id();
        meshId = mesh->Id();
    }
    GpuReleaseQueue::Drain(textures, meshes);
    EXPECT_EQ(textures, std::vector<uint64_t>{textureId});
    EXPECT_EQ(meshes, std::vector<uint64_t>{meshId});

    // The last listener going drops what it never drained.
    Texture::Create(1, 1, Color32{});
    // Ends the one Listen above, with the id of the texture just dropped still waiting in the
    // queue.
    GpuReleaseQueue::StopListening();
    GpuReleaseQueue::Drain(textures, meshes);
    EXPECT_TRUE(textures.empty());
}
