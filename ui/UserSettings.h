#pragma once

#include <QSettings>

namespace horizontab {

// The one file where the program keeps what the user chose (the recent places, the 年間表's
// optional columns): ~/.config/horizontab/horizontab.ini on Linux.
inline QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("horizontab"), QStringLiteral("horizontab"));
}

// Call before writing the settings file at `path`, and write through a QSettings made after
// it. Qt writes back only what it could read, so a file it could not read whole (bytes that
// are no UTF-8, a line that is no entry, a value it cannot decode) would lose the rest for
// good at the first write, or not be written at all. Such a file is first kept beside itself
// as horizontab.ini.bak, replacing an older copy, and the values read cleanly start a fresh
// file; stderr says so once, with both paths. False when the copy could not be kept: then
// nothing is to be written.
bool setAsideUnreadableSettings(const QString& path);

// Writes `settings` out; a failure is told on stderr with the file's path.
void syncUserSettings(QSettings& settings);

// Writes one choice of the user at once, through the two above.
void rememberUserSetting(const QString& key, const QVariant& value);

}  // namespace horizontab
