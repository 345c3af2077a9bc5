#include "MapArt.h"

namespace artgen {

Atlas MakeMapAtlas() {
    Atlas a;
    Canvas dot(4, 4);
    dot.Fill(shape::Circle({2, 2}, 2), Rgba::Hex(0xFFFFFF));
    a.Add("map_dot", dot);
    return a;
}

}  // namespace artgen
