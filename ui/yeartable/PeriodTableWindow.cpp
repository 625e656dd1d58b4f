#include "ui/yeartable/PeriodTableWindow.h"

#include "period/PeriodCsv.h"
#include "period/PeriodIcs.h"
#include "period/PeriodTableModel.h"
#include "text/Formats.h"
#include "text/SunWords.h"
#include "text/WindowWords.h"
#include "text/ZoneClock.h"
#include "ui/MessageService.h"
#include "ui/ScrollPane.h"
#include "ui/UserSettings.h"
#include "ui/WindowPlacement.h"
#include "ui/places/PlaceElevations.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/LightPaletteChoice.h"
#include "ui/yeartable/FrozenColumnTableView.h"
#include "ui/yeartable/PeriodComputation.h"
#include "ui/yeartable/PeriodPrint.h"
#include "ui/yeartable/RowMarkStyle.h"
#include "ui/yeartable/YearChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace horizontab::yeartable {

using period::OptionalColumns;
using period::PeriodTableModel;
using period::kMoonColumnsBit;
using period::optionalColumnsId;
using period::defaultPeriodCsvFileName;

namespace {

// A computation that takes longer than this shows its progress.
constexpr int kProgressDelayMs = 100;
constexpr int kProgressUpdateMs = 50;
constexpr QSize kFirstSize(1060, 800);
const QString kOptionalColumnsKey = QStringLiteral("periodTable/optionalColumns");

// The table view hands Ctrl+C to the window, which copies whole rows with the header; its 日付
// column stays in sight while the others scroll sideways.
class RowCopyingTableView : public FrozenColumnTableView {
public:
    RowCopyingTableView(std::function<void()> copy, QWidget* parent) : FrozenColumnTableView(parent), copy_(std::move(copy)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            copy_();
            event->accept();
            return;
        }
        FrozenColumnTableView::keyPressEvent(event);
    }

private:
    std::function<void()> copy_;
};

}  // namespace

PeriodTableWindow::PeriodTableWindow(const PeriodPlace& place, int year, MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window),
      place_(place),
      output_(*this, messages),
      model_(new PeriodTableModel(this)),
      styled_(new RowMarkStyleModel(this)),
      computation_(new PeriodComputation(this)),
      today_(text::todayInJapan())
{
    setObjectName(QStringLiteral("PeriodTableWindow"));
    setWindowTitle(QStringLiteral("年間表"));
    styled_->setSourceModel(model_);
    model_->setToday(today_);
    buildControls();
    restoreOptionalColumns();
    applyLightChart();
    connect(computation_, &PeriodComputation::finished, this, &PeriodTableWindow::showResult);
    connect(computation_, &PeriodComputation::failed, this, &PeriodTableWindow::showFailure);
    {
        const QSignalBlocker block(yearSpin_);
        yearSpin_->setValue(std::clamp(year, almanac::kFirstYear, almanac::kLastYear));
        mainYear_ = yearSpin_->value();
    }
    setPlace(place);
    table_->setFocus();
}

PeriodTableWindow::~PeriodTableWindow() = default;

void PeriodTableWindow::buildControls()
{
    // Scrolled as a whole once the window is smaller than its controls and chart need, as it
    // is on a small screen at a large scale.
    auto* body = new QWidget;
    auto* window = new QVBoxLayout(this);
    window->addWidget(windowScrollArea(body));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildPlaceLabel());
    inputsNote_ = new QLabel(this);
    inputsNote_->setObjectName(QStringLiteral("inputsNote"));
    inputsNote_->hide();
    layout->addWidget(inputsNote_);
    layout->addLayout(buildSettingsRow());
    layout->addLayout(buildColumnChoices());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(buildTablePage(), QStringLiteral("表"));
    chart_ = new YearChartWidget(tabs_);
    tabs_->addTab(chart_, QStringLiteral("年間グラフ"));
    layout->addWidget(tabs_, 1);
    layout->addLayout(buildStatusRow());
    connectControls();
}

