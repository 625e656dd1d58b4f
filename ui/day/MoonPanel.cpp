#include "ui/day/MoonPanel.h"

#include "text/MoonWords.h"
#include "ui/day/DayValues.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace horizontab::day {

namespace {

bool waxing(const almanac::MoonDayAndPhases& moon)
{
    return moon.noon.elongation < 180;
}

}  // namespace

MoonPhaseDisc::MoonPhaseDisc(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("moonDisc"));
    setMinimumSize(sizeHint());
}

void MoonPhaseDisc::setPhase(double illumination, bool waxing, bool southernHemisphere)
{
    illumination_ = illumination;
    litOnRight_ = litOnRight(waxing, southernHemisphere);
    setToolTip(QStringLiteral("輝面比 %1（%2側が明るい）")
                   .arg(text::illuminationText(illumination), litOnRight_ ? QStringLiteral("右") : QStringLiteral("左")));
    update();
}

void MoonPhaseDisc::paint(QPainter& painter, const QRectF& rect, double illumination, bool litOnRight,
    const chart::ChartPalette& palette)
{
    const double r = std::min(rect.width(), rect.height()) / 2 - 1;
    const QPointF c = rect.center();
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.moonShadow);
    painter.drawEllipse(disc);

    // The lit half, then the terminator: an ellipse half as wide as |2k - 1| of the disc,
    // added for a gibbous moon and taken away for a crescent.
    QPainterPath half;
    half.moveTo(c.x(), c.y() - r);
    half.arcTo(disc, 90, -180);
    half.closeSubpath();
    const double k = std::clamp(illumination, 0.0, 1.0);
    const double w = r * std::fabs(2 * k - 1);
    QPainterPath terminator;
    terminator.addEllipse(QRectF(c.x() - w, c.y() - r, 2 * w, 2 * r));
    QPainterPath lit = k >= 0.5 ? half.united(terminator) : half.subtracted(terminator);
    if (!litOnRight) {
        lit = QTransform().translate(2 * c.x(), 0).scale(-1, 1).map(lit);
    }
    painter.setBrush(palette.moonLit);
    painter.drawPath(lit);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.moonRim, 1));
    painter.drawEllipse(disc);
    painter.restore();
}

void MoonPhaseDisc::paint(QPainter& painter, const QRectF& rect, const almanac::MoonDayAndPhases& moon, double latitude,
    const chart::ChartPalette& palette)
{
    paint(painter, rect, moon.noon.illumination, litOnRight(waxing(moon), latitude < 0), palette);
}

void MoonPhaseDisc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), illumination_, litOnRight_);
}

MoonPanel::MoonPanel(QWidget* parent) : QGroupBox(QStringLiteral("月"), parent)
{
    setObjectName(QStringLiteral("moon"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    int row = 0;
    for (const ValueRow& r : moonRows()) {
        auto* caption = new QLabel(QString::fromUtf8(r.caption));
        caption->setObjectName(QString::fromUtf8(r.name) + QStringLiteral("Caption"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(addValue(r.name), row, 1);
        if (r.secondName) {
            QLabel* second = addValue(r.secondName);
            second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(second, row, 2);
        }
        ++row;
    }
    disc_ = new MoonPhaseDisc;
    grid->addWidget(disc_, 3, 2, 3, 1, Qt::AlignCenter);
    auto* note = new QLabel(moonNote());
    note->setObjectName(QStringLiteral("moonNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #555;"));
    grid->addWidget(note, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

QLabel* MoonPanel::addValue(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.insert(QString::fromUtf8(name), label);
    return label;
}

QString MoonPanel::valueText(const char* name) const
{
    const QLabel* label = values_.value(QString::fromUtf8(name));
    return label ? label->text() : QString();
}

void MoonPanel::setMoon(const almanac::MoonDayAndPhases& moon, double latitude)
{
    const ValueTexts texts = moonValueTexts(moon);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        values_.value(text.key())->setText(text.value());
    }
    disc_->setPhase(moon.noon.illumination, waxing(moon), latitude < 0);
}

}  // namespace horizontab::day
