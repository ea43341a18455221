/*
 * Fills a player's name tag: texts are written at once, while picture and flag are requested
 * through the lobby's web connection and appear when their replies come. The InitData overloads
 * differ in how much they set, but all of them load the picture through LoadPicture. Each widget
 * is optional, and a tag without one skips that part. PlayerDetailOf is a separate step that turns
 * the session player's records into the data the fullest InitData takes.
 */
#include "social/profile_tag_panel.h"

#include "frame/assets/picture_placeholder.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// The reply finds the tag again through a Ref and does nothing when the tag or its picture widget
// is gone by then. Without a lobby or a web connection no request is made and the picture stays as
// it was.
void ProfileTagPanel::LoadPicture(ILobbyPanelHost* lobbyManager, const std::string& imageUrl,
                                  const std::string& appleId, const std::string& facebookId) {
    WebApiConnection* web = lobbyManager ? lobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    web->DownloadProfileTexture(
        [self = Ref<ProfileTagPanel>(this)](const TexturePtr& texture) {
            ProfileTagPanel* tag = self.Get();
            UI::RawImage* picture = tag ? tag->ProfileTexture.Get() : nullptr;
            if (!picture) return;
            picture->SetTexture(texture);
            picture->SetEnabled(true);
        },
        GetInstanceID(), imageUrl, appleId, facebookId, false);
}

void ProfileTagPanel::InitData(ILobbyPanelHost* lobbyManager, const QuendraService::PlayerDetailData& data, int, int) {
    if (UI::Text* name = NameText.Get()) name->SetText(data.DisplayName);
    if (UI::Text* level = LevelText.Get()) level->SetText(std::to_string(data.Level));
    LoadPicture(lobbyManager, data.ImageUrl, data.AppleId, data.FacebookId);
    WebApiConnection* web = lobbyManager ? lobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    // IsFlagShown goes into the request along with the location; the flag image is enabled only
    // when the reply comes, which also undoes the hiding done by Clear.
    web->DownloadFlagTexture(WebApiConnection::FlagType::Square, data.Location, GetInstanceID(), data.IsFlagShown,
                             [self = Ref<ProfileTagPanel>(this)](const TexturePtr& texture) {
                                 ProfileTagPanel* tag = self.Get();
                                 UI::RawImage* flag = tag ? tag->FlagTexture.Get() : nullptr;
                                 if (!flag) return;
                                 flag->SetTexture(texture);
                                 flag->SetEnabled(true);
                             });
}

// The level string and the sizes are ignored, so LevelText and the flag keep what they showed
// before; a tag reused for another player needs Clear first to drop them.
void ProfileTagPanel::InitData(ILobbyPanelHost* lobbyManager, const std::string& name, const std::string&,
                               const std::string& imageUrl, const std::string& appleId, const std::string& facebookId,
                               int, int) {
    if (UI::Text* text = NameText.Get()) text->SetText(name);
    LoadPicture(lobbyManager, imageUrl, appleId, facebookId);
}

void ProfileTagPanel::InitData(ILobbyPanelHost* lobbyManager, const std::string& imageUrl, const std::string& appleId,
                               const std::string& facebookId, int, int) {
    LoadPicture(lobbyManager, imageUrl, appleId, facebookId);
}

void ProfileTagPanel::SetField(const std::string& name, const TexturePtr& texture) {
    if (UI::Text* text = NameText.Get()) text->SetText(name);
    if (UI::RawImage* picture = ProfileTexture.Get()) {
        picture->SetTexture(texture);
        picture->SetEnabled(true);
    }
}

void ProfileTagPanel::Clear() {
    if (UI::Text* text = NameText.Get()) text->SetText("");
    if (UI::Text* level = LevelText.Get()) level->SetText("");
    if (UI::RawImage* picture = ProfileTexture.Get()) {
        picture->SetTexture(PicturePlaceholder::Frame());
        picture->SetEnabled(true);
    }
    if (UI::RawImage* flag = FlagTexture.Get()) flag->SetEnabled(false);
}

QuendraService::PlayerDetailData ProfileTagPanel::PlayerDetailOf(const QuendraService::UserData& user,
                                                                 const QuendraService::GameData* gameData) {
    QuendraService::PlayerDetailData tag;
    tag.Name = user.Name;
    tag.ImageUrl = user.ImageUrl;
    tag.FacebookId = user.FacebookId;
    tag.Level = user.GetLevel();
    tag.Elo = user.Elo;
    // The user's own division wins; otherwise the first division of the game data is taken, and
    // with neither DivisionName keeps its default.
    if (user.DivisionData) tag.DivisionName = user.DivisionData->DivisionName;
    else if (gameData && gameData->Divisions && !gameData->Divisions->empty())
        tag.DivisionName = gameData->Divisions->front().DivisionName;
    tag.Location = user.Location;
    tag.IsFlagShown = user.FlagShown;
    // An empty display name falls back to the account name: Name "ann" with DisplayName "" gives
    // "ann".
    tag.DisplayName = user.DisplayName.empty() ? user.Name : user.DisplayName;
    tag.AppleId = user.AppleId;
    tag.EquippedItems = user.UserItems;
    return tag;
}

std::string ProfileTagPanel::TagName() const {
    const UI::Text* text = NameText.Get();
    return text ? text->GetText() : std::string();
}

} // namespace Quendra
