#include "app/Wiring.h"

void WireSelection(Form主页&) {}
