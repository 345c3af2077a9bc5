#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Fixed-address slots with a free list. Slots live in chunks that never move, so a reference to a slot
// stays valid while callbacks create more slots. Growing past the reserved capacity works but warns
// once, since it means the capacity set at start-up is too small.
template <class T>
class SlotPool {
  public:
    explicit SlotPool(const char* what) : m_what(what) {}

    // Grows to at least `count` slots without warning.
    void Reserve(size_t count) {
        while (Capacity() < count)
            AddChunk();
        m_reserved = std::max(m_reserved, count);
    }

    uint32_t Acquire() {
        if (m_free.empty()) {
            if (!m_warned && Capacity() >= m_reserved) {
                m_warned = true;
                EngineLog::Warning(std::string("tween pool '") + m_what + "' grows past its capacity of " +
                                   std::to_string(m_reserved));
            }
            AddChunk();
            ++m_growths;
        }
        const uint32_t index = m_free.back();
        m_free.pop_back();
        ++m_live;
        if (m_live > m_peak)
            m_peak = m_live;
        return index;
    }

    void Release(uint32_t index) {
        m_free.push_back(index);
        --m_live;
    }

    T& operator[](uint32_t index) { return m_chunks[index >> kChunkShift][index & kChunkMask]; }
    const T& operator[](uint32_t index) const { return m_chunks[index >> kChunkShift][index & kChunkMask]; }
    bool Contains(uint32_t index) const { return index < Capacity(); }

    size_t Capacity() const { return m_chunks.size() * kChunkSize; }
    size_t Reserved() const { return m_reserved; }
    size_t Live() const { return m_live; }
    size_t Peak() const { return m_peak; }
    // Chunks added by Acquire because the free list was empty.
    size_t Growths() const { return m_growths; }

  private:
    static constexpr uint32_t kChunkShift = 7;
    static constexpr uint32_t kChunkSize = 1u << kChunkShift;
    static constexpr uint32_t kChunkMask = kChunkSize - 1;

    void AddChunk() {
        const auto first = static_cast<uint32_t>(Capacity());
        m_chunks.push_back(std::make_unique<T[]>(kChunkSize));
        m_free.reserve(Capacity());
        // Lowest index on top, so slots are handed out in address order.
        for (uint32_t i = kChunkSize; i-- > 0;)
            m_free.push_back(first + i);
    }

    const char* m_what;
    std::vector<std::unique_ptr<T[]>> m_chunks;
    std::vector<uint32_t> m_free;
    size_t m_reserved = 0;
    size_t m_live = 0;
    size_t m_peak = 0;
    size_t m_growths = 0;
    bool m_warned = false;
};

}  // namespace engine
