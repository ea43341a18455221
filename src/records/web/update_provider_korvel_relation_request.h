#pragma once
#include "records/web/login_provider.h"

#include <map>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// Body of "korvelrelation/updateproviderkorvelrelation/": friend ids per social provider.
struct UpdateProviderKorvelRelationRequest {
    std::map<QuendraService::LoginProvider, std::vector<std::string>> UserIds;

    UpdateProviderKorvelRelationRequest() = default;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
