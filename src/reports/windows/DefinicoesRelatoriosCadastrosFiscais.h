#pragma once
// The register lists (customers, suppliers, access control) and the fiscal report windows:
// one definition each (caption, menu key, header, reports and the filters in the order the
// report reads them). The customer list builds its own print-manager text (TFormRelListaCliente).
#include "reports/windows/FormRelatorioParametros.h"

TDefinicaoJanelaRelatorio DefinicaoRelListaCliente();
TDefinicaoJanelaRelatorio DefinicaoRelListaForn();
TDefinicaoJanelaRelatorio DefinicaoRelControleAcesso();
TDefinicaoJanelaRelatorio DefinicaoRelApuracaoICMSAnalitico();
TDefinicaoJanelaRelatorio DefinicaoRelApuracaoIPI();
TDefinicaoJanelaRelatorio DefinicaoRelEntrSaiProduto();
TDefinicaoJanelaRelatorio DefinicaoRelAnualLavra();

// Every definition above, in this order.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosCadastrosFiscais();

// Registers these windows and the PIS/COFINS apuration under their menu keys.
void RegistrarJanelasRelatoriosCadastrosFiscais();

// "Relatório Lista de Clientes": every code as a whole number, dates "dd/MM/yyyy", each
// "Qualquer Data" "S"/"N", the pairs joined by "&" for the print manager
// ("RELATORIO_CLIENTE"); a failure (no layout: "Operation aborted") is shown as a warning.
class TFormRelListaCliente : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelListaCliente(QWidget *pai = nullptr);
    QString TextoImpressao() const override;

protected:
    void MostrarFalha(const std::exception &e) override;
};
