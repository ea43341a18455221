// Linking a guest account to a social or games-service account from the lobby: the provider's sign-in,
// the server's answer whether that account already plays, the box that explains it, and the return to the
// loading scene whose login then links the guest account.
#include <exception>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/player_pref_constants.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_account_link.h"
#include "lobby/lobby_manager.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "records/web/check_registered_account_request.h"
#include "records/web/check_registered_account_response.h"
#include "records/web/facebook_login_callback_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

void LobbyAccountLink::Bind(LobbyManager* lobby, WebApiConnection* webConnection) {
    mLobby = lobby;
    // Without a lobby the web client is dropped too, so the null checks on mWebConnection in the
    // other methods also cover the unbound state.
    mWebConnection = lobby ? webConnection : nullptr;
}

void LobbyAccountLink::ShowErrorBox() {
    if (LobbyManager* lobby = mLobby.Get())
        if (Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get()) box->ShowErrorMessageBox();
}

// A guest who picks Facebook passes both tests and goes on to the sign-in. A Facebook player is
// logged out whichever provider is picked, and so is a guest if the provider passed in is Guest
// itself.
void LobbyAccountLink::AccountAction(LoginProvider provider) {
    if (!mWebConnection) return;
    // Only a guest links; any other player leaves for the login panel.
    if (provider == mWebConnection->CurrentLoginProvider ||
        mWebConnection->CurrentLoginProvider != LoginProvider::Guest) {
        mWebConnection->LogOut(false, false);
        return;
    }
    InitConnection(provider);
}

void LobbyAccountLink::InitConnection(LoginProvider provider) {
    if (!mWebConnection) return;
    // The sign-in answers later, when this component may be gone. The callbacks hold this
    // reference instead of a bare pointer and do nothing once it yields null.
    Ref<LobbyAccountLink> self(this);
    switch (provider) {
    case LoginProvider::Facebook:
        mWebConnection->InitFacebookConnection([self](const std::string& raw) {
            if (LobbyAccountLink* link = self.Get()) link->WebConnection_FacebookLogin(raw);
        });
        break;
    case LoginProvider::Google:
        mWebConnection->InitGoogleConnection([self](const std::string& id) {
            if (LobbyAccountLink* link = self.Get()) link->WebConnection_GoogleLogin(id);
        });
        break;
    case LoginProvider::Apple:
        mWebConnection->InitAppleConnection([self](const std::string& id) {
            if (LobbyAccountLink* link = self.Get()) link->WebConnection_AppleLogin(id);
        });
        break;
    // A provider without a sign-in of its own, Guest for one, ends here with a debug log and no
    // box for the player.
    default:
        Logger::Log("CheckSocialNetworkMergeAvailability: Unsupported login provider. Provider " +
                        std::string(EnumName(provider)) + " cannot be merged.",
                    Logger::LogLevel::Debug_5);
        break;
    }
}

// Unlike the other two providers, which deliver a bare account id, Facebook delivers JSON. An
// empty string, text that cannot be read and a filled cancelled field all end the same way: the
// provider's connection is closed and the error box appears.
void LobbyAccountLink::WebConnection_FacebookLogin(const std::string& rawResult) {
    try {
        if (rawResult.empty()) {
            CloseSocialNetworkConnections();
            ShowErrorBox();
            return;
        }
        const auto data = Json::Read<QuendraService::FacebookLoginCallbackData>(rawResult);
        if (data.Ok() && data.Value().cancelled.empty()) {
            // The request goes out before the listeners of FacebookConnected run, so an exception
            // from one of them cannot hold it back.
            SendCheckRegisteredAccountRequest(data.Value().user_id, LoginProvider::Facebook);
            if (LobbyManager* lobby = mLobby.Get(); lobby && !lobby->FacebookConnected.Empty())
                lobby->FacebookConnected.Invoke();
            return;
        }
        CloseSocialNetworkConnections();
        ShowErrorBox();
    } catch (const std::exception& e) {
        // An exception ends here with a log entry, so it does not travel on into the code that
        // delivered the sign-in result.
        Logger::LogError(std::string("LobbyManager.WebConnection_FacebookLogin exception: ") + e.what());
    }
}

// An empty id stands for a sign-in that failed; without this check the server would be asked about
// an account with no id.
void LobbyAccountLink::WebConnection_GoogleLogin(const std::string& accountId) {
    if (accountId.empty()) {
        CloseSocialNetworkConnections();
        ShowErrorBox();
        return;
    }
    SendCheckRegisteredAccountRequest(accountId, LoginProvider::Google);
}

void LobbyAccountLink::WebConnection_AppleLogin(const std::string& accountId) {
    if (accountId.empty()) {
        CloseSocialNetworkConnections();
        ShowErrorBox();
        return;
    }
    SendCheckRegisteredAccountRequest(accountId, LoginProvider::Apple);
}

void LobbyAccountLink::SendCheckRegisteredAccountRequest(const std::string& accountId, LoginProvider provider) {
    if (!mWebConnection) return;
    const QuendraService::CheckRegisteredAccountRequest request(accountId, provider);
    // The provider travels in the callback beside this reference, because the dialog needs it for
    // its texts and for the linking, and it reads nothing but the registered flag from the reply.
    Ref<LobbyAccountLink> self(this);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::IsAccountRegistered), Json::Write(request),
                             [self, provider](const ResponseResult& reply) {
                                 if (LobbyAccountLink* link = self.Get())
                                     link->RegisteredAccountResponseCallback(reply, provider);
                             });
}

