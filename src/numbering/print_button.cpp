// "Pronto para Imprimir": the last step of a batch, from the main window to the print preview.

#include <QRadioButton>
#include <iostream>

#include "current_exception.h"

#include "form1.h"
#include "voucher_printing.h"

void Form1::Command2_Click() {
    try {
        if (showChosenVoucherLayout({.administration = Option2->isChecked(),
                                     .warehouse = Option1->isChecked(),
                                     .gasAndWater = Option3->isChecked()})) {
            // The preview, now open, keeps the program running.
            close();
        }
    } catch (...) {
        // The window stays as it is, and the operator may press the button again. A layout that
        // cannot read the vouchers says so in its preview; this is only a preview that did not
        // open at all.
        std::cerr << "cartelas: the preview did not open: " << currentExceptionText() << '\n';
    }
}
