/*
 * Turns the challenge document into sets and steps and writes them back in the same layout.
 * Reading works in layers: an unreadable document yields no sets, a bad set is logged and skipped,
 * and a bad step is logged and dropped from its set; what is left is sorted and cut at the first
 * index gap. StepReader keeps the first problem of an object, so its fields are read in a row and
 * checked once. Write uses the class and member names that reading expects, so a change to one
 * side has to be made in the other.
 */
#include "modes/challenges/challenge_data_reader.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include "frame/log/logger.h"
#include "platform/json/json.h"
#include "platform/json/json_value.h"

namespace Quendra::UI {
namespace {

using QuendraService::ChallengeItemType;
using QuendraService::GameType;

constexpr std::string_view kType = "$type";

// "Quendra.UI.Name, Module" -> "Quendra.UI.Name".
std::string_view ClassOf(std::string_view typeName) {
    // Without a comma find gives npos and substr keeps the whole text, so a bare class name works
    // too. The module is ignored. The result is a view into the argument, whose text must outlive
    // it.
    const size_t comma = typeName.find(',');
    std::string_view name = typeName.substr(0, comma);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

std::string TypeNameOf(std::string_view cls) {
    return "Quendra.UI." + std::string(cls) + ", " + std::string(ChallengeDataReader::kTypeModule);
}

// Reads the fields of one step; an empty text on success, else what is wrong.
struct StepReader {
    JsonValue Object;
    // Keeps the first problem. Later reads go on and return 0 or defaults, which mean nothing once
    // this is set, so test it before using the values.
    std::string Problem;

    // An explicit null counts as missing, just like an absent key.
    std::optional<JsonValue> Member(std::string_view key) {
        auto value = Object.Find(key);
        if (!value || value->IsNull()) {
            if (Problem.empty()) Problem = "missing \"" + std::string(key) + "\"";
            return std::nullopt;
        }
        return value;
    }
    int Int(std::string_view key) {
        auto value = Member(key);
        if (!value) return 0;
        if (!value->IsNumberInteger()) {
            if (Problem.empty()) Problem = "\"" + std::string(key) + "\" is not an integer";
            return 0;
        }
        return static_cast<int>(value->GetInt64());
    }
    float Float(std::string_view key) {
        auto value = Member(key);
        if (!value) return 0.0f;
        if (!value->IsNumber() || !std::isfinite(value->GetDouble())) {
            if (Problem.empty()) Problem = "\"" + std::string(key) + "\" is not a number";
            return 0.0f;
        }
        return static_cast<float>(value->GetDouble());
    }
    ChallengeScoreRequirement Requirement(std::string_view key) {
        ChallengeScoreRequirement out;
        auto value = Member(key);
        if (!value) return out;
        if (!value->IsObject()) {
            if (Problem.empty()) Problem = "\"" + std::string(key) + "\" is not an object";
            return out;
        }
        // A nested reader keeps its own problem, which is passed up with the key in front, for
        // example TwoStarsRequirement: missing "LeftoverTime", unless an earlier one is already
        // held.
        StepReader inner{*value, {}};
        out.LeftoverTime = inner.Float("LeftoverTime");
        out.LeftoverAttemptCount = inner.Int("LeftoverAttemptCount");
        out.ChallengeScoreRequirementType =
            static_cast<ChallengeScoreRequirementTypeEnum>(inner.Int("ChallengeScoreRequirementType"));
        if (Problem.empty() && !inner.Problem.empty()) Problem = std::string(key) + ": " + inner.Problem;
        return out;
    }
};

// An absent class name gives the plain step; an unknown one gives null, so the caller can refuse
// it instead of losing its fields.
std::shared_ptr<ChallengeStepData> MakeStep(std::string_view cls) {
    if (cls.empty() || cls == "Quendra.UI.ChallengeStepData") return std::make_shared<ChallengeStepData>();
    if (cls == "Quendra.UI.EightBallChallengeStepData") return std::make_shared<EightBallChallengeStepData>();
    if (cls == "Quendra.UI.SnookerChallengeStepData") return std::make_shared<SnookerChallengeStepData>();
    if (cls == "Quendra.UI.PocketlessChallengeStepData") return std::make_shared<PocketlessChallengeStepData>();
    return nullptr;
}

// One step, or null with the reason logged.
std::shared_ptr<ChallengeStepData> ReadStep(JsonValue value, GameType game, const ChallengeDataReader::BallCheck& fits,
                                            const std::string& where) {
    auto refuse = [&](const std::string& why) {
        Logger::LogError("Challenge level " + where + " refused: " + why);
        return std::shared_ptr<ChallengeStepData>();
    };
    if (!value.IsObject()) return refuse("not an object");
    std::string_view cls;
    if (auto type = value.Find(kType)) {
        if (!type->IsString()) return refuse("\"$type\" is not a text");
        cls = ClassOf(type->GetString());
    }
    std::shared_ptr<ChallengeStepData> step = MakeStep(cls);
    if (!step) return refuse("unknown \"$type\" " + std::string(cls));
    StepReader in{value, {}};
    step->ChallengeIndex = in.Int("ChallengeIndex");
    step->StepIndex = in.Int("StepIndex");
    step->TimeLimit = in.Float("TimeLimit");
    step->ThreeStarsRequirement = in.Requirement("ThreeStarsRequirement");
    step->TwoStarsRequirement = in.Requirement("TwoStarsRequirement");
    // The class made from "$type" decides which limits are required, not the kind of the set.
    if (auto* eight = dynamic_cast<EightBallChallengeStepData*>(step.get()))
        eight->MaximumAttempts = in.Int("MaximumAttempts");
    if (auto* snooker = dynamic_cast<SnookerChallengeStepData*>(step.get())) {
        snooker->TargetScore = in.Int("TargetScore");
        snooker->MaximumAttempts = in.Int("MaximumAttempts");
    }
    if (auto* pocketless = dynamic_cast<PocketlessChallengeStepData*>(step.get()))
        pocketless->TargetScoreStreak = in.Int("TargetScoreStreak");
    auto balls = in.Member("BallPositions");
    // Must come before balls is used: a missing "BallPositions" sets Problem, so past this line
    // balls holds a value.
    if (!in.Problem.empty()) return refuse(in.Problem);
    if (!balls->IsObject()) return refuse("\"BallPositions\" is not an object");
    std::string ballProblem;
    // Returning true goes on to the next member, false stops. The lambda cannot return from
    // ReadStep itself, so the reason is carried out in ballProblem.
    balls->ForEachMember([&](const std::string& key, JsonValue position) {
        // The class name sits among the ball ids and is not a ball.
        if (key == kType) return true;
        int id = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be a number: "3" passes, "3a" stops early and is refused. "-1" parses
        // and fails at IsBallOfGame.
        if (error != std::errc() || end != key.data() + key.size()) {
            ballProblem = "ball id \"" + key + "\" is not a number";
            return false;
        }
        if (!position.IsObject()) {
            ballProblem = "ball " + key + " has no position";
            return false;
        }
        StepReader at{position, {}};
        const CustomVector3 p(at.Float("X"), at.Float("Y"), at.Float("Z"));
        if (!at.Problem.empty()) {
            ballProblem = "ball " + key + ": " + at.Problem;
            return false;
        }
        // Tested before fits, so the table check is asked just about balls the game has. An empty
        // fits accepts any place.
        if (!ChallengeDataReader::IsBallOfGame(game, id)) {
            ballProblem = "ball " + key + " is not on this table";
            return false;
        }
        if (fits && !fits(game, id, p.ToVector3())) {
            ballProblem = "ball " + key + " at " + p.ToString() + " is off the table";
            return false;
        }
        step->BallPositions[id] = p;
        return true;
    });
    // One bad ball refuses the whole step, as a partial layout would be a different task.
    if (!ballProblem.empty()) return refuse(ballProblem);
    if (!step->BallPositions.count(0)) return refuse("no cue ball (ball 0)");
    return step;
}

void WriteRequirement(JsonOut out, const ChallengeScoreRequirement& r) {
    out.MakeObject();
    out.Member(kType).SetString(TypeNameOf("ChallengeScoreRequirement"));
    out.Member("LeftoverTime").SetDouble(r.LeftoverTime);
    out.Member("LeftoverAttemptCount").SetInt(r.LeftoverAttemptCount);
    out.Member("ChallengeScoreRequirementType").SetInt(static_cast<int>(r.ChallengeScoreRequirementType));
}

// These names must be the ones MakeStep knows, or a written step is refused on the next read.
const char* ClassNameOf(ChallengeStepKind kind) {
    switch (kind) {
    case ChallengeStepKind::EightBall: return "EightBallChallengeStepData";
    case ChallengeStepKind::Snooker: return "SnookerChallengeStepData";
    case ChallengeStepKind::Pocketless: return "PocketlessChallengeStepData";
    case ChallengeStepKind::Plain: break;
    }
    return "ChallengeStepData";
}

void WriteStep(JsonOut out, const ChallengeStepData& step) {
    out.MakeObject();
    // The class name follows Kind() while the limits below follow the C++ class; both must agree,
    // or the reader looks for a limit that was not written.
    out.Member(kType).SetString(TypeNameOf(ClassNameOf(step.Kind())));
    out.Member("ChallengeIndex").SetInt(step.ChallengeIndex);
    out.Member("StepIndex").SetInt(step.StepIndex);
    out.Member("TimeLimit").SetDouble(step.TimeLimit);
    WriteRequirement(out.Member("ThreeStarsRequirement"), step.ThreeStarsRequirement);
    WriteRequirement(out.Member("TwoStarsRequirement"), step.TwoStarsRequirement);
    JsonOut balls = out.Member("BallPositions");
    balls.MakeObject();
    balls.Member(kType).SetString(TypeNameOf("BallPositionMap"));
    for (const auto& [id, p] : step.BallPositions) {
        JsonOut at = balls.Member(std::to_string(id));
        at.MakeObject();
        // Written in full because TypeNameOf would put the class in Quendra.UI.
        at.Member(kType).SetString("Quendra.CustomVector3, " + std::string(ChallengeDataReader::kTypeModule));
        at.Member("X").SetDouble(p.X);
        at.Member("Y").SetDouble(p.Y);
        at.Member("Z").SetDouble(p.Z);
    }
    if (const auto* eight = dynamic_cast<const EightBallChallengeStepData*>(&step))
        out.Member("MaximumAttempts").SetInt(eight->MaximumAttempts);
    if (const auto* snooker = dynamic_cast<const SnookerChallengeStepData*>(&step)) {
        out.Member("TargetScore").SetInt(snooker->TargetScore);
        out.Member("MaximumAttempts").SetInt(snooker->MaximumAttempts);
    }
    if (const auto* pocketless = dynamic_cast<const PocketlessChallengeStepData*>(&step))
        out.Member("TargetScoreStreak").SetInt(pocketless->TargetScoreStreak);
}

} // namespace

// Ids start at the cue ball, 0, so fifteen object balls give 0 to 15. A game type not listed has
// no valid ball, so a step read for it is refused.
bool ChallengeDataReader::IsBallOfGame(GameType game, int ballId) {
    switch (game) {
    case GameType::EightBall: return ballId >= 0 && ballId <= 15;
    case GameType::NineBall: return ballId >= 0 && ballId <= 9;
    case GameType::Snooker: return ballId >= 0 && ballId <= 21;
    case GameType::Carom:
    case GameType::ThreeCushion: return ballId >= 0 && ballId <= 2;
    default: break;
    }
    return false;
}

// Sets not named here, and numbers that match no set, count as EightBall. The editor picks its
// input rows by this; reading a step goes by "$type" instead.
ChallengeStepKind ChallengeDataReader::StepKindOfSet(int challengeIndex) {
    switch (static_cast<ChallengeItemType>(challengeIndex)) {
    case ChallengeItemType::Snooker: return ChallengeStepKind::Snooker;
    case ChallengeItemType::Carom:
    case ChallengeItemType::ThreeCushion: return ChallengeStepKind::Pocketless;
    default: return ChallengeStepKind::EightBall;
    }
}

// The fixed game wins over the set's own kind: a Snooker set fixed to NineBall allows balls 0 to
// 9, so ball 12 refuses its step.
GameType ChallengeDataReader::GameOfSet(const ChallengeItemData& set) {
    if (set.FixedGameType) return *set.FixedGameType;
    switch (static_cast<ChallengeItemType>(set.ChallengeIndex)) {
    case ChallengeItemType::Snooker: return GameType::Snooker;
    case ChallengeItemType::Carom: return GameType::Carom;
    case ChallengeItemType::ThreeCushion: return GameType::ThreeCushion;
    default: return GameType::EightBall;
    }
}

// A fixed game is cast from whatever integer the document holds, so numbers outside the enum are
// turned away here.
bool ChallengeDataReader::IsSetOffered(const ChallengeItemData& set) {
    if (!set.FixedGameType) return true;
    // Power snooker has no rules of its own yet.
    return *set.FixedGameType != GameType::PowerSnooker && EnumIsDefined(*set.FixedGameType);
}

ChallengeData ChallengeDataReader::ReadChallengeData(std::string_view text, const BallCheck& fits) {
    ChallengeData data;
    JsonDocument document;
    std::string error;
    // Both early returns give a result with no sets, the same as an empty list, with the reason in
    // the log.
    if (!Json::Parse(text, JsonOptions{}, document, error)) {
        Logger::LogError("The challenge document is unreadable: " + error);
        return data;
    }
    const JsonValue root = document.Root();
    auto items = root.IsObject() ? root.Find("ChallengeItems") : std::nullopt;
    if (!items || !items->IsArray()) {
        Logger::LogError("The challenge document has no \"ChallengeItems\" list");
        return data;
    }
    for (size_t i = 0; i < items->Size(); ++i) {
        const JsonValue item = items->At(i);
        StepReader in{item, {}};
        ChallengeItemData set;
        if (item.IsObject()) set.ChallengeIndex = in.Int("ChallengeIndex");
        else in.Problem = "not an object";
        if (in.Problem.empty() && !EnumIsDefined(static_cast<ChallengeItemType>(set.ChallengeIndex)))
            in.Problem = "unknown set " + std::to_string(set.ChallengeIndex);
        if (!in.Problem.empty()) {
            Logger::LogError("Challenge set " + std::to_string(i) + " refused: " + in.Problem);
            continue;
        }
        if (auto game = item.Find("FixedGameType"); game && !game->IsNull()) {
            if (!game->IsNumberInteger()) {
                Logger::LogError("Challenge set " + std::to_string(set.ChallengeIndex) +
                                 " refused: \"FixedGameType\" is not a number");
                continue;
            }
            set.FixedGameType = static_cast<GameType>(game->GetInt64());
        }
        // Dropped without a log entry, unlike a malformed set. The test needs FixedGameType, so it
        // follows the read above.
        if (!IsSetOffered(set)) continue;
        const GameType game = GameOfSet(set);
        if (auto steps = item.Find("Steps"); steps && steps->IsArray()) {
            // Present from here on, even if each step is refused; without a "Steps" list it stays
            // absent.
            set.Steps.emplace();
            for (size_t s = 0; s < steps->Size(); ++s) {
                // Set index and position in the document, so "2/0" is the first listed step of set
                // 2, whatever its StepIndex.
                const std::string where = std::to_string(set.ChallengeIndex) + "/" + std::to_string(s);
                auto step = ReadStep(steps->At(s), game, fits, where);
                if (!step) continue;
                if (step->ChallengeIndex != set.ChallengeIndex) {
                    Logger::LogError("Challenge level " + where + " refused: it names set " +
                                     std::to_string(step->ChallengeIndex));
                    continue;
                }
                set.Steps->push_back(std::move(step));
            }
            // Steps may be listed in any order. The sort is stable, so of two steps with one index
            // the earlier listed comes first and is the one kept.
            std::stable_sort(set.Steps->begin(), set.Steps->end(),
                             [](const auto& a, const auto& b) { return a->StepIndex < b->StepIndex; });
            // The lobby addresses a step by its place in the list: a gap or repeat from here on cannot be reached.
            for (size_t s = 0; s < set.Steps->size(); ++s)
                if ((*set.Steps)[s]->StepIndex != static_cast<int>(s)) {
                    Logger::LogError("Challenge set " + std::to_string(set.ChallengeIndex) +
                                     ": levels from step index " + std::to_string((*set.Steps)[s]->StepIndex) +
                                     " refused, the indices are not 0, 1, 2 ...");
                    // The log line reads the step before it is removed. If step 2 of 0 to 4 was
                    // refused, place 2 holds index 3, so 0 and 1 stay and 3 and 4 go too.
                    set.Steps->resize(s);
                    break;
                }
        }
        // Two sets with the same index both stay listed; FindSet returns the first.
        data.ChallengeItems.push_back(std::move(set));
    }
    return data;
}

std::string ChallengeDataReader::Write(const ChallengeData& data) {
    JsonOutDocument document;
    JsonOut root = document.Root();
    root.MakeObject();
    root.Member(kType).SetString(TypeNameOf("ChallengeData"));
    JsonOut items = root.Member("ChallengeItems");
    items.MakeArray();
    for (const ChallengeItemData& set : data.ChallengeItems) {
        JsonOut out = items.Append();
        out.MakeObject();
        out.Member(kType).SetString(TypeNameOf("ChallengeItemData"));
        out.Member("ChallengeIndex").SetInt(set.ChallengeIndex);
        // An empty fixed game is written as null, which the reader takes as absent.
        if (set.FixedGameType) out.Member("FixedGameType").SetInt(static_cast<int>(*set.FixedGameType));
        else out.Member("FixedGameType").SetNull();
        // Absent steps are written as an empty list, so after a round trip the set has a present,
        // empty Steps.
        JsonOut steps = out.Member("Steps");
        steps.MakeArray();
        if (set.Steps)
            for (const auto& step : *set.Steps)
                if (step) WriteStep(steps.Append(), *step);
    }
    return Json::Dump(document);
}

} // namespace Quendra::UI
