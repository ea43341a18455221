#include "records/web/tutorial_module_response.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& TutorialModuleResponse::JsonInfo() {
    using R = TutorialModuleResponse;
    static const auto info = Quendra::JsonRecord<R>("QuendraService.TutorialModuleResponse",
                                                    Quendra::JsonRequiredField("TutorialState", &R::TutorialState));
    return info;
}

} // namespace QuendraService
