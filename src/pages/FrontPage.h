#pragma once
// Which page the user has in front: the start page, or the page slot shown on top.
namespace platform {
class IWebBrowser2;
}
class Form主页;

// The browser of the page in front; none while the toolbox panel covers the pages or no
// page is shown.
platform::IWebBrowser2* FrontPage(const Form主页& form);
