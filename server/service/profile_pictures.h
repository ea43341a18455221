#pragma once
#include <memory>
#include <string>
#include <vector>

namespace QuendraService {
struct UserData;
}

namespace Quendra {

// The pictures the content host holds for players: every account gets a default picture (images/profiles/),
// chosen from its id so it stays the same across logins, and a country: its locale's, else the service's
// default one. Read once from the content folder.
class ProfilePictures {
public:
    ProfilePictures(const std::string& hostFolder, std::string contentAddress, std::string defaultCountry);

    // The content host's address as the game reaches it ("http://127.0.0.1:<port>/").
    const std::string& ContentAddress() const { return mContentAddress; }
    // The address of the default picture of an id; empty when the host holds none.
    std::string PictureOf(const std::string& id) const;
    // The country code of a locale ("de_DE", "pt-BR" -> "de", "br"); else the default country.
    std::string CountryOf(const std::string& locale) const;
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
    std::string mDefaultCountry;
};

} // namespace Quendra
