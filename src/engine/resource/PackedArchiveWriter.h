#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/PackedResult.h"

namespace engine {

struct PackedEntry {
    std::string name;            // a safe relative path (Resources::IsValidPath), unique in the archive
    std::vector<uint8_t> bytes;  // at most PackedArchive::kMaxEntryBytes
};

// Packs the entries, in the order given, into a zip archive whose entries are deflated (or stored
// when that is smaller) and AES-256 encrypted with the UTF-8 password. The output is reproducible:
// the same entries and password give the same bytes (fixed timestamps, salts derived from the
// content), so build outputs only change when their inputs do. Used by the packer and the tests.
PackedResult<std::vector<uint8_t>> WritePackedArchive(const std::vector<PackedEntry>& entries,
                                                      std::string_view password);

}  // namespace engine
