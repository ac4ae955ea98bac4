#pragma once
// The counter sale's prints over the invoice text layouts and the bank slips' layouts, as the
// cash-and-carry and fiscal-printer order windows run them right after the invoicing. Every
// invoice and loading is given by its code and bound, never as a filter text.
#include <QList>
#include <QString>
#include <functional>

// The printer of a company's service (esi.esiimp of esiserv), empty when none is set.
QString ImpressoraServicoEmpresa(int empresa, const QString &servico);

// The invoice of a counter sale in its text layout through the invoice print dispatcher
// (marked printed, "IM" in its history). When the company's conf_balcao_nf_escolhe_impr is
// "S" the dispatcher asks for the printer ("Prepare a impressora com o Layout : <n>") and
// shows the count; otherwise it prints silently on the printer of the invoice's layout
// (el.elimp), else on the company's "NF" printer (esi), else on the one `escolher` gives.
// Nothing chosen, or an invoice already printed: nothing printed. The number of invoices
// printed comes back.
int ImprimirNFBalcao(int empresa, int nota, const std::function<QString()> &escolher);

// The bank slips (charge type "BO", instalments neither "D" nor "X") of the company's
// invoices of a loading, bank by bank (tcban), each bank to `impressora`, else to the
// company's "BO" printer (esi), else the one chosen by `escolher`. Loading 0 is the sale
// without a loading: only the invoice `nota` then (0: nothing). With `avisar` the user is
// asked to load each bank's form, and "Não existem parcelas a serem impressas!" is raised
// when there is no slip; without it nothing is raised for that. Returns the number of slips.
int ImprimirBoletosCarregamento(int empresa, int carregamento, const QString &impressora, const std::function<void(const QString &)> &avisar,
                                int nota, const std::function<QString()> &escolher);

// The invoices as draft invoices in the company's draft layout (conflayrascunho: 1 lay0001,
// 2 Especial1, 3 Especial2, 4 Especial3, 5 lay0003, 6 Especial4, 7 Especial5; any other value
// prints nothing and warns "Layout: <value> não configurado no sistema.") to the printer or
// PortaArquivo. With mensagem the closing
// count is shown, and "Não existe nada a ser impresso." when none of the invoices is the
// company's; with autorizacao every draft is printed again on the company's "AU" printer
// (Especial5 never does). The invoices keep their status. Returns how many drafts printed.
int ImprimirRascunhoNF(int empresa, const QList<int> &notas, const QString &impressora, bool mensagem = false, bool autorizacao = false);
