#include "server/service/route_table.h"

#include <cctype>

namespace Quendra {

std::string RouteTable::Normal(std::string_view route) {
    std::string out;
    for (const char c : route) {
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

void RouteTable::Add(std::string_view route, bool needsBearer, Handler handler) {
    mRoutes[Normal(route)] = Entry{needsBearer, std::move(handler)};
}

const RouteTable::Entry* RouteTable::Find(std::string_view route) const {
    const auto it = mRoutes.find(Normal(route));
    return it == mRoutes.end() ? nullptr : &it->second;
}

std::string EnvelopeText(const RouteReply& reply) {
    return "{\"Data\":" + (reply.Data.empty() ? std::string("null") : reply.Data) +
           ",\"Status\":" + std::to_string(static_cast<int>(reply.Status)) + "}";
}

} // namespace Quendra
