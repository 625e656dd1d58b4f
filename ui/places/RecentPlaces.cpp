#include "ui/places/RecentPlaces.h"

#include "places/PlaceIndex.h"
#include "ui/UserSettings.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace horizontab {

namespace {

const QString kRecentPlacesKey = QStringLiteral("recentPlaces");

}  // namespace

// Read strictly: only codes of places the table has, each once, at most kMaxRecentPlaces of
// them, so that a damaged or edited file can neither fill the menu with repeats nor keep slots
// for places that are gone.
std::vector<const places::Place*> loadRecentPlaces(QSettings& settings)
{
    std::vector<const places::Place*> recent;
    const QVariant value = settings.value(kRecentPlacesKey);
    if (settings.status() != QSettings::NoError || !value.canConvert<QStringList>()) {
        return recent;
    }
    for (const QString& key : value.toStringList()) {
        const places::Place* place = places::placeByCode(key.toStdString());
        if (place && std::find(recent.begin(), recent.end(), place) == recent.end()) {
            recent.push_back(place);
        }
        if (recent.size() == static_cast<std::size_t>(kMaxRecentPlaces)) {
            break;
        }
    }
    return recent;
}

std::vector<const places::Place*> loadRecentPlaces()
{
    QSettings settings = userSettings();
    return loadRecentPlaces(settings);
}

void rememberPlace(QSettings& settings, const places::Place& place)
{
    if (!setAsideUnreadableSettings(settings.fileName())) {
        return;
    }
    QSettings writable(settings.fileName(), settings.format());
    QStringList keys{QString::fromStdString(place.lgcode)};
    for (const places::Place* known : loadRecentPlaces(writable)) {
        if (known != &place && keys.size() < kMaxRecentPlaces) {
            keys << QString::fromStdString(known->lgcode);
        }
    }
    writable.setValue(kRecentPlacesKey, keys);
    syncUserSettings(writable);
}

void rememberPlace(const places::Place& place)
{
    QSettings settings = userSettings();
    rememberPlace(settings, place);
}

}  // namespace horizontab
