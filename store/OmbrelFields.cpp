#include "OmbrelFields.h"

namespace {
OmbrelFields* registeredWindow = nullptr;
} // namespace

void setOmbrelFieldsWindow(OmbrelFields* window)
{
    registeredWindow = window;
}

OmbrelFields* ombrelFieldsWindow()
{
    return registeredWindow;
}
