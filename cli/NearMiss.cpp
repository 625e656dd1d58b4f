#include "cli/NearMiss.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace horizontab::cli {

namespace {

QString bareName(const QString& word)
{
    qsizetype dashes = 0;
    while (dashes < word.size() && word[dashes] == QLatin1Char('-')) {
        ++dashes;
    }
    return word.mid(dashes).toLower();
}

// Edits that turn one into the other, a swap of neighbours counting as one.
qsizetype editDistance(const QString& a, const QString& b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<qsizetype>> d(static_cast<std::size_t>(n + 1), std::vector<qsizetype>(static_cast<std::size_t>(m + 1)));
    for (qsizetype i = 0; i <= n; ++i) {
        d[i][0] = i;
    }
    for (qsizetype j = 0; j <= m; ++j) {
        d[0][j] = j;
    }
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const qsizetype cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[n][m];
}

}  // namespace

QString nearMiss(const QString& typed, const QStringList& candidates)
{
    const QString name = bareName(typed);
    if (name.isEmpty()) {
        return {};
    }
    if (name.size() == 1) {
        const auto starts = [&](const QString& candidate) { return bareName(candidate).startsWith(name); };
        const auto found = std::find_if(candidates.begin(), candidates.end(), starts);
        const bool alone = found != candidates.end() && std::find_if(std::next(found), candidates.end(), starts) == candidates.end();
        return alone ? *found : QString();
    }
    QString best;
    qsizetype bestDistance = 0;
    for (const QString& candidate : candidates) {
        const QString other = bareName(candidate);
        // One slip in a short word, two in a longer one: more would suggest unrelated words.
        const qsizetype allowed = std::clamp<qsizetype>(other.size() / 3, 1, 2);
        const qsizetype distance = editDistance(name, other);
        if (distance <= allowed && (best.isEmpty() || distance < bestDistance)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace horizontab::cli