// The body is parsed for a Success status alone; with any other status the player gets the general
// error box.
void LobbyAccountLink::RegisteredAccountResponseCallback(const ResponseResult& reply, LoginProvider provider) {
    if (reply.Status == ResponseCode::Success) ShowLinkAccountDialog(reply, provider);
    else ShowErrorBox();
}

// Builds one of two boxes from the reply. An account that already plays offers leaving or
// cancelling; a free one offers the link with its reward. Both share the same cancel action.
void LobbyAccountLink::ShowLinkAccountDialog(const ResponseResult& reply, LoginProvider provider) {
    LobbyManager* lobby = mLobby.Get();
    Quendra::MessageBoxPanel* box = lobby ? lobby->MessageBoxPanel.Get() : nullptr;
    if (!box || !mWebConnection) return;
    const auto read = Json::Read<QuendraService::CheckRegisteredAccountResponse>(reply.Data);
    // An unreadable reply must not pass for "not registered", or the player would be offered a
    // link the server has not cleared.
    if (!read.Ok()) {
        Logger::LogError("LobbyManager: user/isaccountregistered/ reply unreadable: " + read.Error());
        ShowErrorBox();
        return;
    }
    Ref<LobbyAccountLink> self(this);
    // Cancelling first ends the provider's connection opened for this attempt and then steps Back,
    // which closes the box on top of the page stack.
    const auto cancel = [self] {
        if (LobbyAccountLink* link = self.Get()) {
            link->CloseSocialNetworkConnections();
            if (LobbyManager* lobby = link->mLobby.Get()) lobby->Back();
        }
    };
    const std::string title = Localization::Localize("ID_LinkAccountTitle");
    const std::string name = GetProviderLocalizedName(provider);
    std::vector<MessageBoxButtonData> buttons;
    if (read.Value().IsAccountRegistered) {
        // That account has progress of its own: the guest may only leave for it, nothing is linked.
        buttons.emplace_back(
            Localization::Localize("ID_LogOut"), nullptr,
            [self] {
                // No provider is stored on this path, in contrast to MergingLogOut, so the loading
                // scene finds no link request from here.
                if (LobbyAccountLink* link = self.Get(); link && link->mWebConnection)
                    link->mWebConnection->ReturnToLoadingScreen();
            },
            ButtonType::Yellow);
        buttons.emplace_back(Localization::Localize("ID_Cancel"), nullptr, cancel, ButtonType::Blue);
        // The log-out caption is also filled into the message, so the text names the button
        // exactly as it is labelled in the current language.
        box->ShowMessageBox(title,
                            Localization::Format(Localization::Localize("ID_AccountHasProgress"),
                                                 {name, Localization::Localize("ID_LogOut")}),
                            buttons);
        return;
    }
    const auto& reward = mWebConnection->MergeRewardData;
    // Gold goes before chips: 50 gold and 2000 chips give "50", 0 gold and 2000 chips give "2000".
    // With no reward data the amount is an empty string, and with both at 0 it is "0".
    const std::string amount =
        !reward ? std::string() : std::to_string(reward->GoldAmount != 0 ? reward->GoldAmount : reward->ChipAmount);
    buttons.emplace_back(
        Localization::Localize("ID_LinkAccountButton"), nullptr,
        [self, provider] {
            if (LobbyAccountLink* link = self.Get()) link->MergingLogOut(provider);
        },
        ButtonType::Yellow);
    buttons.emplace_back(Localization::Localize("ID_Cancel"), nullptr, cancel, ButtonType::Blue);
    box->ShowMessageBoxWithGold(
        title, Localization::Format(Localization::Localize("ID_LinkAccountDescription"), {name}), amount, buttons, {});
}

// Returns the name in the player's language for use inside the box texts; a provider outside the
// three gives an empty string.
std::string LobbyAccountLink::GetProviderLocalizedName(LoginProvider provider) {
    switch (provider) {
    case LoginProvider::Facebook: return Localization::Localize("ID_Facebook");
    // "ID_Google" is the games-service sign-in button's caption in this build, not the service's name.
    case LoginProvider::Google: return Localization::Localize("ID_GamesService");
    case LoginProvider::Apple: return Localization::Localize("ID_GameCenter");
    default: return "";
    }
}

void LobbyAccountLink::MergingLogOut(LoginProvider provider) {
    if (!mWebConnection) return;
    SettingsStore& store = SettingsStore::Shared();
    // The provider is stored by its enum name, so renaming an enum value would change what the
    // login has to recognise. The value is saved before the scene is left, as the linking login
    // there depends on it.
    store.SetString(PlayerPrefConstants::PREFS_LINK_ACCOUNT_PROVIDER, EnumName(provider));
    store.Save();
    mWebConnection->ReturnToLoadingScreen();
}

void LobbyAccountLink::CloseSocialNetworkConnections() {
    // The second argument is true here and false in AccountAction, and the two calls are not
    // interchangeable: after this one the lobby goes on, showing a box or stepping Back.
    if (mWebConnection) mWebConnection->LogOut(false, true);
}

} // namespace Quendra
