#pragma once
#include "platform/http/http_response.h"

namespace Quendra {

// A request in flight, shared between the client and whoever waits for it. It becomes done during
// HttpClient::Poll on the main thread; a routine can wait with Wait::Until([op] { return op->IsDone(); }).
class HttpOperation {
public:
    bool IsDone() const { return mDone; }
    // The outcome; only meaningful once IsDone().
    const HttpResponse& Response() const { return mResponse; }

    // Client side: completes the operation.
    void Complete(HttpResponse response) {
        mResponse = std::move(response);
        mDone = true;
    }

private:
    HttpResponse mResponse;
    bool mDone = false;
};

} // namespace Quendra
