#pragma once
// What the return-invoice list (TFormLNF) lists and accepts, without windows: the company's
// invoices of one kind (mode "N" sale invoices fit for a customer return, "L" the return
// invoices, any other the entry invoices a supplier return may refer to), optionally of one
// loading, narrowed by a typed search on one of its columns; the items of an invoice with
// what is still returnable; the loading look-up; and the acceptance of a chosen invoice.
// Every value is bound: the caller's extra condition is a TFiltroSQL, the loading code is
// digits only, and the searched column comes from the list's own set.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"
#include "sales/invoicing/ConsultasNotaServico.h"

#include <QChar>
#include <QString>
#include <QStringList>

struct TFiltroListaNF {
    QChar modo = QLatin1Char('N');
    int empresa = 0;
    QString carregamento;                     // as typed; digits only (empty: any)
    TFiltroSQL adicional;                     // the caller's extra condition (" and ..."), values bound
    QString colunaBusca = QStringLiteral("nfnum");
    QString busca = QStringLiteral("%");      // the LIKE pattern of the searched column
    // Future sales: mode "N" the sale invoices of future-sale operations that may receive a
    // delivery, "L" the deliveries already issued ("SR").
    bool vendaFutura = false;
    bool emissaoPropria = false;              // only invoices the company issued itself ("P")
    TFiltroSQL juncao;                        // the caller's join (mode "N"), values bound
};

// The join of a sale that an NF-e must back: an "nfe" row and, for an operation of status "GC"
// or "C", no cancellation, voiding or denial protocol.
TFiltroSQL JuncaoNFeListaNF();

// "Lançamento de Devolução de Nota Fiscal", "Listando Notas Fiscais de Devolução" or
// "Listando Notas Fiscais de Entrada"; for future sales "Lançamento de Venda Futura" or
// "Listando Notas de Venda Futura".
QString TituloListaNF(QChar modo, bool vendaFutura = false);
// The columns a search may use.
QStringList ColunasBuscaListaNF();
// Raises "Informe somente números no carregamento." for a loading with anything but digits
// and refuses a search column outside the list.
TConsultaMontada MontarListaNF(const TFiltroListaNF &f);
// The supplier return's condition: that supplier's invoices, not "NA".
TFiltroSQL FiltroFornecedorListaNF(int fornecedor);

// Items of the invoice with the quantity still returnable ("qtde_disp_devol"); for a future
// sale, the quantity still to be delivered.
TConsultaMontada MontarItensListaNF(int nfcod, bool vendaFutura = false);
// Sum over the invoice's items of what is still returnable.
Decimal QtdeRestanteNotaListaNF(int nfcod);

// The loading's date and driver when the company has it with an invoice of a sale, bonus,
// replacement, transfer or cash-sale type in the status the company's gatehouse setting
// asks; empty data when not found.
struct TCarregamentoListaNF {
    bool encontrado = false;
    QString data, motorista;
};
TCarregamentoListaNF DescreverCarregamentoListaNF(int empresa, const QString &codigo);
// The list SQL of those loadings ("like :0" on the code; the company and status bound after).
TConsultaMontada MontarListaCarregamentosNF(int empresa);

// The checks of OK: mode "N" without a choice of "Devolução" (devolucao < 0) gives "Selecione
// Devolução Total/Parcial"; an invoice with nothing left gives "Esta nota já foi devolvida
// completamente.". Raises; nfcod 0 (an empty list) passes nothing and returns false.
bool AceitarNotaListaNF(QChar modo, int devolucao, int nfcod);
