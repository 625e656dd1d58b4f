#include "ui/day/MoonPanel.h"

#include "text/MoonWords.h"
#include "text/Formats.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace horizontab::day {

namespace {

// Legible on screen and on paper alike: a pale lit side, a mid-grey dark side, a dark rim.
const QColor kLit(0xF6, 0xE7, 0xA6);
const QColor kDark(0x5A, 0x60, 0x6E);
const QColor kRim(0x30, 0x34, 0x3C);

const char* const kNote = "月の時刻は分に丸めています。月齢・輝面比・月相は12時のもので、月相は月と太陽の"
                          "黄経の差に最も近い8つの相（新月0°・三日月45°・上弦90°・十三夜135°・満月180°・"
                          "十六夜225°・下弦270°・二十六夜315°、それぞれ±22.5°）です。";

struct Row {
    const char* caption;
    const char* name;
    const char* secondName;  // the azimuth or the altitude beside the time
};
constexpr Row kRows[] = {
    {"月の出", "moonrise", "moonriseAzimuth"},
    {"南中", "moonTransit", "moonTransitAltitude"},
    {"月の入り", "moonset", "moonsetAzimuth"},
    {"月齢", "moonAge", nullptr},
    {"輝面比", "illumination", nullptr},
    {"月相", "phaseName", nullptr},
    {"次の朔", "nextNewMoon", nullptr},
    {"次の望", "nextFullMoon", nullptr},
};

QString horizonTime(const almanac::MoonDay& day, const std::optional<almanac::MoonHorizonEvent>& event,
    almanac::MoonAbsence absence)
{
    return event ? text::minuteText(day.date, event->hours) : text::moonAbsenceText(absence);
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
    litOnRight_ = waxing != southernHemisphere;
    setToolTip(QStringLiteral("輝面比 %1（%2側が明るい）")
                   .arg(text::illuminationText(illumination), litOnRight_ ? QStringLiteral("右") : QStringLiteral("左")));
    update();
}

void MoonPhaseDisc::paint(QPainter& painter, const QRectF& rect, double illumination, bool litOnRight)
{
    const double r = std::min(rect.width(), rect.height()) / 2 - 1;
    const QPointF c = rect.center();
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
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
    painter.setBrush(kLit);
    painter.drawPath(lit);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRim, 1));
    painter.drawEllipse(disc);
    painter.restore();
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
    for (const Row& r : kRows) {
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0);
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
    auto* note = new QLabel(QString::fromUtf8(kNote));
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

void MoonPanel::setValue(const char* name, const QString& text)
{
    values_.value(QString::fromUtf8(name))->setText(text);
}

QString MoonPanel::valueText(const char* name) const
{
    const QLabel* label = values_.value(QString::fromUtf8(name));
    return label ? label->text() : QString();
}

void MoonPanel::setMoon(const almanac::MoonOfDay& moon, double latitude)
{
    const almanac::MoonDay& day = moon.day;
    setValue("moonrise", horizonTime(day, day.rise, day.riseAbsence));
    setValue("moonriseAzimuth", day.rise ? QStringLiteral("方位 %1°").arg(text::azimuthOneDecimal(day.rise->azimuth)) : QString());
    setValue("moonset", horizonTime(day, day.set, day.setAbsence));
    setValue("moonsetAzimuth", day.set ? QStringLiteral("方位 %1°").arg(text::azimuthOneDecimal(day.set->azimuth)) : QString());
    setValue("moonTransit", day.transit ? text::minuteText(day.date, day.transit->hours)
                                        : text::moonAbsenceText(almanac::MoonAbsence::NextDay));
    setValue("moonTransitAltitude",
        day.transit ? QStringLiteral("高度 %1°").arg(text::degreesOneDecimal(day.transit->altitude)) : QString());
    setValue("moonAge", text::moonAgeText(moon.noon.ageDays));
    setValue("illumination", text::illuminationText(moon.noon.illumination));
    setValue("phaseName", QString::fromStdString(std::string(almanac::phaseNameText(moon.noon.name))));
    setValue("nextNewMoon", text::dateMinuteText(moon.nextNewMoon.minute));
    setValue("nextFullMoon", text::dateMinuteText(moon.nextFullMoon.minute));
    disc_->setPhase(moon.noon.illumination, moon.noon.elongation < 180, latitude < 0);
}

}  // namespace horizontab::day
