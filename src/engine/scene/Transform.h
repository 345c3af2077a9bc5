#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. Rotation is kept as Euler angles in degrees;
// world rotation and scale are composed along the parent chain (exact for the rotations about z
// that a 2D game uses).
class Transform {
  public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }

    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    Vec3 LocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 LossyScale() const;

    Mat4 LocalMatrix() const { return Mat4::TRS(m_localPosition, m_localEuler, m_localScale); }
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

    Transform* Parent() const { return m_parent; }
    // worldPositionStays keeps the world placement by recomputing the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    // Direct child by name, or a '/'-separated path of names.
    Transform* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;

  private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    GameObject& m_owner;
    Vec3 m_localPosition;
    Vec3 m_localEuler;
    Vec3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;       // null for a root object
    std::vector<Transform*> m_children;  // in sibling order
};

}  // namespace engine
