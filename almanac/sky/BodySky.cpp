#include "almanac/sky/BodySky.h"

namespace horizontab::almanac {

BodySky::BodySky(const Observer& observer, const CivilDate& date, std::shared_ptr<InterpolatedPlaces> ephemeris)
    : date_(date), frame_(observer), ephemeris_(std::move(ephemeris))
{
}

SkyPlace BodySky::at(double hours) const
{
    const SkyInstant instant = instantAtJst(date_, hours);
    return frame_.see(ephemeris_->at(instant.ttDay1, instant.ttDay2), instant);
}

SkyTrack BodySky::track() const
{
    return [this](double hours) { return at(hours); };
}

}  // namespace horizontab::almanac
