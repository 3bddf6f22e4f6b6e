/*
 * Writes samples as a WAV file, header first and then left and right in turn, and measures how
 * loud samples are. Everything numeric goes through `Put`, which fixes the byte order whatever the
 * machine's own is.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace qv {
namespace {

constexpr int CHANNELS = 2;
constexpr int BYTES_PER_VALUE = 2;
constexpr float FULL_SCALE = 32767;

void Put(std::ofstream& file, std::uint32_t value, int bytes) {
    // The lowest byte goes first, as WAV demands: 0x1234 in two bytes is written as 34 12.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutValue(std::ofstream& file, float value) {
    // Clamped before the cast, because converting a float that does not fit is undefined. 1
    // becomes 32767 and -1 becomes -32767.
    const auto level = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * FULL_SCALE);
    Put(file, static_cast<std::uint16_t>(level), BYTES_PER_VALUE);
}

}  // namespace

bool WriteWav(const std::string& path, std::span<const StereoSample> samples) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * CHANNELS * BYTES_PER_VALUE);
    file.write("RIFF", 4);
    // The size of all that follows this field: 36 bytes of header and the data. Sizes have 32
    // bits, so the data must stay below 4 GiB.
    Put(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    Put(file, 16, 4);  // the length of the format chunk
    Put(file, 1, 2);   // plain samples
    Put(file, CHANNELS, 2);
    Put(file, SAMPLE_RATE, 4);
    Put(file, SAMPLE_RATE * CHANNELS * BYTES_PER_VALUE, 4);
    Put(file, CHANNELS * BYTES_PER_VALUE, 2);
    Put(file, 8 * BYTES_PER_VALUE, 2);
    file.write("data", 4);
    Put(file, dataBytes, 4);
    for (const StereoSample& sample : samples) {
        PutValue(file, sample.x);
        PutValue(file, sample.y);
    }
    // A failed write leaves its mark on the stream, so one check after the flush covers them all.
    return static_cast<bool>(file.flush());
}

float PeakOf(std::span<const StereoSample> samples) {
    float peak = 0;
    for (const StereoSample& sample : samples) {
        // Checked first, because comparisons with NaN are false and `std::max` could pass over it.
        // The sum is not finite if either side is not.
        if (!std::isfinite(sample.x + sample.y)) return INFINITY;
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    return peak;
}

}  // namespace qv
