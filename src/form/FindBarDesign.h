#pragma once
class Form主页;

// Makes the find bar: a small hidden bar over the lower right edge of the pages, in the
// colours of the control button row.
void BuildFindBar(Form主页& form);
