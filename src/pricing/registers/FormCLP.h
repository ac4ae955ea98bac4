#pragma once
// "Manutenção das Colunas do Livro de Preços": the payment-term columns the price books sell
// at, with their day count; changing the day count of a column asks first.
#include "framework/crud/FormCRUDModulo.h"
#include "pricing/registers/DMCLP.h"

class QCheckBox;
class QLineEdit;

class TFormCLP : public TFormCRUDModulo<TDMCLP> {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaColunas = 65;

    explicit TFormCLP(QWidget *pai = nullptr);

    QLineEdit *DBEdit1 = nullptr;            // clpdes
    QLineEdit *DBEdit2 = nullptr;            // clpqtdedias
    QCheckBox *DBCheckImprimir = nullptr;    // clp_impr_lp
    QCheckBox *DBCheckComercializar = nullptr; // clpcom
    QCheckBox *DBCheckForcaVendas = nullptr; // clpcomav

    void tbGravarClick() override;
};