QLabel* PeriodTableWindow::buildPlaceLabel()
{
    placeLabel_ = new QLabel(this);
    placeLabel_->setObjectName(QStringLiteral("placeLabel"));
    QFont placeFont = placeLabel_->font();
    placeFont.setPointSizeF(placeFont.pointSizeF() * 1.15);
    placeFont.setBold(true);
    placeLabel_->setFont(placeFont);
    return placeLabel_;
}

QHBoxLayout* PeriodTableWindow::buildSettingsRow()
{
    yearSpin_ = new QSpinBox(this);
    yearSpin_->setObjectName(QStringLiteral("yearSpin"));
    yearSpin_->setRange(almanac::kFirstYear, almanac::kLastYear);
    yearSpin_->setSuffix(QStringLiteral(" 年"));
    yearSpin_->setKeyboardTracking(false);
    periodCombo_ = new QComboBox(this);
    periodCombo_->setObjectName(QStringLiteral("periodCombo"));
    periodCombo_->addItem(QStringLiteral("1年間"));
    for (int m = 1; m <= 12; ++m) {
        periodCombo_->addItem(QStringLiteral("%1月").arg(m), m);
    }
    elevationSpin_ = new QDoubleSpinBox(this);
    elevationSpin_->setObjectName(QStringLiteral("elevationSpin"));
    elevationSpin_->setRange(0, static_cast<int>(almanac::kMaxElevationM));
    elevationSpin_->setDecimals(0);
    elevationSpin_->setSingleStep(10);
    elevationSpin_->setSuffix(QStringLiteral(" m"));
    elevationSpin_->setKeyboardTracking(false);
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    saveCsvButton_ = button(QStringLiteral("CSVで保存…"), "saveCsvButton");
    saveChartButton_ = button(QStringLiteral("グラフを保存…"), "saveChartButton");
    printButton_ = button(QStringLiteral("印刷…"), "printButton");
    lightChartChoice_ = chart::lightPaletteChoice(QStringLiteral("年間グラフを印刷と同じ明るい配色で表示し、その配色で保存します"), this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("年:"), this));
    row->addWidget(yearSpin_);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("期間:"), this));
    row->addWidget(periodCombo_);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("標高:"), this));
    row->addWidget(elevationSpin_);
    row->addStretch(1);
    row->addWidget(lightChartChoice_);
    row->addWidget(saveCsvButton_);
    row->addWidget(saveChartButton_);
    row->addWidget(printButton_);
    return row;
}

QHBoxLayout* PeriodTableWindow::buildColumnChoices()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("列を追加:"), this));
    for (std::size_t bit = 0; bit < OptionalColumns().size(); ++bit) {
        const bool moon = bit == kMoonColumnsBit;
        auto* choice = new QCheckBox(moon ? QStringLiteral("月") : text::crossingChoice(bit), this);
        choice->setObjectName(QStringLiteral("optionalColumn_%1").arg(QString::fromUtf8(optionalColumnsId(bit))));
        if (moon) {
            choice->setToolTip(QStringLiteral("月の出・月の入り・月齢（12時）・月相"));
        }
        columnChoices_.push_back(choice);
        row->addWidget(choice);
    }
    row->addStretch(1);
    return row;
}

