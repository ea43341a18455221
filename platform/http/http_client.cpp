#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>
#include "platform/core/service_locator.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/guarded_call.h"

namespace Quendra {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A line break in a header would let its text start a header (or a request) of its own.
bool IsSafeHeaderText(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos && text.find('\0') == std::string_view::npos;
}

bool IsHttpAddress(std::string_view url) {
    const auto scheme = url.substr(0, url.find(':'));
    return scheme.size() < url.size() && (EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https"));
}

long Milliseconds(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return 0;
    return static_cast<long>(std::min(seconds * 1000.0, 86400000.0));
}

void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

struct HttpClient::Impl {
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpRequest request;
        HttpResponse response;
        std::shared_ptr<HttpOperation> operation;
        Callback done;
        char errorText[CURL_ERROR_SIZE] = {};
        bool tooLarge = false;
        // The reply declared a content encoding: its length says nothing of the decoded body.
        bool encoded = false;

        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };

    // The network thread owns the multi handle and the running transfers; the main thread hands transfers
    // over through `incoming` and takes outcomes from `finished`, both under `lock`.
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::mutex lock;
    std::vector<std::unique_ptr<Transfer>> incoming;
    // Outcomes for the next Poll: finished transfers and requests that failed before they could start.
    std::vector<std::unique_ptr<Transfer>> finished;
    std::atomic<std::size_t> pending{0};
    std::atomic<bool> stopping{false};
    std::thread network;
    Engine* engine = nullptr;
    EventConnection frameToken, quitToken;
    bool polling = false;
    bool null = false;

    // Bodies arrive here already decompressed. The limit holds for every chunk, and the body grows at most
    // to the limit, so an endless or inflating body costs at most 1.5 times the limit before it is refused.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        std::string& body = t->response.Body;
        const size_t limit = t->request.MaxResponseBytes;
        if (bytes > limit - body.size()) {
            t->tooLarge = true;
            return 0; // aborts the transfer
        }
        if (body.size() + bytes > body.capacity()) {
            curl_off_t announced = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            size_t wanted = std::max(body.capacity() * 2, body.size() + bytes);
            // Past half the limit the next step is the limit itself: old and new together stay under 1.5 times it.
            if (wanted > limit / 2) wanted = limit;
            // A plain body of announced size is taken in one piece (a compressed one may inflate past it).
            if (announced > 0 && static_cast<curl_off_t>(body.size() + bytes) <= announced && !t->encoded)
                wanted = static_cast<size_t>(announced);
            // Grown into a fresh string: reserve on the old one may double past the limit.
            std::string grown;
            grown.reserve(wanted);
            grown.append(body);
            body.swap(grown);
        }
        body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::string_view line = Trim(std::string_view(data, size * count));
        if (line.starts_with("HTTP/")) {
            // A new status line (after an interim 100 or a redirect): the headers start over.
            t->response.Headers.clear();
            t->encoded = false;
            const auto code = line.find(' ');
            const auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            t->response.StatusMessage =
                reason == std::string_view::npos ? std::string() : std::string(Trim(line.substr(reason + 1)));
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view name = Trim(line.substr(0, colon));
            const std::string_view value = Trim(line.substr(colon + 1));
            if (EqualsIgnoreCase(name, "Content-Encoding") && !EqualsIgnoreCase(value, "identity")) t->encoded = true;
            t->response.Headers.emplace_back(std::string(name), std::string(value));
        }
        return size * count;
    }

