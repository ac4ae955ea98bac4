/*
 * Ties menu keys to factories that build report windows at start-up. RegistrarJanelasRelatorios is
 * the entry point: it registers the financial windows itself, then calls the sales, stock and
 * fiscal registrars. Windows fully described by a definition share RegistrarJanelaRelatorio; those
 * with a class of their own go through the RegistrarRotina template.
 */
#include "reports/windows/JanelasRelatorios.h"

#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"
#include "reports/FormGerencial.h"
#include "reports/FrmRelNFI.h"
#include "reports/windows/DefinicoesRelatoriosCadastrosFiscais.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/FormRelCRecebResumo.h"
#include "shell/RegistroRotinas.h"

QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosFinanceiros()
{
    return {DefinicaoRelCPagAberto(),     DefinicaoRelCPagQuitado(),      DefinicaoRelCRecebAberto(),    DefinicaoRelCRecebQuitado(),
            DefinicaoRelDemonstrativoConta(), DefinicaoRelCPagResumo(),   DefinicaoRelDemFluxoCaixa(),   DefinicaoRelCRecebAbertoCob(),
            DefinicaoRelHistTitulos(),    DefinicaoRelFatXFinanceiro(),   DefinicaoRelFrete(),           DefinicaoRelCPagCentroCusto(),
            DefinicaoRelCPagGrupoConta()};
}

void RegistrarJanelaRelatorio(const TDefinicaoJanelaRelatorio &definicao)
{
    // The factory runs when the window is opened, long after the caller's list of definitions is
    // gone, so the closure must hold its own copy.
    const TDefinicaoJanelaRelatorio d = definicao;
    RegistrarRotina(d.chave, d.classe, [d]() -> QWidget * {
        auto *janela = new TFormRelatorioParametros(d);
        // These windows all share one C++ class, so the object name carries the definition's class
        // name to tell them apart.
        janela->setObjectName(d.classe);
        return janela;
    });
}

void RegistrarJanelasRelatorios()
{
    RegistrarRotina<TFormRelCRecebResumo>(QStringLiteral("formrelcrecebresumo"));
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosFinanceiros()) RegistrarJanelaRelatorio(d);
    RegistrarJanelasRelatoriosVendas();
    RegistrarJanelasRelatoriosEstoque();
    RegistrarJanelasRelatoriosCadastrosFiscais();
    RegistrarRotina<TFormGerencial>(QStringLiteral("formgerencial"));
    RegistrarRotina<TFrmRelNFI>(QStringLiteral("frmrelnfi"));
    RegistrarRelatorioRelNFI();
}
