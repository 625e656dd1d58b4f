#pragma once

#include <QWidget>

namespace horizontab {

struct CalcState;
class Form1;

// The print dialog "印刷種別選択": chooses the results report or the window image.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(CalcState& state, Form1& mainWindow);
    // Shows the dialog modeless; its load step runs only at the first showing.
    void showDialog();
};

}  // namespace horizontab
