#pragma once

#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace qv {

using RefillCallback = std::function<void()>;

/// What the two refill timers share: a value that gains one unit each period of the trusted clock, up to a maximum.
/// Its owner saves the public fields and calls `Update` once a frame; the value is also kept in the store under its
/// key.
class RefillCounter {
public:
    /// The period in seconds.
    int ta = 1200;
    /// The current value.
    int cv = 0;
    /// When the running period began.
    DateTime ltc;
    /// The seconds left until the next unit.
    int tta = 0;
    /// The store's keys of the value and of `ltc`.
    std::string kv;
    std::string kt;

    void InitNew() { cv = DefaultValue(); }
    /// Takes the value from the store, which wins over the owner's record, and credits the time away.
    void Load();
    void PreloadData();
    void Save() const;
    /// Back to the default value, with the period starting at this whole second.
    void Reset();
    void Update();
    void UpdateLastTimeChanged();
    void SetRefillCallback(RefillCallback callback) { m_RefillCallback = std::move(callback); }

    /// Always true.
    bool Add(int amount, bool isCapMax);
    void AddToMax();
    /// Does nothing when less than the amount is held.
    void Consume(int amount);

    int GetCurrentValue() const { return cv; }
    virtual int GetMaxValue() const = 0;
    bool IsMaxValue() const { return cv >= GetMaxValue(); }
    /// "37/100"
    std::string GetCurrentValueProgress() const;
    /// Type 2 is "07M:45S", 3 is "47H:59M:08S", 4 is "06D:23H:59M:08S" and 5 is "02:30:00". `whenFull` answers at the
    /// maximum, but for type 4 only above it.
    std::string GetTimeToNextAdd(int type, const std::string& whenFull) const;
    double GetTimeToFullfill() const;

protected:
    enum class Occasion { LOADING, PLAYING };

    explicit RefillCounter(int value);
    ~RefillCounter() = default;

    virtual int DefaultValue() const = 0;
    /// Follows a unit gained by time: moves `ltc` on by a period, saves and tells the listeners.
    virtual void OnRefilled(Occasion occasion) = 0;
    virtual void OnAdded() = 0;
    virtual void OnConsumed() {}

private:
    /// False when it stopped short of the maximum.
    bool CreditElapsedPeriods(Occasion occasion);
    void SaveValue() const;

    RefillCallback m_RefillCallback;
};

}  // namespace qv
