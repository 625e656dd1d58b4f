#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace horizontab::testing {

// Points this test program's settings file into a directory of its own, so that suites run
// side by side (ctest -j) never read what another one wrote.
inline void usePrivateSettings()
{
    static QTemporaryDir directory;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory.path());
}

// Forgets what an earlier test remembered (recent places, elevations, window placements).
inline void clearSettings()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, "horizontab", "horizontab").clear();
}

}  // namespace horizontab::testing
