#pragma once
// The application icon: a falling red circle with a black outline and a
// trail, on transparency. Each size is drawn on its own pixel grid, so
// the small ones stay crisp.

#include "straight_image.h"

namespace artwork {

StraightImage DrawIcon(int size);

}  // namespace artwork
