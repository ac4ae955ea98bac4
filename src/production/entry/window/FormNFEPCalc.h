#pragma once
// "Calcular Quantidade Produzida": a quantity typed in a packaging turned into the quantity of
// the entry (the typed quantity / the packaging's multiplier, 0 counting as 1).
#include "framework/core/Decimal.h"

#include <QDialog>

class QLineEdit;

class TFormNFEPCalc : public QDialog {
    Q_OBJECT
public:
    // produto and the produced packaging's sub-segment (uvessegcod of vw_produto; 0: none).
    TFormNFEPCalc(int produto, int embalagemProduzida, QWidget *pai = nullptr);

    void Calcular();
    Decimal quantidadeCalculada() const { return m_calculada; }
    Decimal multiplicador() const { return m_mult; }

    QLineEdit *EditEmbProduzida = nullptr, *EditEmbEstoque = nullptr, *EditQtdeInformada = nullptr, *EditQtdeCalculada = nullptr;

private:
    Decimal m_mult = Decimal(1);
    Decimal m_calculada;
};
