#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "frame/core/custom_vector3.h"
#include "platform/json/json_enum_entry.h"
#include "records/web/tutorial_state.h"

namespace Quendra {

class JsonRecordInfo;

// Where a tutorial step's text box stands; None leaves it where it is.
#define QUENDRA_TEXT_POSITION_MEMBERS(X) \
    X(None, 0)                           \
    X(Middle, 1)                         \
    X(Bottom, 2)
enum class TextPosition : std::int32_t { QUENDRA_TEXT_POSITION_MEMBERS(QUENDRA_ENUM_MEMBER) };
QUENDRA_ENUM_ENTRIES(TextPosition, QUENDRA_TEXT_POSITION_MEMBERS)
#undef QUENDRA_TEXT_POSITION_MEMBERS

// The helper hand's anchors as fractions of the overlay: x, y the minimum, width, height the maximum.
struct TutorialHandAnchor {
    float x = 0.5f;
    float y = 0.5f;
    float width = 0.5f;
    float height = 0.5f;

    static const JsonRecordInfo& JsonInfo();
};

// One step of a tutorial module as the tutorial document holds it.
struct TutorialStep {
    int ModuleId = 0;
    int StepId = 0;
    QuendraService::TutorialState TutorialState{};
    std::string InformationTextKey;
    TextPosition InformationTextPosition = TextPosition::None;
    CustomVector3 HelperHandPosition;
    TutorialHandAnchor HelperHandAnchor;
    int HelperHandRotation = 0;
    bool IsNextButtonEnable = false;
    bool IsBackgroundClosed = false;

    static const JsonRecordInfo& JsonInfo();
};

// The tutorial document read into its modules 1..6, each in file order. A step that is not a record, lacks
// its module, step or flag, or names a module, flag or text position that does not exist is refused with a
// log line; the rest still loads.
struct TutorialStepReader {
    static std::map<int, std::vector<TutorialStep>> Read(std::string_view text);
};

} // namespace Quendra
