#include "app/Wiring.h"

void WireOpening(Form主页&) {}
