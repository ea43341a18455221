/*
 * Maps the match result to its JSON names and formats it for logs, building on the shared figures
 * of GameOverFigures in both cases.
 */
#include "records/realtime/v2_game_over_data.h"

#include "platform/json/json.h"
#include "records/realtime/record_text.h"

namespace QuendraNetwork {

const Quendra::JsonRecordInfo& V2GameOverData::JsonInfo() {
    using R = V2GameOverData;
    using Quendra::JsonField;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid; initialisation of a local static is thread-safe.
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraNetwork.V2GameOverData", Quendra::JsonBase<GameOverFigures>(), JsonField("Result", &R::Result),
        JsonField("NormalFinished", &R::NormalFinished), JsonField("P1MatchRewards", &R::P1MatchRewards),
        JsonField("P2MatchRewards", &R::P2MatchRewards), JsonField("P1WinProgress", &R::P1WinProgress),
        JsonField("P2WinProgress", &R::P2WinProgress), JsonField("P1DivisionEnteredName", &R::P1DivisionEnteredName),
        JsonField("P2DivisionEnteredName", &R::P2DivisionEnteredName));
    return info;
}

std::string V2GameOverData::ToString() const {
    return FiguresText() + RecordText::Line("Normal finished", RecordText::Flag(NormalFinished), 18);
}

} // namespace QuendraNetwork
