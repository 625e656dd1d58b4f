#pragma once

#include <QObject>

namespace horizontab {

// One observer's elevation per place, shared by the day window and the 年間表 and kept in the
// settings file with the recent places (ui/UserSettings.h). A place is its position to four
// decimals, the precision the main window takes a picked place with; a place without an
// elevation of its own is at sea level.
class PlaceElevations : public QObject {
    Q_OBJECT
public:
    static PlaceElevations& shared();

    double of(double longitude, double latitude) const;
    // Keeps the elevation and tells every open window.
    void set(double longitude, double latitude, double metres);

signals:
    void changed(double longitude, double latitude, double metres);
};

}  // namespace horizontab
