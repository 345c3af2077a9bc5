#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resource/PackedResult.h"

namespace engine {

// A password-protected zip archive held in memory (a packed resource). Every entry must be
// AES-256 encrypted; the password is the UTF-8 text (see DecodeHexUtf16Password for the setting).
//
// Nothing here throws or crashes on bad input: garbage bytes, a truncated archive, a wrong
// password, a missing entry, tampered data or an entry over kMaxEntryBytes all give a failed
// result whose error says what went wrong.
class PackedArchive {
  public:
    static constexpr uint64_t kMaxEntryBytes = 64ull << 20;

    // Takes the archive bytes and checks the password against the first entry, so a wrong
    // password already fails here (data that slips past the 2-byte check fails on Read).
    static PackedResult<PackedArchive> Open(std::vector<uint8_t> archive, std::string_view password);

    PackedArchive(PackedArchive&&) noexcept;
    PackedArchive& operator=(PackedArchive&&) noexcept;
    ~PackedArchive();

    // Entry names in archive order.
    const std::vector<std::string>& EntryNames() const;
    bool Contains(std::string_view name) const;
    // The whole entry, decrypted, inflated and checked against its authentication code.
    PackedResult<std::vector<uint8_t>> Read(std::string_view name) const;
    // The first entry (tables and stages ship as one-entry archives).
    PackedResult<std::vector<uint8_t>> ReadFirst() const;
    // Read() as text; a leading UTF-8 byte-order mark is dropped.
    PackedResult<std::string> ReadText(std::string_view name) const;

  private:
    struct Impl;
    explicit PackedArchive(std::unique_ptr<Impl> impl);
    PackedResult<std::vector<uint8_t>> ReadIndex(uint64_t index) const;

    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
