/*
 * Keeps a settings file that Qt could not read whole from being overwritten and losing what it
 * could not read. setAsideUnreadableSettings checks the raw bytes and the QSettings reading of the
 * file. If either check fails, it copies the bytes to a .bak file, removes the original and writes
 * the cleanly read values into a new file. rememberUserSetting runs that check before each single
 * write, and syncUserSettings reports a failed write.
 */
#include "ui/UserSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace horizontab {

namespace {

// A missing or unopenable file gives empty bytes, which pass the checks below.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isUtf8(const QByteArray& bytes)
{
    // The whole buffer is decoded only so that the decoder records whether any byte sequence was
    // invalid.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// Every line a section, an entry or a comment: Qt passes over anything else without a word.
bool linesAreEntries(const QByteArray& bytes)
{
    for (const QByteArray& raw : bytes.split('\n')) {
        // Trimming also removes the carriage return that a CRLF line keeps after splitting on
        // '\n'.
        const QByteArray line = raw.trimmed();
        const bool ok = line.isEmpty() || line.startsWith(';') || line.startsWith('#')
            || (line.startsWith('[') && line.endsWith(']')) || line.contains('=');
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool readWhole(QSettings& settings, const QByteArray& bytes)
{
    if (settings.status() != QSettings::NoError || !isUtf8(bytes) || !linesAreEntries(bytes)) {
        return false;
    }
    const QStringList keys = settings.allKeys();
    // A value Qt could not decode comes back as an invalid QVariant.
    return std::all_of(keys.begin(), keys.end(), [&](const QString& key) { return settings.value(key).isValid(); });
}

bool writeCopy(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

bool setAsideUnreadableSettings(const QString& path)
{
    if (!QFile::exists(path)) {
        return true;
    }
    const QByteArray bytes = fileBytes(path);
    QSettings read(path, QSettings::IniFormat);
    if (readWhole(read, bytes)) {
        return true;
    }
    // What was read cleanly goes on; the rest is kept in the copy.
    QList<std::pair<QString, QVariant>> clean;
    for (const QString& key : read.allKeys()) {
        const QVariant value = read.value(key);
        // Both the list form and the string form are searched for U+FFFD, the character decoding
        // puts in place of bad bytes.
        const QString text = value.toStringList().join(QString()) + value.toString();
        if (value.isValid() && !text.contains(QChar::ReplacementCharacter)) {
            clean.append({key, value});
        }
    }
    const QString backup = path + QStringLiteral(".bak");
    // The copy is written before the original is removed, so the bytes are on disk at every
    // moment. If either step fails, the original stays and false tells the caller to write
    // nothing.
    if (!writeCopy(backup, bytes) || !QFile::remove(path)) {
        qWarning().noquote() << QStringLiteral("horizontab: 設定ファイル %1 を読み切れず、%2 に残すこともできなかったため、書き換えません")
                                    .arg(path, backup);
        return false;
    }
    // Qt writes no file through an object that found it damaged: the fresh one gets its own.
    QSettings fresh(path, QSettings::IniFormat);
    for (const auto& [key, value] : clean) {
        fresh.setValue(key, value);
    }
    syncUserSettings(fresh);
    qWarning().noquote() << QStringLiteral("horizontab: 設定ファイル %1 を読み切れなかったため %2 に残し、読めた設定で新しく書きます")
                                .arg(path, backup);
    return true;
}

void syncUserSettings(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << QStringLiteral("horizontab: 設定ファイル %1 に書けませんでした").arg(settings.fileName());
    }
}

void rememberUserSetting(const QString& key, const QVariant& value)
{
    if (setAsideUnreadableSettings(userSettings().fileName())) {
        // A new QSettings made after the check, because one that found the file damaged would not
        // write it.
        QSettings settings = userSettings();
        settings.setValue(key, value);
        syncUserSettings(settings);
    }
}

}  // namespace horizontab
