#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace horizontab {
struct ChartSheet;
}

namespace horizontab::period {

class PeriodTableModel;

// What the head of every printed page says besides the period.
struct PeriodPrintHeading {
    QString title;       // 日の出・日の入り 年間表
    QString placeLine;   // 東京　東経 139.74°　北緯 35.66°　標高 0 m
};

// The definitions printed under the heading of each table page.
QStringList periodDefinitions();
// And the moon's, when the table has its columns.
QString moonDefinition();

// The table as A4 portrait pages, one month a page with its heading, definitions and page
// number, the columns the model has; then the chart on an A4 landscape page. False when
// the printer could not start or reported an error.
bool printPeriod(QPrinter& printer, const PeriodTableModel& model, const PeriodPrintHeading& heading,
    const ChartSheet& chart);

}  // namespace horizontab::period
