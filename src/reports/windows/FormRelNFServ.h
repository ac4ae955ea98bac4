#pragma once
// "Relação de Nota Fiscal de Serviço" (menu key formrelnfserv): its text goes to the print
// manager ("REL_NF_SERV") as pairs joined by "&" with none after the last; "Situação" and
// "Tipo de Frete" each give a whole pair ("P_STA='0'", "P_TPFRETE=Sem Frete"); "Ordem" goes
// last as P_ORDEM (its index). The format is chosen in the print manager.
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelNFServ : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelNFServ(QWidget *pai = nullptr);
    QString TextoImpressao() const override;
};
