#pragma once
// The customer's financial position and history, without a window: the statements of the
// "Consulta" pages built from their filters (every value bound, never pasted), the company
// code typed on a page, the title colour rule, the quarterly purchase average and the rule
// that says who may see the pages.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// "Todos", "Em trânsito", "Aberto", "Quitado".
enum class TSituacaoExtrato { Todos, EmTransito, Aberto, Quitado };
// "Dt.Vencimento", "Dt.Emissão", "Dt.Lançamento", "Nota Fiscal", "Nº. Documento".
enum class TOrdemExtrato { Vencimento, Emissao, Lancamento, NotaFiscal, Documento };
// "Todos", "Crédito", "Débito".
enum class TTipoMovCredito { Todos, Credito, Debito };

struct TFiltroExtrato {
    int cliente = 0;
    int empresa = 0;
    TSituacaoExtrato situacao = TSituacaoExtrato::Aberto;
    TOrdemExtrato ordem = TOrdemExtrato::Vencimento;
    bool somenteAtraso = false;   // "Atraso"
};

struct TFiltroMovCredito {
    int cliente = 0;
    bool qualquerData = false;    // "Qualquer Data"
    QDate de, ate;
    TTipoMovCredito tipo = TTipoMovCredito::Todos;
    int funcionario = 0;          // 0: any employee
};

// The code typed in a company edit of the pages. Empty or not a whole number: raises Excecao
// with "Informe o código da empresa." or "Código de empresa inválido: <texto>." and nothing runs.
int CodigoEmpresaConsulta(const QString &texto);
// The employee code of the credit-moves filter: 0 when empty; raises when not a number.
int CodigoFuncionarioConsulta(const QString &texto);

// The statement (QueryExt) with its window totals; :0 the customer, :1 the company.
TFiltroSQL SQLExtrato(const TFiltroExtrato &f);
// The indicators (QDados), one row; :0 the customer, :1 the company.
QString SQLDadosCliente();
// Invoices (QueryNF, :0 customer, :1 company) and their items (QueryNFI, :0 the invoice).
QString SQLNotasCliente();
QString SQLItensNota();
// Items of the customer's invoiced orders (QHistPvItem), :0 customer, :1 company.
QString SQLHistoricoItens();
// Orders of the customer (:0) in a company (:1): the finished ones (QHistPV) or the others
// (QiPV); their items (QHistPVI / QiPVI), :0 the order, :1 the company.
QString SQLPedidosCliente(bool pendentes);
QString SQLItensPedido();
// The customer's stock (QueryEstCli), :0 customer, :1 company.
QString SQLEstoqueCliente();
// The credit movements (QCliCred) with the filter's values.
TFiltroSQL SQLMovimentosCredito(const TFiltroMovCredito &f);

// The font colour of a title row: black; overdue and unpaid red; paid green; paid late
// fuchsia; with a guarantor purple (a later rule wins).
QColor CorTitulo(int atraso, bool pago, qlonglong avalista);
// The guarantor code of a title as read (a number or a numeric text; anything else 0).
qlonglong CodigoAvalista(const QVariant &valor);

// The purchase total over the quarters between the first and last purchase (the whole days
// between them / 30 / 3, at least 1); empty when the customer has no purchase or either
// date is missing.
std::optional<Decimal> MediaTrimestralCompra(const Decimal &totalCompra, int numeroCompras, const QDate &primeiraCompra,
                                             const QDate &ultimaCompra);

// Whether the logged user sees the "Consulta" pages of a customer: he may see other
// representatives' sales, or he is the customer's representative or one of its alternative ones.
bool ConsultasClienteVisiveis(int cliente);
