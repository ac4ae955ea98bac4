/*
 * Ties the finance windows to the shell by registering each window class under the key that opens
 * it, and installs the listings, column titles, reports and document history opener of the same
 * area. It is one flat sequence without state or conditions. The keys are lower-case literals
 * paired with their class by hand, so the compiler does not notice a mistyped key.
 */
#include "finance/titles/RotinasFinanceiro.h"

#include "finance/titles/cash/FormFechCX.h"
#include "finance/titles/documents/FormConcCartao.h"
#include "finance/titles/documents/FormHistDoc.h"
#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/documents/FormTransfCart.h"
#include "finance/titles/payables/FormCPRPag.h"
#include "finance/titles/payables/FormCpagAprov.h"
#include "finance/titles/payables/ImpressaoContaPagar.h"
#include "finance/titles/payroll/FormBaiVale.h"
#include "finance/titles/payroll/FormCBO.h"
#include "finance/titles/payroll/FormFolhaPagamento.h"
#include "finance/titles/payroll/FormLancVale.h"
#include "finance/titles/payroll/ImpressaoVale.h"
#include "finance/titles/receivables/FormCPRRec.h"
#include "finance/titles/receivables/FormCReceb.h"
#include "finance/titles/registers/FormBoleto.h"
#include "finance/titles/registers/FormConta.h"
#include "finance/titles/registers/FormCx.h"
#include "finance/titles/registers/FormDemContas.h"
#include "finance/titles/registers/FormTC.h"
#include "finance/titles/registers/FormTiposFinanceiros.h"
#include "finance/titles/registers/FrmCentroCusto.h"
#include "finance/titles/registers/ListagensFinanceiras.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/forms/AberturaJanelas.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasFinanceiro()
{
    RegistrarListagensFinanceiras();
    RegistrarTitulosColunasFinanceiros();
    RegistrarRotina<TFormFechCX>(QStringLiteral("formfechcx"));
    // Hands over a function instead of a window class, so callers can ask for a document's history
    // through the installed opener without including FormHistDoc.h.
    DefinirAberturaHistoricoDocumento(MostrarFormHistDoc);
    RegistrarRotina<TFormTC>(QStringLiteral("formtc"));
    RegistrarRotina<TFormCx>(QStringLiteral("formcx"));
    RegistrarRotina<TFormBan>(QStringLiteral("formban"));
    RegistrarRotina<TFormConta>(QStringLiteral("formconta"));
    // One window class answers to three keys. The key is a run-time pointer here, so it is
    // converted with fromLatin1; QStringLiteral takes only a literal.
    for (const char *chave : {"formgc", "formgrupo_conta", "formgrupo_princ"}) RegistrarRotina<TFormGrupo_Conta>(QString::fromLatin1(chave));
    RegistrarRotina<TFrmCentro_Custo>(QStringLiteral("frmcentro_custo"));
    RegistrarRotina<TFormTB>(QStringLiteral("formtb"));
    RegistrarRotina<TFormTCxMV>(QStringLiteral("formtcxmv"));
    RegistrarRotina<TFormTBon>(QStringLiteral("formtbon"));
    RegistrarRotina<TFormTDvCh>(QStringLiteral("formtdvch"));
    // The key does not follow the class name: it begins with frm while the class begins with
    // TForm. Copy keys as they stand instead of deriving them.
    RegistrarRotina<TFormBoleto>(QStringLiteral("frmboleto"));
    RegistrarRotina<TFormDemContas>(QStringLiteral("formdemcontas"));
    // Key and class end differently, rec against CReceb here and pag against CPag two lines on, so
    // search for both when tracing a window.
    RegistrarRotina<TFormRenDocCReceb>(QStringLiteral("formrendocrec"));
    RegistrarRotina<TFormCPRRec>(QStringLiteral("formcprrec"));
    RegistrarRotina<TFormRenDocCPag>(QStringLiteral("formrendocpag"));
    RegistrarRotina<TFormRenDocVale>(QStringLiteral("formrendocvale"));
    RegistrarRotina<TFormCReceb>(QStringLiteral("formcreceb"));
    RegistrarRotina<TFormConcCartao>(QStringLiteral("formconccartao"));
    RegistrarRotina<TFormTransfCart>(QStringLiteral("formtransfcart"));
    RegistrarRotina<TFormCPRPag>(QStringLiteral("formcprpag"));
    RegistrarRotina<TFormCpagAprov>(QStringLiteral("formcpagaprov"));
    // No key is passed: what the report registers is settled inside the function, as with
    // RegistrarRelatoriosVale at the end.
    RegistrarRelatorioContaPagar();
    RegistrarRotina<TFormCBO>(QStringLiteral("formcbo"));
    RegistrarRotina<TFormBaiVale>(QStringLiteral("formbaivale"));
    RegistrarRotina<TFormFolhaPagamento>(QStringLiteral("formfolhapagamento"));
    RegistrarRotina<TFormFolhaPagamentoCompleta>(QStringLiteral("formfolhapagcompleta"));
    // Here too the key is shorter than the class name. Renaming the class leaves the key as it is,
    // and changing the key would cut off whoever opens the window by it.
    RegistrarRotina<TFormLancVale>(QStringLiteral("formvale"));
    RegistrarRelatoriosVale();
}
