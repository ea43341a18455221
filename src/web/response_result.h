#pragma once
#include <string>
#include <string_view>
#include "records/web/response_code.h"

namespace Quendra {

// The reply envelope of a web post: the status and the reply's data as JSON text. Transport and
// decoding failures arrive as status Fail; the caller reads Data only on Success.
struct ResponseResult {
    QuendraService::ResponseCode Status = QuendraService::ResponseCode::Fail;
    std::string Data;
    // The server answered with a readable envelope (whatever its status): the request reached it.
    bool Answered = false;

    // Reads a reply text into the envelope; false with the reason when the text is not one.
    static bool ReadEnvelope(std::string_view text, ResponseResult& result, std::string& error);
};

} // namespace Quendra
