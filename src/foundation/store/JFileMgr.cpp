/*
 * Reads, writes, moves and deletes whole files and creates folders through std::filesystem and
 * file streams. Each operation normalises its path, does its work in one go and turns a failure
 * into false or nullopt, with a reason of the form "path: problem" if the caller passed a string
 * for it. Text is built on the byte functions: writing puts a byte-order mark in front and reading
 * takes one off, so a round trip gives back the same string. No state is kept between calls.
 */
#include "foundation/store/JFileMgr.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The result is false so that a caller can set the reason and leave in one statement; a null error
// pointer just drops the reason.
bool Fail(std::string* error, const std::string& path, std::string_view what) {
    if (error)
        *error = path + ": " + std::string(what);
    return false;
}

bool Fail(std::string* error, const std::string& path, const std::error_code& ec) {
    return Fail(error, path, ec.message());
}

// Prefix and data go out through the same stream, so a text file gets its mark without a joined
// copy in memory. Opening truncates, so if a later write fails the old content is already gone.
bool WriteAll(const std::string& path, std::string_view prefix, std::span<const uint8_t> data,
              std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return Fail(error, path, std::strerror(errno));
    out.write(prefix.data(), static_cast<std::streamsize>(prefix.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so the test after it also catches an error that shows up only
    // with the last bytes, such as a full disk.
    out.close();
    if (!out)
        return Fail(error, path, "write failed");
    return true;
}

}  // namespace

std::string JFileMgr::NormalizePath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

bool JFileMgr::File_Exist(std::string_view r_path) {
    // The overload with an error_code gives false for a path that cannot be queried, where the
    // other one would throw.
    std::error_code ec;
    return fs::is_regular_file(NormalizePath(r_path), ec);
}

bool JFileMgr::File_Create(std::string_view r_path, std::span<const uint8_t> data, std::string* error) {
    return WriteAll(NormalizePath(r_path), {}, data, error);
}

bool JFileMgr::File_Create_String(std::string_view r_path, std::string_view data, std::string* error) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    return WriteAll(NormalizePath(r_path), kBom, bytes, error);
}

std::optional<std::vector<uint8_t>> JFileMgr::File_Read_Bytes(std::string_view r_path, std::string* error) {
    const std::string path = NormalizePath(r_path);
    std::error_code ec;
    // Asked before opening because some platforms let a folder be opened as a stream. An empty
    // file passes and gives an empty vector, not nullopt.
    if (!fs::is_regular_file(path, ec)) {
        Fail(error, path, "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, path, std::strerror(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Fail(error, path, "read failed");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> JFileMgr::File_Read_String(std::string_view r_path, std::string* error) {
    std::optional<std::vector<uint8_t>> bytes = File_Read_Bytes(r_path, error);
    if (!bytes)
        return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // One mark at most is removed; a file without one comes back unchanged.
    if (text.starts_with(kBom))
        text.erase(0, kBom.size());
    return text;
}

bool JFileMgr::File_Delete(std::string_view r_path, std::string* error) {
    const std::string path = NormalizePath(r_path);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return Fail(error, path, "no such file");
    if (!fs::remove(path, ec))
        return Fail(error, path, ec);
    return true;
}

bool JFileMgr::File_Move(std::string_view form_path, std::string_view to_path, std::string* error) {
    const std::string from = NormalizePath(form_path);
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        return Fail(error, from, "no such file");
    // A file already at the target is replaced. A failure is reported under the source path,
    // whichever end caused it.
    fs::rename(from, NormalizePath(to_path), ec);
    if (ec)
        return Fail(error, from, ec);
    return true;
}

bool JFileMgr::Directory_Exist(std::string_view r_path) {
    std::error_code ec;
    return fs::is_directory(NormalizePath(r_path), ec);
}

bool JFileMgr::Directory_Create(std::string_view r_path, std::string* error) {
    const std::string path = NormalizePath(r_path);
    std::error_code ec;
    fs::create_directories(path, ec);
    // The outcome is judged by looking at the path afterwards, since create_directories also
    // returns false for a folder that already existed. The second error_code keeps the reason from
    // the creation for the message.
    std::error_code check;
    if (!fs::is_directory(path, check))
        return Fail(error, path, ec ? ec.message() : std::string("not a folder"));
    return true;
}
