#pragma once

#include "core/RuntimeFailure.h"
#include "core/TaggedValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace horizontab {

// A fixed array of doubles with lower bound 0; element 0 is never used. An index outside
// the bounds is a run-time failure, not undefined behaviour.
template <std::size_t UpperBound>
class FixedArray {
public:
    double& operator[](long index)
    {
        check(index);
        return values_[static_cast<std::size_t>(index)];
    }
    double operator[](long index) const
    {
        check(index);
        return values_[static_cast<std::size_t>(index)];
    }

private:
    static void check(long index)
    {
        if (index < 0 || index > static_cast<long>(UpperBound)) {
            throw RuntimeFailure("array index out of bounds");
        }
    }
    std::array<double, UpperBound + 1> values_{};
};

// The one record through which every procedure of the calculation communicates. It lives as
// long as the program and is never reset as a whole: a slot keeps its value until it is
// overwritten, also across runs. Tests make a fresh one for each case.
struct CalcState {
    // The entered texts, unchanged; arithmetic converts them where it uses them.
    TaggedValue INYEAR;
    TaggedValue INMONTH;
    TaggedValue INDAY;
    TaggedValue LAT;
    TaggedValue LON;

    double RAD = 0.0;
    double PI = 0.0;
    double JSTHOUR = 0.0;

    std::int16_t RISESEL = 0;
    std::int16_t SETSEL = 0;
    std::int16_t RISEWIDE = 0;
    std::int16_t SETWIDE = 0;

    double LAMBDA = 0.0;
    double DELTA = 0.0;
    double RA = 0.0;
    double H0 = 0.0;
    double HA1 = 0.0;
    double HA2 = 0.0;
    double EPS = 0.0;
    double RAMEAN = 0.0;
    double EQTIME = 0.0;
    double DIST = 0.0;
    double HORALT = 0.0;
    double ALTSINT = 0.0;
    double HORSIN = 0.0;
    double JDN = 0.0;
    double MOONAGE = 0.0;
    double TRISE = 0.0;
    double TTRANSIT = 0.0;
    double TSET = 0.0;
    double ALT = 0.0;
    double JDIN = 0.0;
    double JD = 0.0;
    double ALTSIN = 0.0;
    double JDJST = 0.0;
    double T = 0.0;
    double TC = 0.0;
    double LAMRAW = 0.0;
    double LAMN = 0.0;
    double NEWMOON = 0.0;
    double OUTMONTH = 0.0;
    double OUTDAY = 0.0;
    double THETA = 0.0;
    double TBASE = 0.0;
    double BISA = 0.0;
    double BISB = 0.0;
    double BISMID = 0.0;

    FixedArray<18> LAMAMP;
    FixedArray<18> LAMRATE;
    FixedArray<18> LAMPHASE;
    FixedArray<2> THHIST;
    std::int16_t THCOUNT = 0;

    std::int16_t PRINTSEL = 0;
    std::int16_t CALCDONE = 0;
    // 1 once the current run has found its sunrise; a run without one forms no transit and
    // the report prints no sunrise or transit time.
    std::int16_t RISEFOUND = 0;

    std::string DATESTR;
    std::string TIMESTR;
    std::string SECSTR;

    // Result texts, exactly as written into the window, kept for the printed report.
    std::string LAMTXT;
    std::string DELTXT;
    std::string EQTTXT;
    std::string DISTTXT;
    std::string RARTXT;
    std::string RASTXT;
    std::string HARTXT;
    std::string HASTXT;
    std::string THRTXT;
    std::string THSTXT;
    std::string THHTXT;
    std::string ALTHTXT;
    std::string HMAXTXT;
    std::string HMINTXT;
    std::string HMAXAT;
    std::string HMINAT;

    // How often the sun has been evaluated; benchmarks and the fuzzer read it to see that
    // the searches stay within their bounds.
    long sunEvaluations = 0;
};

}  // namespace horizontab
