#pragma once
#include "records/web/tutorial_state.h"

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The account's tutorial flags after a module was reported.
struct TutorialModuleResponse {
    QuendraService::TutorialState TutorialState{};

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
