#pragma once
#include <QString>

// The address that the home entry and forum 0 carry until the user sets their own.
inline const QString kDefaultForumAddress = QStringLiteral("https://www.example.org/");
