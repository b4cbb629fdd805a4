#pragma once
// `pellorin --show`: a second process asks the user's running copy to bring its window back,
// as the boss key does, for desktops where no global key reaches the program.
class Form主页;

// The command's side: asks, and returns the exit status (0 once the running copy has shown
// its window); says on the error output why not otherwise.
int SendShowCommand();

// The running copy's side, once start-up holds the instance lock: each request runs the
// restore action of the boss key.
void AnswerShowCommands(Form主页& form);
