#include "ui/places/RecentPlaces.h"

#include "places/PlaceIndex.h"
#include "ui/UserSettings.h"

#include <QSettings>
#include <QStringList>

namespace horizontab {

namespace {

const QString kRecentPlacesKey = QStringLiteral("recentPlaces");

QStringList storedKeys(QSettings& settings)
{
    if (settings.status() != QSettings::NoError) {
        return {};
    }
    const QVariant value = settings.value(kRecentPlacesKey);
    return value.canConvert<QStringList>() ? value.toStringList() : QStringList();
}

}  // namespace

std::vector<const places::Place*> loadRecentPlaces(QSettings& settings)
{
    std::vector<const places::Place*> recent;
    for (const QString& key : storedKeys(settings)) {
        const places::Place* place = places::placeByCode(key.toStdString());
        if (place && recent.size() < static_cast<std::size_t>(kMaxRecentPlaces)) {
            recent.push_back(place);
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
    QStringList keys = storedKeys(settings);
    const QString key = QString::fromStdString(place.lgcode);
    keys.removeAll(key);
    keys.prepend(key);
    while (keys.size() > kMaxRecentPlaces) {
        keys.removeLast();
    }
    settings.setValue(kRecentPlacesKey, keys);
    settings.sync();
}

void rememberPlace(const places::Place& place)
{
    QSettings settings = userSettings();
    rememberPlace(settings, place);
}

}  // namespace horizontab
