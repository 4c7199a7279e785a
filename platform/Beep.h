#pragma once

#include <functional>

namespace platform {

// The system's asterisk beep: the one sound that the input controls make when they refuse
// a character or an exit.
void beep();

// Tests count beeps through a handler; an empty handler restores the real beep.
void setBeepHandler(std::function<void()> handler);

} // namespace platform
