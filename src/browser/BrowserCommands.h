#pragma once
// The browser commands of the menus and the control button row. They all act on the start
// page browser, whichever view is in front.
class Form主页;

void back_Click(Form主页& form);
void forward_Click(Form主页& form);
void refresh_Click(Form主页& form);
void stop_Click(Form主页& form);
void print_Click(Form主页& form);
void printView_Click(Form主页& form);
