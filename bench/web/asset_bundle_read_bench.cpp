// What a picture or bundle arrival would cost a frame if it were decoded there: reading and checking the
// content host's largest sprite bundle, and decoding the largest picture the cache takes. Both run on the
// network thread or a worker, so the frame only hands the result over.
#include <fstream>
#include <iterator>
#include <string>
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "platform/render/texture.h"

#include <benchmark/benchmark.h>

namespace {

void ReadSpriteBundle(benchmark::State& state) {
    std::ifstream in(
        std::string(QUENDRA_SOURCE_DIR) + "/server/content/host/assetbundles/android/shopitemsprites/cuestick",
        std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        std::string error;
        auto bundle = Quendra::AssetBundle::Read(bytes, error);
        if (!bundle) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bundle);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(ReadSpriteBundle)->Unit(benchmark::kMillisecond);

void DecodeLargestPicture(benchmark::State& state) {
    const int side = Quendra::KorvelAssetManager::MaxPictureSide;
    auto picture = Quendra::Texture::Create(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture->SetPixel(x, y, Quendra::Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255});
    const auto png = picture->EncodeToPng();
    for (auto _ : state) {
        auto decoded = Quendra::Texture::FromImageBytes(png, side);
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(DecodeLargestPicture)->Unit(benchmark::kMillisecond);

} // namespace
