/*
 * Rewrites an SVG's text by regular expression. Each matched <text> element is held as pending
 * while the elements after it continue it. Runs that continue it are merged into its content, and
 * the merged element is written once, in place of the runs. The text between matches is copied
 * unchanged. Every font-family attribute is then set to kSvgFontFamilies.
 */
#include "ui/chart/SvgText.h"

#include "ui/chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

namespace horizontab::chart {

namespace {

// One <text> element as the generator writes it: its attributes before and after the position,
// and its escaped content.
struct TextElement {
    // These are offsets of the element in the source text; end moves forward as later runs are
    // merged in.
    qsizetype start = 0;
    qsizetype end = 0;
    QString before;
    double x = 0;
    // y is kept as written, so two runs must have exactly the same text to join.
    QString y;
    QString after;
    QString content;
};

// &amp; is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

double attribute(const QString& attributes, const QString& name, double otherwise)
{
    // Takes the first numeric value of the named attribute: font-size="14" gives 14, and a missing
    // attribute gives `otherwise`.
    const QRegularExpression pattern(QStringLiteral("%1=\"([-0-9.]+)\"").arg(name));
    const QRegularExpressionMatch m = pattern.match(attributes);
    return m.hasMatch() ? m.captured(1).toDouble() : otherwise;
}

// Where the lettering of `element` ends, in the chart's own font.
double endOf(const TextElement& element)
{
    const double pixelSize = attribute(element.after, QStringLiteral("font-size"), 12);
    // A weight of 600 or more is measured as bold, and a missing weight counts as 400.
    const bool bold = attribute(element.after, QStringLiteral("font-weight"), 400) >= 600;
    return element.x + QFontMetricsF(chartFont(pixelSize, bold)).horizontalAdvance(unescaped(element.content));
}

QString elementText(const TextElement& e)
{
    // The content stays escaped; x is written again by QString::number, so its digits may differ
    // from the source.
    return QStringLiteral("<text %1 x=\"%2\" y=\"%3\" %4>%5</text>").arg(e.before, QString::number(e.x), e.y, e.after, e.content);
}

}  // namespace

QByteArray withReadableSvgText(const QByteArray& svg)
{
    static const QRegularExpression kText(
        QStringLiteral("<text ([^>]*?) x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" ([^>]*)>([^<]*)</text>"));
    static const QRegularExpression kFamily(QStringLiteral("font-family=\"[^\"]*\""));
    const QString text = QString::fromUtf8(svg);
    const QString families = QStringLiteral("font-family=\"%1\"").arg(QString::fromUtf8(kSvgFontFamilies));

    QString out;
    qsizetype copied = 0;
    std::optional<TextElement> pending;
    // Writes the pending element and moves `copied` past the last run merged into it, so the
    // source text of those runs is not copied again.
    const auto flush = [&] {
        if (pending) {
            out += elementText(*pending);
            copied = pending->end;
            pending.reset();
        }
    };
    for (const QRegularExpressionMatch& m : kText.globalMatch(text)) {
        TextElement element{m.capturedStart(), m.capturedEnd(), m.captured(1), m.captured(2).toDouble(), m.captured(3),
            QString(m.captured(4)).replace(kFamily, families), m.captured(5)};
        // A run of the same label: next to the one before, in its style, starting where it ends.
        const bool continues = pending && text.mid(pending->end, element.start - pending->end).trimmed().isEmpty()
            && element.before == pending->before && element.y == pending->y && element.after == pending->after
            && std::fabs(endOf(*pending) - element.x) < 1.0;
        // Runs join only when only whitespace lies between them and the new run starts within 1 px
        // of where the last one ends: a run at x 100 that is 24 px wide ends at 124, so a run at
        // 124.3 joins it.
        if (continues) {
            pending->content += element.content;
            pending->end = element.end;
            continue;
        }
        flush();
        // This copies the source between the last written element and this one.
        out += text.mid(copied, element.start - copied);
        pending = element;
    }
    flush();
    out += text.mid(copied);
    // This also covers font-family attributes outside the captured text attributes, such as on
    // enclosing elements.
    out.replace(kFamily, families);
    return out.toUtf8();
}

}  // namespace horizontab::chart
