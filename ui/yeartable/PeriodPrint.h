#pragma once

#include "ui/yeartable/PeriodPrintLayout.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace horizontab {
struct ChartSheet;
}

namespace horizontab::period {
class PeriodTableModel;
}

namespace horizontab::yeartable {

// What the head of every printed page says besides the period.
struct PeriodPrintHeading {
    QString title;       // 日の出・日の入り 年間表
    QString placeLine;   // 東京　東経 139.74°　北緯 35.66°　標高 0 m
};

// The definitions printed under the heading of each table page.
QStringList periodDefinitions();
// And the moon's, when the table has its columns.
QString moonDefinition();

// How the model's table goes on the printed pages under the heading (fitPrintedTable).
PrintedTableLayout printedTableLayout(const period::PeriodTableModel& model, const PeriodPrintHeading& heading);

// The table on A4 pages, each month on a page for each part of its columns with its heading,
// definitions and page number; then the chart on an A4 landscape page. False when the
// printer could not start or reported an error.
bool printPeriod(QPrinter& printer, const period::PeriodTableModel& model, const PeriodPrintHeading& heading,
    const ChartSheet& chart);

}  // namespace horizontab::yeartable
