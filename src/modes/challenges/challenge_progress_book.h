#pragma once
#include <string>
#include "records/web/challenge_item_type.h"
#include "records/web/challenge_step_result_request.h"
#include "records/web/offline_challenge_request.h"
#include "records/web/user_data.h"

namespace Quendra::UI {

// The player's challenge progress and the ticket rule: a step costs one ticket unless it was completed
// before. Also builds a step's upload and, offline, keeps it in the queue the next login replays.
class ChallengeProgressBook {
public:
    // The stored-settings key of the player's progress list.
    static constexpr const char* CHALLENGE_PROGRESS_KEY = "UserChallenge";
    // The last path part of the upload route under "user/".
    static constexpr const char* UploadRoute = "user/challengeprogress";

    static const QuendraService::ChallengeProgress* FindProgress(const QuendraService::UserData& user,
                                                                 QuendraService::ChallengeItemType set, int step);
    static bool IsStepCompleted(const QuendraService::UserData& user, QuendraService::ChallengeItemType set, int step) {
        return FindProgress(user, set, step) != nullptr;
    }
    // Playing the step takes a ticket.
    static bool NeedsTicket(const QuendraService::UserData& user, QuendraService::ChallengeItemType set, int step) {
        return !IsStepCompleted(user, set, step);
    }
    // The step may be started now: completed before, or a ticket is left.
    static bool CanPlay(const QuendraService::UserData& user, QuendraService::ChallengeItemType set, int step) {
        return IsStepCompleted(user, set, step) || user.GetUserTicketCount() > 0;
    }
    // Stars collected in one set.
    static int StarsInSet(const QuendraService::UserData& user, QuendraService::ChallengeItemType set);

    // The upload of one finished step; the digest is the token hash of set name, step, score, user id and
    // the shared match secret, in that order.
    static QuendraService::ChallengeStepResultRequest BuildUpload(QuendraService::ChallengeItemType set, int step,
                                                                  int stars, const std::string& userId,
                                                                  const std::string& hashString);

    // An offline result: queued and recorded when the step had no result or a lower one, with the queue,
    // the progress list and the user data stored. True when it was queued.
    static bool RecordOffline(QuendraService::UserData& user, QuendraService::OfflineChallengeRequestData& queue,
                              const QuendraService::ChallengeStepResultRequest& upload, const std::string& url);
    // An online result the service accepted: appended to the player's progress.
    static void RecordAccepted(QuendraService::UserData& user, QuendraService::ChallengeItemType set, int step,
                               int stars);
};

} // namespace Quendra::UI
