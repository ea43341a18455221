// What a cue model's arrival costs the frame: its bundle is read and checked off the frame, so the frame reads
// the model data into a template and builds the model when the cue shows it. Measured for the content host's
// cue bundles and for the largest model data a bundle may carry (every section the profile allows); each is
// meant to stay well under 2 ms.
#include <fstream>
#include <iterator>
#include <string>
#include "content/match/cue_models.h"
#include "content/visuals/cue_profile.h"
#include "frame/assets/asset_bundle.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

#include <benchmark/benchmark.h>

namespace {

std::string Served(const char* cue) {
    std::ifstream in(std::string(QUENDRA_SOURCE_DIR) + "/server/content/host/assetbundles/android/cuesticks/" + cue,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A bundle of one model text of the most sections, the way the content host packs them.
std::string Largest() {
    std::string sections;
    const int n = static_cast<int>(Quendra::CueProfile::MaxSections);
    for (int i = 0; i < n; ++i) {
        sections += (i ? "," : "") + std::string("{\"Name\":\"Part") + std::to_string(i) +
                    "\",\"From\":" + std::to_string(static_cast<double>(i) / n) +
                    ",\"To\":" + std::to_string((i + 1.0) / n) +
                    ",\"FrontRadius\":0.006,\"BackRadius\":0.01,\"Colour\":[0.5,0.4,0.3],\"Grain\":true}";
    }
    return "{\"Kind\":\"CueStickModel\",\"Special\":\"Aura\",\"Sections\":[" + sections + "]}";
}

void ReadAndBuild(benchmark::State& state, const std::string& modelText, const Quendra::AssetBundle* bundle) {
    Quendra::Engine engine;
    Quendra::EngineScope scope{engine};
    for (auto _ : state) {
        std::string error;
        std::shared_ptr<const Quendra::ObjectTemplate> model;
        if (bundle) {
            model = Quendra::CueModels::FromBundle(*bundle, error);
        } else if (auto profile = Quendra::CueProfile::Read(modelText, error)) {
            model = std::make_shared<const Quendra::ObjectTemplate>(Quendra::ObjectTemplate{
                "Largest", [p = *profile](Quendra::GameObject& root) { Quendra::CueModels::BuildInto(root, p); }});
        }
        if (!model) {
            state.SkipWithError(error.c_str());
            return;
        }
        Quendra::GameObject* built = Quendra::Object::Instantiate(*model);
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        Quendra::Object::DestroyImmediate(built);
        state.ResumeTiming();
    }
}

void ServedCueModel(benchmark::State& state) {
    std::string error;
    const auto bundle = Quendra::AssetBundle::Read(Served("maplepro"), error);
    if (!bundle) {
        state.SkipWithError(error.c_str());
        return;
    }
    ReadAndBuild(state, {}, &*bundle);
}
BENCHMARK(ServedCueModel)->Unit(benchmark::kMillisecond);

void LargestCueModel(benchmark::State& state) { ReadAndBuild(state, Largest(), nullptr); }
BENCHMARK(LargestCueModel)->Unit(benchmark::kMillisecond);

} // namespace
