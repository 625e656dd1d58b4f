#pragma once

// A body as one observer sees it through one date and the days around it.

#include "almanac/CivilDate.h"
#include "almanac/sky/EventFinder.h"
#include "almanac/sky/InterpolatedPlaces.h"
#include "almanac/sky/Topocentric.h"

#include <memory>

namespace horizontab::almanac {

class BodySky {
public:
    // Several skies may share one ephemeris: the days of a year then share its exact places.
    BodySky(const Observer& observer, const CivilDate& date, std::shared_ptr<InterpolatedPlaces> ephemeris);

    // At `hours` JST from 0 h JST of the date, topocentric: the parallax is in the place itself.
    SkyPlace at(double hours, SkyDetail detail = SkyDetail::Full) const;
    // The places events are found by (SkyDetail::ForEvents).
    SkyTrack track() const;

    const CivilDate& date() const { return date_; }

private:
    CivilDate date_;
    ObserverFrame frame_;
    std::shared_ptr<InterpolatedPlaces> ephemeris_;
};

}  // namespace horizontab::almanac
