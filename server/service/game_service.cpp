/*
 * Runs the service on two loopback listeners, one for the JSON API and the push websocket, one for
 * content files. Each listener has an accept thread that starts one blocking thread per
 * connection, where Serve reads requests in turn and hands them to Web, ServeHub or Content. Web
 * runs a route's handler inside a database transaction and sends the pushes it gathered after the
 * commit. Start builds the stores, then the routes, then the listeners and last the threads; Stop
 * ends the accept threads before the connection threads.
 */
#include "server/service/game_service.h"
#include "server/service/profile_pictures.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <thread>
#include <sys/socket.h>
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/game_server_credential.h"
#include "server/service/inventory_routes.h"
#include "server/service/inventory_store.h"
#include "server/service/shop_catalogue.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/service_database.h"
#include "server/service/session_store.h"
#include "server/service/sqlite_statement.h"
#include "server/service/mail_store.h"
#include "server/service/social_store.h"
#include "server/service/advert_store.h"
#include "server/service/video_ad_rules.h"
#include "server/service/standings_store.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

// Request bodies above this are refused before they are read whole.
constexpr std::size_t MaxBodyBytes = 4 * 1024 * 1024;

// Empty for a missing header, another scheme or a prefix with nothing after it. The scheme is
// matched case-sensitively.
std::string BearerOf(const http::request<http::string_body>& request) {
    const std::string header(request[http::field::authorization]);
    const std::string prefix = "Bearer ";
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return {};
    return header.substr(prefix.size());
}

http::response<http::string_body> Reply(const http::request<http::string_body>& request, http::status status,
                                        std::string body, std::string contentType) {
    http::response<http::string_body> response{status, request.version()};
    response.set(http::field::server, "quendra-local");
    response.set(http::field::content_type, contentType);
    // Taken from the request; Serve reads it back from the response to decide whether to wait for
    // another request.
    response.keep_alive(request.keep_alive());
    response.body() = std::move(body);
    // Sets the content length from the body, so it has to come after the body is filled.
    response.prepare_payload();
    return response;
}

// In bytes. Web answers a longer id with a bad request before the id reaches the database.
constexpr std::size_t LongestRequestId = 128;

// The route is part of the key, so one id used on two routes stands for two separate outcomes.
// None means the request has to be run.
std::optional<RouteReply> StoredOutcome(sqlite3* db, const std::string& userId, const std::string& requestId,
                                        const std::string& route) {
    Statement s(db, "SELECT status, data FROM request_outcomes WHERE user_id = ?1 AND request_id = ?2 AND route = ?3");
    s.Bind(1, userId).Bind(2, requestId).Bind(3, route);
    if (!s.Step()) return std::nullopt;
    return RouteReply{static_cast<QuendraService::ResponseCode>(s.Int(0)), s.Text(1)};
}

// Keeps the status and data, not the finished envelope; Web wraps a replayed reply the same way as
// a fresh one. It is called inside the request's open transaction, so the outcome is committed
// together with the changes it describes.
void StoreOutcome(sqlite3* db, const std::string& userId, const std::string& requestId, const std::string& route,
                  const RouteReply& reply) {
    Statement s(
        db,
        "INSERT OR REPLACE INTO request_outcomes (user_id, request_id, route, status, data, at) VALUES (?1, ?2, "
        "?3, ?4, ?5, julianday('now'))");
    s.Bind(1, userId).Bind(2, requestId).Bind(3, route).Bind(4, static_cast<std::int64_t>(reply.Status));
    s.Bind(5, reply.Data).Step();
}

// A bearer the sessions refuse: 401, with the envelope of why (a lapsed token, or one a newer login retired).
http::response<http::string_body> Refused(const http::request<http::string_body>& request,
                                          QuendraService::ResponseCode why) {
    auto response =
        Reply(request, http::status::unauthorized, EnvelopeText({why, "null"}), "application/json; charset=utf-8");
    response.set(http::field::www_authenticate, "Bearer error=\"invalid_token\"");
    return response;
}

} // namespace

// Owns what the threads and route handlers use. Members are destroyed in reverse order, so the
// database comes first to outlive the stores built on it, and io comes before the acceptors and
// sockets made from it. The threads hold a bare pointer to this object and must be joined before
// it goes.
struct GameService::Impl {
    ServiceOptions options;
    std::unique_ptr<ServiceDatabase> database;
    std::unique_ptr<AccountStore> store;
    std::unique_ptr<SessionStore> sessions;
    std::unique_ptr<SocialStore> social;
    std::unique_ptr<MailStore> mail;
    std::unique_ptr<StandingsStore> standings;
    std::unique_ptr<AdvertStore> adverts;
    std::unique_ptr<VideoAdRules> videos;
    std::unique_ptr<GameContent> content;
    PushHub hub;
    RouteTable routes;

