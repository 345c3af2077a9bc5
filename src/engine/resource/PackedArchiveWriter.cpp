/*
 * Builds an AES-256 encrypted zip archive in memory, byte by byte, so that the same input gives
 * the same output. WritePackedArchive validates the entries, has libzip compress them in a scratch
 * archive, seals each stream with a salt derived from its content, and then writes local headers
 * with payloads, the central directory and the end record. The SealedEntry list carries each
 * entry's method, checksum, payload and offset between these passes, so both headers of an entry
 * agree. Validation has to come first, because later steps narrow sizes and counts without
 * checking them again.
 */
#include "engine/resource/PackedArchiveWriter.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <set>

#include "engine/resource/PackedArchive.h"
#include "engine/resource/Resources.h"
#include "engine/resource/ZipAesCipher.h"
#include "engine/resource/ZipHandles.h"

namespace engine {

namespace {

using Bytes = std::vector<uint8_t>;
using Result = PackedResult<Bytes>;

// Every entry claims 2000-01-01 00:00 in MS-DOS form, so a rebuild changes nothing.
constexpr uint16_t kDosDate = (20 << 9) | (1 << 5) | 1;
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kVersionNeeded = 51;             // 5.1: AES encryption
constexpr uint16_t kVersionMadeBy = (3 << 8) | 63;  // Unix, format 6.3
// The Unix mode of an ordinary file, rw-r--r--, placed in the upper 16 bits of the external
// attributes, where a Unix-made archive keeps it.
constexpr uint32_t kUnixRegularFile = 0100644u << 16;
// Method 99 in the header only says that the entry is AES encrypted; the real compression method
// is in the extra field.
constexpr uint16_t kMethodAes = 99;
constexpr uint16_t kMethodStore = 0;
constexpr uint16_t kMethodDeflate = 8;
constexpr uint16_t kFlagEncrypted = 1u << 0;
constexpr uint16_t kFlagUtf8Name = 1u << 11;

// WinZip's rule: AE-1 (plaintext CRC stored and checked) from 20 bytes up; AE-2 (CRC left 0) for
// smaller entries, where a CRC would give away too much of the content.
constexpr size_t kSmallEntryBytes = 20;

// The entry at the same index in the input list is the one described here.
struct Compressed {
    Bytes deflated;  // empty when deflate did not apply
    uint32_t crc = 0;
};

struct SealedEntry {
    // Points into the caller's entry list, so it is valid only while WritePackedArchive runs.
    const PackedEntry* source = nullptr;
    uint16_t method = kMethodStore;  // the real compression under the encryption
    uint32_t crc = 0;                // 0 for AE-2
    Bytes payload;                   // salt + check + ciphertext + auth code
    uint32_t localOffset = 0;
};

// Appends to a buffer it does not own. Shifting out one byte at a time gives little-endian order
// on any host: U16(0x9901) writes 01 99.
class LittleEndianWriter {
  public:
    explicit LittleEndianWriter(Bytes& out) : m_out(out) {}
    void U16(uint16_t v) { Put(v, 2); }
    void U32(uint32_t v) { Put(v, 4); }
    void Raw(std::span<const uint8_t> bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
    void Text(std::string_view s) { m_out.insert(m_out.end(), s.begin(), s.end()); }

  private:
    void Put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    Bytes& m_out;
};

// Deflates every entry through libzip into a scratch archive in memory and reads the raw streams
// back. libzip would also encrypt, but it draws a random salt per entry, which makes every build of
// an archive differ; so it only compresses here.
PackedResult<std::vector<Compressed>> Deflate(const std::vector<PackedEntry>& entries) {
    using DeflateResult = PackedResult<std::vector<Compressed>>;
    zip_error_t error;
    zip_error_init(&error);
    ZipSourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        return DeflateResult::Failure("cannot make a buffer: " + TakeZipErrorText(&error));

    // An open archive takes over one reference to its source and drops it when closed or
    // discarded. The additional reference keeps the buffer, and the compressed result in it, alive
    // for reopening. If the open fails, nobody took that reference, so it is released by hand.
    zip_source_keep(buffer.get());
    zip_t* writing = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!writing) {
        zip_source_free(buffer.get());
        return DeflateResult::Failure("cannot start an archive: " + TakeZipErrorText(&error));
    }
    for (const PackedEntry& entry : entries) {
        // Only points at the entry's bytes; libzip reads them during zip_close, so the entries
        // must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(writing, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(writing, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        // A successful zip_file_add hands the source over to the archive, so it is freed here only
        // when adding failed.
        if (index < 0) {
            if (data)
                zip_source_free(data);
            // The message is copied first because zip_discard destroys the archive that owns it.
            std::string message = zip_strerror(writing);
            zip_discard(writing);
            return DeflateResult::Failure("cannot add '" + entry.name + "': " + message);
        }
        zip_set_file_compression(writing, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // The compression happens here, not when the entries are added. A failed close leaves the
    // archive open, hence the discard.
    if (zip_close(writing) != 0) {
        std::string message = zip_strerror(writing);
        zip_discard(writing);
        return DeflateResult::Failure("cannot compress: " + message);
    }

    zip_source_keep(buffer.get());
    ZipArchivePtr reading(zip_open_from_source(buffer.get(), ZIP_RDONLY, &error));
    if (!reading) {
        zip_source_free(buffer.get());
        return DeflateResult::Failure("cannot reopen the compressed archive: " + TakeZipErrorText(&error));
    }
    // Entries were added in input order to an empty archive, so index i means the same entry in
    // both lists.
    std::vector<Compressed> streams(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        zip_stat_t st;
        if (zip_stat_index(reading.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_CRC)) {
            return DeflateResult::Failure("cannot read back '" + entries[i].name + "'");
        }
        // Taken for stored entries too, since the caller needs the checksum whichever method it
        // picks.
        streams[i].crc = st.crc;
        // libzip may have stored it; then the caller keeps the entry uncompressed.
        if (st.comp_method != ZIP_CM_DEFLATE)
            continue;
        // The flag asks for the raw deflate stream; without it libzip would inflate the data
        // again.
        ZipFilePtr file(zip_fopen_index(reading.get(), i, ZIP_FL_COMPRESSED));
        Bytes stream(static_cast<size_t>(st.comp_size));
        if (!file ||
            zip_fread(file.get(), stream.data(), stream.size()) != static_cast<zip_int64_t>(stream.size())) {
            return DeflateResult::Failure("cannot read back the compressed '" + entries[i].name + "'");
        }
        streams[i].deflated = std::move(stream);
    }
    return DeflateResult::Success(std::move(streams));
}

// Uses the start of an HMAC-SHA-256, keyed with the password, over label, name and content.
// Encryption of each entry begins at the same counter value, so entries with different content
// need different salts to avoid sharing a key stream.
ZipAesCipher::Salt DeriveSalt(std::string_view password, const PackedEntry& entry) {
    Bytes message;
    constexpr std::string_view kLabel = "threematch packed salt";
    message.insert(message.end(), kLabel.begin(), kLabel.end());
    message.push_back(0);
    message.insert(message.end(), entry.name.begin(), entry.name.end());
    // The zero byte marks where the name ends: name "ab" with content "c" and name "a" with
    // content "bc" would otherwise give the same message.
    message.push_back(0);
    message.insert(message.end(), entry.bytes.begin(), entry.bytes.end());
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), password.data(), static_cast<int>(password.size()), message.data(), message.size(),
         digest, &length);
    ZipAesCipher::Salt salt{};
    std::copy_n(digest, salt.size(), salt.begin());
    return salt;
}

// Returns an empty string when all is well, otherwise the reason. The limits match the field
// widths written later: 16 bits for the entry count and name length, 32 bits for sizes and
// offsets.
std::string Validate(const std::vector<PackedEntry>& entries, std::string_view password) {
    if (entries.empty())
        return "nothing to pack";
    if (entries.size() > 0xFFFF)
        return "too many entries";
    if (password.empty())
        return "the password is empty";
    if (password.find('\0') != std::string_view::npos)
        return "the password contains a NUL character";
    // Holds views of the names in entries, which outlive the set.
    std::set<std::string_view> seen;
    uint64_t total = 0;
    for (const PackedEntry& entry : entries) {
        if (!Resources::IsValidPath(entry.name) || entry.name.size() > 0xFFFF) {
            return "entry name '" + entry.name + "' is not a safe relative path";
        }
        if (!seen.insert(entry.name).second)
            return "entry name '" + entry.name + "' appears twice";
        if (entry.bytes.size() > PackedArchive::kMaxEntryBytes)
            return "entry '" + entry.name + "' is too large";
        // An upper bound for one entry. The name is written twice, and the fixed parts are 30 + 11
        // bytes for the local header and 46 + 11 for the directory, 98 in all. The 128 also covers
        // the 22-byte end record, even with a single entry.
        total += entry.bytes.size() + ZipAesCipher::kOverheadBytes + 2 * entry.name.size() + 128;
    }
    // No zip64 records: every offset and size must fit in 32 bits.
    if (total > 0xFFFFFFFFull)
        return "archive would be too large";
    return {};
}

// The UTF-8 flag is set only when a name needs it; plain ASCII reads the same either way.
uint16_t NameFlags(const std::string& name) {
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return static_cast<uint16_t>(kFlagEncrypted | (ascii ? 0 : kFlagUtf8Name));
}

// The AES extra field: version AE-1 or AE-2, vendor "AE", strength 3 (256 bits), then the real
// compression method.
void WriteAesExtra(LittleEndianWriter& w, const SealedEntry& e) {
    w.U16(0x9901);
    w.U16(7);
    // Must use the same size test as the CRC choice in WritePackedArchive: 19 bytes gives AE-2
    // with a zero CRC, 20 bytes gives AE-1 with the real one.
    w.U16(e.source->bytes.size() < kSmallEntryBytes ? 2 : 1);
    w.Text("AE");
    w.Raw(std::array<uint8_t, 1>{3});
    w.U16(e.method);
}

// Four bytes of id and length, then the 7 announced in the length field: version 2, vendor 2,
// strength 1, method 2. Change it together with WriteAesExtra.
constexpr uint16_t kAesExtraBytes = 11;

// The run of fields that local header and directory record share, in the order the format fixes.
// The compressed size counts the whole payload, including salt and authentication code.
void WriteHeaderCommon(LittleEndianWriter& w, const SealedEntry& e) {
    w.U16(kVersionNeeded);
    w.U16(NameFlags(e.source->name));
    w.U16(kMethodAes);
    w.U16(kDosTime);
    w.U16(kDosDate);
    w.U32(e.crc);
    w.U32(static_cast<uint32_t>(e.payload.size()));
    w.U32(static_cast<uint32_t>(e.source->bytes.size()));
    w.U16(static_cast<uint16_t>(e.source->name.size()));
    w.U16(kAesExtraBytes);
}

}  // namespace

PackedResult<Bytes> WritePackedArchive(const std::vector<PackedEntry>& entries, std::string_view password) {
    if (std::string problem = Validate(entries, password); !problem.empty()) {
        return Result::Failure("packing failed: " + problem);
    }
    auto deflated = Deflate(entries);
    if (!deflated)
        return Result::Failure("packing failed: " + deflated.error());

    std::vector<SealedEntry> sealed(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackedEntry& entry = entries[i];
        const Bytes& stream = deflated.value()[i].deflated;
        // An empty stream means libzip stored the entry. Deflate must be strictly smaller to be
        // used, so 10 bytes that deflate to 12, or to 10, are stored.
        const bool useDeflate = !stream.empty() && stream.size() < entry.bytes.size();
        sealed[i].source = &entry;
        sealed[i].method = useDeflate ? kMethodDeflate : kMethodStore;
        sealed[i].crc = entry.bytes.size() < kSmallEntryBytes ? 0 : deflated.value()[i].crc;
        sealed[i].payload =
            ZipAesCipher::Seal(password, DeriveSalt(password, entry), useDeflate ? stream : entry.bytes);
        // Even an empty entry has a salt and an authentication code in its payload, so an empty
        // result can only mean failure.
        if (sealed[i].payload.empty())
            return Result::Failure("packing failed: cannot encrypt '" + entry.name + "'");
    }

    Bytes out;
    LittleEndianWriter w(out);
    for (SealedEntry& e : sealed) {
        // Noted before the header is written, because the directory must point at the header's
        // signature. The first entry is at 0; with a 5-byte name its header takes 30 + 5 + 11 = 46
        // bytes before the payload.
        e.localOffset = static_cast<uint32_t>(out.size());
        w.U32(0x04034b50);
        WriteHeaderCommon(w, e);
        w.Text(e.source->name);
        WriteAesExtra(w, e);
        w.Raw(e.payload);
    }
    const auto directoryStart = static_cast<uint32_t>(out.size());
    for (const SealedEntry& e : sealed) {
        w.U32(0x02014b50);
        w.U16(kVersionMadeBy);
        WriteHeaderCommon(w, e);
        w.U16(0);  // comment length
        w.U16(0);  // disk number
        w.U16(0);  // internal attributes
        w.U32(kUnixRegularFile);
        w.U32(e.localOffset);
        w.Text(e.source->name);
        WriteAesExtra(w, e);
    }
    // Measured before the end record is appended, so it covers the directory records alone.
    const auto directoryBytes = static_cast<uint32_t>(out.size() - directoryStart);
    w.U32(0x06054b50);
    // The two zeros are disk numbers. The entry count then appears twice, for this disk and for
    // the whole archive, which are equal in a single-file archive.
    w.U16(0);
    w.U16(0);
    w.U16(static_cast<uint16_t>(sealed.size()));
    w.U16(static_cast<uint16_t>(sealed.size()));
    w.U32(directoryBytes);
    w.U32(directoryStart);
    // The length of the archive comment; there is none, so the file ends here.
    w.U16(0);
    return Result::Success(std::move(out));
}

}  // namespace engine
