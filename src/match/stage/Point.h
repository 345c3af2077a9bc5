#pragma once

// A cell's grid position: x the column (0 at the left), y the row (0 at the top).
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};
