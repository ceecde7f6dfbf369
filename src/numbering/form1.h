#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class ReportListView;
class WindowServices;

// The main window: the operator types a range, lists it, stores it and picks the voucher form.
// Every control keeps a fixed place and size; nothing moves when the window is resized.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(WindowServices& services, QWidget* parent = nullptr);

    // The range, and the hidden boxes that carry one voucher row to the database.
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    std::array<QLabel*, 6> Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    ReportListView* List1;
    QProgressBar* pbr;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;

    // Stores the voucher row held in Text7, Text3, Text4, Text5 and Text6 through the stored
    // query Ins_tabela; stores nothing while Text1 or Text2 is empty. Reports its own failures
    // and returns; only a failed undo of its transaction leaves it, as a DbError.
    void Save_reg();

private:
    // "Gerar >": empties the voucher table and lists the range typed in Text1 and Text2.
    void Command1_Click();
    // Empties the voucher table through the stored query Del_tabela; reports its own failures
    // as Save_reg does.
    void Clear_table();
    // "Gravar >": stores every listed row, top row first, with the progress on pbr.
    void Command3_Click();
    // "Pronto para Imprimir": opens the chosen voucher form's preview over the stored vouchers
    // and closes this window.
    void Command2_Click();

    WindowServices& services_;
};
