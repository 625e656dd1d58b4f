#include "almanac/sky/SunSky.h"

namespace horizontab::almanac {

SunSky::SunSky(const Observer& observer, const CivilDate& date, std::shared_ptr<SunEphemeris> ephemeris)
    : date_(date), frame_(observer), ephemeris_(std::move(ephemeris))
{
}

SkyPlace SunSky::at(double hours) const
{
    const SkyInstant instant = instantAtJst(date_, hours);
    return frame_.see(ephemeris_->at(instant.ttDay1, instant.ttDay2), instant);
}

SkyTrack SunSky::track() const
{
    // A copy: the track may outlive this sky, and shares its ephemeris.
    return [sky = *this](double hours) { return sky.at(hours); };
}

}  // namespace horizontab::almanac
