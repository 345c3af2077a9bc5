#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A notification without arguments that components subscribe to while enabled. Handlers may subscribe or
// unsubscribe (themselves or others) while it is being raised: a handler removed during a raise is not
// called, one added during a raise is called from the next raise on.
class GameEvent {
  public:
    using Handler = std::function<void()>;
    using Token = uint64_t;  // 0 is never handed out

    Token Subscribe(Handler handler);
    void Unsubscribe(Token token);
    void Raise();
    void Clear();
    size_t Count() const;

  private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> m_entries;
    Token m_next = 0;
    int m_raising = 0;
};
