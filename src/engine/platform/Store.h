#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Engine.h"

namespace qv {

class StoreWriter;

using StoreValue = std::variant<std::int64_t, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// Why the disk refuses the store's writes.
enum class StoreFault { NONE, NO_SPACE, NO_PERMISSION, IN_USE, DISK_ERROR };

/// The persistent key-value store: `Engine::Get<Store>()`. Reads and writes touch memory only; all that one frame
/// wrote reaches the disk as one transaction on another thread. Until it is opened it keeps nothing beyond the run.
class Store final : public System {
public:
    Store();
    ~Store() override;

    bool Has(std::string_view key) const;
    /// The fallback also answers for an entry of the other kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Reads the file, making it when it is missing and setting it aside when it is damaged. Throws when the file can
    /// be neither read nor replaced.
    void Open(const std::string& path);
    /// Hands the frame's changes to the writer, and logs the writer's failures.
    void EndFrame() override;
    /// Keeps trying the last write for a few seconds. What a failing disk still refuses then is logged as lost.
    void Close();
    /// `NONE` while writes reach the disk. Otherwise why the latest one failed: nothing is dropped, and the writer
    /// keeps trying until one lands. It is brought up to date at each frame's end.
    StoreFault Fault() const { return m_Fault; }
    /// For a run that must leave the file as it found it: drops every change that the disk has not yet taken, and
    /// writes nothing more. Memory still changes, so that the run can end normally.
    void Abandon();
    /// While held, the frames' changes wait in memory, and reach the disk as one frame's once it is let go: work that
    /// is spread over frames then writes as if it were done in one. `Close` writes them still; `Abandon` drops them.
    void Hold(bool isHeld) { m_IsHeld = isHeld; }

private:
    void Set(std::string_view key, StoreValue value);

    StoreEntries m_Entries;
    std::unique_ptr<StoreWriter> m_Writer;
    StoreFault m_Fault = StoreFault::NONE;
    bool m_IsHeld = false;
};

}  // namespace qv
