#pragma once
// Moving between the start page and the page slots.
class Form主页;

// The return to the start page: reloads the start page from the home entry and brings it
// to the front (menu "打开主页", button "主页", and the end of start-up).
void ReturnToStartPage(Form主页& form);
