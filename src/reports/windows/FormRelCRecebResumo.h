#pragma once
// "Relatório de Contas a Receber Resumo" (menu key formrelcrecebresumo): report
// zb_creceb_resumo on the local viewer, with the receivables' filters.
#include "reports/windows/FormRelatorioParametros.h"

TDefinicaoJanelaRelatorio DefinicaoRelCRecebResumo();

class TFormRelCRecebResumo : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelCRecebResumo(QWidget *pai = nullptr);
};
