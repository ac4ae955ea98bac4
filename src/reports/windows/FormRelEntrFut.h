#pragma once
// "Relatório de Entrega Futura" (menu key formrelentrfut): the filters of the future-sale
// deliveries report "zb_entrega_futura", sent to the local viewer in their order (P_CLI,
// P_PRO, P_DEPP, P_SECP, P_CAT, P_SCAT, P_FAM, P_MARCA; an empty one as "0"). Section,
// category and sub-category describe and list only the children of the code typed above them.
#include "reports/windows/FormRelatorioParametros.h"

TDefinicaoJanelaRelatorio DefinicaoRelEntrFut();

class TFormRelEntrFut : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelEntrFut(QWidget *pai = nullptr);
};
