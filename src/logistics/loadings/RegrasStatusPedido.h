#pragma once
// The order statuses that the loading operations set, by the company settings: one table that
// every writer of loadings uses (assembly, loading by order selection, exclusion, removal of
// orders, invoicing of an order, counter orders).
//
//   confcarregpvsta   enters from   becomes   the loading   on the exclusion of the loading
//   "A"               "AA"          "MT"      "MT"          "AA"
//   "M"               "MP"          "MT"      "MT"          "MP"
//   "F"               "FT"          "FT"      "FT" at once  "FT"
//   any other value   no order enters;        on the exclusion: by conf_usa_bloq_pv
//
// An order that leaves a loading without such a rule (removal of orders, and the exclusion
// under another value) becomes "AB" when the current company's conf_usa_bloq_pv is "S",
// else "AA".
#include <QString>

#include <array>

struct TRegraPedidoCarregamento {
    QString configuracao;        // confcarregpvsta
    QString statusParaEntrar;    // the status an order must have to enter
    QString statusAoEntrar;      // the order's status once in the loading
    bool carregamentoFaturado;   // the loading itself becomes "FT" at once
    QString statusAoExcluir;     // the order's status when the loading is excluded
};

const std::array<TRegraPedidoCarregamento, 3> &RegrasPedidoCarregamento();
// The rule of a setting; nullptr when the setting admits no order.
const TRegraPedidoCarregamento *RegraPedidoCarregamento(const QString &configuracao);

// The status of an order taken out of a loading (removal of orders).
QString StatusPedidoRetirado(bool usaBloqueioPedido);
// The status of an order of an excluded loading: by its company's confcarregpvsta, else by
// the current company's conf_usa_bloq_pv.
QString StatusPedidoCarregamentoExcluido(const QString &configuracaoEmpresaPedido, bool usaBloqueioPedido);

// The two settings as a company's conf row holds them.
struct TConfigPedidoCarregamento {
    QString statusCarregamento;   // confcarregpvsta
    bool usaBloqueioPedido = false;   // conf_usa_bloq_pv = "S"
};
// The logged company's settings (ModeloConfig) or another company's (its conf row).
TConfigPedidoCarregamento LerConfigPedidoCarregamento(int empresa);
