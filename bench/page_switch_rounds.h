#pragma once
// One round of page switches over all 51 forums, each switch timed and printed as a line:
//   switch <way> <round> <from> <to> <first ms> <shown ms> <settled ms> <reloaded> <blank
//   between> <timeout>
// tab-separated (see Sample); pages by number, the start page as "start"; "-" for a time not
// measured or no timeout. The ways: open-forum ("打开论坛", start page to forum 0), next (下页,
// forum 0 to 50 and on to the start page), combo (each forum picked in the forum box, in a
// scattered order that ends at forum 50), previous (上页, forum 50 back to 0 and the start page).
// A round starts and ends with the start page in front.
namespace pageswitch {

class SwitchWindow;

// Round 0 is the first showing of every forum after "打开全部网页": 打开论坛 and 下页 only.
void RunRound(SwitchWindow& window, int round);

} // namespace pageswitch
