#include "HudArt.h"

namespace artgen {

Atlas MakeHudAtlas() {
    Atlas a;
    Canvas dot(4, 4);
    dot.Fill(shape::Circle({2, 2}, 2), Rgba::Hex(0xFFFFFF));
    a.Add("hud_dot", dot);
    return a;
}

}  // namespace artgen
