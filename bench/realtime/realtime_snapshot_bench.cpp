// Pack and unpack of a turn snapshot with 22 balls (a snooker table), alone and inside the snooker
// rule record that carries it at the end of every turn.
#include <benchmark/benchmark.h>

#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/sync_turn_data.h"

namespace {

using namespace QuendraNetwork;

// Every ball gets its own position and rotation from its id: id 10 lies at x 1.0, z -0.5 and is
// turned by Euler(110, 50, 10).
SyncTurnData Snapshot22() {
    SyncTurnData snapshot;
    snapshot.CurrentPlayerID = "5f0c9a2e-1b7d-4c33-9e4a-0d8f6b2a7c11";
    for (std::int32_t id = 0; id < 22; ++id) {
        const float f = static_cast<float>(id);
        snapshot.BallArray.emplace_back(id, BallState::OnTable, Quendra::Vector3(0.1f * f, 0.026f, -0.05f * f),
                                        Quendra::Quaternion::Euler(f * 11.0f, f * 5.0f, f));
    }
    return snapshot;
}

SnookerRuleData SnookerRules22() {
    SnookerRuleData rules;
    // Ids run from 1 to 21 here, while the snapshot below also holds id 0 and so has 22 balls.
    for (std::int32_t id = 1; id <= 21; ++id) rules.Balls.emplace_back(id, BallState::OnTable, false);
    rules.BallOnTypes = {SnookerBallType::Red};
    rules.SyncTurnData = Snapshot22();
    return rules;
}

// Make is a template argument, so each registration names its record and builder. The record is
// built once before the loop, which leaves only Pack in the timing.
template <class R, R (*Make)()>
void BM_Pack(benchmark::State& state) {
    const R record = Make();
    for (auto _ : state) {
        auto packed = R::Pack(record);
        benchmark::DoNotOptimize(packed);
    }
    // Packs once more after the loop to report the size without adding to the time.
    state.counters["bytes"] = static_cast<double>(R::Pack(record).Value().size());
}

template <class R, R (*Make)()>
void BM_Unpack(benchmark::State& state) {
    // The input is packed once outside the loop, and each iteration unpacks the same bytes.
    const auto packed = R::Pack(Make()).Value();
    for (auto _ : state) {
        auto record = R::Unpack(packed);
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(packed.size());
}

// Both record types carry the same snapshot, so comparing their figures shows what the snooker
// rule record adds.
BENCHMARK(BM_Pack<SyncTurnData, Snapshot22>);
BENCHMARK(BM_Unpack<SyncTurnData, Snapshot22>);
BENCHMARK(BM_Pack<SnookerRuleData, SnookerRules22>);
BENCHMARK(BM_Unpack<SnookerRuleData, SnookerRules22>);

} // namespace
