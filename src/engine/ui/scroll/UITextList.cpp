/*
 * Cuts text entries into lines and writes the ones that fit into a label. A change of entries or
 * scroll value goes through Rebuild, which splits all entries afresh and joins the visible window
 * into the label's text. The position is kept as a fraction of the lines that do not fit, so wheel
 * and drag movement, counted in lines, passes through ScrollLines first. Update rebuilds as well
 * when the label's metrics change.
 */
#include "engine/ui/scroll/UITextList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

namespace engine {

UILabel* UITextList::Label() {
    if (UILabel* l = textLabel.Get())
        return l;
    return gameObject().GetComponent<UILabel>();
}

float UITextList::LinePitch() {
    const UILabel* l = Label();
    return l ? std::max(1.0f, static_cast<float>(l->fontSize) + l->lineSpacing) : 1.0f;
}

int UITextList::TotalLines() {
    return static_cast<int>(m_lines.size());
}

int UITextList::VisibleLines() {
    const UILabel* l = Label();
    if (!l)
        return 1;
    // n lines take n pitches less one spacing.
    const float fit = (l->Height() + l->lineSpacing) / LinePitch();
    // The small addend keeps rounding error from costing a line on an exact fit: height 116, font
    // size 20 and spacing 4 give (116 + 4) / 24 = 5 lines.
    return std::max(1, static_cast<int>(std::floor(fit + 1e-4f)));
}

int UITextList::FirstLine() {
    const int hidden = std::max(0, TotalLines() - VisibleLines());
    return static_cast<int>(std::lround(m_scroll * static_cast<float>(hidden)));
}

void UITextList::Add(const std::string& text) {
    m_entries.push_back(text);
    // A limit of zero or below keeps every entry.
    while (paragraphHistory > 0 && static_cast<int>(m_entries.size()) > paragraphHistory)
        m_entries.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    m_entries.clear();
    m_scroll = 0;
    Rebuild();
}

void UITextList::SetScrollValue(float value) {
    // A non-finite value goes to the top instead of reaching the rounding in FirstLine.
    m_scroll = std::isfinite(value) ? Clamp01(value) : 0.0f;
    Rebuild();
}

void UITextList::ScrollLines(float lines) {
    const int hidden = std::max(0, TotalLines() - VisibleLines());
    if (hidden == 0)
        return;
    // With 30 lines and 10 visible, 20 are hidden, so 3 lines add 0.15 and FirstLine moves on by
    // 3.
    SetScrollValue(m_scroll + lines / static_cast<float>(hidden));
}

void UITextList::Rebuild() {
    m_lines.clear();
    for (const std::string& entry : m_entries) {
        size_t start = 0;
        while (true) {
            // An empty entry still gives one empty line, and a trailing break adds one.
            const size_t end = entry.find('\n', start);
            m_lines.push_back(
                entry.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    UILabel* l = Label();
    if (!l)
        return;
    const int first = FirstLine();
    const int last = std::min(TotalLines(), first + VisibleLines());
    std::string shown;
    for (int i = first; i < last; ++i) {
        if (i > first)
            shown += '\n';
        shown += m_lines[static_cast<size_t>(i)];
    }
    l->text = std::move(shown);
    m_shownFor = {l->Height(), static_cast<float>(l->fontSize), l->lineSpacing};
}

void UITextList::Start() {
    Rebuild();
}

void UITextList::Update() {
    if (UILabel* l = Label();
        l && !(m_shownFor == Vec3{l->Height(), static_cast<float>(l->fontSize), l->lineSpacing}))
        Rebuild();
    const Input& in = Engine::Current().input();
    if (in.WheelDelta() == 0)
        return;
    const Input::Pointer* mouse = in.GetPointer(0);
    if (!mouse)
        return;
    const PointerHit hit = Input::HitTest(scene(), mouse->position);
    // Wheel up shows earlier lines.
    if (hit && &hit.collider->gameObject() == &gameObject())
        ScrollLines(-static_cast<float>(in.WheelDelta()) * wheelLines);
}

void UITextList::OnPointerDrag(const PointerEvent& e) {
    // Dragging up brings later lines into view.
    m_dragLines += e.delta.y / LinePitch();
    // The fraction waits for the next event: at a pitch of 24, a drag of 30 scrolls one line and
    // keeps 0.25.
    const float whole = std::trunc(m_dragLines);
    if (whole == 0)
        return;
    m_dragLines -= whole;
    ScrollLines(whole);
}

}  // namespace engine
