#pragma once

#include <cstdint>

class HostFolder;

// The operator application's modal run, for a call that passed CheckEnvironment, in the call's
// host folder: nothing happens without an existing host folder; otherwise the data module is
// opened for the run and freed at its end, also when the run fails (the failure then propagates).
void RunModal(const char* Xml, int32_t XmlLen, const HostFolder& hostFolder);
