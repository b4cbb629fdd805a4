#include "app/Wiring.h"

void WireNavigation(Form主页&) {}
