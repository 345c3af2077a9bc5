#include "WindowArt.h"

namespace artgen {

Atlas MakeWindowAtlas() {
    Atlas a;
    Canvas dot(4, 4);
    dot.Fill(shape::Circle({2, 2}, 2), Rgba::Hex(0xFFFFFF));
    a.Add("windows_dot", dot);
    return a;
}

}  // namespace artgen
