#include "EffectArt.h"

namespace artgen {

Atlas MakeEffectAtlas() {
    Atlas a;
    Canvas dot(4, 4);
    dot.Fill(shape::Circle({2, 2}, 2), Rgba::Hex(0xFFFFFF));
    a.Add("effects_dot", dot);
    return a;
}

}  // namespace artgen
