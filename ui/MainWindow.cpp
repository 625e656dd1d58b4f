#include "ui/MainWindow.h"

#include "calc/CalculationRun.h"
#include "calc/ResultControls.h"
#include "calc/ResultDisplay.h"
#include "core/NumberServices.h"
#include "places/PlaceIndex.h"
#include "text/ZoneClock.h"
#include "typesetting/Fonts.h"
#include "ui/AboutBox.h"
#include "ui/ExplanationWindows.h"
#include "ui/MainMenuBar.h"
#include "ui/MainWindowControls.h"
#include "ui/MessageService.h"
#include "ui/PrintDialog.h"
#include "ui/UsageDialog.h"
#include "ui/WindowPlacement.h"
#include "ui/day/DayInputs.h"
#include "ui/day/SunDayWindow.h"
#include "ui/places/PlaceSearchDialog.h"
#include "ui/places/RecentPlaces.h"
#include "ui/yeartable/PeriodTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace horizontab {

namespace {

constexpr int kClientWidthTwips = 14100;
constexpr int kClientHeightTwips = 9585;
constexpr double kWindowFontPoints = 10.5;
constexpr double kListPointSize = 8.0;

const char* const kDefinitionNotes[] = {"Label27", "Label28", "Label29"};

const QString kWindowTitle = QStringLiteral("日の出日の入り計算");

void applyColours(QWidget* widget, const ControlLayout& layout)
{
    QPalette palette = widget->palette();
    if (layout.textColour) {
        palette.setColor(QPalette::WindowText, *layout.textColour);
        palette.setColor(QPalette::Text, *layout.textColour);
    }
    if (layout.backColour) {
        palette.setColor(QPalette::Base, *layout.backColour);
    }
    widget->setPalette(palette);
}

// What a window it opens refuses in the inputs, as the main window shows its own messages.
Message inputProblemMessage(const text::InputProblem& problem)
{
    return {text::inputMessage(problem).toStdString(), MessageButtons::Ok, MessageIcon::None, ""};
}

}  // namespace

Form1::Form1(CalcState& state, MessageService& messages, QWidget* parent)
    : QWidget(parent), state_(state), messages_(messages), explanations_(std::make_unique<ExplanationWindows>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kWindowTitle);

    // The controls keep the places they were designed with, relative to the client area,
    // with the menu bar above it.
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("Form1ClientArea"));
    setFixedClientAreaTwips(clientArea_, kClientWidthTwips, kClientHeightTwips);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(createMainMenuBar(this,
        {
            .print = [this] { Command3_Click(); },
            .quit = [this] { close(); },
            .searchPlace = [this] { searchPlace(); },
            .pickPlace = [this](const places::Place& place) { pickPlace(place); },
            .defaultPlace = [this] { pickDefaultPlace(); },
            .dayWindow = [this] { openDayWindow(); },
            .periodTable = [this] { openPeriodTable(); },
            .explain = [this](int form) { explanations_->open(form); },
            .usage = [this] { openUsageDialog(this); },
            .about = [this] { showAboutBox(this); },
        }));
    layout->addWidget(clientArea_);
    buildControls();
    connectControls();
    // No control of its own: the form's texts stay as they are, and 使い方 lists it.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), this, this, &Form1::fillToday);
    Form_Load();
}

Form1::~Form1() = default;

QWidget* Form1::createControl(const ControlLayout& layout)
{
    const QString caption = QString::fromUtf8(layout.caption);
    switch (layout.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, clientArea_);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextField:
        return new QLineEdit(clientArea_);
    case ControlKind::Button:
        return new QPushButton(caption, clientArea_);
    case ControlKind::List:
        list_ = new QListWidget(clientArea_);
        list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A line of the hourly list is about ninety characters: a little smaller than the
        // window's own text, every column fits the list's width.
        list_->setFont(japaneseGothic(kListPointSize));
        list_->installEventFilter(this);
        list_->setAccessibleName(QStringLiteral("1時間毎の太陽高度"));
        return list_;
    }
    return nullptr;
}

void Form1::buildControls()
{
    QWidget* previousFocusable = nullptr;
    for (const ControlLayout& layout : kMainWindowControls) {
        QWidget* widget = createControl(layout);
        widget->setObjectName(QString::fromUtf8(layout.name));
        setGeometryTwips(widget, QRect(layout.left, layout.top, layout.width, layout.height));
        if (layout.windowFont) {
            widget->setFont(japaneseGothic(kWindowFontPoints));
        }
        applyColours(widget, layout);
        // The captions "太陽の視赤経(°)" at sunrise and at sunset are one pair of labels sharing
        // the name Label16, and both keep it, as every control keeps its name from the window.
        // Only the first gets a lookup entry: a name finds one control, and no code looks up
        // Label16 anyway.
        if (!controls_.contains(widget->objectName())) {
            controls_.insert(widget->objectName(), widget);
        }
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousFocusable) {
                setTabOrder(previousFocusable, widget);
            }
            previousFocusable = widget;
        }
    }
    // Screen readers name each field by the caption beside it ("太陽距離" + "(天文単位)").
    for (const ControlLayout& layout : kMainWindowControls) {
        if (layout.captionOf) {
            QWidget* field = controls_.value(QString::fromUtf8(layout.captionOf));
            field->setAccessibleName(field->accessibleName() + QString::fromUtf8(layout.caption));
        }
    }
}

