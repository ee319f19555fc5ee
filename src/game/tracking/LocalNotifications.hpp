#pragma once

#include <string>

namespace bramble {

// Callers call these unconditionally: they do nothing until the push service is supported or
// when notifications are switched off. Ids are those of NotificationList; cancelling goes by id.

// The title is the translated game title.
void addLocalNotification(int id, const std::string& utm, const std::string& text, int delayInSec,
                          int recurrenceType = 0);
void removeLocalNotification(int id);
void setBadgeNb(int value, int delayInSec = 0, int recurrenceType = 0, int id = -1);

} // namespace bramble
