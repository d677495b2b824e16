#include "render-frames/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace render_frames {

namespace {

constexpr int kBackground = -1;

// Camera coordinates: x right, y up, the camera at the origin looking down -z.
Vec3 to_camera(Vec3 p, const View& view) {
  const Turn t = view.turn;
  return {p.x, p.y * t.cos - p.z * t.sin, p.y * t.sin + p.z * t.cos - view.distance};
}

Vec3 normalised(Vec3 v) {
  const double length = std::sqrt(dot(v, v));
  return (1.0 / length) * v;
}

// Newell's normal of a planar loop: robust for any polygon, convex or not.
Vec3 newell_normal(const std::vector<Vec3>& loop) {
  Vec3 n{};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec3 a = loop[i];
    const Vec3 b = loop[(i + 1) % loop.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

Rgb shade(Rgb colour, Vec3 normal, const Light& light) {
  const double lit = light.ambient +
                     light.diffuse * std::max(0.0, dot(normal, normalised(light.direction))) +
                     light.fill * std::max(0.0, dot(normal, normalised(light.fill_direction)));
  auto channel = [lit](std::uint8_t c) {
    return static_cast<std::uint8_t>(std::min(255.0, std::floor(c * lit + 0.5)));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

struct Edge {
  Vec2 a;
  Vec2 b;
};

// What a drawn face shows: its lit colour, and what the outlines need to know of it.
struct Shown {
  Rgb lit;
  Rgb colour;
  Vec3 normal;
};

// Projection from camera coordinates into sample coordinates: the centre plus scale
// times (x / distance, -y / distance).
struct Projection {
  double scale;
  double cx;
  double cy;

  Vec2 operator()(Vec3 p) const { return {cx + scale * p.x / -p.z, cy - scale * p.y / -p.z}; }
};

// The plane normal . p = d of a face, its normal turned toward the camera.
struct FacingPlane {
  Vec3 normal;
  double d;
};

// The loops of a face, turned and moved into camera coordinates.
std::vector<std::vector<Vec3>> in_camera(const Face& face, const View& view) {
  std::vector<std::vector<Vec3>> loops;
  for (const auto& loop : face.loops) {
    std::vector<Vec3> turned;
    for (Vec3 p : loop) {
      turned.push_back(to_camera(p, view));
    }
    loops.push_back(std::move(turned));
  }
  return loops;
}

// The plane of a face whose outer loop is `outer`, in camera coordinates; none for a face
// that covers no area: a degenerate one, or one seen exactly edge-on.
std::optional<FacingPlane> facing_plane(const std::vector<Vec3>& outer) {
  Vec3 normal = newell_normal(outer);
  if (dot(normal, normal) == 0.0) {
    return std::nullopt;
  }
  normal = normalised(normal);
  Vec3 centroid{};
  for (Vec3 p : outer) {
    centroid = centroid + p;
  }
  centroid = (1.0 / outer.size()) * centroid;
  double d = dot(normal, centroid);
  if (std::fabs(d) < 1e-12) {
    return std::nullopt;
  }
  // Light the side that faces the camera; in a closed solid that is the outer side.
  if (d > 0.0) {
    normal = -1.0 * normal;
    d = -d;
  }
  return FacingPlane{normal, d};
}

// Replaces `edges` with the edges of every loop, projected into sample coordinates.
void project_edges(const std::vector<std::vector<Vec3>>& loops, const Projection& projection,
                   std::vector<Edge>& edges) {
  edges.clear();
  for (const auto& loop : loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      edges.push_back({projection(loop[i]), projection(loop[(i + 1) % loop.size()])});
    }
  }
}

// Depth (1 / distance) across a face's plane: a + b x + c y at sample (x, y).
struct DepthPlane {
  double a;
  double b;
  double c;
};

// A point on the plane normal . p = d seen at sample (x, y) lies at p = z (u, v, -1) with
// u = (x - cx) / scale, v = (cy - y) / scale, so 1 / z is linear in x and y.
DepthPlane depth_plane(const FacingPlane& plane, const Projection& projection) {
  const Vec3 n = plane.normal;
  const double d = plane.d;
  const double scale = projection.scale;
  return {(-n.x * projection.cx / scale + n.y * projection.cy / scale - n.z) / d,
          n.x / (scale * d), -n.y / (scale * d)};
}

// The supersampled picture: which face each sample shows, and its depth (1 / distance,
// larger is nearer).
class SampleGrid {
 public:
  SampleGrid(int width, int height)
      : width_(width), height_(height), face_(std::size_t(width) * height, kBackground),
        depth_(std::size_t(width) * height, 0.0f) {}

  // Fills the face whose samples lie between crossings of edges (even-odd), at the depth
  // its plane gives each sample; nearer samples win.
  void fill(const std::vector<Edge>& edges, const DepthPlane& plane, int face) {
    double top = height_;
    double bottom = 0.0;
    for (const Edge& e : edges) {
      top = std::min(top, e.a.y);
      bottom = std::max(bottom, e.a.y);
    }
    const int first_row = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
    const int last_row = std::min(height_ - 1, static_cast<int>(std::ceil(bottom - 0.5)) - 1);
    std::vector<double> crossings;
    for (int row = first_row; row <= last_row; ++row) {
      const double y = row + 0.5;
      crossings.clear();
      for (const Edge& e : edges) {
        // Half-open in y so a vertex on the scan line is counted once.
        if ((e.a.y <= y && y < e.b.y) || (e.b.y <= y && y < e.a.y)) {
          crossings.push_back(e.a.x + (y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
        const int to = std::min(width_, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)));
        for (int column = from; column < to; ++column) {
          const float depth = static_cast<float>(plane.a + plane.b * (column + 0.5) + plane.c * y);
          const std::size_t index = std::size_t(row) * width_ + column;
          if (depth > depth_[index]) {
            depth_[index] = depth;
            face_[index] = face;
          }
        }
      }
    }
  }

  // Marks the samples on outlines, each line radius samples wide on either side.
  std::vector<bool> outline_mask(const std::vector<Shown>& shown, const Outlines& outlines,
                                 int radius) const {
    auto meet = [&](std::size_t i, std::size_t j) {
      const int f = face_[i];
      const int g = face_[j];
      if (f == g) {
        return false;
      }
      if (f == kBackground || g == kBackground) {
        return true;
      }
      const double near = std::max(depth_[i], depth_[j]);
      if (std::fabs(double(depth_[i]) - depth_[j]) > outlines.depth_jump * near) {
        return true;
      }
      return !(shown[f].colour == shown[g].colour) ||
             dot(shown[f].normal, shown[g].normal) < outlines.fold_cos;
    };
    std::vector<bool> seed(face_.size(), false);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = std::size_t(y) * width_ + x;
        if (x + 1 < width_ && meet(i, i + 1)) {
          seed[i] = seed[i + 1] = true;
        }
        if (y + 1 < height_ && meet(i, i + width_)) {
          seed[i] = seed[i + width_] = true;
        }
      }
    }
    // Widen the seeds into a square brush, one axis at a time.
    return dilate(dilate(seed, radius, Axis::Across), radius, Axis::Down);
  }

  // Averages each factor x factor block into one pixel. The average is taken on squared
  // values, a close stand-in for linear light, so edges do not look too dark or too thin.
  Image downsample(int factor, const std::vector<Shown>& shown, const std::vector<bool>& lines,
                   Rgb line_colour) const {
    Image image{width_ / factor, height_ / factor, {}};
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    const double samples = double(factor) * factor;
    std::size_t out = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        long sum[3] = {0, 0, 0};
        for (int j = 0; j < factor; ++j) {
          for (int i = 0; i < factor; ++i) {
            const std::size_t index = std::size_t(y * factor + j) * width_ + (x * factor + i);
            const int f = face_[index];
            const Rgb c = !lines.empty() && lines[index] ? line_colour
                          : f == kBackground             ? Rgb{}
                                                         : shown[f].lit;
            sum[0] += long(c.r) * c.r;
            sum[1] += long(c.g) * c.g;
            sum[2] += long(c.b) * c.b;
          }
        }
        for (long s : sum) {
          image.rgb[out++] = static_cast<std::uint8_t>(std::floor(std::sqrt(s / samples) + 0.5));
        }
      }
    }
    return image;
  }

 private:
  enum class Axis { Across, Down };

  // Marks every sample within `radius` samples of a marked one along `axis`, stopping at
  // the grid's edges.
  std::vector<bool> dilate(const std::vector<bool>& marked, int radius, Axis axis) const {
    std::vector<bool> widened(marked.size(), false);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!marked[std::size_t(y) * width_ + x]) {
          continue;
        }
        const int at = axis == Axis::Across ? x : y;
        const int last = (axis == Axis::Across ? width_ : height_) - 1;
        for (int k = std::max(0, at - radius); k <= std::min(last, at + radius); ++k) {
          const std::size_t index = axis == Axis::Across ? std::size_t(y) * width_ + k
                                                         : std::size_t(k) * width_ + x;
          widened[index] = true;
        }
      }
    }
    return widened;
  }

  int width_;
  int height_;
  std::vector<int> face_;
  std::vector<float> depth_;
};

}  // namespace

