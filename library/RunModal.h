#pragma once

#include <QString>
#include <cstdint>

// The operator application's modal run, for a call that passed CheckEnvironment, in the host
// folder `hostFolder` (HostFolder::path): nothing happens without an existing host folder; otherwise the data module is opened for the run and freed at
// its end, also when the run fails (the failure then propagates).
void RunModal(const char* Xml, int32_t XmlLen, const QString& hostFolder);
