/*
 * Connects the textual keys of the cash and settlement routines to the window classes that serve
 * them. The main function only registers: the windows are created later, when a key is opened, and
 * the callbacks given here run then. Some keys share one window class and differ just in the side,
 * RECEBER or PAGAR, that their callback sets. Drawn reports are registered beside the windows they
 * belong to, and the last step installs two functions through which the title windows can open
 * windows of this area.
 */
#include "finance/cash/RotinasCaixaFinanceiro.h"

#include "finance/cash/CopiaCheque.h"
#include "finance/cash/FormAcertoCX.h"
#include "finance/cash/FormAntTit.h"
#include "finance/cash/FormBalanco_Gerencial.h"
#include "finance/cash/FormBaiEst.h"
#include "finance/cash/FormBaiEstLado.h"
#include "finance/cash/FormBaiRC.h"
#include "finance/cash/FormBorDoc.h"
#include "finance/cash/FormConfConta.h"
#include "finance/cash/FormContrCob.h"
#include "finance/cash/FormCustCheque.h"
#include "finance/cash/FormDevDoc.h"
#include "finance/cash/FormDivParc.h"
#include "finance/cash/FormECartaPr.h"
#include "finance/cash/FormEf.h"
#include "finance/cash/FormEstAnt.h"
#include "finance/cash/FormEstCustCheque.h"
#include "finance/cash/FormEstFechCX.h"
#include "finance/cash/FormEstornoCaixa.h"
#include "finance/cash/FormEstProtesto.h"
#include "finance/cash/FormProtesta.h"
#include "finance/cash/FormFluxoCaixa.h"
#include "finance/cash/FormGerCartDoc.h"
#include "finance/cash/FormImprBol.h"
#include "finance/cash/FormImprDP.h"
#include "finance/cash/FormImprPromissoria.h"
#include "finance/cash/FormGrupoPrinc.h"
#include "finance/cash/FormLancCXMV.h"
#include "finance/cash/FormPagDoc.h"
#include "finance/cash/FormReapDoc.h"
#include "finance/cash/FormRelFin.h"
#include "finance/cash/FormTransfCaixa.h"
#include "finance/cash/FrmRelBol.h"
#include "finance/cash/FrmCanCheque.h"
#include "finance/cash/FrmPagCheque.h"
#include "finance/cash/FrmExtrMovCx.h"
#include "finance/cash/RelatorioEfetivacao.h"
#include "finance/cash/ServicoBordero.h"
#include "finance/cash/ServicoEstornoLancamentoMovCaixa.h"
#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "sales/orders/RegistroExclusao.h"
#include "shell/RegistroRotinas.h"

// Handles the exclusion of a manual cash entry by reversing the movement through the service,
// identified by the document's company and code. The callback receives the reason before the note,
// while Estornar takes the note first, so the two change places in the call. The last integer of
// the callback is not used.
void RegistrarExclusaoLancamentoCaixa()
{
    RegistrarExclusao(QStringLiteral("formlanccx"), QLatin1Char('L'), [](const DocumentoExclusao &d, int motivo, const QString &obs, int) {
        TServicoEstornoLancamentoMovCaixa().Estornar(d.empresa, d.codigo, obs, motivo);
    });
}

