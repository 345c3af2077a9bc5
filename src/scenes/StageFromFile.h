#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "match/stage/Stage.h"

namespace scenes {

// Starts the game scene straight into one stage read from a file (a development start, like playing a
// stage from the editor): once the start-up has entered the in-game state, the stage is played.
class StageFromFile : public engine::Component {
  public:
    // What the next game scene plays; cleared with Reset().
    static void Set(Stage stage, int number);
    static void Reset();
    static bool IsSet();
    // Reads and checks a stage file; on failure `error` names the file and what is wrong. The stage
    // number is taken from the file name's leading digits (1 when it has none).
    static std::optional<Stage> ReadFile(const std::string& path, int& number, std::string& error);

    void Update() override;

  private:
    bool m_started = false;
};

}  // namespace scenes
