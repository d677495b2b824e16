// Outlines of the machine parts, drawn in a part's local x-y plane around its origin.
#pragma once

#include "render-frames/mesh.h"

namespace render_frames {

// A circle as a regular polygon with the given number of corners.
Outline circle(Vec2 centre, double radius, int corners);

// An axis-aligned rectangle.
Outline rectangle(double x0, double y0, double x1, double y1);

// Shape of a spur gear's teeth.
struct GearTeeth {
  int count = 0;
  double module = 0.0;  // pitch diameter divided by count
  double phase = 0.0;   // angle of the centre line of the first tooth, in radians
};

// A spur gear with involute flanks (20 degree pressure angle), one tooth per count.
Outline spur_gear(const GearTeeth& teeth);

// Pitch radius of a gear: two gears mesh when their centres lie this far apart added together.
double pitch_radius(const GearTeeth& teeth);

// The phase that lets gear other mesh with gear when other's centre lies the sum of their pitch
// radii away in direction (radians): each tooth across the line of centres meets a gap.
double meshing_phase(const GearTeeth& gear, const GearTeeth& other, double direction);

// A straight toothed rack along x: its pitch line is y = 0, teeth point toward +y, tooth
// centres at first_tooth + k * pi * module, and the bar reaches down to y = -depth.
Outline rack(double x0, double x1, double module, double first_tooth, double depth);

// A splined shaft's section: count straight-sided splines between two radii.
Outline splined_section(int count, double inner_radius, double outer_radius);

// A cam-like sector: a hub of hub_radius with a lobe of lobe_radius from angle from to to.
Outline sector(double hub_radius, double lobe_radius, double from, double to);

// The U section of a channel: open toward +y, its floor along y = 0.
Outline channel_section(double width, double height, double wall);

}  // namespace render_frames
