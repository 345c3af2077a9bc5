#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Tag used to find tweens again (kill by id). Built from an int or from a string; a string is kept as a
// 64-bit hash so tagging allocates nothing.
struct TweenId {
    enum class Kind : uint8_t { None, Int, String };
    Kind kind = Kind::None;
    uint64_t value = 0;

    constexpr TweenId() = default;
    constexpr TweenId(int id)
        : kind(Kind::Int), value(static_cast<uint64_t>(static_cast<int64_t>(id))) {}  // NOLINT
    constexpr TweenId(std::string_view id) : kind(Kind::String), value(Hash(id)) {}   // NOLINT
    constexpr TweenId(const char* id) : TweenId(std::string_view(id)) {}              // NOLINT

    constexpr bool IsNone() const { return kind == Kind::None; }
    constexpr bool operator==(const TweenId&) const = default;

  private:
    static constexpr uint64_t Hash(std::string_view s) {
        uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (char c : s) {
            h ^= static_cast<uint8_t>(c);
            h *= 1099511628211ull;
        }
        return h;
    }
};

}  // namespace engine
