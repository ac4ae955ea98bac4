#pragma once
// The queries of the customer's "Consulta" pages: the statement and its totals, the purchase
// indicators, the invoices and their items, the item history, the finished and pending
// orders with their items, the customer's stock and its credit movements. Read-only: no
// statement here writes, and the customer-stock marks stay in the grid.
#include "framework/data/DataSet.h"
#include "framework/core/Decimal.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/customers/ConsultaFinanceiraCliente.h"

#include <QObject>
#include <optional>

// The totals of the statement (from its first row; zero when empty).
struct TTotaisExtrato {
    int quantidade = 0;
    Decimal total, juros, multa, atual;
};

// The purchase indicators of the customer in the current company.
struct TIndicadoresCliente {
    Decimal maiorCompra, vencido, totalCompra, mediaCompra;
    int maiorAtraso = 0, numeroCompras = 0;
    std::optional<Decimal> mediaTrimestral;
    QDate ultimaCompra, primeiraCompra;   // invalid when not recorded
    int prazoMaximo = 0;
    Decimal creditoAtual;
};

class TDMConsultaCliente : public QObject {
public:
    explicit TDMConsultaCliente(QObject *dono = nullptr);

    TDataSet QueryExt, QDados, QueryNF, QueryNFI, QHistPvItem, QHistPV, QHistPVI, QiPV, QiPVI, QueryEstCli, QCliCred;
    TFonteDados DsExt, DsDados, DsNF, DsNFI, DsHistPvItem, DsHistPV, DsHistPVI, DsiPV, DsiPVI, DsEstCli, DsCliCred;

    // The statement; then the indicators (QDados) of the customer in EmpresaAtual.
    TTotaisExtrato AbrirExtrato(const TFiltroExtrato &f);
    TTotaisExtrato TotaisExtrato() const;
    TIndicadoresCliente AbrirDados(int cliente, int empresa);
    TIndicadoresCliente Indicadores() const;
    // Each page's query for the customer and the company code typed on its page (checked by
    // CodigoEmpresaConsulta: a refused code closes the page's query and raises). Moving to
    // another invoice or order reopens its items (order items in EmpresaAtual).
    void AbrirNotas(int cliente, const QString &empresa);
    void AbrirHistoricoItens(int cliente, const QString &empresa);
    void AbrirHistoricoPedidos(int cliente, const QString &empresa);
    void AbrirPedidosPendentes(int cliente, const QString &empresa);
    void AbrirEstoqueCliente(int cliente, int empresa);
    void AbrirMovimentosCredito(const TFiltroMovCredito &f);
    // Every query closed (no customer).
    void FecharTodos();

    // The customer-stock marks: every row marked ('X') or none (' '), in the grid only.
    void MarcarEstoqueCliente(bool marcar);
    void AlternarMarcaEstoqueCliente();

private:
    static void abrir(TDataSet &ds, const QString &sql, const QVariantList &valores);
    void abrirItensNota();
    void abrirItensPedido(TDataSet &pedidos, TDataSet &itens);
    void definirCampos();
};
