#pragma once
#include <QString>

// The address that the home entry and forum 0 carry until the user sets their own: the
// per-user value "defaultAddress" when there is one, else a web site of ours.
QString DefaultForumAddress();
