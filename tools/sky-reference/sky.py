"""The sun as the program defines its events, at full precision through ERFA's Python
binding (python3-erfa), independently of the program's C++: IAU 2006/2000A
precession-nutation (eraPnm06a), the Earth's position at every moment (no interpolation),
the light time iterated to convergence, sidereal time from eraGst06a, the observer on the
WGS84 ellipsoid. Shared by the generators in this folder.

ΔT is the one input taken from the program: the observed yearly values are read from
almanac/sky/DeltaT.cpp (data from the published record); how they are interpolated and
continued by the long-term models is written here again on its own."""

import math
import pathlib
import re
import warnings

import erfa
import numpy as np

# eraEpv00 warns outside 1900-2100, where its accuracy slowly degrades; the program uses it
# there as well, so the reference does the same.
warnings.filterwarnings("ignore", category=erfa.ErfaWarning)

SECONDS_PER_DAY = 86400.0
AU_LIGHT_DAYS = erfa.DAU / erfa.CMPS / SECONDS_PER_DAY
REFRACTION = 35 / 60 + 8 / 3600
SEMI_DIAMETER_AT_1_AU = 0.266994
LEVELS = [-18.0, -12.0, -(7 + 21 / 60 + 40 / 3600), -6.0, -4.0, 6.0]

# ---------------------------------------------------------------------------------- ΔT

_SOURCE = pathlib.Path(__file__).resolve().parents[2] / "almanac" / "sky" / "DeltaT.cpp"