Rgb Image::at(int x, int y) const {
  const std::size_t i = (std::size_t(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

Image render(const std::vector<Face>& faces, const View& view) {
  const int s = view.supersampling;
  SampleGrid grid(view.width * s, view.height * s);
  const Projection projection{view.focal_length * s, 0.5 * view.width * s, 0.5 * view.height * s};

  std::vector<Shown> shown;
  std::vector<Edge> edges;
  for (const Face& face : faces) {
    const std::vector<std::vector<Vec3>> loops = in_camera(face, view);
    const std::optional<FacingPlane> plane = facing_plane(loops[0]);
    if (!plane) {
      continue;
    }
    project_edges(loops, projection, edges);
    grid.fill(edges, depth_plane(*plane, projection), static_cast<int>(shown.size()));
    shown.push_back({shade(face.colour, plane->normal, view.light), face.colour, plane->normal});
  }

  std::vector<bool> lines;
  if (view.outlines.width > 0.0) {
    // Seeds mark the two samples either side of a meeting, so a brush of radius r draws a
    // line 2 r + 2 samples wide.
    const int radius = std::max(0, static_cast<int>(std::floor(0.5 * (view.outlines.width * s - 2.0) + 0.5)));
    lines = grid.outline_mask(shown, view.outlines, radius);
  }
  return grid.downsample(s, shown, lines, view.outlines.colour);
}

double fitting_focal_length(const std::vector<Face>& faces, const View& view,
                            const std::vector<Turn>& turns, double margin) {
  double widest = 0.0;
  for (Turn turn : turns) {
    View turned = view;
    turned.turn = turn;
    for (const Face& face : faces) {
      for (Vec3 p : face.loops[0]) {
        const Vec3 q = to_camera(p, turned);
        widest = std::max(widest, std::fabs(q.x / -q.z) / (0.5 * view.width));
        widest = std::max(widest, std::fabs(q.y / -q.z) / (0.5 * view.height));
      }
    }
  }
  return margin / widest;
}

}  // namespace render_frames
