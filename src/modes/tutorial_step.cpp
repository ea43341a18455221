/*
 * Turns the tutorial's JSON text into lists of steps keyed by module. The two JsonInfo tables map
 * JSON keys to fields, Problem checks the values of a step that could be read, and Read ties them
 * together. A bad entry costs only itself, while an unreadable document or one that is not a list
 * gives an empty map.
 */
#include "modes/tutorial_step.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"

namespace Quendra {

const JsonRecordInfo& TutorialHandAnchor::JsonInfo() {
    using R = TutorialHandAnchor;
    static const auto info = JsonRecord<R>("Quendra.TutorialHandAnchor", JsonField("x", &R::x), JsonField("y", &R::y),
                                           JsonField("width", &R::width), JsonField("height", &R::height));
    return info;
}

const JsonRecordInfo& TutorialStep::JsonInfo() {
    using R = TutorialStep;
    static const auto info = JsonRecord<R>(
        "Quendra.TutorialStep", JsonRequiredField("ModuleId", &R::ModuleId), JsonRequiredField("StepId", &R::StepId),
        JsonRequiredField("TutorialState", &R::TutorialState), JsonField("InformationTextKey", &R::InformationTextKey),
        JsonField("InformationTextPosition", &R::InformationTextPosition),
        JsonField("HelperHandPosition", &R::HelperHandPosition), JsonField("HelperHandAnchor", &R::HelperHandAnchor),
        JsonField("HelperHandRotation", &R::HelperHandRotation),
        JsonField("IsNextButtonEnable", &R::IsNextButtonEnable),
        JsonField("IsBackgroundClosed", &R::IsBackgroundClosed));
    return info;
}

namespace {

std::string Problem(const TutorialStep& step) {
    // Has to come before the flag check, which shifts by ModuleId - 1: a module of 0 would shift
    // by a negative count, which is undefined.
    if (step.ModuleId < 1 || step.ModuleId > 6) return "module " + std::to_string(step.ModuleId) + " does not exist";
    const auto flag = static_cast<std::int32_t>(step.TutorialState);
    // Each module has its own bit: module 1 needs flag 4, module 3 needs 16 and module 6 needs
    // 128.
    if (flag != (4 << (step.ModuleId - 1))) return "flag " + std::to_string(flag) + " is not its module's";
    if (!EnumIsDefined(step.InformationTextPosition)) return "unknown text position";
    if (step.StepId < 1) return "step " + std::to_string(step.StepId) + " is out of range";
    return {};
}

} // namespace

std::map<int, std::vector<TutorialStep>> TutorialStepReader::Read(std::string_view text) {
    std::map<int, std::vector<TutorialStep>> modules;
    JsonDocument document;
    std::string error;
    if (!Json::Parse(text, JsonOptions{}, document, error) || !document.Root().IsArray()) {
        // The error is empty when the text parsed well but its root is no array, so that case gets
        // its own words.
        Logger::LogError("The tutorial document is unreadable: " + (error.empty() ? "not a list" : error));
        return modules;
    }
    const JsonValue root = document.Root();
    for (std::size_t i = 0; i < root.Size(); ++i) {
        auto read = Json::Read<TutorialStep>(root.At(i).Dump());
        std::string why = read.Ok() ? Problem(read.Value()) : read.Error();
        if (why.empty()) {
            // Looking up the module creates its list even if the step is then refused. With steps
            // 1 and 2 stored, a step 4 is refused and the size stays 2, so a later step 3 still
            // fits.
            auto& steps = modules[read.Value().ModuleId];
            // Steps are shown by their place in the module, so a gap or a repeat would show the wrong one.
            if (read.Value().StepId != static_cast<int>(steps.size()) + 1)
                why = "step " + std::to_string(read.Value().StepId) + " does not follow step " +
                      std::to_string(steps.size());
            else steps.push_back(read.Value());
        }
        if (!why.empty()) Logger::LogError("Tutorial step " + std::to_string(i) + " refused: " + why);
    }
    // Drops modules whose steps were all refused, so a module found in the map has at least one
    // step.
    for (auto it = modules.begin(); it != modules.end();) it = it->second.empty() ? modules.erase(it) : std::next(it);
    return modules;
}

} // namespace Quendra