    // Sets the transfer up; an error text when the request cannot be sent.
    std::string Configure(Transfer& t) {
        const HttpRequest& r = t.request;
        if (!IsHttpAddress(r.Url)) return "not an http or https address";
        if (r.Method.empty() || !IsSafeHeaderText(r.Method) || r.Method.find(' ') != std::string::npos)
            return "bad method";
        for (const auto& [name, value] : r.Headers)
            if (name.empty() || !IsSafeHeaderText(name) || !IsSafeHeaderText(value) ||
                name.find(':') != std::string::npos)
                return "bad header '" + (IsSafeHeaderText(name) ? name : std::string("?")) + "'";
        t.easy = curl_easy_init();
        if (!t.easy) return "the network library could not start a transfer";
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.Url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Loopback is never sent through a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.ConnectTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.TimeoutSeconds));
        // An announced length over the limit is refused before any of the body is read.
        if (r.MaxResponseBytes > 0 && r.MaxResponseBytes <= static_cast<std::size_t>(INT64_MAX))
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.MaxResponseBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        if (EqualsIgnoreCase(r.Method, "GET")) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (EqualsIgnoreCase(r.Method, "HEAD")) {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            if (!EqualsIgnoreCase(r.Method, "POST")) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
            if (EqualsIgnoreCase(r.Method, "POST") || !r.Body.empty()) {
                // The body stays in the transfer until it ends; no copy, binary safe.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.Body.data());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Body.size()));
            }
        }
        for (const auto& [name, value] : r.Headers) {
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip before a body.
        t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return {};
    }

    void Finish(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            t.response.StatusCode = status;
            if (status <= 0) t.response.Error = "no reply";
        } else {
            t.response.StatusCode = 0;
            std::string().swap(t.response.Body); // frees a refused body at once
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                t.response.Error = "reply larger than " + std::to_string(t.request.MaxResponseBytes) + " bytes";
            else t.response.Error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
        }
        if (t.request.OnReplyThread)
            GuardedCall("HTTP reply decoder", t.request.Url.substr(0, t.request.Url.find('?')),
                        [&] { t.request.OnReplyThread(t.response); });
    }

    void Hand(std::vector<std::unique_ptr<Transfer>>& done) {
        if (done.empty()) return;
        std::lock_guard guard(lock);
        for (auto& t : done) finished.push_back(std::move(t));
        done.clear();
    }

    // The network thread: takes new transfers, advances all of them, sleeps until a socket or Send wakes it.
    void Run() {
        std::vector<std::unique_ptr<Transfer>> added, done;
        while (!stopping) {
            {
                std::lock_guard guard(lock);
                added.swap(incoming);
            }
            for (auto& t : added) {
                CURL* easy = t->easy;
                if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK) {
                    t->response.Error = curl_multi_strerror(code);
                    done.push_back(std::move(t));
                    continue;
                }
                running.emplace(easy, std::move(t));
            }
            added.clear();
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                const CURLcode code = message->data.result;
                curl_multi_remove_handle(multi, easy);
                const auto it = running.find(easy);
                if (it == running.end()) continue;
                Finish(*it->second, code);
                done.push_back(std::move(it->second));
                running.erase(it);
            }
            Hand(done);
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
    }
};

HttpClient::HttpClient() : mImpl(std::make_unique<Impl>()) {
    InitLibrary();
    mImpl->multi = curl_multi_init();
    if (mImpl->multi) mImpl->network = std::thread([impl = mImpl.get()] { impl->Run(); });
}

HttpClient::HttpClient(NullService) : mImpl(std::make_unique<Impl>()) { mImpl->null = true; }

HttpClient::~HttpClient() {
    Detach();
    mImpl->stopping = true;
    if (mImpl->network.joinable()) {
        curl_multi_wakeup(mImpl->multi);
        mImpl->network.join();
    }
    mImpl->incoming.clear();
    mImpl->finished.clear();
    if (mImpl->multi) curl_multi_cleanup(mImpl->multi);
}

HttpClient& HttpClient::Shared() { return ServiceLocator::Get<HttpClient>("HttpClient"); }

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = std::move(request);
    transfer->operation = std::make_shared<HttpOperation>();
    transfer->done = std::move(done);
    auto operation = transfer->operation;
    const std::string error = mImpl->null    ? std::string("no HTTP client is provided")
                              : mImpl->multi ? mImpl->Configure(*transfer)
                                             : std::string("the network library did not start");
    ++mImpl->pending;
    std::lock_guard guard(mImpl->lock);
    if (error.empty()) {
        mImpl->incoming.push_back(std::move(transfer));
        curl_multi_wakeup(mImpl->multi);
    } else {
        transfer->response.Error = error;
        mImpl->finished.push_back(std::move(transfer));
    }
    return operation;
}

std::shared_ptr<HttpOperation> HttpClient::Get(const std::string& url, Callback done) {
    return Send(HttpRequest::Get(url), std::move(done));
}

void HttpClient::Poll() {
    Impl& impl = *mImpl;
    if (impl.polling) return;
    impl.polling = true;
    std::vector<std::unique_ptr<Impl::Transfer>> finished;
    {
        std::lock_guard guard(impl.lock);
        finished.swap(impl.finished);
    }
    impl.pending -= finished.size();
    impl.polling = false;
    // Callbacks run after the bookkeeping, so they may start new requests (or poll) freely.
    for (auto& t : finished) {
        t->operation->Complete(std::move(t->response));
        if (!t->done) continue;
        const HttpOperation& op = *t->operation;
        GuardedCall("HTTP callback", t->request.Url.substr(0, t->request.Url.find('?')),
                    [&] { t->done(op.Response()); });
    }
}

void HttpClient::AttachTo(Engine& engine) {
    if (mImpl->engine == &engine) return;
    Detach();
    mImpl->engine = &engine;
    mImpl->frameToken = engine.FrameStartHook.Add([this] { Poll(); });
    // The engine's events go with it: forget it before it is gone.
    mImpl->quitToken = engine.Quitting.Add([this] { Detach(); });
}

void HttpClient::Detach() {
    if (!mImpl->engine) return;
    mImpl->engine = nullptr;
    mImpl->frameToken.Disconnect();
    mImpl->quitToken.Disconnect();
}

bool HttpClient::IsAttachedTo(const Engine& engine) const { return mImpl->engine == &engine; }

std::size_t HttpClient::PendingCount() const { return mImpl->pending; }

} // namespace Quendra
