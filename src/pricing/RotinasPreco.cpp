/*
 * Installs creators, calculations and form names in registries, so that code elsewhere reaches
 * these classes without including them. The lambdas capture nothing and do their work when they
 * are called, not during registration.
 */
#include "pricing/RotinasPreco.h"

#include "pricing/CustoItemNF.h"
#include "pricing/FPECusto.h"
#include "pricing/FormDuvida.h"
#include "pricing/PoliticaCusto.h"
#include "pricing/PoliticaPreco.h"
#include "pricing/RegrasFPELidas.h"
#include "pricing/formation/FormPrecificacaoLivro.h"
#include "pricing/formation/FormPreco.h"
#include "pricing/promotions/RotinasPromocoes.h"
#include "pricing/queries/FormConsultaPreco.h"
#include "pricing/queries/FormConsultaPrecoProduto.h"
#include "pricing/queries/FormLLP.h"
#include "pricing/queries/FormListaPrecoProduto.h"
#include "pricing/queries/FormTabPreco.h"
#include "pricing/queries/FrmSugCad.h"
#include "pricing/registers/FormCLP.h"
#include "pricing/registers/FormLP.h"
#include "pricing/updates/FormAtuCReal.h"
#include "pricing/updates/FormAtuPre.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasPreco()
{
    // The caller owns the policy it receives and sees it through the interface alone.
    DefinirCriadorPoliticaCusto([](int produto, int fornecedor) -> std::unique_ptr<IPoliticaCusto> {
        return std::make_unique<TPoliticaCusto>(produto, fornecedor);
    });
    DefinirCriadorFormDuvida([](QWidget *pai) -> std::unique_ptr<IFormDuvida> { return std::make_unique<TFormDuvida>(pai); });
    DefinirCalculosPreco(&CalcularPoliticaPreco, &CalcularCustoItemNF);
    DefinirCalculoCustoUnitarioEntrada([](const TLinhaCustoEntrada &l) {
        // Built per line with its product and supplier, which is what lets a live TRegrasFPELidas
        // scope on this thread supply the rules. The amounts must all be set before the unit
        // values are asked for below.
        TFPECusto f(l.produto, l.fornecedor);
        f.ValorItem = l.valor;
        f.Quantidade = l.quantidade;
        f.Multiplicador = l.multiplicador;
        f.ValorFrete = l.frete;
        f.ValorIPI = l.ipi;
        f.ValorST = l.st;
        f.ValorOutrasDespesas = l.outrasDespesas;
        f.ValorDespesasNaoRateadas = l.despesasNaoRateadas;
        f.ValorSeguro = l.seguro;
        f.ValorOutrasDespesasFornecedor = l.outrasDespesasFornecedor;
        // Filled by position, so this order has to follow that of the members of
        // TCustoUnitarioEntrada; two Decimals swapped would still compile.
        return TCustoUnitarioEntrada{f.FreteUnitario(), f.IPIUnitario(), f.STUnitario(), f.OutrasDespesasUnitario(),
                                     f.OutrasDespesasFornecedorUnitario()};
    });
    // The void pointer hides the type, yet make_shared keeps the right deleter, so releasing the
    // last copy runs ~TRegrasFPELidas and ends the scope. The caller has to hold it while it costs
    // the lines; a result dropped at once would leave each line to read its own rules.
    DefinirLeituraRegrasCustoEntrada([](int fornecedor, const QList<int> &produtos) -> std::shared_ptr<void> {
        return std::make_shared<TRegrasFPELidas>(fornecedor, produtos);
    });
    // Each key is the class name without its leading T, in lower case.
    RegistrarRotina<TFormCLP>(QStringLiteral("formclp"));
    RegistrarRotina<TFormLP>(QStringLiteral("formlp"));
    RegistrarRotina<TFormAtuPre>(QStringLiteral("formatupre"));
    RegistrarRotina<TFormAtuCReal>(QStringLiteral("formatucreal"));
    RegistrarRotina<TFormPreco>(QStringLiteral("formpreco"));
    RegistrarRotina<TFormConsultaPreco>(QStringLiteral("formconsultapreco"));
    RegistrarRotina<TFormConsultaPrecoProduto>(QStringLiteral("formconsultaprecoproduto"));
    RegistrarRotina<TFormListaPrecoProduto>(QStringLiteral("formlistaprecoproduto"));
    RegistrarRotina<TFormLLP>(QStringLiteral("formllp"));
    RegistrarRotina<TFormTabPreco>(QStringLiteral("formtabpreco"));
    RegistrarRotina<TFrmSugCad>(QStringLiteral("frmsugcad"));
    RegistrarRotina<TFormPrecificacaoLivro>(QStringLiteral("formprecificacaolivro"));
    RegistrarRotinasPromocoes();
}
