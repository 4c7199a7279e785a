#pragma once

// The gallery as the operator window sets it up, shared by the gallery tests, the gallery demo
// and the gallery benchmark.
#include "app/MainGallery.h"
