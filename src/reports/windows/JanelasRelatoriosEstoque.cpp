/*
 * Lists the stock report definitions and registers their windows, splitting them between dedicated
 * classes and the generic parameter window. A new report has to be added in both functions,
 * because the registrar does not read the list.
 */
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/FormRelCadastroProduto.h"
#include "reports/windows/FormRelPosicaoEstoque.h"
#include "reports/windows/FormRelSelecaoConsolidada.h"
#include "reports/windows/FormRelSugestaoCompra.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/RegistroRotinas.h"

// Holds all 18 definitions, including the seven whose windows have their own class, so looping
// over it to register would also send those seven through the generic window.
QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosEstoque()
{
    return {DefinicaoRelPosicaoEstoque(),     DefinicaoRelValorEstoque(),        DefinicaoRelControleArmaz(),
            DefinicaoRelProConvert(),         DefinicaoRelMovProduto(),          DefinicaoRelSugestaoCompra(),
            DefinicaoRelGiroEstoque(),        DefinicaoRelSaldoProdArmaz(),      DefinicaoRelRelacaoPerdas(),
            DefinicaoRelConsumoMateriaPrima(), DefinicaoRelEntradaProducao(),    DefinicaoRelCompAcum(),
            DefinicaoRelCadastroProduto(),    DefinicaoRelPosicaoCarreg(),       DefinicaoRelMapaSepConsolidado(),
            DefinicaoRelOrdProdCBConsolidado(), DefinicaoRelComissaoViag(),      DefinicaoRelCTeSaida()};
}

void RegistrarJanelasRelatoriosEstoque()
{
    // These seven keys are written out here, while the generic windows below take theirs from the
    // definition's chave.
    RegistrarRotina<TFormRelPosicaoEstoque>(QStringLiteral("formrelposicaoestoque"));
    RegistrarRotina<TFormRelSugestaoCompra>(QStringLiteral("formrelsugestaocompra"));
    RegistrarRotina<TFormRelGiroEstoque>(QStringLiteral("formrelgiroestoque"));
    RegistrarRotina<TFormRelCompAcum>(QStringLiteral("formrelcompacum"));
    RegistrarRotina<TFormRelCadastroProduto>(QStringLiteral("formrelcadastroproduto"));
    RegistrarRotina<TFormRelMapaSepConsolidado>(QStringLiteral("formrelmapasepconsolidado"));
    RegistrarRotina<TFormRelOrdProdCBConsolidado>(QStringLiteral("formrelordprodcbconsolidado"));
    // The 11 definitions left once the seven dedicated windows are taken from the 18. The braced
    // list lives until the loop ends, and RegistrarJanelaRelatorio copies each element.
    for (const TDefinicaoJanelaRelatorio &d :
         {DefinicaoRelValorEstoque(), DefinicaoRelControleArmaz(), DefinicaoRelProConvert(), DefinicaoRelMovProduto(), DefinicaoRelSaldoProdArmaz(),
          DefinicaoRelRelacaoPerdas(), DefinicaoRelConsumoMateriaPrima(), DefinicaoRelEntradaProducao(), DefinicaoRelPosicaoCarreg(),
          DefinicaoRelComissaoViag(), DefinicaoRelCTeSaida()})
        RegistrarJanelaRelatorio(d);
}
