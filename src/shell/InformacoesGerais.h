#pragma once
// The start page of the main window: the panels of pending work the logged user may see,
// with their counts read from the database for the current company.
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// One panel of the start page: its component name, its text lines and its links
// (caption, menu key of the routine the link opens).
struct TPainelInicio {
    QString nome;
    QStringList linhas;
    QList<QPair<QString, QString>> links;
};

// Company settings the panels depend on.
struct TConfInicio {
    bool mapeiaPedidos = false;        // conf.confmappv: orders go through separation
    bool usaConferenciaCega = false;   // conf.conf_usa_conf_cega: loadings need the blind conference
};

// The visible panels for the logged user and company, in the start page's order: new customers, customers without purchases,
// orders for separation, pending and waiting orders, entries to update, NF-e not sent, cash
// boxes, daily invoicing, stock below minimum, orders to invoice, loadings to invoice, orders
// in separation. A panel shows when the user may use its routine and it has something to say.
QList<TPainelInicio> MontarPaineisInicio(const TConfInicio &conf);

// The menu keys among those given that the login holds a priv row for; every key for the
// built-in login.
QSet<QString> DireitosMenu(const QString &login, const QStringList &chaves);

// Unblocked customers still waiting for their credit and charge settings (no charge type, or
// neither a credit-limit date nor a positive limit, or no positive payment plan). Customers
// are shared by the companies.
int ContarClientesNovos();
// Active customers of the representative (with a known delivery municipality) whose last
// sale in the company is 30 or more days old, or who never bought.
int ContarClientesSemVenda(int empresa, int rca);
// Today's orders (unblocked, approved, programmed for today or earlier) in any of the statuses.
int ContarPedidosHoje(int empresa, const QStringList &situacoes);
// Orders in a status, whatever their date.
int ContarPedidosSituacao(int empresa, const QString &situacao);
// Entry invoices waiting to update the stock.
int ContarNotasParaAtualizar(int empresa);
// Issued NF-e still without authorisation, inutilisation or denial protocol.
int ContarNotasNaoEnviadas(int empresa);
int ContarEstoqueMinimo(int empresa);
// Loadings still to invoice (released by the blind conference when the company uses it).
int ContarCarregamentosFaturar(int empresa, bool usaConferenciaCega);
// Lines of the cash-box panel: active boxes last closed before yesterday, then boxes never
// closed; empty when there is none.
QStringList LinhasCaixasAbertos(int empresa);
// Lines of the daily-invoicing panel: today's invoiced sales and the orders not yet invoiced.
QStringList LinhasFaturamentoDiario(int empresa);
