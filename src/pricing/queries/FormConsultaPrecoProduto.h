#pragma once
// "Consulta de Preço por Produto" (CONSULTAR PREÇO DE PRODUTO): the full-screen price checker.
// A barcode (exactly), or a part of the product code, reference or description, shows the
// first match's short description, packaging and unit price in large type; the edit is then
// emptied and keeps the focus for the next scan.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;

class TFormConsultaPrecoProduto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPrecoProduto(QWidget *pai = nullptr);

    // Enter in the search edit.
    void Pesquisar();

    QLabel *PanelTitulo = nullptr;
    QLineEdit *EditParametro = nullptr;
    QLineEdit *DBEditProDes = nullptr, *DBEditUveDes = nullptr, *DBEditPreco = nullptr;

    void FormShow(QObject *sender) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
};
