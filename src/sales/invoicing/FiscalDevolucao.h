#pragma once
// The fiscal fields an invoice going back against another takes from it: the return CFOP of a
// sale item (the operation's own CFOPs or the one registered for the sale's CFOP), the IPI
// return CST and the PIS/COFINS return CST. Shared by the customer return, the supplier return
// and the future-sale delivery, with the same messages.
#include <QString>

// "CFOP de devolução não configurado. Verificar: ..." with its four hints.
QString MensagemCfopDevolucao();

// The operation's own CFOP when it uses them (opnfcfop "S"): for a party not contributing ICMS
// the non-contributor's, for a contributor in the company's state the state one, otherwise the
// interstate one; without them the return CFOP registered for the sale item's CFOP. 0 when
// none is configured.
int CfopDevolucao(int operacao, int cfopVenda, int parceiro, int empresa);
// The return CFOP registered for a CFOP (cfop.cfop_devolucao); 0 when none.
int CfopDevolucaoRegistrado(int cfop);

// The IPI return CST of a sale CST: none without one, "99" when the register names none.
QString CstIpiDevolucao(const QString &cstVenda);

// The PIS/COFINS return CST of a sale CST in the company's tax regime; empty without a sale
// CST. A sale CST without one registered raises "Não foi possivel encontrar uma CST de
// devolução revefente à CST:" and the CST.
QString CstPisCofinsDevolucao(const QString &cstVenda, int empresa);
