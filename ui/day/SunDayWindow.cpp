#include "ui/day/SunDayWindow.h"

#include "core/NumberServices.h"
#include "typesetting/Fonts.h"
#include "ui/MessageService.h"
#include "ui/ScrollPane.h"
#include "ui/UserSettings.h"
#include "ui/WindowPlacement.h"
#include "ui/chart/ChartExport.h"
#include "ui/day/CrossingTableModel.h"
#include "ui/day/DayAltitudeChart.h"
#include "ui/day/DayInputs.h"
#include "ui/day/DaySheet.h"
#include "ui/day/MoonPanel.h"
#include "text/FileNames.h"
#include "text/Formats.h"
#include "text/Messages.h"
#include "text/SunWords.h"
#include "text/WindowWords.h"
#include "ui/day/SunPathChart.h"
#include "ui/places/PlaceElevations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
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

namespace horizontab {

namespace {

constexpr int kNowRefreshMs = 20'000;
// Room for both pictures at a size where their labels stay apart.
constexpr QSize kFirstSize(1100, 820);
const QString kMoonAltitudeKey = QStringLiteral("dayWindow/moonAltitude");
const QString kMoonPathKey = QStringLiteral("dayWindow/moonPath");

// The values in the grid on the left: a caption and its value, and for the three events a
// second pair (the azimuth or the altitude).
struct ValueRow {
    const char* caption;
    const char* name;
    QLabel* DayValueLabels::*value;
    const char* secondCaption;
    const char* secondName;
    QLabel* DayValueLabels::*second;
    QLabel* DayValueLabels::*captionLabel = nullptr;  // where the caption itself changes with the day
};
constexpr ValueRow kValueRows[] = {
    {"日の出", "sunrise", &DayValueLabels::sunrise, "方位", "sunriseAzimuth", &DayValueLabels::sunriseAzimuth},
    {"南中", "transit", &DayValueLabels::transit, "高度", "transitAltitude", &DayValueLabels::transitAltitude,
        &DayValueLabels::transitCaption},
    {"日の入り", "sunset", &DayValueLabels::sunset, "方位", "sunsetAzimuth", &DayValueLabels::sunsetAzimuth},
    {"昼の長さ", "dayLength", &DayValueLabels::dayLength, nullptr, nullptr, nullptr},
    {"主画面の南中", "meanTransit", &DayValueLabels::meanTransit, nullptr, nullptr, nullptr},
};

// The blue and golden hours beside the crossings, as photographers plan by them.
struct TintedHourLabel {
    almanac::Tint tint;
    almanac::DayHalf half;
    const char* name;
};
constexpr TintedHourLabel kTintedHours[] = {
    {almanac::Tint::Blue, almanac::DayHalf::Morning, "morningBlueHour"},
    {almanac::Tint::Blue, almanac::DayHalf::Evening, "eveningBlueHour"},
    {almanac::Tint::Golden, almanac::DayHalf::Morning, "morningGoldenHour"},
    {almanac::Tint::Golden, almanac::DayHalf::Evening, "eveningGoldenHour"},
};

// A value's label, named for tests and anyone debugging, its text selectable.
QLabel* valueLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const char* const kWhyTransitsDiffer =
    "主画面の南中は日の出と日の入りの平均を分に丸めた値です。上の南中は太陽が子午線を通る時刻で、"
    "一日のうちに赤緯と均時差が変わるぶん少しずれます。";

const char* const kDefinitions =
    "日の出・日の入りは太陽の上縁が見かけの地平線に接する時刻です（大気差 35′08″、標高 h m の地平線の"
    "伏角 1.76′×√h）。薄明などの高度は太陽の中心の高度で、明六ツ・暮六ツは −7°21′40″。"
    "方位は北から東回り。時刻は日本標準時で、秒未満を切り捨てています。"
    "値は IAU の標準モデル（SOFA）によるもので、主画面とは1〜2秒違うことがあります"
    "（主画面は短い級数の太陽の位置と平均恒星時で計算するため）。";

QString eventText(const almanac::CivilDate& date, const std::optional<almanac::RiseSet>& event)
{
    if (!event) {
        return text::kNoValue;
    }
    return text::clockKanjiHms(date, event->hours);
}

QString dayLengthText(const almanac::SunDay& day)
{
    if (day.dayLengthHours) {
        return text::durationKanji(*day.dayLengthHours);
    }
    switch (day.polar) {
    case almanac::PolarState::MidnightSun: return QStringLiteral("24時間（%1）").arg(text::polarName(day.polar));
    case almanac::PolarState::PolarNight: return QStringLiteral("0時間（%1）").arg(text::polarName(day.polar));
    case almanac::PolarState::None: break;
    }
    return text::kNoValue;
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
    moonPanel_ = new day::MoonPanel;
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

QWidget* SunDayWindow::buildValues()
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    int row = 0;

    grid->addWidget(new QLabel(QStringLiteral("場所")), row, 0);
    values_.place = valueLabel("place");
    grid->addWidget(values_.place, row++, 1, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("日付")), row, 0);
    auto* dateRow = new QHBoxLayout;
    values_.date = valueLabel("date");
    dateRow->addWidget(values_.date);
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

