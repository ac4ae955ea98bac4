/*
 * Lists the sales report definitions, registers their windows and installs the hook that opens the
 * price book print window. As with stock, registration names its windows explicitly instead of
 * walking the list, so the two functions must be kept in step.
 */
#include "framework/forms/AberturaJanelas.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/FormRelDesc.h"
#include "reports/windows/FormRelEntrFut.h"
#include "reports/windows/FormRelEvolPrVenda.h"
#include "reports/windows/FormRelLivroPreco.h"
#include "reports/windows/FormRelNFServ.h"
#include "reports/windows/FormRelClienteSemVenda.h"
#include "reports/windows/FormRelProdutoSemVenda.h"
#include "reports/windows/FormRelVenAcum.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/RegistroRotinas.h"

QList<TDefinicaoJanelaRelatorio> DefinicoesRelatoriosVendas()
{
    return {DefinicaoRelRelacaoVenda(),     DefinicaoRelVenAcum(),         DefinicaoRelDebCred(),         DefinicaoRelNFServ(),
            DefinicaoRelLivroPreco(),       DefinicaoRelMapaVenda(),       DefinicaoRelEvolPrVenda(),     DefinicaoRelProdutoSemVenda(),
            DefinicaoRelDesc(),             DefinicaoRelCorteProduto(),    DefinicaoRelRCA(),             DefinicaoRelMapaVendaFilial(),
            DefinicaoRelListaVendaEndereco(), DefinicaoRelListaClienteComodato(), DefinicaoRelComissaoLiquidez()};
}

void RegistrarJanelasRelatoriosVendas()
{
    // Ten windows with their own class. Seven have a definition in the list above;
    // formrelclientesemvenda, formrelclisemven and formrelentrfut do not, so code that walks
    // DefinicoesRelatoriosVendas never meets those three.
    RegistrarRotina<TFormRelVenAcum>(QStringLiteral("formrelvenacum"));
    RegistrarRotina<TFormRelNFServ>(QStringLiteral("formrelnfserv"));
    RegistrarRotina<TFormRelLivroPreco>(QStringLiteral("formrellivropreco"));
    RegistrarRotina<TFormRelEvolPrVenda>(QStringLiteral("formrelevolprvenda"));
    RegistrarRotina<TFormRelProdutoSemVenda>(QStringLiteral("formrelprodutosemvenda"));
    RegistrarRotina<TFormRelClienteSemVenda>(QStringLiteral("formrelclientesemvenda"));
    RegistrarRotina<TFormRelCliSemVen>(QStringLiteral("formrelclisemven"));
    RegistrarRotina<TFormRelDesc>(QStringLiteral("formreldesc"));
    RegistrarRotina<TFormRelEntrFut>(QStringLiteral("formrelentrfut"));
    RegistrarRotina<TFormRelCorteProduto>(QStringLiteral("formrelcorteproduto"));
    // The eight definitions with no dedicated class here: 15 in the list less the seven registered
    // above.
    for (const TDefinicaoJanelaRelatorio &d :
         {DefinicaoRelRelacaoVenda(), DefinicaoRelDebCred(), DefinicaoRelMapaVenda(), DefinicaoRelRCA(), DefinicaoRelMapaVendaFilial(),
          DefinicaoRelListaVendaEndereco(), DefinicaoRelListaClienteComodato(), DefinicaoRelComissaoLiquidez()})
        RegistrarJanelaRelatorio(d);
    // Code that calls the hook can open the print window for a list of books without including
    // this module's headers. The lambda captures nothing, so it stays valid however long it is
    // kept.
    DefinirAberturaImpressaoLivroPreco([](const QStringList &livros) { AbrirJanelaImpressaoLivroPreco(livros); });
}
