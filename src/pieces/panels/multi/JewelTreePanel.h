#pragma once

#include <vector>

#include "engine/task/Task.h"
#include "match/board/Panel.h"

namespace engine {
class SpriteRenderer;
}
class Item;

// One tree on a 2 x 2 square, listed by its four cells. Each hit grows a jewel; the fourth sends the
// stage's four jewel-tree pieces onto plain pieces of the board. It never breaks.
class JewelTreePanel : public Panel {
  public:
    static constexpr int kJewelsToRelease = 4;
    static constexpr int kJewelCount = 6;

    int JewelCnt = 0;                                  // jewels grown since the last release
    bool IsProcess = false;                            // a grow or release is running
    std::vector<engine::SpriteRenderer*> m_ListJewel;  // one shown per hit; at least four

    void OnCreate() override;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Always answered as not taken, once the grow (and a release) has run.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Count 0, every jewel hidden.
    void Init();

    // The four cells of the tree, top-left first; null past the board's edge.
    std::vector<Board*> Cells() const;
    void OnDisable() override;

  private:
    engine::Task Co_Grow(Complete complete);
    engine::Task Co_Release();
    void ShowJewel();
    std::vector<Item*> m_flying;  // display pieces of a running release
};
