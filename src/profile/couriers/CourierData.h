#pragma once

namespace qv {

class Fields;

/// One courier that the player owns.
struct CourierData {
    CourierData() = default;
    CourierData(int courierID, int level) : id(courierID), lv(level) {}

    void Describe(Fields& fields);

    int id = 0;
    int lv = 0;
};

}  // namespace qv