    // Never run: the service makes only blocking calls, and this is just the context that sockets
    // and acceptors require.
    net::io_context io;
    tcp::acceptor webAcceptor{io};
    tcp::acceptor contentAcceptor{io};
    std::thread webThread;
    std::thread contentThread;
    // Set once by Stop and polled by the accept loops and the hub connections.
    std::atomic<bool> stopping{false};

    std::mutex connectionsMutex;
    // Shared between the connection's thread and the list. Socket stays open until both have let
    // go of it; Done is set as the thread's last step, so a join after it hardly waits.
    struct Connection {
        std::shared_ptr<tcp::socket> Socket;
        std::shared_ptr<std::atomic<bool>> Done;
        std::thread Thread;
    };
    // Guarded by connectionsMutex.
    std::list<Connection> connections;

    // Port 0 lets the system choose a free port, which WebPort and ContentPort then report. The
    // calls throw on failure, for instance when the port is taken, and Start turns that into a
    // failed result.
    void Listen(tcp::acceptor& acceptor, std::uint16_t port) {
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
        acceptor.open(endpoint.protocol());
        // Must be set before bind; it lets a restarted service take its port again while old
        // connections still linger in the system.
        acceptor.set_option(net::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
    }

    void AcceptLoop(tcp::acceptor& acceptor, bool web) {
        while (!stopping) {
            auto socket = std::make_shared<tcp::socket>(io);
            beast::error_code ec;
            // Blocks until a client comes or Stop shuts the listening socket down.
            acceptor.accept(*socket, ec);
            if (ec || stopping) break;
            const std::lock_guard lock(connectionsMutex);
            // Threads of connections that ended are joined here, so they do not pile up.
            for (auto it = connections.begin(); it != connections.end();) {
                // Ended threads are looked for only when a new connection arrives, so the last few
                // may stay unjoined until Stop.
                if (*it->Done) {
                    it->Thread.join();
                    it = connections.erase(it);
                } else {
                    ++it;
                }
            }
            auto done = std::make_shared<std::atomic<bool>>(false);
            connections.push_back({socket, done, std::thread([this, socket, web, done] {
                                       // An exception that left the thread's function would end
                                       // the whole process, so a failing connection is logged and
                                       // ends alone.
                                       try {
                                           Serve(*socket, web);
                                       } catch (const std::exception& e) {
                                           std::fprintf(stderr, "quendra_server: connection ended: %s\n", e.what());
                                       }
                                       // Shutting down tells the client that the connection is
                                       // over, while the descriptor stays open and cannot be
                                       // reused by another socket as long as the list refers to
                                       // it.
                                       beast::error_code ignored;
                                       socket->shutdown(tcp::socket::shutdown_both, ignored);
                                       *done = true;
                                   })});
        }
    }

    void Serve(tcp::socket& socket, bool web) {
        // Kept across requests: a read may take in the start of the next request, and those bytes
        // must be there for the next round.
        beast::flat_buffer buffer;
        for (;;) {
            // A parser handles one message only, so each request gets a new one.
            http::request_parser<http::string_body> parser;
            parser.body_limit(MaxBodyBytes);
            beast::error_code ec;
            http::read(socket, buffer, parser, ec);
            // A closed connection, a malformed request and a body over the limit all end here,
            // without an answer.
            if (ec) return;
            http::request<http::string_body> request = parser.release();
            // An upgraded connection never returns to plain requests; when the hub is done with
            // it, the connection ends.
            if (web && websocket::is_upgrade(request)) {
                ServeHub(socket, std::move(request));
                return;
            }
            auto response = web ? Web(request) : Content(request);
            http::write(socket, response, ec);
            if (ec || !response.keep_alive()) return;
        }
    }

    // Once a handler has replied, the HTTP status is 200 even if the route failed; the envelope
    // carries the route's own code. Other HTTP statuses mean that no route reply came about, for
    // example an unknown path, a refused bearer or an exception.
    http::response<http::string_body> Web(const http::request<http::string_body>& request) {
        const std::string target(request.target());
        const std::string path = target.substr(0, target.find('?'));
        if (path == "/crossdomain.xml")
            return Reply(request, http::status::ok,
                         "<?xml version=\"1.0\"?><cross-domain-policy><allow-access-from "
                         "domain=\"127.0.0.1\"/></cross-domain-policy>",
                         "text/xml");
        constexpr std::string_view Api = "/api/";
        // rfind with position 0 tests for the prefix only. Anything but a POST is answered as not
        // found.
        if (path.rfind(Api, 0) != 0 || request.method() != http::verb::post)
            return Reply(request, http::status::not_found, "", "text/plain");
        const RouteTable::Entry* entry = routes.Find(path.substr(Api.size()));
        if (!entry) return Reply(request, http::status::not_found, "", "text/plain");
        // One transaction per request: its changes commit together before it is answered, or none stays; its
        // pushes go out after the commit.
        const std::string route = RouteTable::Normal(path.substr(Api.size()));
        // A missing header gives an empty id, which means the request is run without looking up or
        // keeping an outcome.
        std::string requestId(request[std::string(QuendraService::WebRoutes::RequestIdHeader)]);
        if (requestId.size() > LongestRequestId) return Reply(request, http::status::bad_request, "", "text/plain");
        // Declared outside the try block so that it outlives the transaction; the early returns
        // and the exception path leave without reaching Send.
        PushHub::Batch pushes(hub);
        RouteReply reply;
        try {
            // Leaving this scope without Commit, by a return or an exception, drops the request's
            // changes.
            ServiceDatabase::Transaction transaction(*database);
            std::string userId;
            if (entry->NeedsBearer) {
                const auto owner = sessions->Verify(BearerOf(request));
                if (!owner.UserId) return Refused(request, owner.Refusal);
                userId = *owner.UserId;
            }
            // Outcomes are kept per account, so on a route that needs no bearer the id is dropped.
            if (userId.empty()) requestId.clear();
            // A repeated request gets its first reply back without running the handler again. A
            // client that lost the answer to a purchase can resend it under the same id and is not
            // charged twice.
            if (auto done =
                    requestId.empty() ? std::nullopt : StoredOutcome(database->Handle(), userId, requestId, route)) {
                reply = std::move(*done);
            } else {
                RouteCall call{request.body(), userId, *store, hub, *content, &routes.Additions, BearerOf(request)};
                call.Sessions = sessions.get();
                // This SQLite counter covers rows changed since the connection was opened, so only
                // the difference across the handler tells whether it wrote anything.
                const auto changesBefore = sqlite3_total_changes64(database->Handle());
                reply = entry->Call(call);
                // A plain failure keeps nothing of what the handler did before it failed.
                if (reply.Status == QuendraService::ResponseCode::Fail)
                    return Reply(request, http::status::ok, EnvelopeText(reply), "application/json; charset=utf-8");
                // A read that changed nothing is not kept: sent again it reads again.
                const bool changed = sqlite3_total_changes64(database->Handle()) != changesBefore;
                // Success with changes is kept, success without changes is not, and any other
                // status is kept even when nothing was written. Fail has already returned above,
                // so sending it again runs the handler anew.
                if (!requestId.empty() && (changed || reply.Status != QuendraService::ResponseCode::Success))
                    StoreOutcome(database->Handle(), userId, requestId, route, reply);
                // The outcome is stored before this point on purpose: a crash cannot leave the
                // changes committed but their outcome unknown. A replayed reply wrote nothing and
                // needs no commit.
                transaction.Commit();
            }
        } catch (const std::exception& e) {
            // Nothing is stored for a request that threw, so a retry with the same id runs in
            // full.
            std::fprintf(stderr, "quendra_server: %s failed: %s\n", path.c_str(), e.what());
            return Reply(request, http::status::internal_server_error, "", "text/plain");
        }
        // Reached only after the commit or a replay, so clients are not told of changes that were
        // rolled back.
        pushes.Send();
        return Reply(request, http::status::ok, EnvelopeText(reply), "application/json; charset=utf-8");
    }

    http::response<http::string_body> Content(const http::request<http::string_body>& request) {
        if (request.method() != http::verb::get)
            return Reply(request, http::status::method_not_allowed, "", "text/plain");
        const std::string target(request.target());
        // The target goes in with its query, which HostFile cuts off itself.
        auto served = content->HostFile(target);
        if (!served) {
            // A picture or bundle the game asks for and the content lacks: one line to find it by.
            std::fprintf(stderr, "quendra_server: the content host has no %.200s\n", target.c_str());
            return Reply(request, http::status::not_found, "", "text/plain");
        }
        return Reply(request, http::status::ok, std::move(served->Bytes), served->ContentType);
    }

    // One hub connection: the bearer names the account; pushes are written as they arrive, while its session lasts.
    void ServeHub(tcp::socket& socket, http::request<http::string_body> request) {
        // Kept for the life of the connection, because the session is checked again before each
        // delivery.
        const std::string token = BearerOf(request);
        const auto owner = sessions->Verify(token).UserId;
        // Refused in plain HTTP, since the websocket handshake has not been made yet.
        if (!owner || std::string(request.target()).rfind("/signalr/", 0) != 0) {
            auto response = Reply(request, http::status::unauthorized, "", "text/plain");
            beast::error_code ignored;
            http::write(socket, response, ignored);
            return;
        }
        // Wraps the socket by reference, so Serve's caller still owns it.
        websocket::stream<tcp::socket&> ws(socket);
        // Joined before the handshake ends, so a push sent once the client sees the connection open is kept.
        auto client = hub.Join(*owner);
        beast::error_code ec;
        // The upgrade request was already read by Serve, so it is passed in rather than read from
        // the socket.
        ws.accept(request, ec);
        if (ec) {
            hub.Leave(client);
            return;
        }
        while (!stopping && !ec) {
            std::deque<std::string> out;
            {
                std::unique_lock lock(client->Mutex);
                // Wakes at once for a push or a close. The 50 ms limit lets the loop look at
                // stopping and at frames from the client, neither of which signals Wake.
                client->Wake.wait_for(lock, std::chrono::milliseconds(50),
                                      [&] { return !client->Outbox.empty() || client->Closed; });
                if (client->Closed) break;
                // Takes the whole outbox in one go, in order, so the writes below run without the
                // lock and a slow client does not hold up whoever is pushing.
                out.swap(client->Outbox);
            }
            // A session that lapsed or was retired by a newer login hears nothing more: its connection ends.
            if (!out.empty() && !sessions->IsLive(token)) {
                // The texts already taken from the outbox are dropped. The session is checked only
                // when there is something to send, so a silent connection may outlast its session
                // until the next push.
                hub.Leave(client);
                ws.close(websocket::close_code::policy_error, ec);
                return;
            }
            for (const auto& text : out) {
                ws.text(true);
                ws.write(net::buffer(text), ec);
                if (ec) break;
            }
            // Frames from the client (close, ping) are read only when they are there, so pushes never wait.
            if (!ec && socket.available(ec) > 0) {
                // The frame's content is ignored; reading it lets the library answer pings and
                // notice a close, which sets ec and ends the loop. The read waits for a complete
                // message once bytes have arrived.
                beast::flat_buffer frame;
                ws.read(frame, ec);
            }
        }
        hub.Leave(client);
        // The closing handshake is tried only on a connection that has not failed or been closed
        // by the client.
        if (!ec) ws.close(websocket::close_code::going_away, ec);
    }
};

GameService::GameService(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

// The threads use the Impl through a bare pointer, so they must be joined before it is freed.
GameService::~GameService() { Stop(); }

// Any exception while building becomes a failed result with its message. No thread is running by
// then, so the half-built Impl can simply be destroyed.
Result<std::unique_ptr<GameService>> GameService::Start(const ServiceOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    try {
        impl->database = std::make_unique<ServiceDatabase>(options.DataFolder);
        ServiceDatabase& database = *impl->database;
        impl->store = std::make_unique<AccountStore>(database);
        impl->content = std::make_unique<GameContent>(options.ContentFolder);
        // Needs the content loaded first, since the idle time comes from its settings.
        impl->sessions = std::make_unique<SessionStore>(database, impl->content->Settings().SessionIdleSeconds);
        // A port given in the options replaces the one from service.txt, so this follows the
        // loading of the content.
        if (options.GameServerPort) impl->content->SetGameServerPort(*options.GameServerPort);
        // A key below the minimum is not passed on, and the setting keeps its default.
        if (options.GameServerKey.size() >= MinGameServerKeyLength)
            impl->content->SetGameServerKey(options.GameServerKey);
        AddAccountRoutes(impl->routes);
        AddLobbyRoutes(impl->routes);
        AddChallengeRoutes(impl->routes, database);
        // One read of the shop: the season's item prizes and the inventory both name its items.
        const auto shop = std::make_shared<ShopCatalogue>(options.ContentFolder / "shop.json");
        // The placements' limits, judged alike for the claims and the mini games a video pays for.
        impl->adverts = std::make_unique<AdvertStore>(database);
        // Built on the advert store, which is therefore created first and, being declared earlier
        // in Impl, destroyed later.
        impl->videos = std::make_unique<VideoAdRules>(*impl->adverts, options.ContentFolder / "adverts.json");
        AddProgressionRoutes(impl->routes, database, options.ContentFolder, *shop, *impl->videos);
        AddInventoryRoutes(impl->routes, std::make_shared<InventoryStore>(database), shop);
        // Made before the route groups that take them by reference; Impl keeps them alive for as
        // long as the handlers exist.
        impl->social = std::make_unique<SocialStore>(database);
        impl->mail = std::make_unique<MailStore>(database);
        AddSocialRoutes(impl->routes, *impl->social, *impl->mail);
        AddMailRoutes(impl->routes, *impl->mail);
        AddNoticeRoutes(impl->routes, database, options.ContentFolder);
        AddAccountLinkRoutes(impl->routes, database, options.ContentFolder);
        impl->standings = std::make_unique<StandingsStore>(database);
        AddLeaderboardRoutes(impl->routes, *impl->standings, *impl->social);
        AddProfileRoutes(impl->routes, *impl->standings);
        AddTrophyRoutes(impl->routes, *impl->standings, database, options.ContentFolder);
        AddNewsRoutes(impl->routes, options.ContentFolder);
        AddAdvertRoutes(impl->routes, *impl->videos);
        AddLiveResultRoutes(impl->routes, database, options.GameServerKey);
        AddAnalyticsRoutes(impl->routes, database);
        AddMatchReportRoutes(impl->routes, database);
        AddSessionLogRoutes(impl->routes, database);
        AddPaymentTestRoutes(impl->routes);
        AddPlayerSettingsRoutes(impl->routes, database);
        AddSessionItemRoutes(impl->routes, options.GameServerKey);
        // Opened only once the route groups are added. Clients may connect from here on, but they
        // wait in the system's queue until the accept threads run, so no request meets a table
        // still being filled.
        impl->Listen(impl->webAcceptor, options.WebPort);
        impl->Listen(impl->contentAcceptor, options.ContentPort);
        // Comes after Listen because the picture addresses contain the content port, which is
        // known only once it is bound if the options asked for port 0.
        ProfilePictures::SetCurrent(std::make_shared<ProfilePictures>(
            (options.ContentFolder / "host").string(),
            "http://127.0.0.1:" + std::to_string(impl->contentAcceptor.local_endpoint().port()) + "/",
            impl->content->Settings().DefaultCountry));
    } catch (const std::exception& e) {
        return Result<std::unique_ptr<GameService>>::Fail(e.what());
    }
    // The Impl is moved into the GameService below, but only its owner changes, not its address,
    // so the threads' pointer stays valid.
    Impl* raw = impl.get();
    impl->webThread = std::thread([raw] { raw->AcceptLoop(raw->webAcceptor, true); });
    impl->contentThread = std::thread([raw] { raw->AcceptLoop(raw->contentAcceptor, false); });
    return Result<std::unique_ptr<GameService>>::Ok(std::unique_ptr<GameService>(new GameService(std::move(impl))));
}

// Asks the socket, not the options, so the answer is the real port even when 0 was asked for.
std::uint16_t GameService::WebPort() const { return mImpl->webAcceptor.local_endpoint().port(); }
std::uint16_t GameService::ContentPort() const { return mImpl->contentAcceptor.local_endpoint().port(); }

void GameService::Stop() {
    // exchange lets only the first caller through; the destructor's call after an explicit Stop
    // returns at once.
    if (!mImpl || mImpl->stopping.exchange(true)) return;
    beast::error_code ignored;
    mImpl->webAcceptor.cancel(ignored);
    mImpl->contentAcceptor.cancel(ignored);
    // A blocking accept is woken by shutting the listening sockets down.
    ::shutdown(mImpl->webAcceptor.native_handle(), SHUT_RDWR);
    ::shutdown(mImpl->contentAcceptor.native_handle(), SHUT_RDWR);
    // The accept threads end first, so no connection can be added while the list is walked below.
    if (mImpl->webThread.joinable()) mImpl->webThread.join();
    if (mImpl->contentThread.joinable()) mImpl->contentThread.join();
    mImpl->hub.CloseAll();
    // Connection threads never take this mutex, so joining them while holding it cannot deadlock.
    const std::lock_guard lock(mImpl->connectionsMutex);
    // The threads close nothing themselves, so the handles stay valid until they are joined here.
    for (auto& connection : mImpl->connections) {
        ::shutdown(connection.Socket->native_handle(), SHUT_RDWR);
        // The shutdown wakes a thread blocked on a read; one in the middle of a handler finishes
        // that request first, so Stop may wait for it.
        if (connection.Thread.joinable()) connection.Thread.join();
    }
    mImpl->connections.clear();
}

} // namespace Quendra
