#pragma once

#include <string>
#include <utility>

#include "engine/platform/Database.h"

namespace qv {

/// Holds a store's whole file locked, as another program could, until it is released or ends.
class StoreLocker {
public:
    explicit StoreLocker(const std::string& path) : m_Database(path) { m_Database.Execute("BEGIN EXCLUSIVE"); }
    ~StoreLocker() { Release(); }
    StoreLocker(const StoreLocker&) = delete;
    StoreLocker& operator=(const StoreLocker&) = delete;

    void Release() {
        if (std::exchange(m_IsHeld, false)) m_Database.Execute("COMMIT");
    }

private:
    Database m_Database;
    bool m_IsHeld = true;
};

}  // namespace qv
