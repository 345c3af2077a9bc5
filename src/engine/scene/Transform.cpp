/*
 * Works out world placement from local values by walking the parent links on each call; nothing is
 * cached, so moving a parent needs no update of its children. The world setters go the other way
 * and store the local value that gives the requested result. Reparenting joins the two: it reads
 * world values through the old chain, relinks both sides and writes them back through the new one.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Mat4 Transform::LocalToWorld() const {
    Mat4 m = LocalMatrix();
    // Each parent multiplies on the left, so a point passes through the innermost matrix first and
    // the root's last.
    for (const Transform* p = m_parent; p; p = p->m_parent)
        m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    return m_parent ? m_parent->LocalToWorld().MultiplyPoint(m_localPosition) : m_localPosition;
}

namespace {

// Unrotated chains with no zero scale (the usual board layout) are undone offset by offset,
// root first; anything else goes through the full matrix inverse.
bool IsAxisAligned(const Transform* t) {
    for (; t; t = t->Parent()) {
        const Vec3 e = t->LocalEulerAngles();
        const Vec3 s = t->LocalScale();
        if (e.x != 0.f || e.y != 0.f || e.z != 0.f || s.x == 0.f || s.y == 0.f || s.z == 0.f)
            return false;
    }
    return true;
}

// Recursion reaches the root first, then each level subtracts its offset and divides by its scale.
// With a root at x 10 scaled by 2 and its child at x 3, world x 20 becomes 5, then 2.
// IsAxisAligned() must hold, as a zero scale would divide by zero.
Vec3 IntoLocalSpace(const Transform* t, Vec3 world) {
    const Vec3 above = t->Parent() ? IntoLocalSpace(t->Parent(), world) : world;
    const Vec3 d = above - t->LocalPosition();
    const Vec3 s = t->LocalScale();
    return {d.x / s.x, d.y / s.y, d.z / s.z};
}

}  // namespace

void Transform::SetPosition(Vec3 world) {
    if (!m_parent)
        m_localPosition = world;
    else if (IsAxisAligned(m_parent))
        m_localPosition = IntoLocalSpace(m_parent, world);
    else
        m_localPosition = m_parent->WorldToLocal().MultiplyPoint(world);
}

Vec3 Transform::EulerAngles() const {
    Vec3 e = m_localEuler;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        e += p->m_localEuler;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    m_localEuler = m_parent ? world - m_parent->EulerAngles() : world;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        s = Vec3::Scale(s, p->m_localScale);
    return s;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// Takes the first match at each level, without backtracking. An empty path gives null, and one
// trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->m_children)
            if (!c->m_owner.IsDestroying() && c->m_owner.Name() == name) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::SiblingIndex() const {
    if (!m_parent)
        return 0;
    auto& sib = m_parent->m_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    auto& sib = m_parent->m_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so size() means the end: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->m_parent)
        if (p == ancestor)
            return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!m_parent)
        return;
    auto& sib = m_parent->m_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent)
        return;
    // IsChildOf() counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this))
        return;  // would make a cycle
    // Read before detaching, since all three walk the old parent chain.
    const Vec3 worldPos = Position();
    const Vec3 worldEuler = EulerAngles();
    const Vec3 worldScale = LossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 stores 3. A zero parent scale cannot be divided
        // out, so the world value is stored unchanged.
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    m_owner.RefreshHierarchy();
}

}  // namespace engine
