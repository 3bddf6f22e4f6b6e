#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace qv {

/// A list of waves for a wave room. Its length is the number of waves.
struct EnemyQueue {
    void Describe(Fields& fields);

    std::vector<Template> enemyQueue;
};

/// One line of a planned queue, by kind.
struct EnemyForQueue {
    enum class EnemyEnum { Spider = 0, Rat = 1, Wasp = 2, Spider2 = 3, Wasp2 = 4 };

    void Describe(Fields& fields);

    EnemyEnum Enemy = EnemyEnum::Spider;
    int amount = 0;
};

/// One line of a planned queue, by template.
struct EnemyForQueue2 {
    void Describe(Fields& fields);

    Template Enemy;
    int amount = 0;
};

/// An authoring tool that assembles a queue.
class EnemyQueueBuilder final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddEnemytoQueue(int enemy) { EQ.enemyQueue.push_back(EnemyType.at(enemy)); }
    void ClearList() { EQ.enemyQueue.clear(); }
    /// A copy of the queue, for the author to store under `AssetPath`. The game stores nothing.
    EnemyQueue BuildAsset() const { return EQ; }
    std::string AssetPath() const;

    std::vector<EnemyForQueue> Enemies;
    EnemyQueue EQ;
    /// By `EnemyForQueue::EnemyEnum`.
    std::vector<Template> EnemyType;
    float QueueID = 0;
};

/// Marks a node as the holder of queues.
class EnemySpawnQueue final : public Component {};

}  // namespace qv
