#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

/// A failure that SQLite reported.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), m_Code(code), m_SystemError(systemError) {}

    /// True when the file's contents are at fault, rather than the disk or a lock.
    bool IsDamage() const;
    /// SQLite's result code, perhaps extended.
    int Code() const { return m_Code; }
    /// The errno of the system call that failed, or 0.
    int SystemError() const { return m_SystemError; }

private:
    int m_Code;
    int m_SystemError;
};

/// One SQL statement. Bind its parameters in order, then step through its rows.
class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql);

    Statement& Bind(std::int64_t value);
    Statement& Bind(std::string_view text);
    Statement& BindBytes(std::string_view bytes);
    /// Answers whether there is a row.
    bool Step();

    bool IsInteger(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Handle;
    int m_NextParameter = 1;
};

/// A connection to an SQLite file, for one thread at a time. Every failure throws a `DatabaseError`.
class Database {
public:
    enum class Opening { MAY_CREATE, EXISTING };

    /// How long a statement waits for another connection's lock before it fails as busy.
    static constexpr std::chrono::milliseconds LOCK_WAIT{2000};

    explicit Database(const std::string& path, Opening opening = Opening::MAY_CREATE);

    /// Shortens or restores the wait for a lock; none at all at zero.
    void SetLockWait(std::chrono::milliseconds wait);

    void Execute(const std::string& sql);
    Statement Prepare(std::string_view sql) { return {m_Handle.get(), sql}; }
    /// Keeps all of the work, or none of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Handle;
};

}  // namespace qv
