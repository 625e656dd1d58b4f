#include "cli/PlacesReport.h"

#include "cli/TextColumns.h"
#include "core/NumberServices.h"

namespace horizontab::cli {

Json placesJson(const std::vector<places::Match>& matches)
{
    Json array = Json::array();
    for (const places::Match& match : matches) {
        const places::Place& place = *match.place;
        Json json = Json::object();
        json.add("name", Json::string(place.name))
            .add("pref", Json::string(place.pref))
            .add("kana", Json::string(place.kana))
            .add("lgcode", Json::string(place.lgcode))
            .add("lon", Json::number(numberText(place.lon)))
            .add("lat", Json::number(numberText(place.lat)));
        array.push(std::move(json));
    }
    return array;
}

QString placesText(const std::vector<places::Match>& matches)
{
    if (matches.empty()) {
        return {};
    }
    QList<QStringList> rows{{QStringLiteral("地点"), QStringLiteral("よみ"), QStringLiteral("団体コード"),
        QStringLiteral("東経"), QStringLiteral("北緯")}};
    for (const places::Match& match : matches) {
        const places::Place& place = *match.place;
        rows << QStringList{QString::fromStdString(places::qualifiedName(place)), QString::fromStdString(place.kana),
            QString::fromStdString(place.lgcode), QString::fromStdString(formatNumber(place.lon, "0.0000")),
            QString::fromStdString(formatNumber(place.lat, "0.0000"))};
    }
    return alignedColumns(rows, {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right});
}

}  // namespace horizontab::cli
