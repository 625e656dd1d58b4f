/*
 * Builds the print dialog widget and shows it on request.
 */
#include "print/PrintDialog.h"

namespace horizontab {

Form2::Form2(CalcState&, Form1&) {}

void Form2::showDialog()
{
    show();
}

}  // namespace horizontab
