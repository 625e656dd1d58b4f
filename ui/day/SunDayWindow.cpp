#include "ui/day/SunDayWindow.h"

#include "core/NumberServices.h"
#include "typesetting/Fonts.h"
#include "ui/MessageService.h"
#include "ui/ScrollPane.h"
#include "ui/UserSettings.h"
#include "ui/WindowPlacement.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/LightPaletteChoice.h"
#include "ui/day/CrossingTableModel.h"
#include "ui/day/DayAltitudeChart.h"
#include "ui/day/DayInputs.h"
#include "ui/day/DayPage.h"
#include "ui/day/DaySheet.h"
#include "ui/day/DayValues.h"
#include "ui/day/MoonPanel.h"
#include "text/FileNames.h"
#include "text/Formats.h"
#include "text/Messages.h"
#include "text/SunWords.h"
#include "text/WindowWords.h"
#include "text/ZoneClock.h"
#include "ui/day/SunPathChart.h"
#include "ui/places/PlaceElevations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <variant>

namespace horizontab::day {

namespace {

constexpr int kNowRefreshMs = 20'000;
// Room for both pictures at a size where their labels stay apart.
constexpr QSize kFirstSize(1100, 820);
const QString kMoonAltitudeKey = QStringLiteral("dayWindow/moonAltitude");
const QString kMoonPathKey = QStringLiteral("dayWindow/moonPath");

// A value's label, named for tests and anyone debugging, its text selectable.
QLabel* valueLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* noteLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #555;"));
    return label;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

SunDayWindow::SunDayWindow(MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages), output_(*this, messages)
{
    setObjectName(QStringLiteral("SunDayWindow"));
    setWindowTitle(QStringLiteral("太陽の一日"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(japaneseGothic(kDefaultPointSize + 1));

    // The values beside the sky chart, which is about as tall as they are; the day's altitude
    // across the whole width below, where its hours have room.
    // The moon's section on the right of the sky chart.
    // The values and the moon scroll in their panes rather than being squeezed, and the whole
    // scrolls once the window is smaller than the pictures need; the buttons stay in sight.
    buildPictures();
    moonPanel_ = new MoonPanel;
    auto* body = new QWidget;
    auto* layout = new QGridLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VerticalScrollPane(buildValues(), QStringLiteral("valuesPane")), 0, 0);
    layout->addWidget(pathChart_, 0, 1);
    layout->addWidget(new VerticalScrollPane(moonPanel_, QStringLiteral("moonPane")), 0, 2);
    layout->addWidget(altitudeChart_, 1, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 5);
    layout->setRowStretch(1, 4);
    auto* window = new QVBoxLayout(this);
    window->addWidget(windowScrollArea(body), 1);
    window->addWidget(buildButtons());
    showChosenPalette();

    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), this, this, &SunDayWindow::previousDay);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), this, this, &SunDayWindow::nextDay);
    new QShortcut(QKeySequence(Qt::Key_PageUp), this, this, &SunDayWindow::previousWeek);
    new QShortcut(QKeySequence(Qt::Key_PageDown), this, this, &SunDayWindow::nextWeek);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this, this, &SunDayWindow::previousMonth);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this, this, &SunDayWindow::nextMonth);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), this, this, &SunDayWindow::today);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    connect(&PlaceElevations::shared(), &PlaceElevations::changed, this, &SunDayWindow::takeSharedElevation);

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &SunDayWindow::refreshNow);
    clock->start(kNowRefreshMs);
}

SunDayWindow::~SunDayWindow() = default;

QLabel* SunDayWindow::textLabel(QLabel* label)
{
    values_.insert(label->objectName(), label);
    return label;
}

