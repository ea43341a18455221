/*
 * Loads the news once, when the routes are added, and serves it from memory. The request route
 * answers in the language asked for, while a profile hook fills in the English news. Both share
 * one constant map, so they read it without a lock, and a later edit of news.json has no effect
 * until the routes are built again.
 */
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "platform/json/json.h"
#include "server/service/route_table.h"
#include "records/web/language_setting.h"
#include "records/web/news_request.h"
#include "records/web/news_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::LanguageSetting;
using QuendraService::NewsItemData;
using QuendraService::ResponseCode;

// The news of every language, read once from news.json: {"English": {"NewsItems": [...]}, ...}.
using NewsByLanguage = std::map<std::string, std::vector<NewsItemData>>;

// A missing or unreadable file gives an empty map and a line on stderr, so the server still
// starts.
NewsByLanguage ReadNews(const std::filesystem::path& file) {
    NewsByLanguage news;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quendra_server: %s missing; no news\n", file.string().c_str());
        return news;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error yields a discarded value, which the object test
    // below catches along with valid JSON of another shape.
    const nlohmann::json all = nlohmann::json::parse(text.str(), nullptr, false);
    if (!all.is_object()) {
        std::fprintf(stderr, "quendra_server: %s unreadable; no news\n", file.string().c_str());
        return news;
    }
    for (const auto& [language, block] : all.items()) {
        // Each block is written back to text so that the record reader can check it as a
        // NewsResponse.
        const auto read = Json::Read<QuendraService::NewsResponse>(block.dump());
        if (!read.Ok()) {
            std::fprintf(stderr, "quendra_server: news of %s unreadable: %s\n", language.c_str(), read.Error().c_str());
            // One bad language is skipped and the others are kept; its readers then get the
            // English news.
            continue;
        }
        news[language] = read.Value().NewsItems;
    }
    return news;
}

// A language without news of its own gets the English ones.
const std::vector<NewsItemData>& NewsIn(const NewsByLanguage& news, LanguageSetting language) {
    // The function returns a reference, so the empty list must outlive the call; a plain local
    // would leave the reference dangling.
    static const std::vector<NewsItemData> none;
    const auto found = news.find(std::string(EnumName(language)));
    if (found != news.end()) return found->second;
    const auto english = news.find("English");
    return english == news.end() ? none : english->second;
}

} // namespace

void AddNewsRoutes(RouteTable& table, const std::filesystem::path& contentFolder) {
    auto news = std::make_shared<const NewsByLanguage>(ReadNews(contentFolder / "news.json"));
    table.Add(QuendraService::WebRoutes::GetNewsData, true, [news](RouteCall& call) {
        const auto read = Json::Read<QuendraService::NewsRequest>(call.Body);
        // LanguageSettingMax and anything above it are refused, so they do not fall through to the
        // English news.
        if (!read.Ok() || read.Value().Language >= LanguageSetting::LanguageSettingMax) return RouteReply::Fail();
        return RouteReply{ResponseCode::Success,
                          Json::Write(QuendraService::NewsResponse(NewsIn(*news, read.Value().Language)))};
    });
    // The profile carries the news in English; the client asks again in its own language.
    table.Additions.Profile.push_back([news](RouteCall&, QuendraService::UserData& user) {
        user.NewsData = NewsIn(*news, LanguageSetting::English);
    });
}

} // namespace Quendra
