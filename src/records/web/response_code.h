/*
 * Defines the reply status codes from one macro list that feeds both the enum and its table of
 * names, so a code added to the list reaches both. The list macro is undefined at the end and does
 * not leak into including files.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The server's status of a web reply; the client itself only produces Fail.
#define QUENDRA_RESPONSE_CODE_MEMBERS(X) \
    X(Fail, 0)                           \
    X(Success, 1)                        \
    X(Timeout, 2)                        \
    X(MatchNotFound, 3)                  \
    X(AlreadyLogined, 4)                 \
    X(NotAllowed, 5)                     \
    X(ClientOutDated, 6)                 \
    X(MatchCancelled, 7)                 \
    X(GoogleFail, 8)                     \
    X(WaitingOpponent, 9)                \
    X(BackendMaintenance, 10)            \
    X(RecordNotFound, 11)                \
    X(FacebookAccountAlreadyMerged, 12)  \
    X(UserSessionError, 13)              \
    X(UserSuspended, 14)                 \
    X(RewardCooldownIsNotDone, 101)      \
    X(InvalidVideoType, 102)             \
    X(DailyLimitExceeded, 103)           \
    X(GoogleAccountAlreadyMerged, 200)   \
    X(AppleAccountAlreadyMerged, 201)    \
    X(InsufficientChips, 300)            \
    X(ItemNotFound, 301)                 \
    X(PacksNotFound, 302)                \
    X(InvalidLoginProvider, 400)         \
    X(LoginIsNotApproved, 401)           \
    X(UserIsBanned, 402)                 \
    X(SuccessWithMergeRequest, 403)      \
    X(RewardAlreadyClaimed, 500)         \
    X(RewardIsExpired, 501)              \
    X(OfferAlreadyBought, 600)
// The numbers have gaps: UserSuspended is 14 and the next code is 101, so 50 fits the underlying
// type but names no member, and a check of lowest and highest alone would let it through. Fail is
// 0, so a value-initialised ResponseCode is Fail. SuccessWithMergeRequest is 403, so a comparison
// with Success does not match it.
enum class ResponseCode : std::int32_t { QUENDRA_RESPONSE_CODE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of ResponseCode by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(ResponseCode, QUENDRA_RESPONSE_CODE_MEMBERS)
#undef QUENDRA_RESPONSE_CODE_MEMBERS

} // namespace QuendraService
