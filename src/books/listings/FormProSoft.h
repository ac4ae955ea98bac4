#pragma once
// "Ambiente Prosoft" (menu key formprosoft): page "Terceiros" with the period and "Gerar",
// which writes the parties of the period's invoices to "Terceiros.txt" on the desktop
// (replaced whole, or left as it was when anything fails) and opens it in the editor.
// "A&juda" opens the help page on the database server; "&Sair" and Esc close.
#include "framework/forms/FormBase.h"

class QDateEdit;
class QPushButton;
class QToolButton;

class TFormProSoft : public TFormBase {
    Q_OBJECT
public:
    explicit TFormProSoft(QWidget *pai = nullptr);

    void BtnGerarClick();
    void BtnAjudaClick();
    void FormShow(QObject *sender) override;
    // The file "Gerar" writes.
    static QString ArquivoTerceiros();

    QDateEdit *dtpi = nullptr, *dtpf = nullptr;
    QPushButton *BtnGerar = nullptr;
    QToolButton *BtnAjuda = nullptr, *BtnSair = nullptr;
};
