#include "app/Wiring.h"

void WireTray(Form主页&) {}
void TrayOnResize(Form主页&) {}
void TrayOnCloseRequest(Form主页&) {}
