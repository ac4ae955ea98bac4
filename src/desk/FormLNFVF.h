#pragma once
// The picker of future-sale invoices: the return list (TFormLNF) in its future-sale modes,
// "N" the company's future sales that may receive a delivery (with "Total"/"Parcial"), "L" the
// deliveries already issued; the items show what is left to deliver.
#include "sales/invoicing/FormLNF.h"

class TFormLNFVF : public TFormLNF {
    Q_OBJECT
public:
    explicit TFormLNFVF(QWidget *pai = nullptr) : TFormLNF(pai) { VendaFutura = true; }
};
