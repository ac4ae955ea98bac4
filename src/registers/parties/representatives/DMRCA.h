#pragma once
// The representative's follow-up data: one query per page of the representative register
// (customer portfolio, open titles and their summary by charge type, returns, exchanges,
// titles in collection, bonuses), each rebuilt from the page's filters before it opens, and
// the totals each page shows under its grid.
#include "framework/data/DataSet.h"
#include "framework/core/Decimal.h"
#include "framework/data/FonteDados.h"
#include "registers/parties/representatives/ConsultasAcompanhamentoRCA.h"

#include <QObject>

// The pages (and the sub-pages of the open titles), each with its own report.
enum class TPaginaRCA { Carteira, TitulosDetalhado, TitulosResumido, TitulosCobranca, Devolucoes, Trocas, Cobranca, Bonificacoes };

// Count and value sum of a page; exchanges and bonuses also carry the discount.
struct TTotaisPaginaRCA {
    int quantidade = 0;
    Decimal valor;
    Decimal desconto;
    Decimal total() const { return valor - desconto; }
};

class TDMRCA : public QObject {
public:
    explicit TDMRCA(QObject *dono = nullptr);

    TDataSet QueryCli, QueryTit, QueryTitCob, QueryNFDev, QueryDevMot, QueryTroca, QCart, QueryBon;
    // The register's lists: the representatives (category, debit/credit balance, commission
    // kind, address, situation) and, since a representative's debit/credit start date, its
    // open orders and its invoices with the value sold, at table prices, the difference and
    // its percentage.
    TDataSet QRelacao, QDCPed, QDCFat;
    TFonteDados dsCli, dsTit, dsTitCob, dsNFDev, dsDevMot, dsTroca, DSCart, DsBon;

    // Each rebuilds its statement from the filters and opens it (:0 the company where the
    // statement has one, and the representative).
    void AbrirCarteira(int rca, const TFiltroPaginaRCA &f);
    void AbrirTitulos(int empresa, int rca, const TFiltroPaginaRCA &f);   // QueryTit and QueryTitCob
    void AbrirDevolucoes(int empresa, int rca, const TFiltroPaginaRCA &f);
    void AbrirTrocas(int empresa, int rca, const TFiltroPaginaRCA &f);
    void AbrirBonificacoes(int empresa, int rca, const TFiltroPaginaRCA &f);
    void AbrirCobranca(int empresa, int rca, const TFiltroPaginaRCA &f);
    void AbrirRelacao();
    void AbrirDebitoCredito(int empresa, int rca);   // QDCPed and QDCFat
    void FecharTodos();

    // The dataset a page shows.
    TDataSet &DataSetPagina(TPaginaRCA pagina);
    TFonteDados &FontePagina(TPaginaRCA pagina);

private:
    static void abrir(TDataSet &ds, const TFiltroSQL &f);
};

// Rows and the sum of one field (Decimal) of a dataset.
TTotaisPaginaRCA TotalizarRCA(const TDataSet &ds, const QString &campoValor);
// Exchanges and bonuses: the discount is the page's percentage (0 when not a number) of the value.
TTotaisPaginaRCA TotalizarFaturamentoRCA(const TDataSet &ds, const QString &percentual);

// The panel texts under the grids.
QString TextoPainelCarteiraRCA(int quantidade);                      // "Qt.Clientes: 03"
QString TextoPainelTitulosRCA(const TTotaisPaginaRCA &t);            // "Qt.Títulos: 03              Total: 1.234,56"
// Four fixed-width pieces: prefix + count in 18, "Valor: " in 25, "Desconto: " in 25, "Total: " in 25.
QString TextoPainelFaturamentoRCA(const QString &prefixo, const TTotaisPaginaRCA &t);

// The file name an export of the page suggests (on the desktop), "" when the page has no export.
QString NomeExportacaoRCA(TPaginaRCA pagina);
