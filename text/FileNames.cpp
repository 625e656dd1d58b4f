#include "text/FileNames.h"

#include "core/NumberServices.h"
#include "text/Formats.h"

#include <QRegularExpression>

#include <cmath>

namespace horizontab::text {

namespace {

QString degreesText(double value)
{
    return QString::fromStdString(numberText(std::fabs(value)));
}

QString coordinatesForFileName(const almanac::Observer& observer)
{
    return (observer.longitude < 0 ? QStringLiteral("西経") : QStringLiteral("東経")) + degreesText(observer.longitude)
        + QLatin1Char('_') + (observer.latitude < 0 ? QStringLiteral("南緯") : QStringLiteral("北緯"))
        + degreesText(observer.latitude);
}

}  // namespace

QString placeForFileName(const QString& placeName, const almanac::Observer& observer)
{
    static const QRegularExpression kRefused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"));
    static const QRegularExpression kLeadingDots(QStringLiteral("^[.\\s]+"));
    QString place = placeName.trimmed();
    place.replace(kRefused, QStringLiteral("_"));
    place.remove(kLeadingDots);
    return place.isEmpty() ? coordinatesForFileName(observer) : place;
}

QString dayFileName(const QString& placeName, const almanac::Observer& observer, const almanac::CivilDate& date,
    const QString& suffix)
{
    return QStringLiteral("太陽の一日_%1_%2.%3").arg(placeForFileName(placeName, observer), isoDate(date), suffix);
}

}  // namespace horizontab::text
