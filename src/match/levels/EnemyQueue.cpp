/*
 * Exposes the queue types' fields to authoring and names the asset that a built queue belongs in.
 */
#include "match/levels/EnemyQueue.h"

#include "core/text/NumberText.h"

namespace qv {

REGISTER_COMPONENT(EnemyQueueBuilder);
REGISTER_COMPONENT(EnemySpawnQueue);

void EnemyQueue::Describe(Fields& fields) {
    fields("enemyQueue", enemyQueue);
}

void EnemyForQueue::Describe(Fields& fields) {
    fields("Enemy", Enemy);
    fields("amount", amount);
}

void EnemyForQueue2::Describe(Fields& fields) {
    fields("Enemy", Enemy);
    fields("amount", amount);
}

void EnemyQueueBuilder::Describe(Fields& fields) {
    fields("Enemies", Enemies);
    fields("EQ", EQ);
    // The order matters: AddEnemytoQueue uses its number as an index here, so 2 takes the third
    // template and a number past the end throws.
    fields("EnemyType", EnemyType);
    fields("QueueID", QueueID);
}

std::string EnemyQueueBuilder::AssetPath() const {
    return "Assets/Game/Prefabs/EnemyQueues/Queue" + ToText(QueueID) + ".asset";
}

}  // namespace qv
