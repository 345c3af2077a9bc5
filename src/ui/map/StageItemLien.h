#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "ui/map/StageData.h"

namespace engine {
class UISprite;
}

class StageItem;

// One row of stage buttons on the map; the scroll list recycles rows as the player scrolls. The map
// path winds through the rows: left to right on even rows, back on odd ones, turning at the ends.
class StageItemLien : public engine::Component {
  public:
    static constexpr float kColumnX[] = {-212, -71, 71, 212};  // button centres, left to right
    static constexpr float kColumnY[] = {14, -14, -14, 14};    // a gentle sag between the turns

    // Scene settings.
    std::vector<StageItem*> Items;  // the row's buttons, in stage order
    // Dots of the path: m_dotsPerGap between each pair of buttons, then the turn down to the next row.
    std::vector<engine::UISprite*> m_PathDots;
    int m_dotsPerGap = 2;
    float m_rowHeight = 200;  // the list's row height: the turn reaches the next row
    engine::Color m_walkedDot = engine::Color::FromHex(0xFFD54A);
    engine::Color m_aheadDot = engine::Color::FromHex(0xF4EEE0);

    int ItemCount() const { return static_cast<int>(Items.size()); }
    // Button i shows datas[i]; buttons past the end show nothing. The row hides when its last button
    // got nothing.
    void Init(std::span<const StageData> datas);
    // The first button showing stage `index`, or null.
    StageItem* FindStageToStageIndex(int index) const;
    // Places the buttons and path dots for row `rowIndex` of the list (its direction and its turn).
    void Layout(int rowIndex);
    // Where button `i` sits in row `rowIndex`.
    static engine::Vec3 ButtonPosition(int rowIndex, int i, int count);
};
