#pragma once
#include "records/web/tutorial_state.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// A tutorial module completed or skipped ("tutorial/updatetutorialstate").
struct TutorialModuleRequest {
    QuendraService::TutorialState TutorialState{};
    bool IsSkipped = false;

    TutorialModuleRequest() = default;
    TutorialModuleRequest(QuendraService::TutorialState state, bool isSkipped)
        : TutorialState(state), IsSkipped(isSkipped) {}

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
