/*
 * Opens a zip archive held in memory through libzip and hands out its decrypted entries. Open
 * takes over the bytes, sets the password on the handle, caches the entry names and tries the
 * first entry; the read methods then work on that same handle. Read and ReadFirst both end in
 * ReadIndex, which checks the directory record before it allocates or decrypts, and ReadText
 * builds on Read. Failures from libzip are turned into message text on the way out.
 */
#include "engine/resource/PackedArchive.h"

#include "engine/resource/ZipHandles.h"

namespace engine {

namespace {

using Bytes = std::vector<uint8_t>;
using BytesResult = PackedResult<Bytes>;

// The text belongs to the archive's error object, so it is copied into a string before that object
// is cleared.
std::string ArchiveErrorText(zip_t* za) {
    zip_error_t* error = zip_get_error(za);
    if (zip_error_code_zip(error) == ZIP_ER_WRONGPASSWD)
        return "wrong password";
    std::string text = zip_error_strerror(error);
    zip_error_clear(za);
    return text;
}

// An entry index, or -1; a name with a NUL in it can never match (libzip takes C text).
zip_int64_t Locate(zip_t* za, std::string_view name) {
    // Without this check the C string would end at the NUL, and "a\0b" would find an entry named
    // "a".
    if (name.find('\0') != std::string_view::npos)
        return -1;
    return zip_name_locate(za, std::string(name).c_str(), 0);
}

}  // namespace

// Lives on the heap, so moving a PackedArchive moves only the pointer and the buffer libzip reads
// from stays where it is.
struct PackedArchive::Impl {
    Bytes bytes;  // libzip reads straight from here; declared first so it outlives the handle
    ZipArchivePtr archive;
    // In libzip index order, so names[i] belongs to entry i; ReadIndex and ReadFirst rely on this.
    std::vector<std::string> names;
};

// The special members are defined here because unique_ptr needs the complete Impl to destroy it,
// and the header only declares it. A moved-from archive has a null m_impl, so it may only be
// destroyed or assigned to.
PackedArchive::PackedArchive(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
PackedArchive::PackedArchive(PackedArchive&&) noexcept = default;
PackedArchive& PackedArchive::operator=(PackedArchive&&) noexcept = default;
PackedArchive::~PackedArchive() = default;

PackedResult<PackedArchive> PackedArchive::Open(std::vector<uint8_t> archive, std::string_view password) {
    using Result = PackedResult<PackedArchive>;
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 0)) {
        return Result::Failure("packed archive: this libzip cannot decrypt AES-256");
    }
    if (archive.empty())
        return Result::Failure("packed archive: no data");
    if (password.empty())
        return Result::Failure("packed archive: empty password");
    // libzip takes the password as C text and would silently use only the part before the NUL.
    if (password.find('\0') != std::string_view::npos) {
        return Result::Failure("packed archive: password contains a NUL character");
    }

    auto impl = std::make_unique<Impl>();
    // The bytes must reach their final home before the source is created, since the source keeps a
    // pointer to them. The 0 passed below tells libzip not to free that memory.
    impl->bytes = std::move(archive);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    if (!source)
        return Result::Failure("packed archive: " + TakeZipErrorText(&error));
    impl->archive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!impl->archive) {
        // A failed open leaves the source with the caller; after a successful one the archive
        // handle owns it.
        zip_source_free(source);
        return Result::Failure("packed archive: cannot open: " + TakeZipErrorText(&error));
    }
    zip_error_fini(&error);
    if (zip_set_default_password(impl->archive.get(), std::string(password).c_str()) != 0) {
        return Result::Failure("packed archive: " + ArchiveErrorText(impl->archive.get()));
    }

    const zip_int64_t count = zip_get_num_entries(impl->archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(impl->archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (!name)
            return Result::Failure("packed archive: entry " + std::to_string(i) + " has no readable name");
        // The name is copied, so EntryNames does not depend on memory owned by libzip.
        impl->names.emplace_back(name);
    }
    // Opening an encrypted entry makes libzip test the password against its check bytes, without
    // reading the contents. An archive with no entries skips this test, and ReadFirst then reports
    // that there are none.
    if (count > 0) {
        zip_file_t* first = zip_fopen_index(impl->archive.get(), 0, 0);
        if (!first) {
            return Result::Failure("packed archive: cannot open '" + impl->names[0] +
                                   "': " + ArchiveErrorText(impl->archive.get()));
        }
        zip_fclose(first);
    }
    return Result::Success(PackedArchive(std::move(impl)));
}

