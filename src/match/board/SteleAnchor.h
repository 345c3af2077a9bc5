#pragma once

// What the cell asks of the panel that anchors a stele (its top-left cell): the stele learns its shape
// once the anchor panel is built. The stele kind lives above the match layer and implements this.
class SteleAnchor {
  public:
    virtual ~SteleAnchor() = default;
    virtual void SetSteleBoards(int steleType) = 0;
};
