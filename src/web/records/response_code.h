/*
 * Numbers the statuses a web reply can carry and pairs each number with its name for the JSON
 * layer. ResponseResult::ReadEnvelope casts the reply's whole-number Status to this type and keeps
 * it only when EnumIsDefined accepts it. The numbers therefore have to agree with what the server
 * sends, and a status added to the enum also needs its row in the table.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The server's status of a web reply; the client itself only produces Fail.
enum class ResponseCode : std::int32_t {
    // Zero makes this the value of a zero-initialised ResponseCode, and ResponseResult starts from
    // it too, so a result whose envelope was rejected before Status was assigned still reads as
    // Fail.
    Fail = 0,
    Success = 1,
    Timeout = 2,
    MatchNotFound = 3,
    AlreadyLogined = 4,
    NotAllowed = 5,
    ClientOutDated = 6,
    MatchCancelled = 7,
    GoogleFail = 8,
    WaitingOpponent = 9,
    BackendMaintenance = 10,
    RecordNotFound = 11,
    FacebookAccountAlreadyMerged = 12,
    UserSessionError = 13,
    UserSuspended = 14,
    // The numbering has gaps from here on, so lying between the smallest and largest member proves
    // nothing: a Status of 50 fits in 32 bits but names no member, and ReadEnvelope refuses it
    // with "unknown Status 50".
    RewardCooldownIsNotDone = 101,
    InvalidVideoType = 102,
    DailyLimitExceeded = 103,
    GoogleAccountAlreadyMerged = 200,
    AppleAccountAlreadyMerged = 201,
    InsufficientChips = 300,
    ItemNotFound = 301,
    PacksNotFound = 302,
    InvalidLoginProvider = 400,
    LoginIsNotApproved = 401,
    UserIsBanned = 402,
    // Distinct from Success, so a test for Success alone does not match it.
    SuccessWithMergeRequest = 403,
    RewardAlreadyClaimed = 500,
    RewardIsExpired = 501,
    OfferAlreadyBought = 600,
};

// The members of ResponseCode by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(ResponseCode) {
    // The array length comes from the rows, so a new one needs no count changed.
    return std::to_array<Quendra::JsonEnumEntry<ResponseCode>>({
        {ResponseCode::Fail, "Fail"},
        {ResponseCode::Success, "Success"},
        {ResponseCode::Timeout, "Timeout"},
        {ResponseCode::MatchNotFound, "MatchNotFound"},
        {ResponseCode::AlreadyLogined, "AlreadyLogined"},
        {ResponseCode::NotAllowed, "NotAllowed"},
        {ResponseCode::ClientOutDated, "ClientOutDated"},
        {ResponseCode::MatchCancelled, "MatchCancelled"},
        {ResponseCode::GoogleFail, "GoogleFail"},
        {ResponseCode::WaitingOpponent, "WaitingOpponent"},
        {ResponseCode::BackendMaintenance, "BackendMaintenance"},
        {ResponseCode::RecordNotFound, "RecordNotFound"},
        {ResponseCode::FacebookAccountAlreadyMerged, "FacebookAccountAlreadyMerged"},
        {ResponseCode::UserSessionError, "UserSessionError"},
        {ResponseCode::UserSuspended, "UserSuspended"},
        {ResponseCode::RewardCooldownIsNotDone, "RewardCooldownIsNotDone"},
        {ResponseCode::InvalidVideoType, "InvalidVideoType"},
        {ResponseCode::DailyLimitExceeded, "DailyLimitExceeded"},
        {ResponseCode::GoogleAccountAlreadyMerged, "GoogleAccountAlreadyMerged"},
        {ResponseCode::AppleAccountAlreadyMerged, "AppleAccountAlreadyMerged"},
        {ResponseCode::InsufficientChips, "InsufficientChips"},
        {ResponseCode::ItemNotFound, "ItemNotFound"},
        {ResponseCode::PacksNotFound, "PacksNotFound"},
        {ResponseCode::InvalidLoginProvider, "InvalidLoginProvider"},
        {ResponseCode::LoginIsNotApproved, "LoginIsNotApproved"},
        {ResponseCode::UserIsBanned, "UserIsBanned"},
        {ResponseCode::SuccessWithMergeRequest, "SuccessWithMergeRequest"},
        {ResponseCode::RewardAlreadyClaimed, "RewardAlreadyClaimed"},
        {ResponseCode::RewardIsExpired, "RewardIsExpired"},
        {ResponseCode::OfferAlreadyBought, "OfferAlreadyBought"},
    });
}

} // namespace QuendraService
