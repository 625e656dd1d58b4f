#include "ui/ScrollPane.h"

#include <QEvent>
#include <QScrollBar>

namespace horizontab {

VerticalScrollPane::VerticalScrollPane(QWidget* contents, const QString& objectName, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(contents);
    contents->installEventFilter(this);
}

QSize VerticalScrollPane::sizeHint() const
{
    // The contents' own height, not the scroll area's bounded guess: at a roomy size nothing
    // scrolls.
    const QSize inner = widget()->sizeHint();
    return {inner.width() + verticalScrollBar()->sizeHint().width(), inner.height()};
}

QSize VerticalScrollPane::minimumSizeHint() const
{
    // As wide as the contents with room for the scroll bar, and short enough for any screen.
    return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
        3 * fontMetrics().height()};
}

bool VerticalScrollPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

QScrollArea* windowScrollArea(QWidget* contents, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("windowScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

}  // namespace horizontab
