#pragma once

// The day window's 月 section: 月の出・月の入り with their azimuths, 南中 with its altitude,
// 月齢, 輝面比 and the phase name at 12:00 with a small drawn disc, and the next 朔 and 望.

#include "almanac/MoonPeriod.h"
#include "ui/chart/ChartStyle.h"

#include <QGroupBox>
#include <QHash>
#include <QWidget>

class QLabel;

namespace horizontab::day {

// The moon's disc as the observer sees it: lit on the right while it waxes in the northern
// hemisphere, on the left in the southern, and the other way round while it wanes.
class MoonPhaseDisc : public QWidget {
public:
    explicit MoonPhaseDisc(QWidget* parent = nullptr);

    void setPhase(double illumination, bool waxing, bool southernHemisphere);
    QSize sizeHint() const override { return {44, 44}; }

    // Paints the disc into `rect` (its largest centred circle): the window and the printout.
    static void paint(QPainter& painter, const QRectF& rect, double illumination, bool litOnRight,
        const chart::ChartPalette& palette = chart::kScreenPalette);
    // The date's moon at 12:00 as a place at `latitude` sees it.
    static void paint(QPainter& painter, const QRectF& rect, const almanac::MoonDayAndPhases& moon, double latitude,
        const chart::ChartPalette& palette = chart::kScreenPalette);
    static bool litOnRight(bool waxing, bool southernHemisphere) { return waxing != southernHemisphere; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double illumination_ = 0;
    bool litOnRight_ = true;
};

class MoonPanel : public QGroupBox {
public:
    explicit MoonPanel(QWidget* parent = nullptr);

    // The moon of the date at a place of `latitude` (which half of the disc is lit).
    void setMoon(const almanac::MoonDayAndPhases& moon, double latitude);

    QString valueText(const char* name) const;
    const MoonPhaseDisc* disc() const { return disc_; }

private:
    QLabel* addValue(const char* name);

    QHash<QString, QLabel*> values_;
    MoonPhaseDisc* disc_ = nullptr;
};

}  // namespace horizontab::day
