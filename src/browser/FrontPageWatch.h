#pragma once
class Form主页;

// Follows which page is in front: bringing another page to the front (or the toolbox
// panel over the pages) closes the find bar and clears the old page's highlight, and the
// Esc key follows the loading of the new page.
void WatchFrontPage(Form主页& form);
