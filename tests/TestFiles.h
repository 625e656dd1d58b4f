#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace horizontab::testing {

// A whole file written or read at once; false or empty when that cannot be done.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace horizontab::testing
