#pragma once

#include "ui/chart/ChartStyle.h"

class QCheckBox;
class QString;
class QWidget;

namespace horizontab::chart {

// 明るい配色: the printout's light palette on screen and in the saved pictures, for those who
// ask for it. One remembered choice for every window with a chart, so that the colours asked
// for in one window are the next window's too.
QCheckBox* lightPaletteChoice(const QString& toolTip, QWidget* parent);

// The palette a chart shows while the choice is `light`.
const ChartPalette& shownPalette(bool light);

}  // namespace horizontab::chart
