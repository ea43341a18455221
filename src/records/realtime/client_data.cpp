/*
 * Builds the join request from a match record and renders it as one line of log text. The header
 * only forward-declares MatchData, so the full match and user records are included here.
 */
#include "records/realtime/client_data.h"

#include "records/realtime/record_text.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"

namespace QuendraNetwork {

// ClientType keeps its Undefined default, and the cue is set even when its item id is empty, which
// meets the packing requirement.
ClientData::ClientData(const QuendraService::MatchData& matchData, const CueData& cueData, bool isRematch,
                       bool lastGameBreak, bool isChallenger, QuendraService::DuelType duelType)
    : GameType(matchData.GameType),
      MatchType(matchData.MatchType),
      Bet(matchData.Bet),
      ClientCueData(cueData),
      MatchId(matchData.MatchId),
      IsRematch(isRematch),
      LastGameBreak(lastGameBreak),
      IsChallenger(isChallenger),
      DuelType(duelType) {
    // Without a user record the player id stays empty and room, level and Elo stay 0. The opponent
    // is tested separately, so either side can be absent alone.
    if (matchData.User) {
        PlayerId = matchData.User->UserId;
        RoomId = matchData.User->RoomId;
        Level = matchData.User->GetLevel();
        Elo = matchData.User->Elo;
    }
    if (matchData.Opponent) OpponentId = matchData.Opponent->UserId;
}

// PlayerId appears under the label UserId; the cue and the two local-only fields are left out.
std::string ClientData::ToString() const {
    return "UserId: " + PlayerId + ", OpponentId: " + OpponentId + ", GameType: " + RecordText::Enum(GameType) +
           ", MatchType: " + RecordText::Enum(MatchType) + ", Bet: " + RecordText::Enum(Bet) +
           ", RoomID: " + std::to_string(RoomId) + ", ClientType: " + RecordText::Enum(ClientType) +
           ", Level: " + std::to_string(Level) + ", Elo: " + RecordText::Number(Elo) +
           ", IsRematch: " + RecordText::Flag(IsRematch) + ", MatchId: " + MatchId.ToString() +
           ", LastGameBreak: " + RecordText::Flag(LastGameBreak) + ", IsChallenger: " + RecordText::Flag(IsChallenger) +
           ", DuelType: " + RecordText::Enum(DuelType);
}

} // namespace QuendraNetwork
