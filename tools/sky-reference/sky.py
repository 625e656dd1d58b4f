"""The sun's apparent place at full precision through ERFA's Python binding (python3-erfa),
independently of the program: IAU 2006/2000A precession-nutation (eraPnm06a), the Earth's
position at each moment (no interpolation), the light time iterated to convergence, and
sidereal time from eraGst06a. Shared by the generators in this folder."""

import math
import warnings

import erfa
import numpy as np

SECONDS_PER_DAY = 86400.0
# eraEpv00 warns outside 1900-2100, where its accuracy slowly degrades; the program uses it
# there as well, so the reference does the same.
warnings.filterwarnings("ignore", category=erfa.ErfaWarning)

AU_LIGHT_DAYS = erfa.DAU / erfa.CMPS / SECONDS_PER_DAY


def sun_apparent(tt1, tt2):
    """Apparent geocentric sun on the true equator and equinox of date: (unit vector,
    distance in au, true obliquity in radians)."""
    pvh, pvb = erfa.epv00(tt1, tt2)
    earth = pvb[0]
    tau = 0.0
    for _ in range(4):
        h_then, b_then = erfa.epv00(tt1, tt2 - tau)
        sun_then = b_then[0] - h_then[0]
        to_sun = sun_then - earth
        distance = np.linalg.norm(to_sun)
        tau = distance * AU_LIGHT_DAYS
    direction = to_sun / distance
    velocity = pvb[1] * AU_LIGHT_DAYS
    bm1 = math.sqrt(1.0 - velocity @ velocity)
    aberrated = erfa.ab(direction, velocity, distance, bm1)
    npb = erfa.pnm06a(tt1, tt2)
    dpsi, deps = erfa.nut06a(tt1, tt2)
    obliquity = erfa.obl06(tt1, tt2) + deps
    return npb @ aberrated, distance, obliquity


def ecliptic_longitude(u, obliquity):
    c, s = math.cos(obliquity), math.sin(obliquity)
    return math.degrees(math.atan2(s * u[2] + c * u[1], u[0])) % 360.0


def gast(ut1, ut2, tt1, tt2):
    return erfa.gst06a(ut1, ut2, tt1, tt2)
