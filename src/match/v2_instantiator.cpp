#include "match/v2_instantiator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "table/v2_table_root.h"

namespace Quendra {

using QuendraService::GameType;

void V2Instantiator::InstantiateTable(GameType gameType) {
    const ObjectTemplate* source = gameType == GameType::NineBall ? &NineBallTable
                                   : gameType == GameType::EightBall ? &EightBallTable
                                                                     : nullptr;
    if (source && source->Build) mSelectedTable = Ref<GameObject>(Object::Instantiate(*source));
    InitializeInfos(gameType);
    OnInitialized.Invoke(gameType);
}

void V2Instantiator::InitializeInfos(GameType gameType) {
    if (gameType != GameType::EightBall && gameType != GameType::NineBall) return;
    GameObject* table = mSelectedTable.Get();
    const auto* root = table ? table->GetComponentInChildren<EightBallPoolTable>() : nullptr;
    GameObject* base = root ? root->RenderedBase.Get() : nullptr;
    mCurrentRenderedBase = Ref<Transform>(base ? base->GetTransform() : nullptr);
}

void V2Instantiator::DestroyCurrentTable() {
    if (GameObject* table = mSelectedTable.Get()) Object::DestroyImmediate(table);
    mSelectedTable = Ref<GameObject>();
}

} // namespace Quendra
