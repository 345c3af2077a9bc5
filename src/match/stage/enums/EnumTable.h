#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/core/EnumValues.h"

// Name <-> value tables of the enumerations stored in stage files. Files carry member names, so a
// table entry's name is part of the file format; spelling included.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each stored enumeration with `kTypeName` and `kEntries`.
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = requires {
    EnumTable<E>::kTypeName;
    EnumTable<E>::kEntries;
};

// Empty when the value is not a member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumTable<E>::kEntries)
        if (entry.value == value)
            return entry.name;
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTable<E>::kEntries)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(long long value) {
    for (const auto& entry : EnumTable<E>::kEntries)
        if (static_cast<long long>(entry.value) == value)
            return entry.value;
    return std::nullopt;
}

namespace enumtable_detail {

// The distinct member values of a table, smallest first.
template <NamedEnum E>
constexpr auto SortedEntries() {
    std::array<E, EnumTable<E>::kEntries.size()> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = EnumTable<E>::kEntries[i].value;
    std::sort(v.begin(), v.end());
    return v;
}

template <NamedEnum E>
constexpr std::size_t DistinctCount() {
    auto v = SortedEntries<E>();
    return static_cast<std::size_t>(std::unique(v.begin(), v.end()) - v.begin());
}

}  // namespace enumtable_detail

// Stored enumerations step through their members in value order (Extensions::Next / Before), so an
// editor button walks PanelType as the numbers run, not as the table happens to be written.
template <class E>
requires NamedEnum<E>
struct EnumValues<E> {
    static constexpr auto values = [] {
        const auto sorted = enumtable_detail::SortedEntries<E>();
        std::array<E, enumtable_detail::DistinctCount<E>()> out{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (i == 0 || sorted[i] != sorted[i - 1])
                out[n++] = sorted[i];
        return out;
    }();
};
