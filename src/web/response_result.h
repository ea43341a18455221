#pragma once
#include <string>
#include "web/records/response_code.h"

namespace Quendra {

// The reply envelope of a web post: the status and the reply's data as JSON text. Transport and
// decoding failures arrive as status Fail; the caller reads Data only on Success.
struct ResponseResult {
    QuendraService::ResponseCode Status = QuendraService::ResponseCode::Fail;
    std::string Data;
};

} // namespace Quendra
