#pragma once
// Placing the page set at start-up and copying the forum list into it.
class Form主页;

namespace 保存模块 {

// Places the start page, the toolbox panel, every page slot frame and its number.
void LayoutPageSlots(Form主页& form);
// Copies the home entry and the forum list into the start page and the page slots.
void FillPageSlots(Form主页& form);

} // namespace 保存模块