const std::vector<std::string>& PackedArchive::EntryNames() const {
    return m_impl->names;
}

bool PackedArchive::Contains(std::string_view name) const {
    return Locate(m_impl->archive.get(), name) >= 0;
}

PackedResult<Bytes> PackedArchive::Read(std::string_view name) const {
    const zip_int64_t index = Locate(m_impl->archive.get(), name);
    if (index < 0)
        return BytesResult::Failure("packed archive: no entry named '" + std::string(name) + "'");
    return ReadIndex(static_cast<uint64_t>(index));
}

PackedResult<Bytes> PackedArchive::ReadFirst() const {
    if (m_impl->names.empty())
        return BytesResult::Failure("packed archive: no entries");
    return ReadIndex(0);
}

PackedResult<std::string> PackedArchive::ReadText(std::string_view name) const {
    auto bytes = Read(name);
    if (!bytes)
        return PackedResult<std::string>::Failure(bytes.error());
    const Bytes& b = bytes.value();
    // The size is tested first so that short entries are not indexed past their end. EF BB BF 41
    // gives "A", and an entry holding just the mark gives an empty string.
    const size_t skip = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    return PackedResult<std::string>::Success(
        std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end()));
}

// The index must be below names.size(); Read gets it from libzip's lookup and ReadFirst checks for
// an empty list.
PackedResult<Bytes> PackedArchive::ReadIndex(uint64_t index) const {
    zip_t* za = m_impl->archive.get();
    const std::string prefix = "packed archive: entry '" + m_impl->names[index] + "': ";
    zip_stat_t st;
    if (zip_stat_index(za, index, 0, &st) != 0)
        return BytesResult::Failure(prefix + ArchiveErrorText(za));
    // libzip fills in just the fields flagged in st.valid, so the size and encryption method may
    // not be used before this test.
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_ENCRYPTION_METHOD)) {
        return BytesResult::Failure(prefix + "incomplete directory record");
    }
    // Plain entries are refused: an archive that mixes them in was not made by our packer.
    if (st.encryption_method != ZIP_EM_AES_256)
        return BytesResult::Failure(prefix + "not AES-256 encrypted");
    // Comes before the buffer is allocated, so a record claiming a huge size costs no memory.
    if (st.size > kMaxEntryBytes) {
        return BytesResult::Failure(prefix + "too large (" + std::to_string(st.size) + " bytes)");
    }

    zip_file_t* file = zip_fopen_index(za, index, 0);
    if (!file)
        return BytesResult::Failure(prefix + ArchiveErrorText(za));
    Bytes out(static_cast<size_t>(st.size));
    size_t filled = 0;
    std::string failure;
    while (true) {
        // Keep reading to the end even when the buffer is full: the authentication code is only
        // checked at the end, and an entry longer than its record is itself an error.
        uint8_t spill[64];
        // For a 100-byte entry this turns true once 100 bytes are in, and the next read goes to
        // spill, where 0 means a proper end. An empty entry starts out full and goes straight to
        // spill.
        const bool full = filled == out.size();
        const zip_int64_t got = full ? zip_fread(file, spill, sizeof spill)
                                     : zip_fread(file, out.data() + filled, out.size() - filled);
        if (got < 0) {
            // The error belongs to the file handle, so its text is copied into failure before
            // zip_fclose destroys it.
            zip_error_t* error = zip_file_get_error(file);
            failure = zip_error_code_zip(error) == ZIP_ER_WRONGPASSWD ? "wrong password"
                                                                      : zip_error_strerror(error);
            break;
        }
        if (got == 0)
            break;
        if (full) {
            failure = "longer than its recorded size";
            break;
        }
        filled += static_cast<size_t>(got);
    }
    // The loop is left only by break, so the file is closed whatever happened. The close error
    // counts only if nothing failed earlier, which keeps the first cause in the message.
    const int closed = zip_fclose(file);
    if (failure.empty() && filled != out.size())
        failure = "shorter than its recorded size";
    if (failure.empty() && closed != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, closed);
        failure = TakeZipErrorText(&error);
    }
    if (!failure.empty())
        return BytesResult::Failure(prefix + failure);
    return BytesResult::Success(std::move(out));
}

}  // namespace engine
