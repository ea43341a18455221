#include "records/web/tutorial_module_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& TutorialModuleRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = TutorialModuleRequest;
    static const auto info = Quendra::JsonRecord<R>("QuendraService.TutorialModuleRequest",
                                                    Quendra::JsonRequiredField("TutorialState", &R::TutorialState),
                                                    JsonField("IsSkipped", &R::IsSkipped));
    return info;
}

} // namespace QuendraService
