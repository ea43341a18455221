/*
 * Looks up, sums and records the stars a player earned per challenge step. A finished step becomes
 * an upload through BuildUpload; an accepted result is then appended to the user data by
 * RecordAccepted, while RecordOffline queues the upload and updates the same list itself. Only
 * RecordOffline writes to the settings store; RecordAccepted changes the user data in memory.
 */
#include "modes/challenges/challenge_progress_book.h"

#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "web/token_generator.h"
#include "web/unresolved_http_request_manager.h"

namespace Quendra::UI {

using QuendraService::ChallengeItemType;
using QuendraService::ChallengeProgress;

// Returns the first match, or null when there is no list or no entry. The pointer refers into the
// user's list, so don't keep it across an append.
const ChallengeProgress* ChallengeProgressBook::FindProgress(const QuendraService::UserData& user,
                                                             ChallengeItemType set, int step) {
    if (!user.ChallengeProgress) return nullptr;
    for (const ChallengeProgress& p : *user.ChallengeProgress)
        if (p.ChallengeItemType == set && p.ChallengeStep == step) return &p;
    return nullptr;
}

int ChallengeProgressBook::StarsInSet(const QuendraService::UserData& user, ChallengeItemType set) {
    int stars = 0;
    if (user.ChallengeProgress)
        for (const ChallengeProgress& p : *user.ChallengeProgress)
            if (p.ChallengeItemType == set) stars += p.StepScore;
    return stars;
}

QuendraService::ChallengeStepResultRequest ChallengeProgressBook::BuildUpload(ChallengeItemType set, int step,
                                                                              int stars, const std::string& userId,
                                                                              const std::string& hashString) {
    QuendraService::ChallengeStepResultRequest upload;
    upload.ChallengeSet = set;
    upload.StepNumber = step;
    upload.StepStars = static_cast<std::uint8_t>(stars);
    // The parts are joined without separators, so step 4 with 2 stars puts "42" between set name
    // and user id. Changing the order or the format of a part changes the digest.
    const std::string text =
        std::string(EnumName(set)) + std::to_string(step) + std::to_string(stars) + userId + hashString;
    upload.ResultDigest = QuendraService::TokenGenerator::Instance().GenerateSha1(text);
    return upload;
}

void ChallengeProgressBook::RecordAccepted(QuendraService::UserData& user, ChallengeItemType set, int step, int stars) {
    if (!user.ChallengeProgress) user.ChallengeProgress.emplace();
    ChallengeProgress p;
    p.ChallengeItemType = set;
    p.ChallengeStep = step;
    p.StepScore = static_cast<std::uint8_t>(stars);
    user.ChallengeProgress->push_back(p);
}

bool ChallengeProgressBook::RecordOffline(QuendraService::UserData& user,
                                          QuendraService::OfflineChallengeRequestData& queue,
                                          const QuendraService::ChallengeStepResultRequest& upload,
                                          const std::string& url) {
    ChallengeProgress* old = nullptr;
    if (user.ChallengeProgress)
        for (ChallengeProgress& p : *user.ChallengeProgress)
            if (p.ChallengeItemType == upload.ChallengeSet && p.ChallengeStep == upload.StepNumber && !old) old = &p;
    // An equal score counts as no improvement: with 2 stars recorded, another 2 changes nothing,
    // while 3 is queued and replaces the 2.
    if (old && old->StepScore >= upload.StepStars) return false;
    QuendraService::OfflineChallengeRequest entry;
    // Taken before the push, so the first entry gets index 0.
    entry.Index = static_cast<std::int32_t>(queue.SavedRequests.size());
    entry.Url = url;
    entry.Request = upload;
    queue.SavedRequests.push_back(entry);
    if (old) old->StepScore = upload.StepStars;
    else RecordAccepted(user, upload.ChallengeSet, upload.StepNumber, upload.StepStars);
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(UnresolvedHttpRequestManager::PREFS_KEY_CHALLENGE_REQUESTS, Json::Write(queue));
    // The list exists by now: either old was found in it or RecordAccepted created it. All three
    // texts are written after the update, so they hold the new score.
    store.SetString(CHALLENGE_PROGRESS_KEY, Json::Write(*user.ChallengeProgress));
    store.SetString("UserDataKey", Json::Write(user));
    store.Save();
    return true;
}

} // namespace Quendra::UI