void Form1::connectControls()
{
    const auto button = [this](int number) {
        return static_cast<QPushButton*>(controls_.value(QStringLiteral("Command%1").arg(number)));
    };
    connect(button(1), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(button(2), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(button(3), &QPushButton::clicked, this, &Form1::Command3_Click);
    for (int form = 3; form <= 6; ++form) {
        connect(button(form + 1), &QPushButton::clicked, this, [this, form] { explanations_->open(form); });
    }
    // Return in an input field calculates, as the button does.
    for (const char* input : controls::kInputFields) {
        auto* field = static_cast<QLineEdit*>(controls_.value(QString::fromUtf8(input)));
        connect(field, &QLineEdit::returnPressed, this, &Form1::Command1_Click);
        field->installEventFilter(this);
    }
    // A position typed by hand is no longer the picked place.
    for (const char* position : {controls::kLongitude, controls::kLatitude}) {
        connect(static_cast<QLineEdit*>(controls_.value(position)), &QLineEdit::textEdited, this,
            [this] { showPlaceName({}); });
    }
    for (const char* clickable : {"Label26", "Label27", "Label28", "Label29"}) {
        controls_.value(clickable)->installEventFilter(this);
        controls_.value(clickable)->setCursor(Qt::PointingHandCursor);
    }
}

void Form1::Form_Load()
{
    setText(controls::kLongitude, numberText(139.74));
    setText(controls::kLatitude, numberText(35.66));
    state_.PRINTSEL = 1;
    state_.CALCDONE = 0;
    foldDefinitionNotes();
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever other windows are open; they close
    // first, so that each keeps where it was.
    for (QWidget* window : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (window->isWindow() && window->isVisible()) {
            window->close();
        }
    }
    event->accept();
    QApplication::quit();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // An input field would take Ctrl+Home for moving its cursor; here it fills today's date.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)
        && static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Home)) {
        event->ignore();
        return true;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copySelectedListLines();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == controls_.value("Label26")) {
            Label26_Click();
            return true;
        }
        for (const char* note : kDefinitionNotes) {
            if (watched == controls_.value(note)) {
                foldDefinitionNotes();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::string Form1::inputText(const std::string& field) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(controls_.value(QString::fromStdString(field)));
    return edit ? edit->text().toStdString() : std::string();
}

void Form1::setText(const std::string& control, const std::string& text)
{
    QWidget* widget = controls_.value(QString::fromStdString(control));
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
    }
}

void Form1::copySelectedListLines()
{
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) {
            lines << list_->item(row)->text();
        }
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void Form1::clearList()
{
    list_->clear();
}

void Form1::addListLine(const std::string& line)
{
    list_->addItem(QString::fromStdString(line));
}

MessageAnswer Form1::showMessage(const Message& message)
{
    return messages_.show(message, this);
}

void Form1::Command1_Click()
{
    horizontab::Command1_Click(state_, *this);
    followInWindows();
}

void Form1::followInWindows()
{
    auto* dayWindow = findChild<day::SunDayWindow*>(QString(), Qt::FindDirectChildrenOnly);
    auto* yearTable = findChild<yeartable::PeriodTableWindow*>(QStringLiteral("PeriodTableWindow"), Qt::FindDirectChildrenOnly);
    if (!dayWindow && !yearTable) {
        return;
    }
    const auto place = day::readPlaceInputs(inputText(controls::kLongitude), inputText(controls::kLatitude));
    const auto* observer = std::get_if<almanac::Observer>(&place);
    // A position the almanac refuses stays with the main window's own message.
    if (!observer || !(std::fabs(observer->longitude) <= 180) || !(std::fabs(observer->latitude) <= 90)) {
        return;
    }
    const auto inputs = day::readDayInputs(inputText(controls::kLongitude), inputText(controls::kLatitude),
        inputText(controls::kYear), inputText(controls::kMonth), inputText(controls::kDay));
    std::optional<almanac::CivilDate> date;
    if (const auto* read = std::get_if<day::DayInputs>(&inputs)) {
        date = read->date;
    }
    if (dayWindow) {
        dayWindow->follow(*observer, placeName_, date);
    }
    if (yearTable) {
        yearTable->follow({observer->longitude, observer->latitude, placeName_},
            date ? std::optional<int>(date->year) : std::nullopt);
    }
}

void Form1::fillToday()
{
    const almanac::CivilDate today = text::todayInJapan();
    setText(controls::kYear, std::to_string(today.year));
    setText(controls::kMonth, std::to_string(today.month));
    setText(controls::kDay, std::to_string(today.day));
}

void Form1::Command2_Click()
{
    clearResultFields(*this);
    state_.CALCDONE = 0;
}

void Form1::Command3_Click()
{
    const Message confirm{"印刷しますか", MessageButtons::OkCancel, MessageIcon::Information, "メッセージ"};
    if (showMessage(confirm) != MessageAnswer::Ok) {
        return;
    }
    if (!printDialog_) {
        printDialog_ = new Form2(state_, *this);
    }
    printDialog_->showDialog();
}

void Form1::Label26_Click()
{
    controls_.value("Label26")->hide();
    for (const char* note : kDefinitionNotes) {
        controls_.value(note)->show();
    }
}

void Form1::foldDefinitionNotes()
{
    for (const char* note : kDefinitionNotes) {
        controls_.value(note)->hide();
    }
    controls_.value("Label26")->show();
}

void Form1::showPlaceName(const QString& placeName)
{
    placeName_ = placeName;
    setWindowTitle(placeName.isEmpty() ? kWindowTitle : kWindowTitle + QStringLiteral(" — ") + placeName);
}

bool Form1::allInputsFilled() const
{
    return std::none_of(std::begin(controls::kInputFields), std::end(controls::kInputFields),
        [this](const char* field) { return inputText(field).empty(); });
}

void Form1::setPosition(const QString& longitude, const QString& latitude, const QString& placeName)
{
    setText(controls::kLongitude, longitude.toStdString());
    setText(controls::kLatitude, latitude.toStdString());
    showPlaceName(placeName);
    if (allInputsFilled()) {
        Command1_Click();
    } else {
        followInWindows();
    }
}

void Form1::pickPlace(const places::Place& place)
{
    rememberPlace(place);
    setPosition(QString::fromStdString(formatNumber(place.lon, "0.0000")),
        QString::fromStdString(formatNumber(place.lat, "0.0000")), QString::fromStdString(places::displayName(place)));
}

void Form1::pickDefaultPlace()
{
    setPosition(QString::fromStdString(numberText(139.74)), QString::fromStdString(numberText(35.66)), {});
}

void Form1::searchPlace()
{
    PlaceSearchDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && dialog.pickedPlace()) {
        pickPlace(*dialog.pickedPlace());
    }
}

