#pragma once

class QWidget;

namespace horizontab {

// ヘルプ → 使い方: one page saying what each window does and listing every shortcut. One
// dialog per main window, brought forward when asked for again.
QWidget* openUsageDialog(QWidget* mainWindow);

}  // namespace horizontab