QWidget* PeriodTableWindow::buildTablePage()
{
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new RowCopyingTableView([this] { copySelectedRows(); }, page);
    table_->setObjectName(QStringLiteral("periodTable"));
    table_->setModel(styled_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setAlternatingRowColors(false);
    table_->setWordWrap(false);
    // Tab goes on to the next control; the arrows move among the rows.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(table_, 1);
    footnote_ = new QLabel(page);
    footnote_->setObjectName(QStringLiteral("footnote"));
    footnote_->setTextFormat(Qt::RichText);
    footnote_->setText(rowMarkLegendHtml() + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;時刻は日本標準時（秒は切り捨て、節気と月は分に丸め）"));
    layout->addWidget(footnote_);
    return page;
}

QHBoxLayout* PeriodTableWindow::buildStatusRow()
{
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progressBar"));
    progress_->setMaximumWidth(260);
    progress_->hide();
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressUpdateMs);
    auto* row = new QHBoxLayout;
    row->addWidget(status_, 1);
    row->addWidget(progress_);
    return row;
}

void PeriodTableWindow::connectControls()
{
    for (QCheckBox* choice : columnChoices_) {
        connect(choice, &QCheckBox::toggled, this, &PeriodTableWindow::applyOptionalColumns);
    }
    connect(lightChartChoice_, &QCheckBox::toggled, this, &PeriodTableWindow::applyLightChart);
    connect(table_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &PeriodTableWindow::showTodayRow);
    connect(progressTimer_, &QTimer::timeout, this, &PeriodTableWindow::updateProgress);
    connect(yearSpin_, &QSpinBox::valueChanged, this, [this] {
        yearChosenHere_ = true;
        recompute();
    });
    connect(elevationSpin_, &QDoubleSpinBox::valueChanged, this, [this](double metres) {
        PlaceElevations::shared().set(place_.longitude, place_.latitude, metres);
        recompute();
    });
    connect(&PlaceElevations::shared(), &PlaceElevations::changed, this, [this](double longitude, double latitude, double metres) {
        if (longitude == place_.longitude && latitude == place_.latitude) {
            elevationSpin_->setValue(metres);
        }
    });
    connect(periodCombo_, &QComboBox::currentIndexChanged, this, &PeriodTableWindow::showPeriod);
    connect(saveCsvButton_, &QPushButton::clicked, this, &PeriodTableWindow::saveCsv);
    connect(saveChartButton_, &QPushButton::clicked, this, &PeriodTableWindow::saveChart);
    connect(printButton_, &QPushButton::clicked, this, &PeriodTableWindow::print);
    // Enter on a row, or a double click, opens that day.
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const std::vector<almanac::PeriodRow>& rows = model_->table().rows;
        if (index.isValid() && static_cast<std::size_t>(index.row()) < rows.size()) {
            emit dayChosen(observer(), place_.name, rows[static_cast<std::size_t>(index.row())].day.date);
        }
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void PeriodTableWindow::applyOptionalColumns()
{
    OptionalColumns columns;
    for (std::size_t k = 0; k < columnChoices_.size(); ++k) {
        columns.set(k, columnChoices_[k]->isChecked());
    }
    model_->setOptionalColumns(columns);
    fitColumns();
    rememberOptionalColumns();
}

void PeriodTableWindow::restoreOptionalColumns()
{
    const QStringList chosen = userSettings().value(kOptionalColumnsKey).toStringList();
    for (std::size_t i = 0; i < columnChoices_.size(); ++i) {
        columnChoices_[i]->setChecked(chosen.contains(QString::fromUtf8(optionalColumnsId(i))));
    }
}

void PeriodTableWindow::rememberOptionalColumns()
{
    QStringList chosen;
    for (std::size_t i = 0; i < columnChoices_.size(); ++i) {
        if (columnChoices_[i]->isChecked()) {
            chosen << QString::fromUtf8(optionalColumnsId(i));
        }
    }
    rememberUserSetting(kOptionalColumnsKey, chosen);
}

void PeriodTableWindow::setLightChart(bool light)
{
    lightChartChoice_->setChecked(light);
}

bool PeriodTableWindow::lightChart() const
{
    return lightChartChoice_->isChecked();
}

void PeriodTableWindow::applyLightChart()
{
    chart_->setChartPalette(chart::shownPalette(lightChart()));
}

void PeriodTableWindow::closeEvent(QCloseEvent* event)
{
    rememberPlacement(this);
    QWidget::closeEvent(event);
}

void PeriodTableWindow::setPlace(const PeriodPlace& place)
{
    place_ = place;
    {
        const QSignalBlocker quiet(elevationSpin_);
        elevationSpin_->setValue(PlaceElevations::shared().of(place.longitude, place.latitude));
    }
    recompute();
}

void PeriodTableWindow::follow(const PeriodPlace& place, std::optional<int> year, bool chosenHereForgotten)
{
    if (chosenHereForgotten) {
        yearChosenHere_ = false;
    }
    if (year) {
        mainYear_ = std::clamp(*year, almanac::kFirstYear, almanac::kLastYear);
        if (!yearChosenHere_) {
            const QSignalBlocker quiet(yearSpin_);
            yearSpin_->setValue(*mainYear_);
        }
    }
    setPlace(place);
}

void PeriodTableWindow::setToday(std::optional<almanac::CivilDate> today)
{
    today_ = today;
    model_->setToday(today);
    chart_->setToday(today);
}

void PeriodTableWindow::setYear(int year)
{
    yearSpin_->setValue(year);
}

void PeriodTableWindow::setMonth(std::optional<int> month)
{
    periodCombo_->setCurrentIndex(month ? std::clamp(*month, 1, 12) : 0);
}

void PeriodTableWindow::setElevation(double metres)
{
    elevationSpin_->setValue(metres);
}

void PeriodTableWindow::setOptionalColumns(OptionalColumns columns)
{
    for (std::size_t i = 0; i < columnChoices_.size(); ++i) {
        columnChoices_[i]->setChecked(columns.test(i));
    }
}

bool PeriodTableWindow::isComputing() const
{
    return computation_->isRunning();
}

almanac::Observer PeriodTableWindow::observer() const
{
    return almanac::Observer{place_.longitude, place_.latitude, elevationSpin_->value()};
}

std::optional<int> PeriodTableWindow::month() const
{
    const QVariant m = periodCombo_->currentData();
    return m.isValid() ? std::optional<int>(m.toInt()) : std::nullopt;
}

void PeriodTableWindow::recompute()
{
    // The heading carries the year's warning where ΔT leaves its times uncertain by minutes.
    const QString warning = text::deltaTWarning(yearSpin_->value());
    placeLabel_->setText(warning.isEmpty() ? text::placeLine(place_.name, observer())
                                           : text::placeLine(place_.name, observer()) + QLatin1Char('\n') + warning);
    const bool ownYear = yearChosenHere_ && mainYear_ && *mainYear_ != yearSpin_->value();
    inputsNote_->setText(ownYear ? text::chosenHereNote(QStringLiteral("年"), QStringLiteral("%1年").arg(yearSpin_->value()))
                                 : QString());
    inputsNote_->setVisible(ownYear);
    // The chart always needs the whole year; a month is taken from it.
    computation_->start(observer(), almanac::Period{yearSpin_->value(), std::nullopt});
    status_->setText(QStringLiteral("計算中…"));
    progress_->hide();
    QTimer::singleShot(kProgressDelayMs, this, [this] {
        if (computation_->isRunning()) {
            updateProgress();
            progress_->show();
            progressTimer_->start();
        }
    });
}

void PeriodTableWindow::updateProgress()
{
    progress_->setRange(0, std::max(1, computation_->total()));
    progress_->setValue(computation_->done());
}

void PeriodTableWindow::showResult(const std::shared_ptr<const almanac::PeriodTable>& year)
{
    progressTimer_->stop();
    progress_->hide();
    status_->clear();
    const bool firstResult = !year_;
    year_ = year;
    chart_->setYear(year_.get(), chartHeading());
    chart_->setToday(today_);
    showPeriod();
    if (firstResult && today_) {
        const int row = model_->rowOf(*today_);
        todayRowToShow_ = row;
        showTodayRow();
    }
}

void PeriodTableWindow::showTodayRow()
{
    // Before the window is laid out the table has no scroll range, and scrolling would leave it
    // at the top: it waits for one.
    if (todayRowToShow_ < 0 || table_->verticalScrollBar()->maximum() == 0) {
        return;
    }
    table_->scrollTo(styled_->index(todayRowToShow_, 0), QAbstractItemView::PositionAtCenter);
    todayRowToShow_ = -1;
}

void PeriodTableWindow::showFailure(const QString& message)
{
    progressTimer_->stop();
    progress_->hide();
    year_.reset();
    model_->setTable({});
    chart_->setYear(nullptr, QString());
    status_->setText(QStringLiteral("<span style=\"color:#b00020\">%1</span>").arg(message.toHtmlEscaped()));
}

void PeriodTableWindow::showPeriod()
{
    if (!year_) {
        return;
    }
    const std::optional<int> m = month();
    model_->setTable(m ? almanac::monthOf(*year_, *m) : *year_);
    fitColumns();
}

void PeriodTableWindow::fitColumns()
{
    // Each column as wide as its texts; the notes take what is left of the window's width.
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < model_->columnCount(); ++c) {
        header->setSectionResizeMode(c, QHeaderView::Interactive);
    }
    table_->resizeColumnsToContents();
    if (model_->columnCount() > 0) {
        header->setSectionResizeMode(model_->columnCount() - 1, QHeaderView::Stretch);
    }
}

QString PeriodTableWindow::chartHeading() const
{
    return QStringLiteral("日の出・南中・日の入り　%1年　%2").arg(yearSpin_->value()).arg(text::placeLine(place_.name, observer()));
}

ChartSheet PeriodTableWindow::chartSheet(const chart::ChartPalette& palette) const
{
    YearChartContent content;
    content.year = year_.get();
    content.heading = chartHeading();
    content.today = today_;
    content.palette = palette;
    // The sheet holds its own share of the year, so it stays whole however long it is kept.
    const std::shared_ptr<const almanac::PeriodTable> year = year_;
    return ChartSheet{kYearChartSize, QStringLiteral("日の出・日の入り 年間グラフ"), content.heading,
        [content, year](QPainter& painter, const QRectF& rect) { paintYearChart(painter, rect, content); }};
}

void PeriodTableWindow::saveCsv()
{
    if (!year_) {
        return;
    }
    const QString name = defaultPeriodCsvFileName(place_.name, observer(), model_->table().period);
    const QString path = output_.choosePath(
        QStringLiteral("CSVで保存"), name, QStringLiteral("CSV (*.csv);;iCalendar (*.ics)"));
    if (!path.isEmpty()) {
        saveCsvTo(path);
    }
}

bool PeriodTableWindow::saveCsvTo(const QString& path)
{
    QString error;
    if (path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) {
        // The calendar of the rows shown: sunrise, sunset, the solar terms and the moon's phases.
        period::IcsInput input;
        input.table = &model_->table();
        input.placeName = place_.name;
        input.phases = period::phasesOfTable(model_->table());
        input.kinds = period::defaultIcsEventKinds().set(static_cast<std::size_t>(period::IcsEventKind::MoonPhase));
        input.stamp = QDateTime::currentDateTimeUtc();
        if (!period::saveIcs(period::periodIcs(input), path, &error)) {
            output_.tellFailure(error);
            return false;
        }
        return true;
    }
    if (!savePeriodCsv(*model_, path, &error)) {
        output_.tellFailure(error);
        return false;
    }
    return true;
}

void PeriodTableWindow::saveChart()
{
    if (!year_) {
        return;
    }
    QString name = defaultPeriodCsvFileName(place_.name, observer(), almanac::Period{yearSpin_->value(), std::nullopt});
    name.replace(QStringLiteral(".csv"), QStringLiteral(".png"));
    output_.saveChartInteractively(QStringLiteral("グラフを保存"), name, chartSheet(chart_->content().palette));
}

bool PeriodTableWindow::saveChartTo(const QString& path)
{
    return output_.saveChart(path, chartSheet(chart_->content().palette));
}

void PeriodTableWindow::print()
{
    if (!year_) {
        return;
    }
    const PeriodPrintHeading heading{QStringLiteral("日の出・日の入り 年間表"), text::placeLine(place_.name, observer())};
    // Paper takes the light palette whatever the screen shows: the screen's night would print
    // as a page of ink.
    const ChartSheet sheet = chartSheet(chart::kLightPalette);
    output_.printInteractively(
        [&](QPrinter& printer) { return printPeriod(printer, *model_, heading, sheet); });
}

void PeriodTableWindow::copySelectedRows()
{
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(model_->tabSeparatedText(rows));
}

PeriodTableWindow* openPeriodTableWindow(QWidget& owner, const PeriodPlace& place, int year, MessageService& messages)
{
    auto* window = owner.findChild<PeriodTableWindow*>(QStringLiteral("PeriodTableWindow"), Qt::FindDirectChildrenOnly);
    if (window) {
        window->follow(place, year, true);
    } else {
        window = new PeriodTableWindow(place, year, messages, &owner);
        showPlaced(window, kFirstSize);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace horizontab::yeartable
