#pragma once
// Named indices of the window's control arrays, for the code and the tests that use a
// particular element rather than walking the whole array.

// Settings cells of Text3, after the 51 forum names (0 to 50).
constexpr int kOpenToolboxCell = 51;  // "1": the toolbox panel opens at start
constexpr int kPromptCell = 52;       // hidden: the prompt written above the flag
constexpr int kUnusedCell53 = 53;     // hidden: read and saved, used by nothing
constexpr int kUnusedCell54 = 54;     // hidden: read and saved, used by nothing
constexpr int kHotkeyLockedCell = 55; // hidden: "1" while the boss key is locked

// The control button row, Com控制按扭.
constexpr int kHomeButton = 0;       // 主页
constexpr int kSetForumButton = 1;   // 设置论坛
constexpr int kRefreshButton = 2;    // 刷新
constexpr int kForwardButton = 3;    // 前进
constexpr int kBackButton = 4;       // 后退
constexpr int kStopButton = 5;       // 停止
constexpr int kPrintButton = 6;      // 打印
constexpr int kExitButton = 7;       // 退出
constexpr int kOpenForumButton = 8;  // 打开论坛
constexpr int kOpenAllButton = 9;    // 打开全部网页
constexpr int kClosePageButton = 10; // 关闭本页

// Labels of Label1 that the code shows, hides or stacks by name.
constexpr int kStartAddressLabel = 0; // "主页地址：" beside the start page's address
constexpr int kOpenForumLabel = 76;   // "打开论坛："

// Panels of the status bar, numbered from 1.
constexpr int kStatePanel = 1; // download state
constexpr int kDatePanel = 2;
constexpr int kTimePanel = 3;
constexpr int kCapsLockPanel = 4;
constexpr int kAddressPanel = 5;
// The page-load events rewrite the state panel all the time; the waiting downloads keep a
// panel of their own until they are offered.
constexpr int kWaitingPanel = 6;
