/*
 * Gives the figures of a finished game two forms: a JSON description that ties key names to
 * members, and a padded text block. The wire form is listed separately in WireFields, so a new
 * figure has to be entered in each of these lists to appear in all three forms.
 */
#include "records/realtime/game_over_figures.h"

#include "platform/json/json.h"
#include "records/realtime/record_text.h"

namespace QuendraNetwork {

// The keys repeat the member names exactly. They are string literals, so renaming a member does
// not change its JSON key.
const Quendra::JsonRecordInfo& GameOverFigures::JsonInfo() {
    using R = GameOverFigures;
    using Quendra::JsonField;
    // Built once, on the first call, and shared by reference afterwards. It holds member pointers
    // rather than values, so one description serves every instance.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraNetwork.GameOverFigures", JsonField("Win", &R::Win), JsonField("P1Elo", &R::P1Elo),
        JsonField("P2Elo", &R::P2Elo), JsonField("P1Chips", &R::P1Chips), JsonField("P2Chips", &R::P2Chips),
        JsonField("P1XP", &R::P1XP), JsonField("P2XP", &R::P2XP), JsonField("P1EloDif", &R::P1EloDif),
        JsonField("P2EloDif", &R::P2EloDif), JsonField("P1ChipDif", &R::P1ChipDif),
        JsonField("P2ChipDif", &R::P2ChipDif), JsonField("P1XpDif", &R::P1XpDif), JsonField("P2XpDif", &R::P2XpDif),
        JsonField("P1EloBoost", &R::P1EloBoost), JsonField("P2EloBoost", &R::P2EloBoost),
        JsonField("P1EloProtect", &R::P1EloProtect), JsonField("P2EloProtect", &R::P2EloProtect),
        JsonField("P1XPBoost", &R::P1XPBoost), JsonField("P2XPBoost", &R::P2XPBoost),
        JsonField("Conceded", &R::Conceded));
    return info;
}

std::string GameOverFigures::FiguresText() const {
    // The longest labels, "P1 EloProtect" and "P2 EloProtect", have 13 characters; a longer label
    // needs a larger width.
    constexpr std::size_t kWidth = 13;
    // Win and Conceded are not part of this text.
    const std::pair<const char*, std::string> lines[] = {
        {"P1 Elo", RecordText::Number(P1Elo)},
        {"P2 Elo", RecordText::Number(P2Elo)},
        {"P1 Chips", std::to_string(P1Chips)},
        {"P2 Chips", std::to_string(P2Chips)},
        {"P1 XP", std::to_string(P1XP)},
        {"P2 XP", std::to_string(P2XP)},
        {"P1 EloDif", RecordText::Number(P1EloDif)},
        {"P2 EloDif", RecordText::Number(P2EloDif)},
        {"P1 ChipDif", std::to_string(P1ChipDif)},
        {"P2 ChipDif", std::to_string(P2ChipDif)},
        {"P1 XpDif", std::to_string(P1XpDif)},
        {"P2 XpDif", std::to_string(P2XpDif)},
        {"P1 EloBoost", RecordText::Number(P1EloBoost)},
        {"P2 EloBoost", RecordText::Number(P2EloBoost)},
        {"P1 EloProtect", RecordText::Number(P1EloProtect)},
        {"P2 EloProtect", RecordText::Number(P2EloProtect)},
        {"P1 XPBoost", std::to_string(P1XPBoost)},
        {"P2 XPBoost", std::to_string(P2XPBoost)},
    };
    std::string text = "GameOverData: \n";
    for (const auto& [label, value] : lines) text += RecordText::Line(label, value, kWidth);
    return text;
}

} // namespace QuendraNetwork
