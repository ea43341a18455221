#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "frame/panels/i_profile_tag.h"
#include "platform/engine/ref.h"
#include "records/web/player_detail_data.h"

namespace QuendraService {
struct GameData;
struct UserData;
} // namespace QuendraService

namespace Quendra {

class ILobbyPanelHost;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// A player's name tag: display name, level, picture and square country flag. Used by the profile, the
// mailbox rows, the player details card, the duel warning and the message boxes. Main thread.
class ProfileTagPanel : public KorvelBehaviour, public IProfileTag {
public:
    ProfileTagPanel() = default;
    ProfileTagPanel(const ProfileTagPanel& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> NameText;
    Ref<UI::Text> LevelText;
    Ref<UI::RawImage> ProfileTexture;
    Ref<UI::RawImage> FlagTexture;
    Ref<UI::Image> LevelTexture;

    // Name, level, picture and flag of a player.
    void InitData(ILobbyPanelHost* lobbyManager, const QuendraService::PlayerDetailData& data, int width, int height);
    // Name and picture; the level text is not shown and no flag is loaded.
    void InitData(ILobbyPanelHost* lobbyManager, const std::string& name, const std::string& levelText,
                  const std::string& imageUrl, const std::string& appleId, const std::string& facebookId, int width,
                  int height);
    // The picture only.
    void InitData(ILobbyPanelHost* lobbyManager, const std::string& imageUrl, const std::string& appleId,
                  const std::string& facebookId, int width, int height);
    void SetField(const std::string& name, const TexturePtr& texture) override;
    // Shows nobody: no name or level, the empty picture frame and no flag.
    void Clear();
    // The name the tag shows.
    std::string TagName() const;

    // The session player's tag: the profile's fields, the division of the player's (or the first one of the
    // game data when the player has none) and all owned items as the equipment.
    static QuendraService::PlayerDetailData PlayerDetailOf(const QuendraService::UserData& user,
                                                           const QuendraService::GameData* gameData);

private:
    void LoadPicture(ILobbyPanelHost* lobbyManager, const std::string& imageUrl, const std::string& appleId,
                     const std::string& facebookId);
};

} // namespace Quendra
