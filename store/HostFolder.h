#pragma once

#include <QString>

// The host folder of the running export call (with trailing separator), as the data module holds
// it; empty outside a call.
QString currentHostFolder();
