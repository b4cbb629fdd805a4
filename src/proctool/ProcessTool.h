#pragma once
class Form主页;

// Ends the first running copy of the program, in the order the system lists processes,
// whose executable name matches the program's own (letter case aside). That may be the
// calling process itself.
void 关闭进程_Click(Form主页& form);
