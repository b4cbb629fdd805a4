#include "app/Wiring.h"

void WireBrowserHost(Form主页&) {}
