#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of a packed-resource operation: a value, or a message saying what went wrong.
// Callers check ok() before using value(); a failed result never holds a value.
template <class T>
class PackedResult {
  public:
    static PackedResult Success(T value) {
        PackedResult r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    static PackedResult Failure(std::string error) {
        PackedResult r;
        r.m_error = std::move(error);
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // Empty when ok().
    const std::string& error() const { return m_error; }

  private:
    PackedResult() = default;
    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace engine
