// threematch_pack: packs files into an AES-256 encrypted zip for the game's packed resources.
//
//   threematch_pack --password-hex HEX --out FILE.zip [--name ENTRYNAME] INPUT...
//
// HEX is the game's zip password setting (hex of the password's UTF-16LE bytes). Entries are named
// after the input files, or ENTRYNAME for a single input. Exit codes: 0 packed, 1 an input or the
// output could not be read or written, 2 bad arguments (including a malformed password).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchive.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "engine/storage/AtomicFile.h"

namespace {

constexpr int kExitIo = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: threematch_pack --password-hex HEX --out FILE.zip [--name ENTRYNAME] INPUT...\n";

// Optionals tell an option that was left out from one given with any value, which the checks for
// repeated and required options rely on.
struct Options {
    std::optional<std::string> passwordHex;
    std::optional<std::string> out;
    std::optional<std::string> name;
    std::vector<std::string> inputs;
};

// For faults in the arguments; prints the problem with the usage text and returns the exit code
// for main to pass on.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "threematch_pack: %s\n%s", problem.c_str(), kUsage);
    return kExitUsage;
}

// For failures with files or the archive, where repeating the usage text would not help.
int IoError(const std::string& problem) {
    std::fprintf(stderr, "threematch_pack: %s\n", problem.c_str());
    return kExitIo;
}

// Nullopt with a message when the arguments do not parse.
std::optional<Options> Parse(int argc, char** argv, std::string& problem) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options that take a value share one path: target points at the field to fill, or is null
        // for any other argument.
        std::optional<std::string>* target = arg == "--password-hex" ? &options.passwordHex
                                             : arg == "--out"        ? &options.out
                                             : arg == "--name"       ? &options.name
                                                                     : nullptr;
        if (target) {
            // The next argument is taken as the value whatever it looks like, so "--name --out"
            // names the entry "--out". Only the end of the list counts as a missing value.
            if (i + 1 >= argc) {
                problem = arg + " needs a value";
                return std::nullopt;
            }
            if (target->has_value()) {
                problem = arg + " given twice";
                return std::nullopt;
            }
            *target = argv[++i];
        } else if (arg == "--") {
            // Everything after "--" is an input, which allows file names that themselves begin
            // with "--".
            options.inputs.insert(options.inputs.end(), argv + i + 1, argv + argc);
            break;
        } else if (arg.starts_with("--")) {
            problem = "unknown option " + arg;
            return std::nullopt;
        } else {
            options.inputs.push_back(arg);
        }
    }
    // Reports the first missing piece only. These checks wait until all arguments are read because
    // options and inputs may come in any order.
    if (!options.passwordHex)
        problem = "--password-hex is required";
    else if (!options.out)
        problem = "--out is required";
    else if (options.inputs.empty())
        problem = "no input files";
    else if (options.name && options.inputs.size() != 1)
        problem = "--name needs exactly one input";
    // An empty problem means success here, so it must come in empty; main passes a fresh string.
    if (!problem.empty())
        return std::nullopt;
    return options;
}

// Reads a whole file into memory, or returns nullopt with the reason in problem.
std::optional<std::vector<uint8_t>> ReadInput(const std::string& path, std::string& problem) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = "cannot read '" + path + "': " + ec.message();
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > engine::PackedArchive::kMaxEntryBytes) {
        problem = "'" + path + "' is larger than an entry may be";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // Also covers a file that could not be opened and one that became shorter after its size was
    // taken, since either makes the read fail.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        problem = "cannot read '" + path + "'";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// Checks the arguments, then the password, then loads every input and builds the archive in
// memory. The output path is touched last, so an earlier failure leaves an existing output file as
// it was.
int main(int argc, char** argv) {
    std::string problem;
    const auto options = Parse(argc, argv, problem);
    if (!options)
        return Usage(problem);

    // The password itself is never printed, only what is wrong with its form.
    const auto password = engine::DecodeHexUtf16Password(*options->passwordHex);
    if (!password)
        return Usage(password.error());
    if (password.value().empty())
        return Usage("the password is empty");

    std::vector<engine::PackedEntry> entries;
    for (const std::string& input : options->inputs) {
        // Only the last path component is used, so "a/x.png" and "b/x.png" both become "x.png" and
        // the second is refused below.
        const std::string name = options->name.value_or(std::filesystem::path(input).filename().string());
        // The name is checked before the file is read, and a bad one counts as a bad argument
        // (exit code 2), not as a read error.
        if (!engine::Resources::IsValidPath(name))
            return Usage("'" + name + "' is not a safe entry name");
        for (const engine::PackedEntry& earlier : entries) {
            if (earlier.name == name)
                return Usage("two inputs would both be named '" + name + "'");
        }
        auto bytes = ReadInput(input, problem);
        if (!bytes)
            return IoError(problem);
        entries.push_back({name, std::move(*bytes)});
    }
    const auto archive = engine::WritePackedArchive(entries, password.value());
    if (!archive)
        return IoError(archive.error());

    const std::filesystem::path out = *options->out;
    std::error_code ec;
    // A bare file name has no parent to create. The error_code overload keeps a failure from
    // throwing; the write that follows decides the outcome.
    if (out.has_parent_path())
        std::filesystem::create_directories(out.parent_path(), ec);
    // The view passed to the write points into archive, which must stay alive until the call
    // returns.
    const std::vector<uint8_t>& bytes = archive.value();
    if (!engine::AtomicFile::Write(
            out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &problem,
            0644)) {
        return IoError(problem);
    }
    return 0;
}
