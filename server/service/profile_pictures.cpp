/*
 * Picks a stable default picture for an id, derives a country from a locale, and writes both into
 * the profile fields that are still empty. The picture folder is listed once, at construction, and
 * the object is only read afterwards. The process-wide current instance is exchanged and fetched
 * under a mutex.
 */
#include "server/service/profile_pictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include "records/web/user_data.h"

namespace Quendra {

namespace {

std::mutex gCurrentMutex;
std::shared_ptr<const ProfilePictures> gCurrent;

// FNV-1a: a stable choice for an id across runs and machines.
std::size_t Pick(const std::string& id, std::size_t count) {
    // The 32-bit product wraps on overflow as the hash requires. The choice also depends on the
    // count, so adding or removing a picture can move an id to another one.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : id) hash = (hash ^ c) * 16777619u;
    return count ? hash % count : 0;
}

std::vector<std::string> StemsIn(const std::filesystem::path& folder) {
    std::vector<std::string> stems;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            stems.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting gives each index the same picture on every start.
    std::sort(stems.begin(), stems.end());
    return stems;
}

} // namespace

ProfilePictures::ProfilePictures(const std::string& hostFolder, std::string contentAddress, std::string defaultCountry)
    : mContentAddress(std::move(contentAddress)),
      mPictures(StemsIn(std::filesystem::path(hostFolder) / "images" / "profiles")),
      mDefaultCountry(std::move(defaultCountry)) {}

std::string ProfilePictures::PictureOf(const std::string& id) const {
    if (mPictures.empty()) return "";
    return mContentAddress + "images/profiles/" + mPictures[Pick(id, mPictures.size())] + ".png";
}

std::string ProfilePictures::CountryOf(const std::string& locale) const {
    const auto cut = locale.find_last_of("_-");
    // The separator must be followed by exactly two characters: "de_DE" has size 5 and cut 2,
    // which leaves 3. "en" and "zh-Hans" get the default country.
    if (cut != std::string::npos && locale.size() - cut == 3) {
        std::string code = locale.substr(cut + 1);
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return code;
    }
    return mDefaultCountry;
}

void ProfilePictures::Fill(const std::string& userId, QuendraService::UserData& user) const {
    if (user.ImageUrl.empty() && user.FacebookId.empty()) user.ImageUrl = PictureOf(userId);
    if (user.Location.empty()) {
        user.Location = CountryOf(user.Locale);
        // A player's flag shows unless the player hid it (the stored setting fills in after this).
        user.FlagShown = !user.Location.empty();
    }
}

std::string ProfilePictures::GraphPictureAnswer(const std::string& id, int width, int height) const {
    nlohmann::json answer;
    answer["data"] = {
        {"url", PictureOf("social:" + id)}, {"width", width}, {"height", height}, {"is_silhouette", mPictures.empty()}};
    return answer.dump();
}

void ProfilePictures::SetCurrent(std::shared_ptr<const ProfilePictures> pictures) {
    std::lock_guard lock(gCurrentMutex);
    gCurrent = std::move(pictures);
}

std::shared_ptr<const ProfilePictures> ProfilePictures::Current() {
    std::lock_guard lock(gCurrentMutex);
    // The caller gets its own reference, so the instance stays alive even if SetCurrent replaces
    // it meanwhile; it is null before the first SetCurrent.
    return gCurrent;
}

} // namespace Quendra
