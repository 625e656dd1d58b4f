#pragma once

#include <QString>

namespace horizontab::period {

// A sunrise or sunset that only the search over the whole day found (the main window's own
// search would not find it, or the elevation is above 0) carries this mark wherever it is
// shown: the day window, the 年間表 and its chart's read-out, CSV notes and printout. The
// footnote says what the mark means, in the same words everywhere.
inline QString fullSearchMark()
{
    return QStringLiteral("※");
}

inline QString fullSearchFootnote()
{
    return fullSearchMark()
        + QStringLiteral(" 一日全体を探して求めた時刻です（主画面の計算では見つからない時刻、または標高が0でないとき）。");
}

}  // namespace horizontab::period
