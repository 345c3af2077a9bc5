#pragma once

#include <cstddef>
#include <type_traits>

#include "foundation/core/EnumValues.h"

// Steps through an enumeration in the order of its EnumValues<T> list (value order for the stored
// enumerations), wrapping at both ends (conveyor belt turns, editor direction buttons). T must be an
// enumeration with such a list; anything else does not compile.
class Extensions {
  public:
    // The value listed after src; the first value after the last. A value not in the list gives
    // the first value.
    template <class T>
    static T Next(T src) {
        static_assert(std::is_enum_v<T>, "Next needs an enumeration");
        const auto& values = EnumValues<T>::values;
        const size_t i = IndexOf(src);
        return i + 1 < values.size() ? values[i + 1] : values[0];
    }

    // The value listed before src; the last value before the first. A value not in the list gives
    // the last value.
    template <class T>
    static T Before(T src) {
        static_assert(std::is_enum_v<T>, "Before needs an enumeration");
        const auto& values = EnumValues<T>::values;
        const size_t i = IndexOf(src);
        return i > 0 && i < values.size() ? values[i - 1] : values[values.size() - 1];
    }

  private:
    // First position of src, or the list's size when absent.
    template <class T>
    static size_t IndexOf(T src) {
        const auto& values = EnumValues<T>::values;
        static_assert(values.size() > 0, "EnumValues lists no value");
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == src)
                return i;
        return values.size();
    }
};
