// The rows of the place index, built once from the generated tables, and how places are named.

#include "places/PlaceData.h"
#include "places/PlaceIndex.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace horizontab::places {

namespace {

std::vector<Place> buildPlaces() {
    const auto prefectures = data::prefectureRows();
    const auto municipalities = data::municipalityRows();
    std::vector<Place> places;
    places.reserve(prefectures.size() + municipalities.size());
    // A prefecture's row is in its capital; the generator made sure every capital is a
    // municipality of its prefecture.
    for (const auto& p : prefectures) {
        const auto capital = std::find_if(municipalities.begin(), municipalities.end(),
            [&](const data::MunicipalityRow& m) {
                return m.pid == p.pid && std::string_view(m.city) == p.capital;
            });
        const bool ward = std::string_view(p.capital).ends_with("区");
        places.push_back({std::string(p.pref) + "庁" + (ward ? std::string("（") + p.capital + "）" : ""), p.pref,
                          std::string(p.prefKana) + "ちょう", p.capital, capital->cityKana, p.lgcode, p.lon, p.lat,
                          PlaceKind::PrefectureCapital, p.pid});
    }
    for (const auto& m : municipalities) {
        const bool ward = std::string_view(m.city).find(' ') != std::string_view::npos;
        const bool capital = std::string_view(m.city) == prefectures[m.pid - 1].capital;
        places.push_back({capital ? std::string(m.city) + "役所" : m.city, prefectures[m.pid - 1].pref,
                          capital ? std::string(m.cityKana) + "やくしょ" : m.cityKana, m.city, m.cityKana,
                          m.lgcode, m.lon, m.lat, ward ? PlaceKind::Ward : PlaceKind::Municipality, m.pid});
    }
    return places;
}

constexpr std::array<Region, 7> allRegions = {{
    {"北海道・東北", 1, 7},
    {"関東", 8, 14},
    {"中部", 15, 23},
    {"近畿", 24, 30},
    {"中国", 31, 35},
    {"四国", 36, 39},
    {"九州・沖縄", 40, 47},
}};

}  // namespace

std::span<const Place> allPlaces() {
    static const std::vector<Place> places = buildPlaces();
    return places;
}

std::span<const Place> prefectureCapitals() {
    return allPlaces().first(data::prefectureRows().size());
}

std::span<const Region> regions() { return allRegions; }

const Region& regionOf(const Place& place) {
    for (const auto& r : allRegions)
        if (place.pid >= r.firstPid && place.pid <= r.lastPid)
            return r;
    return allRegions.front();  // every pid 1 … 47 has its region; the generator checks them
}

std::span<const Place> prefectureCapitalsIn(const Region& region) {
    return prefectureCapitals().subspan(region.firstPid - 1, region.lastPid - region.firstPid + 1);
}

const Place* placeByCode(std::string_view lgcode) {
    const auto places = allPlaces();
    const auto found = std::find_if(places.begin(), places.end(),
                                    [&](const Place& p) { return p.lgcode == lgcode; });
    return found == places.end() ? nullptr : &*found;
}

const char* placeDataCredit() {
    return "地名と位置: Code for FUKUI「localgovjp」（国土地理院・J-LIS の資料による）、CC0 1.0";
}

// A prefecture's row names its prefecture already.
std::string displayName(const Place& place) {
    return place.kind == PlaceKind::PrefectureCapital ? place.name : place.name + "（" + place.pref + "）";
}

std::string qualifiedName(const Place& place) {
    return place.kind == PlaceKind::PrefectureCapital ? place.name : place.pref + " " + place.name;
}

}  // namespace horizontab::places
