#pragma once

#include <QString>

namespace horizontab::text {

// The note under a window's heading while it keeps an input the user chose in it instead of
// the main window's: chosenHereNote("日付", "2024年3月21日（木）") is
// "（この窓で選んだ日付：2024年3月21日（木）。主画面の計算には合わせていません）".
QString chosenHereNote(const QString& input, const QString& shown);

// The page 「使い方」: what each window does and every keyboard shortcut, as rich text.
QString usageGuideHtml();

}  // namespace horizontab::text
