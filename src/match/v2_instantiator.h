#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"

namespace Quendra {

class Transform;

// Puts the table of the match into the scene and takes it away again. The templates come with
// the match scene; the table made last is the one the match looks its table components up on. Main thread.
class V2Instantiator : public KorvelBehaviour {
public:
    ObjectTemplate EightBallTable, NineBallTable, SnookerTable, CaromTable, ThreeCushionTable;
    // Raised after every InstantiateTable, also when no table was made for the game type.
    Event<QuendraService::GameType> OnInitialized;

    GameObject* SelectedTable() const { return mSelectedTable.Get(); }
    Transform* CurrentRenderedBase() const { return mCurrentRenderedBase.Get(); }
    // Makes the table of the game type; a game type without a template makes nothing and keeps the last table.
    void InstantiateTable(QuendraService::GameType gameType);
    // The template of a game type's table, none when it has none.
    const ObjectTemplate* TemplateFor(QuendraService::GameType gameType) const;
    void InitializeInfos(QuendraService::GameType gameType);
    // Destroys the selected table at once.
    void DestroyCurrentTable();

private:
    Ref<GameObject> mSelectedTable;
    Ref<Transform> mCurrentRenderedBase;
};

} // namespace Quendra
