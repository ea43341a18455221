/*
 * Keeps one login's records and answers questions about them, such as rank, tournament progress
 * and replaced missions. Owned items' expiry times are held in client time: SetGameData measures
 * the clock difference and corrects the profile already present, and SetUserData corrects later
 * ones on arrival. The queries accept a missing profile and then return a neutral answer.
 */
#include "web/player_data.h"

#include "platform/json/date_time.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"

#include <utility>

namespace Quendra {

PlayerData::PlayerData() = default;

// The won count is read from the UserData member because the parameter has been moved from. This
// relies on UserData being declared before SessionMatchWonCount in the class.
PlayerData::PlayerData(QuendraService::UserData userData, QuendraService::LoginData loginData,
                       std::shared_ptr<Texture> defaultFlagTexture)
    : UserData(std::make_shared<QuendraService::UserData>(std::move(userData))),
      LoginData(std::make_shared<QuendraService::LoginData>(std::move(loginData))),
      DefaultFlagTexture(std::move(defaultFlagTexture)),
      SessionMatchWonCount(UserData->MatchesWon) {}

PlayerData::~PlayerData() = default;

namespace {
std::int16_t TotalStars(const std::shared_ptr<QuendraService::UserData>& profile) {
    return profile && profile->UserSeasonProgressData ? profile->UserSeasonProgressData->TotalStarsGained : 0;
}
} // namespace

// With 27 stars the rank is 3 and Star gives 7; with 30 the rank is 4 and Star gives 0.
std::int32_t PlayerData::Rank() const { return TotalStars(UserData) / 10 + 1; }

std::int32_t PlayerData::Star() const { return TotalStars(UserData) % 10; }

// Adds to the stored times in place, so a profile must still be in server time when it gets here.
// With the client 5 s ahead, TimeDif is 50,000,000 and an expiry of 12:00:00 becomes 12:00:05.
void PlayerData::ShiftItemExpiry(QuendraService::UserData& profile) const {
    if (TimeDif == 0 || !profile.UserItems) return;
    for (auto& item : *profile.UserItems) {
        if (item.ExpireTime) item.ExpireTime = item.ExpireTime->AddTicks(TimeDif);
    }
}

void PlayerData::SetUserData(QuendraService::UserData userData) {
    ShiftItemExpiry(userData);
    UserData = std::make_shared<QuendraService::UserData>(std::move(userData));
}

void PlayerData::ClearUserData() { UserData = std::make_shared<QuendraService::UserData>(); }

void PlayerData::SetGameData(QuendraService::GameData gameData, const DateTime& clientUtcNow) {
    // BackEndTime has to be read before the next line moves the record away.
    TimeDif = (clientUtcNow - gameData.BackEndTime).Ticks;
    GameData = std::make_shared<QuendraService::GameData>(std::move(gameData));
    if (UserData) ShiftItemExpiry(*UserData);
}

bool PlayerData::RaisePlayerState(QuendraService::PlayerState state) {
    if (state <= PlayerState) return false;
    PlayerState = state;
    SessionLastPlayerState = state;
    return true;
}

std::vector<QuendraService::UserTournamentProgressData>* PlayerData::GetUserTournamentProgressList() {
    return UserData && UserData->UserTournamentProgressList ? &*UserData->UserTournamentProgressList : nullptr;
}

// The pointer refers into the profile's list, so it mustn't be kept across an append or a replaced
// profile.
QuendraService::UserTournamentProgressData* PlayerData::GetUserTournamentProgress(QuendraService::GameType gameType) {
    if (auto* list = GetUserTournamentProgressList()) {
        for (auto& entry : *list) {
            if (entry.GameType == gameType) return &entry;
        }
    }
    return nullptr;
}

void PlayerData::AddOrUpdateUserTournamentProgress(const QuendraService::UserTournamentProgressData& progress) {
    if (auto* entry = GetUserTournamentProgress(progress.GameType)) {
        entry->SetNewProgress(progress);
        return;
    }
    // Without a profile there is nowhere to store the progress, and it is dropped.
    if (!UserData) return;
    if (!UserData->UserTournamentProgressList) UserData->UserTournamentProgressList.emplace();
    UserData->UserTournamentProgressList->push_back(progress);
}

void PlayerData::RemoveUserTournamentProgress(QuendraService::GameType gameType) {
    if (auto* entry = GetUserTournamentProgress(gameType)) entry->RemoveProgress();
}

bool PlayerData::IsMissionReplaced() const {
    return UserData && UserData->UserSeasonProgressData && UserData->UserSeasonProgressData->IsObjectiveReplacedThisDay;
}

} // namespace Quendra
