/*
 * Writes the period table model as CSV: a byte-order mark, the model's csvHeader record, then one
 * csvRecord per row. Each record is encoded by csvRecordBytes. savePeriodCsv writes the whole byte
 * array through QSaveFile, and defaultPeriodCsvFileName proposes a name from the place and the
 * period.
 */
#include "period/PeriodCsv.h"

#include "period/PeriodTableModel.h"
#include "text/FileNames.h"

#include <QSaveFile>

namespace horizontab::period {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

QByteArray csvField(const QString& field)
{
    QByteArray bytes = field.toUtf8();
    // A field is quoted only when needed. For example, a"b becomes "a""b", while a plain time such
    // as 05:45:12 stays bare.
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n')) {
        return bytes;
    }
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

}  // namespace

QByteArray csvRecordBytes(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += csvField(fields[i]);
    }
    return line + kLineEnd;
}

QByteArray periodCsv(const PeriodTableModel& model)
{
    QByteArray bytes = kByteOrderMark;
    bytes += csvRecordBytes(model.csvHeader());
    for (int row = 0; row < model.rowCount(); ++row) {
        bytes += csvRecordBytes(model.csvRecord(row));
    }
    return bytes;
}

bool savePeriodCsv(const PeriodTableModel& model, const QString& path, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = periodCsv(model);
    // The short-circuit commits only after the open and a full write succeed. An uncommitted
    // QSaveFile leaves the target untouched.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error) {
        *error = QStringLiteral("CSVファイルを保存できませんでした。\n%1\n%2").arg(path, file.errorString());
    }
    return written;
}

QString defaultPeriodCsvFileName(const QString& placeName, const almanac::Observer& observer,
    const almanac::Period& period)
{
    QString name = QStringLiteral("日の出入り_%1_%2").arg(text::placeForFileName(placeName, observer)).arg(period.year);
    if (period.month) {
        // The month is padded to two digits, so March gives "-03"; a whole-year period has no
        // month part.
        name += QStringLiteral("-%1").arg(*period.month, 2, 10, QLatin1Char('0'));
    }
    return name + QStringLiteral(".csv");
}

}  // namespace horizontab::period