// The keys are plain strings, so the compiler does not notice a mistyped one. A key need not
// resemble its class, as with formbordero and TFormBorDoc; renaming a class therefore does not
// call for a new key, whereas changing a key affects whoever opens the window by it.
void RegistrarRotinasCaixaFinanceiro()
{
    // one settlement window; the key's side is set once on a new window
    for (const auto &[chave, lado] : {std::pair{"formbairec", "RECEBER"}, std::pair{"formbaipag", "PAGAR"}})
        RegistrarRotina<TFormBaiRC>(QString::fromLatin1(chave),
                                    [lado](QWidget *w) { static_cast<TFormBaiRC *>(w)->DefinirTipoBaixa(QString::fromLatin1(lado)); });
    // Two keys, one reversal window: fin_estbairc sets RECEBER and fin_estbaicp sets PAGAR. The
    // callback outlives the loop, which works because lado is captured by value and points to a
    // string literal. The static_cast is unchecked, so its class must stay the same as the
    // template argument.
    for (const auto &[chave, lado] : {std::pair{"fin_estbairc", "RECEBER"}, std::pair{"fin_estbaicp", "PAGAR"}})
        RegistrarRotina<TFormBaiEst>(QString::fromLatin1(chave),
                                     [lado](QWidget *w) { static_cast<TFormBaiEst *>(w)->DefinirTipoBaixa(QString::fromLatin1(lado)); });
    // Here each side has a class of its own, so no callback is needed to set it.
    RegistrarRotina<TFormBaiEstCR>(QStringLiteral("formbaiestrec"));
    RegistrarRotina<TFormBaiEstCP>(QStringLiteral("formbaiestpag"));
    RegistrarRotina<TFormConfConta>(QStringLiteral("formconfconta"));
    RegistrarRotina<TFormGrupoPrinc>(QStringLiteral("formgrupoprinc"));
    RegistrarRotina<TFrmExtrMovCx>(QStringLiteral("frmextrmovcx"));
    RegistrarRotina<TFormEstornoCaixa>(QStringLiteral("formestornocaixa"));
    RegistrarRotina<TFormEstFechCX>(QStringLiteral("formestfechcx"));
    // manual entries: reversed through the exclusion dialog, reasons of kind "L"
    RegistrarRotina<TFormLancCXMV>(QStringLiteral("formlanccx"));
    // The exclusion handler is stored under the same key as the window registered just above,
    // formlanccx; the two strings have to change together.
    RegistrarExclusaoLancamentoCaixa();
    RegistrarRotina<TFormFluxoCaixa>(QStringLiteral("formfluxocaixa"));
    RegistrarRotina<TFormBalanco_Gerencial>(QStringLiteral("formbalanco_gerencial"));
    // loadings and counter sales: one window, one instance
    RegistrarRotina<TFormEf>(QStringLiteral("formef"));
    // The second key leads to the same class and, unlike the paired keys, passes no callback to
    // set a side.
    RegistrarRotina<TFormEf>(QStringLiteral("formefbl"));
    // Registers a report, not a window: it is known by the name RelEfetivacao and is drawn when
    // printing is requested.
    RegistrarRelatorioEfetivacao();
    // anticipation and received cheques
    RegistrarRotina<TFormAntTit>(QStringLiteral("formanttit"));
    RegistrarRotina<TFormEstAnt>(QStringLiteral("formestant"));
    // collection: protest and its reversal
    RegistrarRotina<TFormProtesta>(QStringLiteral("formprotesta"));
    RegistrarRotina<TFormEstProtesto>(QStringLiteral("formestprotesto"));
    // bordereaux and portfolios (one portfolio window; the key's side is set once on a new window)
    RegistrarRotina<TFormBorDoc>(QStringLiteral("formbordero"));
    // This and the other report registrations in this group add no menu window; each accompanies
    // the window registered near it.
    RegistrarRelatorioBordero();
    RegistrarRotina<TFormImprBol>(QStringLiteral("formimprbol"));
    RegistrarRotina<TFormImprPromissoria>(QStringLiteral("formimprpromissoria"));
    RegistrarRotina<TFormImprDP>(QStringLiteral("formimprdp"));
    RegistrarRelatorioDuplicata();
    RegistrarRotina<TFrmRelBol>(QStringLiteral("frmrelbol"));
    RegistrarRelatorioListagemBoletos();
    RegistrarRotina<TFormContrCob>(QStringLiteral("formcontrcob"));
    RegistrarRotina<TFormECartaPr>(QStringLiteral("formecartapr"));
    // the finance report's filters (one window; the key's side is set once on a new window)
    for (const auto &[chave, lado] : {std::pair{"formcprelfin", "PAGAR"}, std::pair{"formcrrelfin", "RECEBER"}})
        RegistrarRotina<TFormRelFin>(QString::fromLatin1(chave),
                                     [lado](QWidget *w) { static_cast<TFormRelFin *>(w)->DefinirTipoRelatorio(QString::fromLatin1(lado)); });
    // Same pattern as the other paired keys: the side is stored with the key and applied through
    // DefinirTipoBaixa to the portfolio window that was created.
    for (const auto &[chave, lado] : {std::pair{"gerdocconrec", "RECEBER"}, std::pair{"formrecgercart", "PAGAR"}})
        RegistrarRotina<TFormGerCartDoc>(QString::fromLatin1(chave),
                                         [lado](QWidget *w) { static_cast<TFormGerCartDoc *>(w)->DefinirTipoBaixa(QString::fromLatin1(lado)); });
    // The registrations from here on, for cheques, documents and transfers, have no callback, so
    // each window starts in the state its own constructor gives it.
    RegistrarRotina<TFormCustCheque>(QStringLiteral("formdepcustdescdoc"));
    RegistrarRotina<TFormEstCustCheque>(QStringLiteral("formestcustcheque"));
    RegistrarRotina<TFormReapDoc>(QStringLiteral("formreapdoc"));
    RegistrarRotina<TFormDevDoc>(QStringLiteral("formdevdoc"));
    RegistrarRotina<TFormPagDoc>(QStringLiteral("formpagdoc"));
    // own cheques and transfers
    RegistrarRotina<TFrmPagCheque>(QStringLiteral("frmpagcheque"));
    RegistrarRotina<TFrmCanCheque>(QStringLiteral("frmcancheque"));
    RegistrarCopiaCheque();
    RegistrarRotina<TFormTransfCaixa>(QStringLiteral("formtransf"));
    RegistrarRotina<TFormAcertoCX>(QStringLiteral("formacertocx"));
    // Lets title windows start a settlement without including its form. The window for the
    // requested side is opened first and then receives the preset data; if AbrirFormBaiRC returns
    // null, the preset is dropped and nothing else happens.
    DefinirAberturaBaixaTitulos([](const TPredefinicaoBaixa &p) {
        if (TFormBaiRC *janela = AbrirFormBaiRC(p.lado)) janela->Predefinir(p);
    });
    // The function itself is handed over, with no wrapper, so its signature has to fit what
    // DefinirAberturaDivisaoParcelas accepts.
    DefinirAberturaDivisaoParcelas(MostrarFormDivParc);
}