QWidget* SunDayWindow::buildValues()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    int row = 0;

    grid->addWidget(new QLabel(QStringLiteral("場所")), row, 0);
    place_ = valueLabel("place");
    grid->addWidget(place_, row++, 1, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("日付")), row, 0);
    auto* dateRow = new QHBoxLayout;
    date_ = valueLabel("date");
    dateRow->addWidget(date_);
    dateRow->addStretch(1);
    dateEdit_ = new QDateEdit;
    dateEdit_->setObjectName(QStringLiteral("dateEdit"));
    dateEdit_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    dateEdit_->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    dateEdit_->setDateRange(QDate(almanac::kFirstYear, 1, 1), QDate(almanac::kLastYear, 12, 31));
    dateEdit_->setCalendarPopup(true);
    dateEdit_->setKeyboardTracking(false);
    dateEdit_->setToolTip(QStringLiteral("日付を入力して Enter、または暦から選びます"));
    dateEdit_->installEventFilter(this);
    connect(dateEdit_, &QDateEdit::dateChanged, this, [this](QDate date) {
        chooseDate({date.year(), date.month(), date.day()});
    });
    dateRow->addWidget(dateEdit_);
    grid->addLayout(dateRow, row++, 1, 1, 3);
    inputsNote_ = noteLabel(QString(), "inputsNote");
    inputsNote_->hide();
    grid->addWidget(inputsNote_, row++, 0, 1, 4);

    // Steps of a day, a week and a month, and back to today.
    struct Step {
        const char* text;
        const char* name;
        const char* tip;
        void (SunDayWindow::*slot)();
    };
    const Step steps[] = {
        {"前月", "previousMonth", "前の月（Ctrl+PageUp）", &SunDayWindow::previousMonth},
        {"前週", "previousWeek", "前の週（PageUp）", &SunDayWindow::previousWeek},
        {"前日", "previousDay", "前の日（Ctrl+←）", &SunDayWindow::previousDay},
        {"今日", "today", "今日（Ctrl+Home）", &SunDayWindow::today},
        {"翌日", "nextDay", "次の日（Ctrl+→）", &SunDayWindow::nextDay},
        {"翌週", "nextWeek", "次の週（PageDown）", &SunDayWindow::nextWeek},
        {"翌月", "nextMonth", "次の月（Ctrl+PageDown）", &SunDayWindow::nextMonth},
    };
    auto* stepRow = new QHBoxLayout;
    stepRow->setSpacing(2);
    for (const Step& step : steps) {
        auto* b = button(QString::fromUtf8(step.text), step.name, panel);
        b->setToolTip(QString::fromUtf8(step.tip));
        // As narrow as their two characters, so that the row does not widen the values.
        b->setMinimumWidth(0);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 4 * b->fontMetrics().averageCharWidth());
        connect(b, &QPushButton::clicked, this, step.slot);
        stepRow->addWidget(b);
    }
    grid->addLayout(stepRow, row++, 0, 1, 4);

    grid->addWidget(new QLabel(QStringLiteral("標高")), row, 0);
    auto* elevationRow = new QHBoxLayout;
    elevation_ = new QLineEdit(QStringLiteral("0"));
    elevation_->setObjectName(QStringLiteral("elevation"));
    elevation_->setAlignment(Qt::AlignRight);
    elevation_->setFixedWidth(70);
    elevation_->setToolTip(QStringLiteral("観測者の標高（0〜9000 m）。Enter で計算し直します"));
    elevation_->installEventFilter(this);
    connect(elevation_, &QLineEdit::editingFinished, this, &SunDayWindow::applyElevation);
    elevationRow->addWidget(elevation_);
    elevationRow->addWidget(new QLabel(QStringLiteral("m")));
    elevationRow->addStretch(1);
    grid->addLayout(elevationRow, row++, 1, 1, 3);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, row++, 0, 1, 4);

    for (const ValueRow& value : sunRows()) {
        // Named for its value, the caption that changes with the day (北中) is one of the texts.
        auto* caption = new QLabel(QString::fromUtf8(value.caption));
        caption->setObjectName(QString::fromUtf8(value.name) + QStringLiteral("Caption"));
        grid->addWidget(textLabel(caption), row, 0);
        grid->addWidget(textLabel(valueLabel(value.name)), row, 1);
        if (value.secondName) {
            grid->addWidget(new QLabel(QString::fromUtf8(value.secondCaption)), row, 2);
            QLabel* second = textLabel(valueLabel(value.secondName));
            second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(second, row, 3);
        }
        ++row;
    }
    grid->addWidget(noteLabel(whyTransitsDiffer(), "whyTransitsDiffer"), row++, 0, 1, 4);
    grid->addWidget(textLabel(noteLabel(QString(), kSkyNote)), row++, 0, 1, 4);

    QLabel* polar = textLabel(valueLabel(kPolar));
    polar->setWordWrap(true);
    grid->addWidget(polar, row++, 0, 1, 4);

    crossings_ = new CrossingTableModel(this);
    crossingsView_ = new QTableView;
    crossingsView_->setObjectName(QStringLiteral("crossings"));
    crossingsView_->setModel(crossings_);
    crossingsView_->verticalHeader()->hide();
    crossingsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crossingsView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crossingsView_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    crossingsView_->setWordWrap(false);
    // Tab goes on to the next control; the arrows move among the cells.
    crossingsView_->setTabKeyNavigation(false);
    crossingsView_->verticalHeader()->setDefaultSectionSize(crossingsView_->fontMetrics().height() + 8);
    crossingsView_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    crossingsView_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(crossingsView_, row++, 0, 1, 4);
    grid->addLayout(buildTintedHours(), row++, 0, 1, 4);

    outsideYearsNote_ = noteLabel(text::outsideYearsFootnote(), "outsideYearsNote");
    grid->addWidget(outsideYearsNote_, row++, 0, 1, 4);
    grid->addWidget(noteLabel(sunDefinitions(), "definitions"), row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

QGridLayout* SunDayWindow::buildTintedHours()
{
    // Two pairs a row: the morning's and the evening's blue hour, then their golden hours.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    const auto hours = tintedHourRows();
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const TintedHourRow& hour = hours[i];
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        auto* caption = new QLabel(text::tintedHourName(hour.tint, hour.half));
        caption->setObjectName(QString::fromUtf8(hour.name) + QStringLiteral("Caption"));
        caption->setToolTip(hour.tint == almanac::Tint::Blue ? QStringLiteral("太陽の中心の高度が −6° から −4° の間")
                                                             : QStringLiteral("太陽の中心の高度が −4° から +6° の間"));
        grid->addWidget(caption, row, column);
        grid->addWidget(textLabel(valueLabel(hour.name)), row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

void SunDayWindow::buildPictures()
{
    altitudeChart_ = new DayAltitudeChart;
    altitudeChart_->setObjectName(QStringLiteral("altitudeChart"));
    pathChart_ = new SunPathChart;
    pathChart_->setObjectName(QStringLiteral("pathChart"));
    // The path shows the sun at the time under the pointer on the altitude chart, else now.
    connect(altitudeChart_, &DayAltitudeChart::hovered, this, [this](const std::optional<almanac::SunPoint>& sun) {
        hovering_ = sun.has_value();
        pathChart_->setSun(sun ? sun : nowSun_);
    });
}

QWidget* SunDayWindow::buildButtons()
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // The moon on the pictures, as the user last chose; both at first.
    const QSettings settings = userSettings();
    const auto choice = [&](const QString& text, const char* name, const QString& key) {
        auto* box = new QCheckBox(text, panel);
        box->setObjectName(QString::fromUtf8(name));
        box->setChecked(settings.value(key, true).toBool());
        connect(box, &QCheckBox::toggled, this, [this] {
            showMoonOnCharts();
            rememberMoonChoices();
        });
        row->addWidget(box);
        return box;
    };
    moonAltitudeChoice_ = choice(QStringLiteral("月の高度"), "moonAltitude", kMoonAltitudeKey);
    moonPathChoice_ = choice(QStringLiteral("月の通り道"), "moonPath", kMoonPathKey);
    lightChartChoice_ = chart::lightPaletteChoice(
        QStringLiteral("2つの図を印刷と同じ明るい配色で表示し、その配色で PNG・SVG に保存します"), panel);
    connect(lightChartChoice_, &QCheckBox::toggled, this, &SunDayWindow::showChosenPalette);
    row->addWidget(lightChartChoice_);
    row->addStretch(1);
    auto* saveButton = button(QStringLiteral("保存…"), "save", panel);
    auto* printButton = button(QStringLiteral("印刷…"), "print", panel);
    auto* closeButton = button(QStringLiteral("閉じる"), "close", panel);
    saveButton->setToolTip(QStringLiteral("2つの図を PNG・SVG で、値を添えて印刷と同じページを PDF で保存します"));
    connect(saveButton, &QPushButton::clicked, this, &SunDayWindow::save);
    connect(printButton, &QPushButton::clicked, this, &SunDayWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(saveButton);
    row->addWidget(printButton);
    row->addWidget(closeButton);
    return panel;
}

SunDayWindow* SunDayWindow::openFor(QWidget* mainWindow, const DayInputs& read, const QString& placeName,
    MessageService& messages, bool chosen)
{
    SunDayWindow* window = mainWindow ? mainWindow->findChild<SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const bool isNew = !window;
    if (isNew) {
        window = new SunDayWindow(messages, mainWindow);
    }
    if (!window->showPlace(read.place, placeName, read.date)) {
        if (isNew) {
            delete window;
            return nullptr;
        }
    } else {
        // Opened from the main window's inputs, it follows them again.
        window->dateChosenHere_ = chosen;
        if (!chosen) {
            window->mainDate_ = read.date;
        }
        window->showInputsNote();
    }
    if (isNew) {
        showPlaced(window, kFirstSize);
    }
    window->show();
    // Opened again while behind the main window, it comes to the front.
    window->raise();
    window->activateWindow();
    return window;
}

bool SunDayWindow::showDay(const almanac::Observer& place, const almanac::CivilDate& date)
{
    almanac::Observer observer = place;
    observer.elevationM = elevationM_;
    // Both or neither: the window keeps showing the last day that worked.
    try {
        almanac::SunDay day = almanac::computeSunDay(observer, date);
        almanac::MoonDayAndPhases moon = almanac::computeMoonDayAndPhases(observer, date);
        samples_ = almanac::sampleDay(day);
        moonPoints_ = almanac::sampleMoon(day);
        day_ = day;
        moon_ = moon;
    } catch (const almanac::AlmanacError& error) {
        tell(text::almanacMessage(error, text::Language::Japanese).toStdString());
        return false;
    }
    showValues();
    return true;
}

void SunDayWindow::showValues()
{
    const almanac::CivilDate& date = day_.date;
    setWindowTitle(dayTitle(placeName_, date));
    place_->setText(text::placeWithCoordinates(placeName_, day_.observer.longitude, day_.observer.latitude));
    date_->setText(text::dateKanji(date));
    {
        const QSignalBlocker quiet(dateEdit_);
        dateEdit_->setDate(QDate(date.year, date.month, date.day));
    }
    const ValueTexts texts = sunValueTexts(day_);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        values_.value(text.key())->setText(text.value());
    }
    values_.value(QStringLiteral("transit"))->setToolTip(day_.transit ? QString() : text::noTransitReason());
    // Beside the values: the polar day, why there is no transit, how far ΔT leaves the times uncertain.
    for (const char* note : {kPolar, kSkyNote}) {
        values_.value(QString::fromUtf8(note))->setVisible(!texts.value(QString::fromUtf8(note)).isEmpty());
    }
    outsideYearsNote_->setVisible(almanac::hasMomentOutsideYears(day_));
    crossings_->setDay(day_);
    crossingsView_->resizeColumnsToContents();
    altitudeChart_->setDay(day_, samples_);
    pathChart_->setDay(day_, samples_);
    moonPanel_->setMoon(moon_, day_.observer.latitude);
    showMoonOnCharts();
    refreshNow();
}

SheetMoon SunDayWindow::sheetMoon() const
{
    return {moonPoints_, moonAltitudeChoice_->isChecked(), moonPathChoice_->isChecked()};
}

void SunDayWindow::showMoonOnCharts()
{
    const SheetMoon moon = sheetMoon();
    altitudeChart_->setMoon(moon.onAltitude ? moon.points : std::vector<almanac::MoonPoint>());
    pathChart_->setMoon(moon.onPath ? moon.points : std::vector<almanac::MoonPoint>());
}

void SunDayWindow::showChosenPalette()
{
    altitudeChart_->setChartPalette(chartPalette());
    pathChart_->setChartPalette(chartPalette());
}

const chart::ChartPalette& SunDayWindow::chartPalette() const
{
    return chart::shownPalette(lightChartChoice_->isChecked());
}

void SunDayWindow::rememberMoonChoices()
{
    rememberUserSetting(kMoonAltitudeKey, moonAltitudeChoice_->isChecked());
    rememberUserSetting(kMoonPathKey, moonPathChoice_->isChecked());
}

std::optional<double> SunDayWindow::nowInDay(const almanac::SunDay& day, const QDateTime& now)
{
    const QDateTime midnight(QDate(day.date.year, day.date.month, day.date.day), QTime(0, 0), QTimeZone(9 * 3600));
    if (!midnight.isValid()) {
        return std::nullopt;
    }
    const double hours = static_cast<double>(midnight.msecsTo(now)) / 3'600'000.0;
    if (hours < day.dayStart || hours > day.dayEnd) {
        return std::nullopt;
    }
    return hours;
}

void SunDayWindow::refreshNow()
{
    const std::optional<double> now = nowInDay(day_, QDateTime::currentDateTimeUtc());
    altitudeChart_->setNow(now);
    nowSun_ = now ? std::optional(almanac::SunTrack(day_.observer, day_.date).at(*now)) : std::nullopt;
    if (!hovering_) {
        pathChart_->setSun(nowSun_);
    }
}

void SunDayWindow::follow(const almanac::Observer& place, const QString& placeName, std::optional<almanac::CivilDate> date)
{
    if (date) {
        mainDate_ = date;
    }
    showPlace(place, placeName, dateChosenHere_ || !date ? day_.date : *date);
    showInputsNote();
}

bool SunDayWindow::chooseDate(const almanac::CivilDate& date)
{
    if (date == day_.date) {
        return true;
    }
    if (!showDay(day_.observer, date)) {
        return false;
    }
    dateChosenHere_ = true;
    showInputsNote();
    return true;
}

void SunDayWindow::showInputsNote()
{
    const bool differs = dateChosenHere_ && mainDate_ && *mainDate_ != day_.date;
    inputsNote_->setText(differs ? text::chosenHereNote(QStringLiteral("日付"), text::dateKanji(day_.date)) : QString());
    inputsNote_->setVisible(differs);
}

void SunDayWindow::stepDays(int days)
{
    chooseDate(almanac::addDays(day_.date, days));
}

void SunDayWindow::stepMonths(int months)
{
    // The same day of the other month, or its last day where the month is shorter.
    const QDate date = QDate(day_.date.year, day_.date.month, day_.date.day).addMonths(months);
    if (date.isValid() && date.year() >= almanac::kFirstYear && date.year() <= almanac::kLastYear) {
        chooseDate({date.year(), date.month(), date.day()});
    } else {
        // Past the years the almanac takes: it says so.
        showDay(day_.observer, {months < 0 ? almanac::kFirstYear - 1 : almanac::kLastYear + 1, 1, 1});
    }
}

void SunDayWindow::previousWeek()
{
    stepDays(-7);
}

void SunDayWindow::nextWeek()
{
    stepDays(7);
}

void SunDayWindow::previousMonth()
{
    stepMonths(-1);
}

void SunDayWindow::nextMonth()
{
    stepMonths(1);
}

void SunDayWindow::today()
{
    chooseDate(text::todayInJapan());
}

void SunDayWindow::previousDay()
{
    stepDays(-1);
}

void SunDayWindow::nextDay()
{
    stepDays(1);
}

void SunDayWindow::applyElevation()
{
    // A message box takes the focus, which ends the editing a second time.
    if (applyingElevation_) {
        return;
    }
    applyingElevation_ = true;
    const auto read = readElevation(elevation_->text().toStdString());
    if (const auto* problem = std::get_if<text::InputProblem>(&read)) {
        tell(text::inputMessage(*problem).toStdString());
        elevation_->setText(QString::fromStdString(numberText(elevationM_)));
        elevation_->selectAll();
        elevation_->setFocus();
    } else if (const double elevation = std::get<double>(read); elevation != elevationM_) {
        const double before = elevationM_;
        elevationM_ = elevation;
        if (!showDay(day_.observer, day_.date)) {
            elevationM_ = before;
        } else {
            PlaceElevations::shared().set(day_.observer.longitude, day_.observer.latitude, elevationM_);
        }
    }
    applyingElevation_ = false;
}

bool SunDayWindow::showPlace(const almanac::Observer& place, const QString& placeName, const almanac::CivilDate& date)
{
    const QString shownName = placeName_;
    const double shownElevation = elevationM_;
    placeName_ = placeName;
    elevationM_ = PlaceElevations::shared().of(place.longitude, place.latitude);
    if (!showDay(place, date)) {
        // The field and the values keep telling of the same place.
        placeName_ = shownName;
        elevationM_ = shownElevation;
        return false;
    }
    elevation_->setText(QString::fromStdString(numberText(elevationM_)));
    return true;
}

void SunDayWindow::takeSharedElevation(double longitude, double latitude, double metres)
{
    if (longitude == day_.observer.longitude && latitude == day_.observer.latitude && metres != elevationM_) {
        elevation_->setText(QString::fromStdString(numberText(metres)));
        applyElevation();
    }
}

void SunDayWindow::setElevation(double metres)
{
    elevation_->setText(QString::fromStdString(numberText(metres)));
    applyElevation();
}

void SunDayWindow::tell(const std::string& text)
{
    messages_.show({text, MessageButtons::Ok, MessageIcon::None, ""}, this);
}

bool SunDayWindow::saveTo(const QString& path)
{
    // A PDF is the printed page, values and all; PNG and SVG are the pictures alone, to be put
    // into other documents.
    const bool printedPage = QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
    return output_.saveChart(path,
        printedPage ? dayPage(day_, samples_, moon_, placeName_, sheetMoon())
                    : daySheet(day_, samples_, placeName_, sheetMoon(), chartPalette()));
}

void SunDayWindow::save()
{
    const QString name = text::dayFileName(placeName_, day_.observer, day_.date, QStringLiteral("png"));
    if (const QString path = output_.choosePath(QStringLiteral("図を保存"), name, chartFileFilter()); !path.isEmpty()) {
        saveTo(path);
    }
}

void SunDayWindow::print()
{
    const ChartSheet page = dayPage(day_, samples_, moon_, placeName_, sheetMoon());
    output_.printInteractively([&page](QPrinter& printer) { return printChartSheet(printer, page); });
}

void SunDayWindow::closeEvent(QCloseEvent* event)
{
    rememberPlacement(this);
    QWidget::closeEvent(event);
}

bool SunDayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The text fields would take Ctrl+←, Ctrl+→ and Ctrl+Home for moving the cursor; here they
    // step days and go to today.
    if ((watched == elevation_ || watched == dateEdit_) && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier
            && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Home)) {
            // Not accepted: the shortcut map goes on to the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace horizontab::day
