/*
 * Fills the session's opponent portrait and flag for the coming match: defaults go in first, then
 * the downloads replace them in whatever order they arrive. The callbacks hold the session record
 * rather than the lobby manager, so a late picture still has a place to land.
 */
#include "lobby/lobby_manager.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// The size the match asks for; its panels scale it.
constexpr int kOpponentPictureSide = 80;
} // namespace

void LobbyManager::DownloadOpponentPictures(const QuendraService::UserData* opponent, bool download) {
    WebApiConnection* web = mWebConnection;
    if (!web || !web->PlayerData) return;
    const std::shared_ptr<PlayerData> session = web->PlayerData;
    // The previous match's opponent never shows while this one's pictures are on their way.
    session->OpponentTexture = nullptr;
    session->OpponentFlagTexture = web->CircleFlagTexture;
    // Here the guest picture is final, and the default flag set above stays.
    if (!opponent || !download) {
        session->OpponentTexture = web->GuestTexture;
        return;
    }
    web->DownloadProfileTexture(
        [session](const std::shared_ptr<Texture>& picture) {
            // A null picture is ignored: the portrait then stays null, while the flag keeps its
            // default.
            if (picture) session->OpponentTexture = picture;
        },
        GetInstanceID(), opponent->ImageUrl, opponent->AppleId, opponent->FacebookId, false, kOpponentPictureSide,
        kOpponentPictureSide);
    if (opponent->FlagShown && !opponent->Location.empty())
        web->DownloadFlagTexture(WebApiConnection::FlagType::Circle, opponent->Location, GetInstanceID(), true,
                                 [session](const std::shared_ptr<Texture>& picture) {
                                     if (picture) session->OpponentFlagTexture = picture;
                                 });
}

} // namespace Quendra
