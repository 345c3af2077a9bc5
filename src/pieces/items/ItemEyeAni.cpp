/*
 * Picks the eye sprites for a piece's colour and flips them between open and closed in an endless
 * task started on enable. Open and closed are two renderers of which ShowOpen shows one at a time;
 * either may be missing.
 */
#include "pieces/items/ItemEyeAni.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const engine::Sprite* Entry(const std::vector<const engine::Sprite*>& list, int idx) {
    if (list.empty())
        return nullptr;
    // With six sprites, index 7 or -1 falls back to the first one.
    return idx >= 0 && idx < static_cast<int>(list.size()) ? list[static_cast<size_t>(idx)] : list.front();
}

}  // namespace

void ItemEyeAni::SetColor(int idx) {
    if (m_open)
        m_open->sprite = Entry(m_openSprite, idx);
    if (m_close)
        m_close->sprite = Entry(m_closeSprite, idx);
    // Eyes are cosmetic: they must not move the board's random stream.
    ShowOpen(engine::Engine::Current().CosmeticRandom().Range(0, 2) == 1);
}

bool ItemEyeAni::IsOpen() const {
    return m_open && m_open->visible;
}

void ItemEyeAni::ShowOpen(bool open) {
    if (m_open)
        m_open->visible = open;
    if (m_close)
        m_close->visible = !open;
}

void ItemEyeAni::OnEnable() {
    if (m_open || m_close)
        StartTask(Blink());
}

engine::Task ItemEyeAni::Blink() {
    engine::Random& random = engine::Engine::Current().CosmeticRandom();
    for (;;) {
        // The state is read before the wait, so eyes that were open then are closed afterwards,
        // even if SetColor changed them meanwhile.
        const bool open = IsOpen();
        co_await engine::Seconds{open ? random.Range(m_closeMinTime, m_closeMaxTime)
                                      : random.Range(m_openMinTime, m_openMaxTime)};
        ShowOpen(!open);
    }
}