void Form1::openDayWindow()
{
    // Without any date typed, the day window opens with today.
    std::string year = inputText(controls::kYear);
    std::string month = inputText(controls::kMonth);
    std::string day = inputText(controls::kDay);
    if (year.empty() && month.empty() && day.empty()) {
        const almanac::CivilDate today = text::todayInJapan();
        year = std::to_string(today.year);
        month = std::to_string(today.month);
        day = std::to_string(today.day);
    }
    const auto inputs = day::readDayInputs(inputText(controls::kLongitude), inputText(controls::kLatitude), year, month, day);
    if (const auto* problem = std::get_if<text::InputProblem>(&inputs)) {
        showMessage(inputProblemMessage(*problem));
        return;
    }
    day::SunDayWindow::openFor(this, std::get<day::DayInputs>(inputs), placeName_, messages_);
}

void Form1::openPeriodTable()
{
    const auto place = day::readPlaceInputs(inputText(controls::kLongitude), inputText(controls::kLatitude));
    if (const auto* problem = std::get_if<text::InputProblem>(&place)) {
        showMessage(inputProblemMessage(*problem));
        return;
    }
    const auto& observer = std::get<almanac::Observer>(place);
    // The year typed when it is one the almanac takes, this year otherwise.
    const auto typed = day::readYear(inputText(controls::kYear));
    const int year = std::holds_alternative<int>(typed) ? std::get<int>(typed) : text::todayInJapan().year;
    auto* window = yeartable::openPeriodTableWindow(*this, {observer.longitude, observer.latitude, placeName_}, year, messages_);
    connect(window, &yeartable::PeriodTableWindow::dayChosen, this, &Form1::openChosenDay, Qt::UniqueConnection);
}

void Form1::openChosenDay(const almanac::Observer& place, const QString& placeName, const almanac::CivilDate& date)
{
    if (day::SunDayWindow* window = day::SunDayWindow::openFor(this, {place, date}, placeName, messages_, true)) {
        window->setElevation(place.elevationM);
    }
}

}  // namespace horizontab
