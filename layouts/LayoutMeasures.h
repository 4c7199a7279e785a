#pragma once

#include "LabelFit.h"

// The heights of the label that the layout for `labelsPerPage` (4, any other count 6) prints: the
// forwarder's layout or the standard one.
label_fit::LabelMeasures LayoutMeasures(int labelsPerPage, bool forwarder);
