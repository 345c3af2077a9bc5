#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace scenes {

// Plays a list of moves (swaps and bought tools) on the stage being played, each at the next moment the
// board waits for a move, then runs until the board waits again or the stage is cleared or failed,
// writes the state (BoardState) and ends the run. A swap the rules refuse, or a tool that cannot be
// used there (none left, a cell it cannot strike), is skipped and reported on stderr. Tools come from
// the player's record as the run loaded it.
class ScriptedPlay : public engine::Component {
  public:
    struct Swap {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // Tool 0 hammer, 1 cross bomb, 2 colour thunder on the cell (x, y).
    struct Tool {
        int index = 0, x = 0, y = 0;
    };
    using Move = std::variant<Swap, Tool>;
    // A play that has not ended by then is stopped and reported; no stage needs anywhere near it.
    static constexpr unsigned long long kMaxFrames = 60ull * 60 * 30;

    // What the next game scene plays; cleared with Reset().
    static void Set(std::vector<Move> moves, std::string stateOut);
    static void Set(std::vector<Swap> swaps, std::string stateOut);
    static void Reset();
    static bool IsSet();
    // False when the state could not be written or the play did not end by itself.
    static bool Succeeded();
    // The play has ended and its state was written (or could not be).
    static bool Finished();

    void Update() override;

  private:
    // Why the swap cannot be played; empty when it can.
    static std::string Refusal(const Swap& swap);
    static std::string Refusal(const Tool& tool);
    // Plays the move; false when it was refused (and reported).
    static bool Play(const Swap& swap);
    static bool Play(const Tool& tool);
    void Finish(bool ended);
    size_t m_next = 0;
    unsigned long long m_frames = 0;
    bool m_done = false;
    bool m_toolStruck = false;  // the board settles before the next move
};

}  // namespace scenes
