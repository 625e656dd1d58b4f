/*
 * Creates the usage guide dialog once, as a direct child of the main window, and on later calls
 * finds it again by its object name and brings it forward.
 */
#include "ui/UsageDialog.h"

#include "text/WindowWords.h"
#include "ui/WindowPlacement.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace horizontab {

namespace {

constexpr QSize kFirstSize(620, 640);

}  // namespace

QWidget* openUsageDialog(QWidget* mainWindow)
{
    // Only direct children count, so each main window gets its own dialog. The object name also
    // keys the remembered placement in showPlaced.
    auto* dialog = mainWindow->findChild<QDialog*>(QStringLiteral("UsageDialog"), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new QDialog(mainWindow);
        dialog->setObjectName(QStringLiteral("UsageDialog"));
        dialog->setWindowTitle(QStringLiteral("使い方"));
        auto* page = new QTextBrowser(dialog);
        page->setObjectName(QStringLiteral("usagePage"));
        page->setHtml(text::usageGuideHtml());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
        // Closing hides the dialog without deleting it, so the search above finds it again next
        // time.
        QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(page);
        layout->addWidget(buttons);
        // On the first call this already shows the dialog at its remembered frame or at
        // kFirstSize; the calls below matter for an existing dialog.
        showPlaced(dialog, kFirstSize);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

}  // namespace horizontab
