#include "realtime/v2_multi_session_client.h"

#include <string>
#include "frame/log/logger.h"
#include "web/records/match_data.h"
#include "web/records/user_data.h"

namespace Quendra {

bool V2MultiSessionClient::ConnectGameServer(bool) {
    const bool haveParameters = MatchData && !MatchData->ServerAddress.empty() && MatchData->User &&
                                !MatchData->User->UserId.empty() && MatchData->Opponent &&
                                !MatchData->Opponent->UserId.empty();
    if (!haveParameters) {
        Logger::Log("Error in connection parameters");
        return false;
    }
    // The realtime transport is not part of this build yet: the session stays unconnected.
    Logger::LogError("ConnectGameServer: no realtime transport available");
    return false;
}

bool V2MultiSessionClient::CanSend(const char* operation) const {
    if (mConnected) return true;
    Logger::Log(std::string("Not connected, not sent: ") + operation, Logger::LogLevel::Debug_5);
    return false;
}

void V2MultiSessionClient::SendHitBall(const QuendraNetwork::HitBallData& shot) {
    if (CanSend("SendHitBall")) mLastShot = shot;
}
void V2MultiSessionClient::SendCueSync(const QuendraNetwork::CueSyncData&) { CanSend("SendCueSync"); }
void V2MultiSessionClient::SendEightBallSyncTurn(const QuendraNetwork::EightBallRuleData&) { CanSend("SendEightBallSyncTurn"); }
void V2MultiSessionClient::SendEightBallRuleData(const QuendraNetwork::EightBallRuleData&, bool) { CanSend("SendEightBallRuleData"); }
void V2MultiSessionClient::SendConfirmSyncApprove() { CanSend("SendConfirmSyncApprove"); }
void V2MultiSessionClient::SendTurnStart(const QuendraNetwork::TurnStartData&) { CanSend("SendTurnStart"); }
void V2MultiSessionClient::SendTimerExpired(int) { CanSend("SendTimerExpired"); }
void V2MultiSessionClient::SendLostByTimerExpire() { CanSend("SendLostByTimerExpire"); }
void V2MultiSessionClient::SendSkipTurn() { CanSend("SendSkipTurn"); }
void V2MultiSessionClient::SendConfirmTurnSkip() { CanSend("SendConfirmTurnSkip"); }
void V2MultiSessionClient::SendConcede() { CanSend("SendConcede"); }
void V2MultiSessionClient::SendGameResult(const QuendraNetwork::GameResultData&) { CanSend("SendGameResult"); }
void V2MultiSessionClient::SendStartReposition() { CanSend("SendStartReposition"); }
void V2MultiSessionClient::SendRepositionSync(Vector3) { CanSend("SendRepositionSync"); }
void V2MultiSessionClient::SendEndReposition(Vector3) { CanSend("SendEndReposition"); }
void V2MultiSessionClient::SendUpdateUserItems(const QuendraNetwork::ItemIdData&) { CanSend("SendUpdateUserItems"); }

} // namespace Quendra
