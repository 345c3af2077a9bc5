#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class UILabel;

// A scrolling list of text entries shown through a UILabel: the label shows as many lines as fit its
// height, starting at the line picked by the scroll value (0: the top, 1: the last page). Entries are
// split into lines at their line breaks; a line is fontSize + lineSpacing units tall. Dragging the
// object's collider or turning the wheel over it scrolls.
class UITextList : public Component {
  public:
    Ref<UILabel> textLabel;      // empty: the label on this object
    int paragraphHistory = 100;  // oldest entries are dropped past this count
    float wheelLines = 3;        // lines per wheel notch

    // Appends an entry (the scroll value stays).
    void Add(const std::string& text);
    void Clear();
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    // 0..1 (clamped).
    float ScrollValue() const { return m_scroll; }
    void SetScrollValue(float value);
    // Wrapped lines of all entries, and how many of them fit the label.
    int TotalLines();
    int VisibleLines();
    // First line shown.
    int FirstLine();

    void Start() override;
    void Update() override;
    void OnPointerDrag(const PointerEvent& e) override;

  private:
    UILabel* Label();
    void Rebuild();
    void ScrollLines(float lines);
    float LinePitch();

    std::deque<std::string> m_entries;
    std::vector<std::string> m_lines;  // every entry's lines, in order
    float m_scroll = 0;
    float m_dragLines = 0;  // drag movement not yet turned into whole lines
    Vec3 m_shownFor;        // label height, font size and spacing the shown text was cut for
};

}  // namespace engine