def _observed():
    text = _SOURCE.read_text(encoding="utf-8")
    first = int(re.search(r"kFirstTableYear = (\d+);", text).group(1))
    body = re.search(r"kHundredthsAtStartOfYear = \{(.*?)\};", text, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    values = [int(v) / 100 for v in body.replace("\n", " ").split(",") if v.strip()]
    return first, values


FIRST_YEAR, OBSERVED = _observed()
LAST_YEAR = FIRST_YEAR + len(OBSERVED) - 1


def _parabola(y):
    u = (y - 1820) / 100
    return -20 + 32 * u * u


def _em_before_500(y):
    u = y / 100
    return (10583.6 - 1014.41 * u + 33.78311 * u**2 - 5.952053 * u**3 - 0.1798452 * u**4
            + 0.022174192 * u**5 + 0.0090316521 * u**6)


def _em_before_1600(y):
    u = (y - 1000) / 100
    return (1574.2 - 556.01 * u + 71.23472 * u**2 + 0.319781 * u**3 - 0.8503463 * u**4
            - 0.005050998 * u**5 + 0.0083572073 * u**6)


def _em_after_2050(y):
    return _parabola(y) - 0.5628 * (2150 - y) if y < 2150 else _parabola(y)


def delta_t(y):
    """TT - UT1 in seconds at decimal year y."""
    if FIRST_YEAR <= y < LAST_YEAR:
        i = int(math.floor(y)) - FIRST_YEAR
        f = y - math.floor(y)
        return OBSERVED[i] + f * (OBSERVED[i + 1] - OBSERVED[i])
    if y >= LAST_YEAR:
        if y >= 2050:
            return _em_after_2050(y)
        span = 2050 - LAST_YEAR
        v0, m0 = OBSERVED[-1], OBSERVED[-1] - OBSERVED[-2]
        v1 = _em_after_2050(2050)
        m1 = _em_after_2050(2050.5) - _em_after_2050(2049.5)
        s = (y - LAST_YEAR) / span
        return ((2 * s**3 - 3 * s**2 + 1) * v0 + (s**3 - 2 * s**2 + s) * span * m0
                + (-2 * s**3 + 3 * s**2) * v1 + (s**3 - s**2) * span * m1)
    if y >= 1600:
        start = _em_before_1600(1600)
        return start + (OBSERVED[0] - start) * (y - 1600) / (FIRST_YEAR - 1600)
    if y >= 500:
        return _em_before_1600(y)
    shift500 = _em_before_1600(500) - _em_before_500(500)
    if y >= -500:
        return _em_before_500(y) + shift500
    return _parabola(y) + _em_before_500(-500) + shift500 - _parabola(-500)


def decimal_year(ut1_jd):
    return 2000 + (ut1_jd - 2451544.5) / 365.2425


# ----------------------------------------------------------------------------- the sky


def sun_apparent(tt1, tt2, with_obliquity=True):
    """Apparent geocentric sun on the true equator and equinox of date: (unit vector,
    distance in au, true obliquity in radians or None, the NPB matrix)."""
    pvh, pvb = erfa.epv00(tt1, tt2)
    earth = pvb[0]
    tau = 0.0
    for _ in range(3):  # the light time is then exact to far below a microsecond
        h_then, b_then = erfa.epv00(tt1, tt2 - tau)
        to_sun = (b_then[0] - h_then[0]) - earth
        distance = np.linalg.norm(to_sun)
        tau = distance * AU_LIGHT_DAYS
    direction = to_sun / distance
    velocity = pvb[1] * AU_LIGHT_DAYS
    bm1 = math.sqrt(1.0 - velocity @ velocity)
    aberrated = erfa.ab(direction, velocity, distance, bm1)
    npb = erfa.pnm06a(tt1, tt2)
    obliquity = erfa.obl06(tt1, tt2) + erfa.nut06a(tt1, tt2)[1] if with_obliquity else None
    return npb @ aberrated, distance, obliquity, npb


def ecliptic_longitude(u, obliquity):
    c, s = math.cos(obliquity), math.sin(obliquity)
    return math.degrees(math.atan2(s * u[2] + c * u[1], u[0])) % 360.0


def gast(ut1, ut2, tt1, tt2, npb=None):
    """Greenwich apparent sidereal time (eraGst06a, or eraGst06 with its own NPB matrix)."""
    return erfa.gst06a(ut1, ut2, tt1, tt2) if npb is None else erfa.gst06(ut1, ut2, tt1, tt2, npb)


def jd_of_jst_midnight(year, month, day):
    djm0, djm = erfa.cal2jd(year, month, day)
    return djm0 + djm  # 0 h UTC of the date; JST midnight is 9 h earlier


# ------------------------------------------------------------------------- civil time
# Japan's civil time is UTC + 9 h. From 1972 until the start of the last observed ΔT year,
# TT = UTC + 32.184 s + (TAI - UTC), with TAI - UTC from ERFA's own leap-second list (eraDat);
# before and after, UTC is taken as UT1.

FIRST_LEAP_JD = sum(erfa.cal2jd(1972, 1, 1))
END_OF_KNOWN_UT1_JD = sum(erfa.cal2jd(LAST_YEAR, 1, 1))


def tt_minus_utc_days(utc_jd):
    if not FIRST_LEAP_JD <= utc_jd < END_OF_KNOWN_UT1_JD:
        return None
    y, m, d, f = erfa.jd2cal(utc_jd, 0.0)
    return (32.184 + erfa.dat(y, m, d, f)) / SECONDS_PER_DAY


def ut1_of_tt(tt1, tt2):
    """UT1 (second part over tt1) of a TT moment, through the program's ΔT of UT1."""
    ut2 = tt2
    for _ in range(3):
        ut2 = tt2 - delta_t(decimal_year(tt1 + ut2)) / SECONDS_PER_DAY
    return ut2


def scales_at_utc(base_jd, utc2):
    """(UT1, TT) second parts over base_jd of the UTC moment base_jd + utc2."""
    ahead = tt_minus_utc_days(base_jd + utc2)
    if ahead is None:
        return utc2, utc2 + delta_t(decimal_year(base_jd + utc2)) / SECONDS_PER_DAY
    tt2 = utc2 + ahead
    return ut1_of_tt(base_jd, tt2), tt2


def utc_of_tt(tt):
    """The UTC Julian date of a TT one."""
    ahead = tt_minus_utc_days(tt - 70 / SECONDS_PER_DAY)
    if ahead is not None:
        ahead = tt_minus_utc_days(tt - ahead)
    if ahead is not None:
        return tt - ahead
    return tt + ut1_of_tt(tt, 0.0)


class Observer:
    def __init__(self, lon, lat, elevation):
        self.lon, self.lat, self.elevation = lon, lat, elevation
        self.position = np.array(erfa.gd2gc(1, math.radians(lon), math.radians(lat), elevation)) / erfa.DAU
        sl, cl = math.sin(math.radians(lon)), math.cos(math.radians(lon))
        sp, cp = math.sin(math.radians(lat)), math.cos(math.radians(lat))
        self.up = np.array([cp * cl, cp * sl, sp])
        self.north = np.array([-sp * cl, -sp * sl, cp])
        self.east = np.array([-sl, cl, 0.0])
        self.dip = 1.76 / 60 * math.sqrt(elevation)


def sun_seen(observer, base_jd, hours):
    """The sun at `hours` JST from 0 h JST of the date whose 0 h UTC is base_jd:
    dict of altitude, azimuth, hour angle, declination (topocentric, geometric, degrees) and
    the geocentric distance in au."""
    ut2, tt2 = scales_at_utc(base_jd, (hours - 9) / 24)
    u, distance, _, npb = sun_apparent(base_jd, tt2, with_obliquity=False)
    g = gast(base_jd, ut2, base_jd, tt2, npb)
    c, s = math.cos(g), math.sin(g)
    p = u * distance
    fixed = np.array([c * p[0] + s * p[1], -s * p[0] + c * p[1], p[2]]) - observer.position
    r = np.linalg.norm(fixed)
    altitude = math.degrees(math.asin(max(-1.0, min(1.0, fixed @ observer.up / r))))
    azimuth = math.degrees(math.atan2(fixed @ observer.east, fixed @ observer.north)) % 360.0
    hour_angle = (observer.lon - math.degrees(math.atan2(fixed[1], fixed[0])) + 180) % 360.0 - 180
    declination = math.degrees(math.asin(fixed[2] / r))
    return {"altitude": altitude, "azimuth": azimuth, "hour_angle": hour_angle,
            "declination": declination, "distance": distance}


def rise_set_level(observer, place):
    return -REFRACTION - SEMI_DIAMETER_AT_1_AU / place["distance"] - observer.dip


def solve(f, a, b, fa=None, fb=None, tolerance=1e-9):
    """A root of f in [a, b] where f changes sign, to `tolerance` (in the unit of a and b):
    regula falsi with the Illinois step, then the secant on the last bracket."""
    fa = f(a) if fa is None else fa
    fb = f(b) if fb is None else fb
    side = 0
    for _ in range(200):
        if b - a < tolerance:
            break
        c = (a * fb - b * fa) / (fb - fa)
        if not a < c < b:
            c = (a + b) / 2
        fc = f(c)
        if fc == 0:
            return c
        if (fc < 0) == (fb < 0):
            b, fb = c, fc
            if side == -1:
                fa /= 2
            side = -1
        else:
            a, fa = c, fc
            if side == 1:
                fb /= 2
            side = 1
        if abs(fc) < 1e-13:
            return c
    return a - fa * (b - a) / (fb - fa) if fb != fa else (a + b) / 2


def hour_angle_passage(observer, base_jd, guess, target=0.0):
    """The moment near `guess` at which the hour angle is `target` degrees."""
    offset = lambda t: (sun_seen(observer, base_jd, t)["hour_angle"] - target + 180) % 360 - 180
    a, b = guess - 0.2, guess + 0.2
    fa, fb = offset(a), offset(b)
    while not (fa < 0 <= fb):
        a, b = a - 0.2, b + 0.2
        fa, fb = offset(a), offset(b)
    return solve(offset, a, b, fa, fb, 1e-10)
