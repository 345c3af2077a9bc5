#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Plain file access for the stage editor's text files. Every path argument has its backslashes
// turned into forward slashes first. Failures give false (or nullopt) and, when asked, the reason.
class JFileMgr {
  public:
    static bool File_Exist(std::string_view r_path);
    // Creates or truncates the file and writes the bytes.
    static bool File_Create(std::string_view r_path, std::span<const uint8_t> data,
                            std::string* error = nullptr);
    // Writes the text as UTF-8 with a byte-order mark, replacing the file.
    static bool File_Create_String(std::string_view r_path, std::string_view data,
                                   std::string* error = nullptr);
    // The whole file as text; a leading byte-order mark is skipped.
    static std::optional<std::string> File_Read_String(std::string_view r_path, std::string* error = nullptr);
    // The whole file as bytes.
    static std::optional<std::vector<uint8_t>> File_Read_Bytes(std::string_view r_path,
                                                               std::string* error = nullptr);
    static bool File_Delete(std::string_view r_path, std::string* error = nullptr);
    static bool File_Move(std::string_view form_path, std::string_view to_path, std::string* error = nullptr);
    static bool Directory_Exist(std::string_view r_path);
    // Creates the folder and missing parents; true when it exists afterwards.
    static bool Directory_Create(std::string_view r_path, std::string* error = nullptr);

    static std::string NormalizePath(std::string_view path);
};
