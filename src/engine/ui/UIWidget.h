#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class UIPanel;

// Base of the 2D widgets: a rect of width x height UI units (the object's local units) placed on the
// object's origin by its pivot. Draws through the nearest UIPanel above it (see UIPanel for the order).
class UIWidget : public Renderer {
  public:
    using SizeChanged = std::function<void(UIWidget&)>;

    UIPivot pivot = UIPivot::Center;
    int depth = 0;
    Color color = Color::White();
    float alpha = 1;
    // Called after the width or height changed.
    std::vector<SizeChanged> onSizeChanged;

    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    Vec2 Size() const { return m_size; }
    // Negative sizes become 0.
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }
    void SetSize(Vec2 size);

    UIPanel* Panel() const;
    // Widget alpha times panel alpha.
    float FinalAlpha() const;
    // The colour with FinalAlpha folded into its alpha.
    Color FinalColor() const;
    SortKey DrawKey() const override;
    bool AcceptsPointerAt(Vec3 world) const override;

    // Lower-left corner and size in local units.
    Rect LocalRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // What the widget draws, in local units (clears `out` first).
    void BuildGeometry(UIGeometry& out);
    void Collect(RenderContext& ctx) final;

  protected:
    virtual void Fill(UIGeometry& out) = 0;
    // Lets subclasses react to a new size before the listeners hear of it.
    virtual void OnSizeChanged() {}

  private:
    Vec2 m_size{100, 100};
    UIGeometry m_geometry;  // reused from frame to frame
    std::vector<DrawVertex> m_pixels;
};

}  // namespace engine
