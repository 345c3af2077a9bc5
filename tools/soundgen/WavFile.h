#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// A 16-bit mono PCM WAV file.
std::string EncodeWav(const std::vector<int16_t>& samples, int rate);

}  // namespace soundgen
