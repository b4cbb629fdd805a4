#pragma once
class Form主页;

// Ends the running copy of the program: the process that holds the instance lock, once it
// is known to run this same program (not merely a program of the same name). That may be
// the calling process itself. When there is no such process nothing is ended.
void 关闭进程_Click(Form主页& form);
