/*
 * A dialog that searches the place index on every keystroke and lists the matches. shown_ holds
 * the listed places in row order, so a row index leads back to its place, and pickCurrent stores
 * that place in picked_ before accepting. The query field keeps the keyboard focus: an event
 * filter hands the navigation keys to the list and turns Enter into a pick.
 */
#include "ui/places/PlaceSearchDialog.h"

#include "core/NumberServices.h"
#include "places/PlaceIndex.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace horizontab {

namespace {

// Enough to scroll through for any query a person types; a search of one kana finds more.
constexpr std::size_t kMaxShownMatches = 300;

const QStringList kColumns = {QStringLiteral("地点"), QStringLiteral("都道府県"), QStringLiteral("よみ"),
    QStringLiteral("種別"), QStringLiteral("東経"), QStringLiteral("北緯")};

// A capital appears twice, as its prefecture's row (at the prefectural office) and as a
// municipality (at the city hall): the kind tells them apart.
QString kindText(places::PlaceKind kind)
{
    switch (kind) {
    case places::PlaceKind::PrefectureCapital: return QStringLiteral("都道府県庁");
    case places::PlaceKind::Municipality: return QStringLiteral("市区町村");
    case places::PlaceKind::Ward: return QStringLiteral("区");
    }
    // Any other kind shows an empty cell.
    return {};
}

QTreeWidgetItem* matchRow(const places::Place& place)
{
    auto* row = new QTreeWidgetItem(QStringList{QString::fromStdString(place.name), QString::fromStdString(place.pref),
        QString::fromStdString(place.kana), kindText(place.kind), QString::fromStdString(formatNumber(place.lon, "0.0000")),
        QString::fromStdString(formatNumber(place.lat, "0.0000"))});
    // Columns 4 and 5 are longitude and latitude, right-aligned so the four decimals line up.
    row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

}  // namespace

PlaceSearchDialog::PlaceSearchDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlaceSearchDialog"));
    setWindowTitle(QStringLiteral("地点を検索"));

    query_ = new QLineEdit(this);
    query_->setObjectName(QStringLiteral("placeQuery"));
    query_->setPlaceholderText(QStringLiteral("地名・よみ・ローマ字（例：札幌、さっぽろ、sapporo）"));
    query_->setAccessibleName(QStringLiteral("地点の検索語"));
    // The field's key presses pass through eventFilter first.
    query_->installEventFilter(this);

    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("placeResults"));
    results_->setHeaderLabels(kColumns);
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->header()->setStretchLastSection(false);
    results_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    results_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    results_->setAccessibleName(QStringLiteral("該当する地点"));
    // The list never takes the focus, so typing always goes to the field.
    results_->setFocusPolicy(Qt::NoFocus);

    noMatch_ = new QLabel(QStringLiteral("該当する地点がありません"), this);
    noMatch_->setObjectName(QStringLiteral("noPlaceFound"));
    noMatch_->hide();

    // For the mouse: Enter picks and Esc cancels from the field as well.
    auto* buttons = new QDialogButtonBox(this);
    choose_ = buttons->addButton(QStringLiteral("選択"), QDialogButtonBox::AcceptRole);
    choose_->setObjectName(QStringLiteral("choosePlace"));
    // Enabled only once showMatches lists a match.
    choose_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelPlace"));
    for (QPushButton* b : {choose_, cancel}) {
        // With auto-default off, no button becomes the default on focus, so Enter is left to the
        // filter and the list.
        b->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(query_);
    layout->addWidget(results_);
    layout->addWidget(noMatch_);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(query_, &QLineEdit::textChanged, this, &PlaceSearchDialog::showMatches);
    connect(results_, &QTreeWidget::itemActivated, this, &PlaceSearchDialog::pickCurrent);
    // Accept runs pickCurrent rather than accept, so the dialog closes only with a row chosen.
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaceSearchDialog::pickCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlaceSearchDialog::showMatches(const QString& query)
{
    results_->clear();
    // Cleared together with the tree, so row i and shown_[i] stay the same place.
    shown_.clear();
    for (const places::Match& match : places::searchPlaces(query.toStdString(), kMaxShownMatches)) {
        shown_.push_back(match.place);
        results_->addTopLevelItem(matchRow(*match.place));
    }
    if (!shown_.empty()) {
        // The first match becomes current, so Enter picks it straight away.
        results_->setCurrentItem(results_->topLevelItem(0));
    }
    // A blank query shows no message even when nothing is listed.
    noMatch_->setVisible(shown_.empty() && !query.trimmed().isEmpty());
    choose_->setEnabled(!shown_.empty());
}

void PlaceSearchDialog::pickCurrent()
{
    // With no current item this is -1, and the bounds check returns without picking.
    const int row = results_->indexOfTopLevelItem(results_->currentItem());
    if (row < 0 || row >= static_cast<int>(shown_.size())) {
        return;
    }
    picked_ = shown_[static_cast<std::size_t>(row)];
    accept();
}

bool PlaceSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == query_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The field keeps the focus; the list moves as if it had it.
            QCoreApplication::sendEvent(results_, event);
            // Returning true keeps the field from also handling the key.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickCurrent();
            // Enter is consumed even when nothing is current, so it never reaches the dialog's own
            // key handling.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace horizontab
