#pragma once

#include <vector>

class QSettings;

namespace horizontab {

namespace places {
struct Place;
}

// The last places the user picked, newest first, kept across sessions in the platform's usual
// configuration file (ui/UserSettings.h). A missing, unreadable or corrupt file reads as no
// recent places; an entry the place table no longer has, or a repeat, is passed over.
inline constexpr int kMaxRecentPlaces = 10;

std::vector<const places::Place*> loadRecentPlaces();
std::vector<const places::Place*> loadRecentPlaces(QSettings& settings);
void rememberPlace(const places::Place& place);
void rememberPlace(QSettings& settings, const places::Place& place);

}  // namespace horizontab
