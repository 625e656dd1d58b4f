/*
 * Keeps one elevation per place in the user settings, keyed by the place's coordinates, through
 * one shared instance whose set announces each change.
 */
#include "ui/places/PlaceElevations.h"

#include "almanac/Observer.h"
#include "ui/UserSettings.h"

#include <QSettings>

namespace horizontab {

namespace {

QString keyOf(double longitude, double latitude)
{
    // 135.5 and 34.25 give placeElevations/135.5000_34.2500.
    return QStringLiteral("placeElevations/%1_%2").arg(longitude, 0, 'f', 4).arg(latitude, 0, 'f', 4);
}

}  // namespace

PlaceElevations& PlaceElevations::shared()
{
    static PlaceElevations elevations;
    return elevations;
}

double PlaceElevations::of(double longitude, double latitude) const
{
    // Read strictly: anything but a number the almanac takes is no elevation.
    bool ok = false;
    const double metres = userSettings().value(keyOf(longitude, latitude)).toDouble(&ok);
    return ok && metres >= 0 && metres <= almanac::kMaxElevationM ? metres : 0;
}

void PlaceElevations::set(double longitude, double latitude, double metres)
{
    // Compared with what of() reads, so a value equal to the stored one, or to the fallback 0,
    // writes nothing and emits no signal.
    if (metres == of(longitude, latitude)) {
        return;
    }
    rememberUserSetting(keyOf(longitude, latitude), metres);
    emit changed(longitude, latitude, metres);
}

}  // namespace horizontab
