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

}  // namespace horizontab::testing
