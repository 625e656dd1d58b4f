#pragma once

#include <QSettings>

namespace horizontab {

// The one file where the program keeps what the user chose (the recent places, the 年間表's
// optional columns): ~/.config/horizontab/horizontab.ini on Linux.
inline QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("horizontab"), QStringLiteral("horizontab"));
}

}  // namespace horizontab
