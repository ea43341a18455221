/*
 * Presents one match participant as a view over a shared profile record, and derives the aiming
 * stats that equipped items give. The accessors read and write the profile directly, while Level,
 * IsRookie and PlayerItemStatData are values worked out from it and stored beside it. Item changes
 * arrive through the two UpdateUserItem overloads: one replaces the whole item list, the other
 * only corrects amounts. Both end in UpdatePlayerStatData, which must run after a change to the
 * items because the stored stats do not follow the profile by themselves.
 */
#include "match/v2_korvel_player.h"

#include <algorithm>
#include <cctype>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_session_item_check.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/session_user_item_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ItemClassType;

// The accessors dereference KorvelUserData without a null check, so an empty profile stands in
// here. Level and the stats keep their header defaults, because nothing is computed from the
// profile.
V2KorvelPlayer::V2KorvelPlayer() : KorvelUserData(std::make_shared<QuendraService::UserData>()) {}

// A null profile is replaced by an empty one, for the same reason as in the default constructor.
// Type has to be set before the body runs, since UpdatePlayerStatData chooses its overrides by it.
V2KorvelPlayer::V2KorvelPlayer(std::shared_ptr<QuendraService::UserData> userData,
                               QuendraNetwork::ClientType playerType, bool, PlayerControllerType controllerType)
    : PlayerType(playerType),
      Type(controllerType),
      KorvelUserData(userData ? std::move(userData) : std::make_shared<QuendraService::UserData>()) {
    // Level is a copy taken at construction. SetXP writes to the profile alone, so Level and
    // IsRookie keep their values when XP changes during the match.
    Level = GetLevelFromXp();
    // Level 3 still counts as a rookie, level 4 no longer does.
    IsRookie = Level < 4;
    UpdatePlayerStatData();
}

std::string V2KorvelPlayer::PlayerId() const { return KorvelUserData->UserId; }
std::string V2KorvelPlayer::Name() const {
    return KorvelUserData->DisplayName.empty() ? KorvelUserData->Name : KorvelUserData->DisplayName;
}
std::string V2KorvelPlayer::Surname() const { return KorvelUserData->Surname; }
std::string V2KorvelPlayer::Locale() const { return KorvelUserData->Locale; }
std::int64_t V2KorvelPlayer::Gold() const { return KorvelUserData->Gold; }
std::int64_t V2KorvelPlayer::Chips() const { return KorvelUserData->Chips; }
void V2KorvelPlayer::SetChips(std::int64_t chips) { KorvelUserData->Chips = chips; }
int V2KorvelPlayer::XP() const { return KorvelUserData->XP; }
void V2KorvelPlayer::SetXP(int xp) { KorvelUserData->XP = xp; }
double V2KorvelPlayer::Elo() const { return KorvelUserData->Elo; }
void V2KorvelPlayer::SetElo(double elo) { KorvelUserData->Elo = elo; }
std::string V2KorvelPlayer::DivisionName() const {
    return KorvelUserData->DivisionData ? KorvelUserData->DivisionData->DivisionName : std::string();
}
float V2KorvelPlayer::LevelPercentage() const {
    float percentage = 0.0f;
    std::int32_t next = 0;
    // This GetLevel overload fills both arguments; the second is required by the call but not used
    // here.
    KorvelUserData->GetLevel(percentage, next);
    return percentage;
}
std::string V2KorvelPlayer::ToString() const { return KorvelUserData->UserId + " " + Name(); }
int V2KorvelPlayer::GetLevelFromXp() const { return KorvelUserData->GetLevel(); }

// Adds to the running totals instead of setting them, so the contributions of items summed earlier
// are kept.
void V2KorvelPlayer::SetDefaultCueStickValues(int& power, int& spin, int& helper) {
    power += 20;
    spin += 20;
    helper += 20;
}

// Sums from zero on each call, so calling it again never counts an item twice. The totals become
// visible only when the finished record is assigned at the end.
void V2KorvelPlayer::UpdatePlayerStatData() {
    int power = 0, spin = 0, helper = 0, time = 0;
    if (KorvelUserData->UserItems) {
        for (const auto& owned : *KorvelUserData->UserItems) {
            if (!owned.Equipped || !owned.ItemData) continue;
            const ItemClassType cls = owned.ItemData->ItemClass;
            // Only these five classes feed the stats; an equipped item of another class is passed
            // over even if it carries values.
            if (cls != ItemClassType::CueStick && cls != ItemClassType::Glove && cls != ItemClassType::Glass &&
                cls != ItemClassType::Chalk && cls != ItemClassType::Watch)
                continue;
            // A depleted item gives nothing, except that a depleted cue stick still counts as a
            // basic one. With a depleted cue stick and a usable glove of Spin 5, the totals are
            // power 20, spin 25, helper 20 and time 0.
            if (owned.IsDepleted()) {
                if (cls == ItemClassType::CueStick) SetDefaultCueStickValues(power, spin, helper);
                continue;
            }
            power += owned.ItemData->Power;
            spin += owned.ItemData->Spin;
            helper += owned.ItemData->Helper;
            time += owned.ItemData->Time;
        }
    }
    // These fixed values replace the item sums for power, spin and helper, while time keeps what
    // the items gave. An AIFromDatabase participant matches neither branch and plays with its
    // items' sums.
    if (Type == PlayerControllerType::Player && WebApiConnection::IsOfflineModeEnabled) {
        power = spin = helper = 50;
    } else if (Type == PlayerControllerType::AI) {
        power = 50;
        spin = 50;
        helper = 40;
    }
    PlayerItemStatData = V2ItemStatData(power, spin, helper, time);
}