    for (const ValueRow& value : kValueRows) {
        auto* caption = new QLabel(QString::fromUtf8(value.caption));
        caption->setObjectName(QString::fromUtf8(value.name) + QStringLiteral("Caption"));
        if (value.captionLabel) {
            values_.*value.captionLabel = caption;
        }
        grid->addWidget(caption, row, 0);
        values_.*value.value = valueLabel(value.name);
        grid->addWidget(values_.*value.value, row, 1);
        if (value.second) {
            grid->addWidget(new QLabel(QString::fromUtf8(value.secondCaption)), row, 2);
            QLabel* second = valueLabel(value.secondName);
            values_.*value.second = second;
            second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(second, row, 3);
        }
        ++row;
    }
    grid->addWidget(noteLabel(QString::fromUtf8(kWhyTransitsDiffer), "whyTransitsDiffer"), row++, 0, 1, 4);
    values_.skyNote = noteLabel(QString(), "skyNote");
    grid->addWidget(values_.skyNote, row++, 0, 1, 4);

    values_.polar = valueLabel("polar");
    values_.polar->setWordWrap(true);
    grid->addWidget(values_.polar, row++, 0, 1, 4);

    crossings_ = new day::CrossingTableModel(this);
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

    values_.outsideYearsNote = noteLabel(text::outsideYearsFootnote(), "outsideYearsNote");
    grid->addWidget(values_.outsideYearsNote, row++, 0, 1, 4);
    grid->addWidget(noteLabel(QString::fromUtf8(kDefinitions), "definitions"), row++, 0, 1, 4);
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
    for (std::size_t i = 0; i < std::size(kTintedHours); ++i) {
        const TintedHourLabel& hour = kTintedHours[i];
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        auto* caption = new QLabel(text::tintedHourName(hour.tint, hour.half));
        caption->setToolTip(hour.tint == almanac::Tint::Blue ? QStringLiteral("太陽の中心の高度が −6° から −4° の間")
                                                             : QStringLiteral("太陽の中心の高度が −4° から +6° の間"));
        grid->addWidget(caption, row, column);
        values_.tintedHours[i] = valueLabel(hour.name);
        grid->addWidget(values_.tintedHours[i], row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

void SunDayWindow::buildPictures()
{
    altitudeChart_ = new day::DayAltitudeChart;
    altitudeChart_->setObjectName(QStringLiteral("altitudeChart"));
    pathChart_ = new day::SunPathChart;
    pathChart_->setObjectName(QStringLiteral("pathChart"));
    // The path shows the sun at the time under the pointer on the altitude chart, else now.
    connect(altitudeChart_, &day::DayAltitudeChart::hovered, this, [this](const std::optional<almanac::SunPoint>& sun) {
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
    row->addStretch(1);
    auto* saveButton = button(QStringLiteral("保存…"), "save", panel);
    auto* printButton = button(QStringLiteral("印刷…"), "print", panel);
    auto* closeButton = button(QStringLiteral("閉じる"), "close", panel);
    saveButton->setToolTip(QStringLiteral("2つの図を PNG・SVG・PDF で保存します"));
    connect(saveButton, &QPushButton::clicked, this, &SunDayWindow::save);
    connect(printButton, &QPushButton::clicked, this, &SunDayWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(saveButton);
    row->addWidget(printButton);
    row->addWidget(closeButton);
    return panel;
}

SunDayWindow* SunDayWindow::openFor(QWidget* mainWindow, const day::DayInputs& read, const QString& placeName,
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
        almanac::MoonOfDay moon = almanac::computeMoonOfDay(observer, date);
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
    setWindowTitle(day::dayTitle(placeName_, date));
    values_.place->setText(text::placeWithCoordinates(placeName_, day_.observer.longitude, day_.observer.latitude));
    values_.date->setText(text::dateKanji(date));
    {
        const QSignalBlocker quiet(dateEdit_);
        dateEdit_->setDate(QDate(date.year, date.month, date.day));
    }
    values_.sunrise->setText(eventText(date, day_.sunrise));
    values_.sunriseAzimuth->setText(day_.sunrise ? text::azimuthSign(day_.sunrise->azimuth) : text::kNoValue);
    values_.transitCaption->setText(text::transitName(day_.transit));
    values_.transit->setText(day_.transit ? text::clockKanjiHms(date, day_.transit->hours) : QStringLiteral("なし"));
    values_.transit->setToolTip(day_.transit ? QString() : text::noTransitReason());
    values_.transitAltitude->setText(day_.transit ? text::degreesSign(day_.transit->altitude) : text::kNoValue);
    values_.sunset->setText(eventText(date, day_.sunset));
    values_.sunsetAzimuth->setText(day_.sunset ? text::azimuthSign(day_.sunset->azimuth) : text::kNoValue);
    values_.dayLength->setText(dayLengthText(day_));
    // The main window's own rule, from this window's sunrise and sunset.
    values_.meanTransit->setText(day_.sunrise && day_.sunset
            ? text::clockKanjiHm(date, (day_.sunrise->hours + day_.sunset->hours) / 2)
            : text::kNoValue);
    values_.polar->setText(text::polarSentence(day_));
    values_.polar->setVisible(day_.polar != almanac::PolarState::None);
    // Beside the values: why there is no transit, and how far ΔT leaves the times uncertain.
    QStringList notes;
    if (!day_.transit) {
        notes << text::noTransitReason();
    }
    if (const QString warning = text::deltaTWarning(date.year); !warning.isEmpty()) {
        notes << warning;
    }
    values_.skyNote->setText(notes.join('\n'));
    values_.skyNote->setVisible(!notes.isEmpty());
    values_.outsideYearsNote->setVisible(almanac::hasMomentOutsideYears(day_));

    crossings_->setDay(day_);
    for (std::size_t i = 0; i < std::size(kTintedHours); ++i) {
        values_.tintedHours[i]->setText(
            text::tintedHourText(date, almanac::tintedHour(day_, kTintedHours[i].tint, kTintedHours[i].half)));
    }
    crossingsView_->resizeColumnsToContents();
    altitudeChart_->setDay(day_, samples_);
    pathChart_->setDay(day_, samples_);
    moonPanel_->setMoon(moon_, day_.observer.latitude);
    showMoonOnCharts();
    refreshNow();
}

day::SheetMoon SunDayWindow::sheetMoon() const
{
    return {moonPoints_, moonAltitudeChoice_->isChecked(), moonPathChoice_->isChecked()};
}

void SunDayWindow::showMoonOnCharts()
{
    const day::SheetMoon moon = sheetMoon();
    altitudeChart_->setMoon(moon.onAltitude ? moon.points : std::vector<almanac::MoonPoint>());
    pathChart_->setMoon(moon.onPath ? moon.points : std::vector<almanac::MoonPoint>());
}

void SunDayWindow::rememberMoonChoices()
{
    if (setAsideUnreadableSettings(userSettings().fileName())) {
        QSettings settings = userSettings();
        settings.setValue(kMoonAltitudeKey, moonAltitudeChoice_->isChecked());
        settings.setValue(kMoonPathKey, moonPathChoice_->isChecked());
        syncUserSettings(settings);
    }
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
    const QDate date = QDate::currentDate();
    chooseDate({date.year(), date.month(), date.day()});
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
    double elevation = 0;
    const std::string problem = day::elevationProblem(elevation_->text().toStdString(), &elevation);
    if (!problem.empty()) {
        tell(problem);
        elevation_->setText(QString::fromStdString(numberText(elevationM_)));
        elevation_->selectAll();
        elevation_->setFocus();
    } else if (elevation != elevationM_) {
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
    return output_.saveChart(path, day::daySheet(day_, samples_, placeName_, sheetMoon()));
}

void SunDayWindow::save()
{
    const QString name = text::dayFileName(placeName_, day_.observer, day_.date, QStringLiteral("png"));
    output_.saveChartInteractively(QStringLiteral("図を保存"), name, day::daySheet(day_, samples_, placeName_, sheetMoon()));
}

void SunDayWindow::print()
{
    const ChartSheet sheet = day::daySheet(day_, samples_, placeName_, sheetMoon());
    output_.printInteractively([&sheet](QPrinter& printer) { return printChartSheet(printer, sheet); });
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

}  // namespace horizontab
