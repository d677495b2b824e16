// The rasteriser on scenes small enough to know every pixel of.
#include <vector>

#include <gtest/gtest.h>

#include "render-frames/exact_math.h"
#include "render-frames/rasteriser.h"

namespace render_frames {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};

// A 20 x 20 picture where the plane z = 0 maps 1 unit to 5 pixels around the centre, with
// flat light so each face keeps its own colour.
View tiny_view(int turn_steps = 0) {
  View view;
  view.width = 20;
  view.height = 20;
  view.supersampling = 4;
  view.distance = 4.0;
  view.focal_length = 20.0;
  view.turn = fifteen_degree_turn(turn_steps);
  view.light = {{0.0, 0.0, 1.0}, 1.0, 0.0};
  return view;
}

Face square(double x0, double y0, double x1, double y1, double z, Rgb colour) {
  return {{{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}}, colour};
}

struct PixelCase {
  int x;
  int y;
  Rgb expected;
};

void expect_pixels(const Image& image, const std::vector<PixelCase>& cases) {
  for (const PixelCase& c : cases) {
    const Rgb got = image.at(c.x, c.y);
    EXPECT_EQ(got, c.expected) << "pixel (" << c.x << ", " << c.y << ") is " << int(got.r) << ","
                               << int(got.g) << "," << int(got.b);
  }
}

TEST(Rasteriser, SquareCoversExactlyItsPixelsAndBlendsAHalfCoveredColumn) {
  // x from -1 to 1.1 ends halfway across pixel 15; y from -1 to 1 covers rows 5 to 14.
  const Image image = render({square(-1.0, -1.0, 1.1, 1.0, 0.0, kRed)}, tiny_view());
  ASSERT_EQ(image.width, 20);
  ASSERT_EQ(image.height, 20);
  // Half the samples red: the average of squared values gives 200 / sqrt 2.
  const Rgb half_red{141, 0, 0};
  expect_pixels(image, {{5, 5, kRed},   {14, 14, kRed},   {10, 10, kRed},  {4, 10, kBlack},
                        {10, 4, kBlack}, {10, 15, kBlack}, {16, 10, kBlack}, {15, 10, half_red},
                        {15, 5, half_red}, {0, 0, kBlack}, {19, 19, kBlack}});
}

TEST(Rasteriser, NearerFaceHidesFartherWhateverTheDrawingOrder) {
  const Face back = square(-1.0, -1.0, 1.0, 1.0, 0.0, kRed);
  const Face front = square(-0.5, -0.5, 0.5, 0.5, 0.5, kBlue);
  struct Case {
    std::vector<Face> faces;
    int turn_steps;
    Rgb centre;
  };
  const Case cases[] = {
      {{back, front}, 0, kBlue},
      {{front, back}, 0, kBlue},
      // Upside down the small square is behind the large one.
      {{back, front}, 12, kRed},
      {{front, back}, 12, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.turn_steps << ", front drawn "
                                    << (c.faces[0].colour == kBlue ? "first" : "last"));
    const Image image = render(c.faces, tiny_view(c.turn_steps));
    expect_pixels(image, {{10, 10, c.centre}, {6, 6, kRed}, {2, 2, kBlack}});
  }
}

TEST(Rasteriser, TurnBringsTheTopTowardTheViewer) {
  // A level plate through the turn axis: its near half red, its far half blue.
  const std::vector<Face> plate = {
      {{{{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 0.0, 1.0}, {-1.0, 0.0, 1.0}}}, kRed},
      {{{{-1.0, 0.0, -1.0}, {1.0, 0.0, -1.0}, {1.0, 0.0, 0.0}, {-1.0, 0.0, 0.0}}}, kBlue}};
  // Unturned, the camera sees the plate exactly edge-on: nothing at all.
  const Image level = render(plate, tiny_view(0));
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      ASSERT_EQ(level.at(x, y), kBlack) << x << ", " << y;
    }
  }
  // A quarter turn raises the far half and lowers the near half, facing the camera.
  expect_pixels(render(plate, tiny_view(6)), {{10, 7, kBlue}, {10, 12, kRed}});
  // Three quarters turn the other way round.
  expect_pixels(render(plate, tiny_view(18)), {{10, 7, kRed}, {10, 12, kBlue}});
}

TEST(Rasteriser, OutlinesMarkPartsFoldsAndDepthJumpsButNotFlatSeams) {
  // Two unit squares side by side meeting on the picture's centre column; the seam lies
  // between pixels 9 and 10.
  const Face left = square(-1.0, -1.0, 0.0, 1.0, 0.0, kRed);
  struct Case {
    const char* what;
    Face right;
    bool outlined;
  };
  const Case cases[] = {
      {"one flat part", square(0.0, -1.0, 1.0, 1.0, 0.0, kRed), false},
      {"another part", square(0.0, -1.0, 1.0, 1.0, 0.0, kBlue), true},
      {"in front", square(0.0, -1.0, 1.0, 1.0, 0.3, kRed), true},
      {"folded back 45 degrees", {{{{0.0, -1.0, 0.0}, {1.0, -1.0, -1.0}, {1.0, 1.0, -1.0}, {0.0, 1.0, 0.0}}}, kRed}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    View view = tiny_view();
    // A depth jump of 2% flags the step in front but not the fold, which must show by itself.
    view.outlines = {1.0, kBlack, 0.8, 0.02};
    const Image image = render({left, c.right}, view);
    const bool left_plain = image.at(9, 10) == kRed;
    const bool right_plain = image.at(10, 10) == c.right.colour;
    EXPECT_EQ(!left_plain && !right_plain, c.outlined);
    // Away from every edge the faces keep their colours.
    expect_pixels(image, {{7, 10, kRed}});
  }
}

}  // namespace
}  // namespace render_frames
