/*
 * Makes the checkbox for the light palette, which starts from one stored user setting and writes
 * each change back to it, and maps the choice to a palette.
 */
#include "ui/chart/LightPaletteChoice.h"

#include "ui/UserSettings.h"

#include <QCheckBox>

namespace horizontab::chart {

namespace {

const QString kLightPaletteKey = QStringLiteral("charts/lightPalette");

}  // namespace

QCheckBox* lightPaletteChoice(const QString& toolTip, QWidget* parent)
{
    auto* box = new QCheckBox(QStringLiteral("明るい配色"), parent);
    box->setObjectName(QStringLiteral("lightChartChoice"));
    box->setToolTip(toolTip);
    box->setChecked(userSettings().value(kLightPaletteKey, false).toBool());
    // Every toggle is stored at once; the box is the connection's context, so the connection goes
    // with the box.
    QObject::connect(box, &QCheckBox::toggled, box, [](bool light) { rememberUserSetting(kLightPaletteKey, light); });
    return box;
}

const ChartPalette& shownPalette(bool light)
{
    return light ? kLightPalette : kScreenPalette;
}

}  // namespace horizontab::chart
