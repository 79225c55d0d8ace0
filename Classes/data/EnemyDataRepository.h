#pragma once

class EnemyData;

// The EnemyData table: one monster kind of one area per row.
class EnemyDataRepository {
  public:
    EnemyDataRepository() = delete;

    static EnemyData* find(int type, int area);
};
