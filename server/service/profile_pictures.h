#pragma once
#include <memory>
#include <string>
#include <vector>

namespace QuendraService {
struct UserData;
}

namespace Quendra {

// The pictures and countries the content host holds for players: every account gets a default picture
// (images/profiles/) and, without a country of its own, one of the countries with a flag, both chosen from
// its id so they stay the same across logins. Read once from the content folder.
class ProfilePictures {
public:
    ProfilePictures(const std::string& hostFolder, std::string contentAddress);

    // The content host's address as the game reaches it ("http://127.0.0.1:<port>/").
    const std::string& ContentAddress() const { return mContentAddress; }
    // The address of the default picture of an id; empty when the host holds none.
    std::string PictureOf(const std::string& id) const;
    // The country code of a locale ("de_DE", "pt-BR" -> "de", "br"); else one of the flags' countries by id.
    std::string CountryOf(const std::string& locale, const std::string& id) const;
    // Gives the profile its picture, country and shown flag where it has none.
    void Fill(const std::string& userId, QuendraService::UserData& user) const;
    // The social network's picture answer for an id: {"data": {"url", "width", "height", "is_silhouette"}}.
    std::string GraphPictureAnswer(const std::string& id, int width, int height) const;

    // The service running in this process fills the profiles (set when it starts).
    static void SetCurrent(std::shared_ptr<const ProfilePictures> pictures);
    static std::shared_ptr<const ProfilePictures> Current();

private:
    std::string mContentAddress;
    std::vector<std::string> mPictures;
    std::vector<std::string> mCountries;
};

} // namespace Quendra
