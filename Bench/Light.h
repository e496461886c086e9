// What goes into a simulated monitor, and what comes out of it.
#pragma once

namespace Bench {

// One pixel, 0 to 255 in each channel.
struct Signal {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A place on a screen: (0, 0) is its top left corner and (1, 1) its bottom right.
struct Position {
  double x = 0.5;
  double y = 0.5;
};

// Y is in cd/m².
struct Xyz {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

}  // namespace Bench
