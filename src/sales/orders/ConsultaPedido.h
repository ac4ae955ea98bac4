#pragma once
// The order queries ("Consulta Pedido de Venda" and its loading variant): the filters the
// user fills, turned into conditions whose values are all bound, the order list, its totals,
// the lines grouped by product, and the orders grouped by route and locality.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

struct FiltroConsultaPedido {
    int empresa = 0;
    // 0 entry date, 1 change date (invoicing), 2 none, 3 launch date (pvdlanc); qualquerData
    // drops the condition
    int tipoData = 0;
    bool qualquerData = true;
    QDate de, ate;
    int pedido = 0;
    QString codigoRemoto;
    bool bloqueados = false;
    int carregamento = 0;
    // order value: 0 "Maior ou igual a :", 1 "Inferior a   :", 2 "Entre :"; -1 none
    int flagValor = -1;
    std::optional<Decimal> valor1, valor2;
    int cliente = 0;
    QString apelido;
    QList<int> rcas;
    int rcaAlternativo = 0;
    int operacao = 0;
    QString tipoOperacao;        // "" all
    int grupoCliente = 0;
    int areaVenda = 0;
    int rota = 0;
    int localidade = 0;
    int supervisor = 0;
    int promotor = 0;
    int departamento = 0;        // through the line product's category and its section
    int categoria = 0;
    QString cnpjCpf;             // digits
    int tipoPessoa = 0;          // 0 all, 1 CPF (11 digits), 2 CNPJ (14)
    int operacoes = 0;           // "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C"
    QStringList status;          // ticked codes; none lists nothing
    int produto = 0;
    int embalagem = 0;
    int cortes = 0;              // 0 all, 1 with cuts, 2 without
    int canal = 0;               // 0 all, 1 'TL', 2 'BL', 3 'FV'
    int ordenarPor = 0;          // 0 entry time, 1 customer
    // the loading query's order list: 0 entry time, 1 creation time, 2 programmed date,
    // 3 representative, 4 loading ("Dt. Lançamento" ... "Carregamento")
    int ordemCarregamento = 0;
    bool crescente = false;
    int staEmbalagem = 0;        // packagings: 0 all, 1 original ('O'), 2 converted ('C')
    QString pedidoCliente;       // "Pedido do Cliente": the reports only
};

// The conditions of the filter (without "where"), values bound in order of appearance.
TFiltroSQL CondicoesConsultaPedido(const FiltroConsultaPedido &f);
// The order list: one row per order, whatever the lines the filters reached.
TFiltroSQL SQLConsultaPedido(const FiltroConsultaPedido &f);

struct TotaisConsultaPedido {
    int pedidos = 0;
    Decimal total;
    Decimal atendido;
};
TotaisConsultaPedido CalcularTotaisConsultaPedido(const FiltroConsultaPedido &f);
// "Numero de Pedidos: n    Valor Total: x   Valor Total Atendido: y"
QString TextoTotaisConsultaPedido(const TotaisConsultaPedido &t);

// The selected lines grouped by product and packaging: pviprocod, prodes, pviuvedes, pviuveun,
// uvecodbar, proref, qtde, qtdeate, qtdeatecar, corte, vlvenda, vlunit, qtde_pedidos.
TFiltroSQL SQLAgrupadoProdutoConsultaPedido(const FiltroConsultaPedido &f);

// The lines of one order as the "Itens" tab lists them, by product name.
TFiltroSQL SQLItensConsultaPedido(int pedido, int empresa);

// The sales-force order behind an order, in the hand-held integration schema (velto), and its
// lines. Without that schema there is nothing to show: ExisteIntegracaoForcaVendas is false.
bool ExisteIntegracaoForcaVendas();
TFiltroSQL SQLPedidoForcaVendas(const QString &codigoRemoto, int rca);
TFiltroSQL SQLItensForcaVendas(const QVariant &codigo, const QVariant &rca);

// The three reports of the query and the parameters each one takes from the filter.
inline const QString kRelatorioConsultaSintetico = QStringLiteral("zb_consulta_pedido_sintetico");
inline const QString kRelatorioConsultaAnalitico = QStringLiteral("zb_consulta_pedido_analitico");
inline const QString kRelatorioConsultaAgrupado = QStringLiteral("zb_lista_pv_agrup_produto");
// The status list as the reports take it: 'AP','AA' ... or '0' when none is ticked.
QString StatusSelecionadosConsulta(const QStringList &status);
// NAME/value pairs in the order the report takes them; agrupado: the grouped report (no
// promoter, the channel as the combo's index).
QList<QPair<QString, QString>> ParametrosRelatorioConsultaPedido(const FiltroConsultaPedido &f, bool agrupado);

// The loading query: per route ("rotacod", "rotades"), per locality of a route (rota > 0:
// "loccod", "locdes") or the orders of a locality (localidade > 0), each with "valor" (the
// served total of each order once), "peso", "qtde_pedidos", "qtde_clientes", "qtde_itens".
// The product filter narrows the order list only.
TFiltroSQL SQLConsultaRotas(const FiltroConsultaPedido &f);
TFiltroSQL SQLConsultaLocalidades(const FiltroConsultaPedido &f, int rota);
TFiltroSQL SQLConsultaPedidosLocalidade(const FiltroConsultaPedido &f, int localidade);
