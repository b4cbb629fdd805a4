#pragma once
class Form主页;

// Connects the toolbox panel's forum list and its buttons.
void WireForumListEditor(Form主页& form);
