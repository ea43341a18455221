#pragma once
#include <string>
#include "web/i_login_connection.h"

namespace Quendra {

class PlayerData;
class WebApiConnection;

// The reply handling the providers share: the login reply (success builds the session and asks for the
// game data, failures become LoginFailed) and the game-data reply (clock difference, push hub,
// keep-alive, language, push id). The switches say where a provider differs.
class LoginConnectionBase : public ILoginConnection {
public:
    explicit LoginConnectionBase(WebApiConnection& webConnection) : WebConnection(&webConnection) {}

    bool IsLinkAccount() const override { return mIsLinkAccount; }
    void SetIsLinkAccount(bool value) override { mIsLinkAccount = value; }
    void LoginResponse(const ResponseResult& result) override;

    WebApiConnection* WebConnection;

    // A login request of this device for the provider, and a merge answer.
    static QuendraService::LoginRequest RequestOf(QuendraService::LoginProvider provider, const char* source);
    static QuendraService::MergeAccountRequest MergeOf(bool approved);

protected:
    struct Handling {
        // "GuestConnection", ...: the start of its log lines.
        const char* Name = "";
        // Statuses 12, 200, 201 write "ACCOUNT ALREADY MERGED: status = " first.
        bool LogsAlreadyMerged = true;
        // Status 403 asks the player whether to merge (otherwise it is a failure).
        bool MergePrompt = false;
        // Status 8 becomes Fail with GoogleCommonStatusCodeError.
        bool MapsGoogleFail = false;
        // The localization key of the provider named in the merge prompt.
        const char* MergeProviderKey = "ID_Google";
    };
    virtual Handling GetHandling() const = 0;
    // The profile's language: stored only when none is yet (the social network applies its own).
    virtual void ApplyProfileLanguage(Quendra::PlayerData& session);
    // After the game data was taken in, before GameDataResponseReceived.
    virtual void AfterGameData() {}
    void GameDataResponse(const ResponseResult& result);
    void ShowMergeRequest(const ResponseResult& result);

    bool mIsLinkAccount = false;
};

} // namespace Quendra
