#pragma once
class Form主页;

// The lock box beside the capture box: ticked locks the captured key's name and stores the
// flag "1"; cleared stores "0" and empties the capture box.
void Check2_Click(Form主页& form);
