#pragma once

#include "core/CalcState.h"

#include <string>

namespace horizontab::testing {

// A fresh state with the date fields stored as typed, as a run stores them.
inline CalcState stateWithDate(const std::string& year, const std::string& month, const std::string& day)
{
    CalcState s;
    s.INYEAR = year;
    s.INMONTH = month;
    s.INDAY = day;
    return s;
}

}  // namespace horizontab::testing