// The session's list replaces the profile's list whole: an item the session does not name is gone
// afterwards, and one the profile did not have is added.
void V2KorvelPlayer::UpdateUserItem(const QuendraNetwork::SessionItemData& items) {
    std::vector<QuendraService::UserItemData> list;
    list.reserve(items.PlayerItems.size());
    // The session record carries no sale period, expiry or rarity: those stay as the item had them.
    const auto before = [&](const Guid& id) -> const QuendraService::UserItemData* {
        // Searches the old list, whether or not the item is equipped, and returns a pointer into
        // it. An item not found there gets no expiry or recharge period and an Undefined rarity.
        if (!KorvelUserData->UserItems) return nullptr;
        for (const auto& owned : *KorvelUserData->UserItems)
            if (owned.ItemData && owned.ItemData->ItemId == id) return &owned;
        return nullptr;
    };
    for (const auto& s : items.PlayerItems) {
        const QuendraService::UserItemData* known = before(s.ItemId);
        QuendraService::ItemTypeData type;
        type.ShopItemType = s.ShopItemType;
        type.ItemValue = s.MaxAmount;
        // The old item may lack its type record, so the duration is carried over only when there
        // is one.
        if (known && known->ItemData->ItemType) type.ItemDuration = known->ItemData->ItemType->ItemDuration;
        QuendraService::ItemData item(s.ItemId, s.ItemClass, s.Name, s.Description, s.Power, s.Spin, s.Helper, s.Time,
                                      s.XPBoost, s.ImageName, type,
                                      known ? known->ItemData->ItemRarity : QuendraService::ItemRarityType::Undefined);
        QuendraService::UserItemData owned(item, known ? known->ExpireTime : std::nullopt, s.Amount, s.Equipped,
                                           known ? known->AutoRecharge : std::nullopt);
        list.push_back(std::move(owned));
    }
    // The old list may be replaced only after the loop, because `known` points into it while the
    // new entries are built.
    KorvelUserData->UserItems = std::move(list);
    KorvelUserData->Chips = items.Chips;
    KorvelUserData->Gold = items.Gold;
    UpdatePlayerStatData();
}

// Copies nothing but Amount, and only where the item is equipped in both lists. Other fields, and
// items not named in `ids`, stay as they were.
void V2KorvelPlayer::UpdateUserItem(const std::vector<QuendraService::UserItemData>& items,
                                    const QuendraNetwork::ItemIdData& ids) {
    // The return type follows the list's constness: a writable pointer for the profile's own list,
    // a const one for `items`.
    auto firstEquipped = [](auto& list, const Guid& id) -> decltype(&*list.begin()) {
        for (auto& owned : list)
            if (owned.Equipped && owned.ItemData && owned.ItemData->ItemId == id) return &owned;
        return nullptr;
    };
    if (KorvelUserData->UserItems) {
        for (const Guid& id : ids.ItemIds) {
            auto* mine = firstEquipped(*KorvelUserData->UserItems, id);
            const auto* given = firstEquipped(items, id);
            // An id missing from either list is skipped rather than guessed at.
            if (!mine || !given) continue;
            // Zero and MaxAmount itself are accepted. An amount of -1 is logged and dropped, and
            // the item keeps its previous amount while the loop goes on to the next id.
            if (given->Amount < 0 || given->Amount > V2SessionItemCheck::MaxAmount) {
                Logger::LogError("Recharged amount " + std::to_string(given->Amount) + " of " + id.ToString() +
                                 " dropped");
                continue;
            }
            mine->Amount = given->Amount;
        }
    }
    UpdatePlayerStatData();
}

// Does not look at depletion, so a depleted cue stick is still returned. The pointer leads into
// UserItems and must not be kept across an UpdateUserItem that replaces the list.
const QuendraService::UserItemData* V2KorvelPlayer::GetEquippedCueItem() const {
    if (!KorvelUserData->UserItems) return nullptr;
    for (const auto& owned : *KorvelUserData->UserItems)
        if (owned.Equipped && owned.ItemData && owned.ItemData->ItemClass == ItemClassType::CueStick) return &owned;
    return nullptr;
}

// The text stays empty until the participant has solids or stripes, so callers must cope with an
// empty string.
std::string V2KorvelPlayer::GetBallTypePlural(bool upperCase) const {
    std::string text;
    if (PocketedBallType == QuendraNetwork::EightBallType::Solids) text = Localization::Localize("ID_Solids");
    else if (PocketedBallType == QuendraNetwork::EightBallType::Stripes) text = Localization::Localize("ID_Stripes");
    return upperCase ? Localization::ToUpper(text) : text;
}

// Differs from the plural form only in its localization keys, and is likewise empty while no group
// is assigned.
std::string V2KorvelPlayer::GetBallTypeSingularString(bool upperCase) const {
    std::string text;
    if (PocketedBallType == QuendraNetwork::EightBallType::Solids) text = Localization::Localize("ID_Solid");
    else if (PocketedBallType == QuendraNetwork::EightBallType::Stripes) text = Localization::Localize("ID_Stripe");
    return upperCase ? Localization::ToUpper(text) : text;
}

} // namespace Quendra
