#include "app/Wiring.h"

void WireCommands(Form主页&) {}
