#pragma once

#include <zip.h>

#include <memory>
#include <string>

namespace engine {

// Owners for libzip handles, so every early return releases them. Internal to the packed-resource
// code; nothing outside src/engine/resource includes libzip.
struct ZipDiscard {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct ZipSourceFree {
    void operator()(zip_source_t* src) const { zip_source_free(src); }
};
struct ZipFileClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipArchivePtr = std::unique_ptr<zip_t, ZipDiscard>;
using ZipSourcePtr = std::unique_ptr<zip_source_t, ZipSourceFree>;
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileClose>;

// The message of a libzip error, releasing the error's own storage.
inline std::string TakeZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace engine
