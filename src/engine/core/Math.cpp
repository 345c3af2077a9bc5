/*
 * Builds Euler rotations as a product of three single-plane rotations and inverts 4x4 matrices by
 * Gauss-Jordan elimination with row pivoting.
 */
#include "engine/core/Math.h"

namespace engine {

Mat4 Mat4::RotateEuler(Vec3 deg) {
    // Turns axis a towards axis b by d degrees: rot(0, 1, 90) sends (1, 0, 0) to about (0, 1, 0).
    auto rot = [](int a, int b, float d) {
        Mat4 r;
        float c = std::cos(d * kDeg2Rad), s = std::sin(d * kDeg2Rad);
        r.m[a][a] = c;
        r.m[a][b] = s;
        r.m[b][a] = -s;
        r.m[b][b] = c;
        return r;
    };
    // Rotations about x (y->z), y (z->x) and z (x->y); z applied first.
    return rot(2, 0, deg.y) * rot(1, 2, deg.x) * rot(0, 1, deg.z);
}

Mat4 Mat4::Inverse() const {
    // Gauss-Jordan on a row-major copy.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[c][r];
            a[r][c + 4] = r == c ? 1.f : 0.f;
        }
    for (int c = 0; c < 4; ++c) {
        // Taking the largest remaining entry in the column avoids dividing by a zero diagonal and
        // limits round-off.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12f)
            return Identity();
        if (pivot != c)
            for (int k = 0; k < 8; ++k)
                std::swap(a[c][k], a[pivot][k]);
        float inv = 1.f / a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] *= inv;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Saved first because the k loop overwrites a[r][c] when k reaches c.
                float f = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[c][r] = a[r][c + 4];
    return out;
}

}  // namespace engine
