/*
 * Keeps all entries in a map in memory and reports each actual change to a StoreWriter, which
 * takes it to the database file. Open replaces the map with the file's entries and creates the
 * writer; without a writer, changes stay in the map alone. EndFrame closes a frame's batch and
 * collects the writer's failures, and Close or Abandon ends the writing.
 */
#include "engine/platform/Store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/platform/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoreWriter.h"

namespace qv {
namespace {

StoreEntries ReadEntries(const std::string& path) {
    Database database(path);
    if (Statement check = database.Prepare("PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        // Carries SQLite's own code for corruption, so that Open can treat a failed check like
        // damage that the library reports itself.
        throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
    }

    StoreEntries entries;
    // A file without the table has no entries, and preparing the SELECT below would fail on it.
    if (!database.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'entries'").Step()) return entries;
    for (Statement rows = database.Prepare("SELECT key, value FROM entries"); rows.Step();) {
        entries[rows.Text(0)] = rows.IsInteger(1) ? StoreValue(rows.Integer(1)) : StoreValue(rows.Text(1));
    }
    return entries;
}

/// Answers the new name, which no earlier damaged file has.
std::string SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The companions must move too, since SQLite finds them by name and would apply a leftover
    // journal to the new database. The empty suffix, last in the list, moves the database itself.
    for (const char* companion : {"-journal", "-wal", "-shm", ""}) {
        if (std::filesystem::exists(path + companion)) std::filesystem::rename(path + companion, aside + companion);
    }
    return aside;
}

template <class T>
const T* FindValue(const StoreEntries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Store::Store() = default;

Store::~Store() {
    Close();
}

bool Store::Has(std::string_view key) const {
    return m_Entries.contains(key);
}

int Store::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const auto* value = FindValue<std::int64_t>(m_Entries, key);
    // Stored numbers have 64 bits: 3000000000 comes back as 2147483647 instead of wrapping round.
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max())) : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = FindValue<std::string>(m_Entries, key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::Delete(std::string_view key) {
    const auto entry = m_Entries.find(key);
    if (entry == m_Entries.end()) return;
    // Must come before the erase, because DeleteAll passes the entry's own key, which dies with
    // it.
    if (m_Writer) m_Writer->Record(key, std::nullopt);
    m_Entries.erase(entry);
}

void Store::DeleteAll() {
    while (!m_Entries.empty()) Delete(m_Entries.begin()->first);
}

void Store::Open(const std::string& path) {
    try {
        m_Entries = ReadEntries(path);
    } catch (const DatabaseError& error) {
        // Other failures say nothing against the contents, so the file stays where it is.
        if (!error.IsDamage()) throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        const std::string aside = SetAside(path);
        Log::Error("{} is damaged ({}) and was set aside as {}", path, error.what(), aside);
        m_Entries.clear();
    }
    m_Writer = std::make_unique<StoreWriter>(path, Database(path));
}

void Store::EndFrame() {
    if (!m_Writer) return;
    // Holding delays the batch alone; failures and the fault are still collected below.
    if (!m_IsHeld) m_Writer->EndFrame();
    for (const std::string& failure : m_Writer->TakeFailures()) Log::Error("{}", failure);
    const StoreFault fault = m_Writer->Fault();
    if (m_Fault != StoreFault::NONE && fault == StoreFault::NONE) Log::Info("Saving works again");
    m_Fault = fault;
}

void Store::Close() {
    if (!m_Writer) return;
    // Called on the writer directly, because the store's own EndFrame would skip it while held.
    m_Writer->EndFrame();
    m_Writer->Finish();
    // Runs after Finish to log what the last writes reported, and before the reset, which takes
    // the writer away.
    EndFrame();
    m_Writer.reset();
}

// Earlier frames' changes that the disk has not yet taken are dropped as well: a run that is refused writes nothing,
// and does not wait for a failing disk either.
void Store::Abandon() {
    if (m_Writer) m_Writer->Abandon();
    m_Writer.reset();
}

void Store::Set(std::string_view key, StoreValue value) {
    const auto [entry, isNew] = m_Entries.try_emplace(std::string(key));
    // An unchanged value causes no write. A new entry starts out as the integer 0, so without
    // isNew a first SetInt of 0 would go unrecorded.
    if (!isNew && entry->second == value) return;
    if (m_Writer) m_Writer->Record(key, value);
    entry->second = std::move(value);
}

}  // namespace qv
