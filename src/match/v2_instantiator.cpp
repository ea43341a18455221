/*
 * Chooses a table template by game type, makes the table and keeps references to it and to its
 * rendered base.
 */
#include "match/v2_instantiator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "table/v2_table_root.h"

namespace Quendra {

using QuendraService::GameType;

// The pointer leads to a member of this object, so it must not outlive the instantiator. Both
// snooker types share one table.
const ObjectTemplate* V2Instantiator::TemplateFor(GameType gameType) const {
    switch (gameType) {
    case GameType::EightBall: return &EightBallTable;
    case GameType::NineBall: return &NineBallTable;
    case GameType::Snooker:
    case GameType::PowerSnooker: return &SnookerTable;
    case GameType::Carom: return &CaromTable;
    case GameType::ThreeCushion: return &ThreeCushionTable;
    default: return nullptr;
    }
}

void V2Instantiator::InstantiateTable(GameType gameType) {
    const ObjectTemplate* source = TemplateFor(gameType);
    if (source && source->Build) mSelectedTable = Ref<GameObject>(Object::Instantiate(*source));
    // Must come before the event, so that listeners already find the rendered base of the new
    // table.
    InitializeInfos(gameType);
    OnInitialized.Invoke(gameType);
}

void V2Instantiator::InitializeInfos(GameType) {
    // Works from the selected table, not the game type; if the table, its root or the base is
    // missing, the reference becomes empty.
    GameObject* table = mSelectedTable.Get();
    const auto* root = table ? table->GetComponentInChildren<V2TableRoot>() : nullptr;
    GameObject* base = root ? root->RenderedBase.Get() : nullptr;
    mCurrentRenderedBase = Ref<Transform>(base ? base->GetTransform() : nullptr);
}

void V2Instantiator::DestroyCurrentTable() {
    if (GameObject* table = mSelectedTable.Get()) Object::DestroyImmediate(table);
    mSelectedTable = Ref<GameObject>();
}

} // namespace Quendra
