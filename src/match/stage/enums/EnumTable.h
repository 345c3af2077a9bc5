#pragma once

#include <optional>
#include <string_view>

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
