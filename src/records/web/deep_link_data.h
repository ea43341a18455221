#pragma once
#include <string>
#include <vector>

namespace QuendraService {

// The parameters of the last app link of the social-network login (in memory only, never sent); the query key
// that fills each member is named beside it.
struct DeepLinkData {
    std::string DeepLink;                // the whole link
    std::string ChallengeId;             // "challenge_id"
    std::string Ref;                     // "ref"
    std::string AppRequestType;          // "app_request_type"
    std::string NotificationType;        // "notif_t"
    std::string FBSource;                // "fb_source"
    std::string LobbyRedirect;           // "lobbyRedirect"
    std::string RewardId;                // "rewardId"
    std::string UtmSource;               // "utm_source"
    std::string UtmMedium;               // "utm_medium"
    std::string UtmContent;              // "utm_content"
    std::string UtmCampaign;             // "utm_campaign"
    std::vector<std::string> RequestIds; // "request_ids", split at "%2C"; starts empty
    std::string OpponentElo;             // "opponent_elo"
};

} // namespace QuendraService
