#pragma once
class Form主页;

// Connects the capture box, the lock box and the restore button, and starts the watch for
// the captured combination.
void WireBossKey(Form主页& form);
