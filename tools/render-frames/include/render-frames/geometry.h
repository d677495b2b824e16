// Small vector and placement types for building and turning the scene.
#pragma once

namespace render_frames {

// A point or direction in the plane of a part's outline.
struct Vec2 {
  double x = 0.0;
  double y = 0.0;
};

// A point or direction in space: x to the right, y up, z toward the viewer.
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double s, Vec2 a) { return {s * a.x, s * a.y}; }

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Where a part sits: its local x, y and z axes expressed in scene coordinates, and its origin.
// Parts are built as outlines in their local x-y plane, extruded along their local z.
struct Placement {
  Vec3 x_axis{1.0, 0.0, 0.0};
  Vec3 y_axis{0.0, 1.0, 0.0};
  Vec3 z_axis{0.0, 0.0, 1.0};
  Vec3 origin{};

  Vec3 apply(Vec3 p) const {
    return origin + p.x * x_axis + p.y * y_axis + p.z * z_axis;
  }
};

}  // namespace render_frames
