#pragma once
class Form主页;

// Connects every control of the form to its handler, once, after the form is built.
void ConnectHandlers(Form主页& form);
