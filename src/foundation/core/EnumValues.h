#pragma once

#include <array>
#include <type_traits>

// The values of an enumeration in declaration order, which C++ cannot list by itself. Specialise
// once beside the enumeration:
//   template <> struct EnumValues<ConveyerBeltDir> {
//       static constexpr std::array values{ConveyerBeltDir::Left, ConveyerBeltDir::Top, ...};
//   };
template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumValues<E>::values.size();
};
