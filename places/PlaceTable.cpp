// The rows of the place index, made from the generated tables as they are asked for, and how
// places are named.

#include "places/PlaceData.h"
#include "places/PlaceIndex.h"
#include "places/PlaceRows.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string_view>

namespace horizontab::places {

namespace {

int pidOf(const data::MunicipalityRow& m) { return m.pid; }
int pidOf(int pid) { return pid; }

std::size_t rowCount() {
    return data::prefectureRows().size() + data::municipalityRows().size();
}

Place makePlace(std::size_t row) {
    using data::text;
    const auto prefectures = data::prefectureRows();
    const auto municipalities = data::municipalityRows();
    if (row < prefectures.size()) {
        const auto& p = prefectures[row];
        const std::string_view capital = text(p.capital);
        // A prefecture's row is in its capital; the generator made sure every capital is a
        // municipality of its prefecture. The table is in code order, which starts with the pid.
        const auto own = std::equal_range(municipalities.begin(), municipalities.end(), p.pid,
            [](const auto& a, const auto& b) { return pidOf(a) < pidOf(b); });
        const auto city = std::find_if(own.first, own.second,
            [&](const data::MunicipalityRow& m) { return text(m.city) == capital; });
        const bool ward = capital.ends_with("区");
        return {std::string(text(p.pref)) + "庁" + (ward ? "（" + std::string(capital) + "）" : ""), text(p.pref),
                std::string(text(p.prefKana)) + "ちょう", std::string(capital), text(city->cityKana), p.lgcode, p.lon,
                p.lat, PlaceKind::PrefectureCapital, p.pid};
    }
    const auto& m = municipalities[row - prefectures.size()];
    const auto& p = prefectures[m.pid - 1];
    const std::string_view city = text(m.city);
    const bool ward = city.find(' ') != std::string_view::npos;
    const bool capital = city == text(p.capital);
    return {std::string(city) + (capital ? "役所" : ""), text(p.pref),
            std::string(text(m.cityKana)) + (capital ? "やくしょ" : ""), std::string(city), text(m.cityKana),
            m.lgcode, m.lon, m.lat, ward ? PlaceKind::Ward : PlaceKind::Municipality, m.pid};
}

// Every row has its place in one array from the start, so that pointers and spans into it
// stay valid, but a place is made only when first asked for: a command that names one place
// makes a few rows, not two thousand (the storage of the others is never touched).
class PlaceRows {
public:
    PlaceRows() : rows_(std::allocator<Place>().allocate(rowCount())), made_(rowCount()) {}
    ~PlaceRows() {
        for (std::size_t row = 0; row < made_.size(); ++row)
            if (made_[row])
                std::destroy_at(rows_ + row);
        std::allocator<Place>().deallocate(rows_, made_.size());
    }
    PlaceRows(const PlaceRows&) = delete;
    PlaceRows& operator=(const PlaceRows&) = delete;

    // The first `count` rows, each made if it is not yet.
    std::span<const Place> first(std::size_t count) {
        const std::lock_guard lock(mutex_);
        for (; madeUpTo_ < count; ++madeUpTo_)
            make(madeUpTo_);
        return {rows_, count};
    }

    const Place& at(std::size_t row) {
        const std::lock_guard lock(mutex_);
        make(row);
        return rows_[row];
    }

private:
    void make(std::size_t row) {
        if (!made_[row]) {
            std::construct_at(rows_ + row, makePlace(row));
            made_[row] = true;
        }
    }

    Place* rows_;
    std::vector<bool> made_;
    std::size_t madeUpTo_ = 0;  // every row below it is made
    std::mutex mutex_;
};

PlaceRows& placeRows() {
    static PlaceRows rows;
    return rows;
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

std::span<const Place> allPlaces() { return placeRows().first(rowCount()); }

const Place& placeAt(std::size_t row) { return placeRows().at(row); }

std::span<const Place> prefectureCapitals() { return placeRows().first(data::prefectureRows().size()); }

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

// By the tables' codes, so that only the row found is made. Every code is six digits.
const Place* placeByCode(std::string_view lgcode) {
    if (lgcode.size() != 6)
        return nullptr;
    const auto prefectures = data::prefectureRows();
    for (std::size_t row = 0; row < prefectures.size(); ++row)
        if (std::string_view(prefectures[row].lgcode) == lgcode)
            return &placeAt(row);
    const auto municipalities = data::municipalityRows();
    for (std::size_t row = 0; row < municipalities.size(); ++row)
        if (std::string_view(municipalities[row].lgcode) == lgcode)
            return &placeAt(prefectures.size() + row);
    return nullptr;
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
