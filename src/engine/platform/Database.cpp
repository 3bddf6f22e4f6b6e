/*
 * Wraps an SQLite connection and its prepared statements in owning handles, and turns failing
 * result codes into a thrown `DatabaseError`. A `Database` lends its raw connection to each
 * `Statement`, which takes its parameters in order and then moves one row further with each
 * `Step`; the column getters read the row that the last `Step` reached. `Transact` runs the
 * caller's work on the same connection, so whatever that work executes there joins the
 * transaction.
 */
#include "engine/platform/Database.h"

#include <sqlite3.h>

namespace qv {
namespace {

DatabaseError ErrorOf(sqlite3* connection, int code) {
    // SQLite keeps only the latest error of a connection, so call this before anything else uses
    // the connection.
    return {code, sqlite3_errmsg(connection), sqlite3_system_errno(connection)};
}

/// SQLite takes a null pointer for the value NULL, and an empty view may hold one.
const char* NeverNull(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

bool DatabaseError::IsDamage() const {
    // The plain error is what a table of another shape gives.
    return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR;
}

Statement::Statement(sqlite3* connection, std::string_view sql) : m_Handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
    m_Handle.reset(handle);
    if (code != SQLITE_OK) throw ErrorOf(connection, code);
}

Statement& Statement::Bind(std::int64_t value) {
    // SQLite numbers parameters from 1, and the counter only grows: a statement is bound once,
    // from left to right.
    Check(sqlite3_bind_int64(m_Handle.get(), m_NextParameter++, value));
    return *this;
}

Statement& Statement::Bind(std::string_view text) {
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the view need not outlive this call.
    Check(sqlite3_bind_text64(m_Handle.get(), m_NextParameter++, NeverNull(text), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

Statement& Statement::BindBytes(std::string_view bytes) {
    Check(sqlite3_bind_blob64(m_Handle.get(), m_NextParameter++, NeverNull(bytes), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(m_Handle.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

bool Statement::IsInteger(int column) const {
    return sqlite3_column_type(m_Handle.get(), column) == SQLITE_INTEGER;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(m_Handle.get(), column);
}

std::string Statement::Text(int column) const {
    // SQLite gives a null pointer for NULL and for a value of no bytes, so both come out as an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_Handle.get(), column));
    if (!bytes) return {};
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_Handle.get(), column))};
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK) throw ErrorOf(sqlite3_db_handle(m_Handle.get()), code);
}

Database::Database(const std::string& path, Opening opening) : m_Handle(nullptr, sqlite3_close_v2) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (opening == Opening::MAY_CREATE ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. Taking it before the check
    // gets it closed when the constructor throws.
    m_Handle.reset(handle);
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errstr(code), handle ? sqlite3_system_errno(handle) : 0);
    SetLockWait(LOCK_WAIT);
}

void Database::SetLockWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(m_Handle.get(), static_cast<int>(wait.count()));
}

void Database::Execute(const std::string& sql) {
    const int code = sqlite3_exec(m_Handle.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) throw ErrorOf(m_Handle.get(), code);
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy database fails here and not halfway through the
    // work. It stands outside the `try` because SQLite does not nest transactions: a BEGIN refused
    // inside another one must not roll the outer one back.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, so this one may fail too.
        sqlite3_exec(m_Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace qv
