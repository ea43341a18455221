#pragma once
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "records/web/login_provider.h"

namespace Quendra {

class LobbyManager;
class WebApiConnection;
struct ResponseResult;

// Linking a guest account to a provider's account from the lobby: the provider's sign-in, the server's
// answer whether that account already plays, the box that explains it, and the return to the loading
// scene whose login then links the guest account. A component on the lobby's object, bound by the lobby
// at start-up; a sign-in or reply arriving after the lobby went finds nothing to call. Main thread only.
class LobbyAccountLink : public Behaviour {
public:
    LobbyAccountLink() = default;
    LobbyAccountLink(const LobbyAccountLink& other) : Behaviour(other) {}

    // The lobby it serves and the web client it signs in through; (nullptr, nullptr) unbinds.
    void Bind(LobbyManager* lobby, WebApiConnection* webConnection);

    // A guest links the provider's account; a player of a provider logs out.
    void AccountAction(QuendraService::LoginProvider provider);
    void InitConnection(QuendraService::LoginProvider provider);
    void WebConnection_FacebookLogin(const std::string& rawResult);
    void WebConnection_GoogleLogin(const std::string& accountId);
    void WebConnection_AppleLogin(const std::string& accountId);
    void SendCheckRegisteredAccountRequest(const std::string& accountId, QuendraService::LoginProvider provider);
    void RegisteredAccountResponseCallback(const ResponseResult& reply, QuendraService::LoginProvider provider);
    void ShowLinkAccountDialog(const ResponseResult& reply, QuendraService::LoginProvider provider);
    std::string GetProviderLocalizedName(QuendraService::LoginProvider provider);
    // Stores the provider for the loading scene's linking login and goes there.
    void MergingLogOut(QuendraService::LoginProvider provider);
    void CloseSocialNetworkConnections();

private:
    void ShowErrorBox();

    Ref<LobbyManager> mLobby;
    WebApiConnection* mWebConnection = nullptr;
};

} // namespace Quendra
