#pragma once
// What the about window says of the maker: the web address its links open and the two
// contact lines. Placeholders on example.org, to be set for a release.
#include <QString>

inline const QString kAboutLinkAddress = QStringLiteral("https://www.example.org/");
inline const QString kAboutMailContact = QStringLiteral("邮箱：orvane@example.org");
inline const QString kAboutChatContact = QStringLiteral("即时通讯：orvane@example.org");
