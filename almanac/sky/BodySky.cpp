#include "almanac/sky/BodySky.h"

namespace horizontab::almanac {

BodySky::BodySky(const Observer& observer, const CivilDate& date, std::shared_ptr<InterpolatedPlaces> ephemeris)
    : date_(date), frame_(observer), ephemeris_(std::move(ephemeris))
{
}

SkyPlace BodySky::at(double hours, SkyDetail detail) const
{
    const SkyInstant instant = instantAtJst(date_, hours);
    return frame_.see(ephemeris_->at(instant.ttDay1, instant.ttDay2), instant, detail);
}

SkyTrack BodySky::track() const
{
    // A copy: the track may outlive this sky, and shares its ephemeris.
    return [sky = *this](double hours) { return sky.at(hours, SkyDetail::ForEvents); };
}

}  // namespace horizontab::almanac
