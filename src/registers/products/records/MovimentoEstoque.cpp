/*
 * Posts stock movements through the server function f_insert_estmv, either one at a time or as a
 * list. The single form binds one value per argument and answers the function's result. The list
 * form turns the movements into parallel arrays, locks their stock rows and then posts them with
 * one statement, without answering the balances. Both send the same sixteen values in the same
 * order, so a change to the function's arguments has to be made in both.
 */
#include "registers/products/records/MovimentoEstoque.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QVariant>

namespace {
// An empty kind becomes a null that still carries the text type, matching the nullif of the list
// form.
QVariant tipoMovimentoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
} // namespace

Decimal LancarMovimentoEstoque(const TMovimentoEstoque &m)
{
    // The values are bound by position, so the list must follow the placeholders :0 to :15. The
    // documento goes as it is, 0 included, while the three codes after it pass through
    // CodigoOuNulo.
    return ValorDecimal(SelecionarValor(
        QStringLiteral("select f_insert_estmv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), cast(:6 as text), "
                       "cast(:7 as text), cast(:8 as numeric), cast(:9 as text), cast(:10 as text), :11, :12, :13, :14, cast(:15 as text))"),
        QVariantList{m.empresa, m.produto, m.embalagem, m.descricaoEmbalagem, m.unidade, QVariant::fromValue(m.multiplicador), m.natureza,
                     m.especie, QVariant::fromValue(m.quantidade), m.origem, m.historico, m.documento, CodigoOuNulo(m.funcionario),
                     CodigoOuNulo(m.parceiro), CodigoOuNulo(m.operacao), tipoMovimentoOuNulo(m.tipo)}));
}

// Movements of products 9, 4 and 9 in one company lock the rows of 4 and then 9, and are posted as
// 9, 4, 9. Row locks last until the transaction ends, so they cover the posting only when the
// caller has a transaction open.
void LancarMovimentosEstoque(const QList<TMovimentoEstoque> &movimentos)
{
    if (movimentos.isEmpty()) return;
    // Position i of every list belongs to movement i. Each pass of the loop must append to all
    // sixteen, because unnest fills a shorter array with nulls instead of failing.
    QList<int> empresa, produto, embalagem, documento, funcionario, parceiro, operacao;
    QStringList descricao, unidade, multiplicador, natureza, especie, quantidade, origem, historico, tipo;
    for (const TMovimentoEstoque &m : movimentos) {
        empresa << m.empresa;
        produto << m.produto;
        embalagem << m.embalagem;
        descricao << m.descricaoEmbalagem;
        unidade << m.unidade;
        // Decimals travel as text and are cast to numeric[] by the server, so they do not pass
        // through floating point here.
        multiplicador << m.multiplicador.paraTexto();
        natureza << m.natureza;
        especie << m.especie;
        quantidade << m.quantidade.paraTexto();
        origem << m.origem;
        historico << m.historico;
        documento << m.documento;
        funcionario << m.funcionario;
        parceiro << m.parceiro;
        operacao << m.operacao;
        tipo << m.tipo;
    }
    // the stock rows first, all of them in ascending (company, product) order (the lock order of
    // every writer of est); the movements then reach them in the list's order
    ExecutarComando(QStringLiteral("select 1 from est where (estempparcod, estprocod) in "
                                   "(select * from unnest(cast(:0 as integer[]), cast(:1 as integer[]))) "
                                   "order by estempparcod, estprocod for update"),
                    {ArrayInteirosSQL(empresa), ArrayInteirosSQL(produto)});
    // the codes not above 0 and an empty kind go as null, as LancarMovimentoEstoque sends them
    ExecutarComando(QStringLiteral("select f_insert_estmv(x.empresa, x.produto, x.embalagem, x.descricao, x.unidade, x.multiplicador, x.natureza, "
                                   "x.especie, x.quantidade, x.origem, x.historico, x.documento, case when x.funcionario > 0 then x.funcionario end, "
                                   "case when x.parceiro > 0 then x.parceiro end, case when x.operacao > 0 then x.operacao end, nullif(x.tipo, '')) "
                                   "from unnest(cast(:0 as integer[]), cast(:1 as integer[]), cast(:2 as integer[]), cast(:3 as text[]), "
                                   "cast(:4 as text[]), cast(:5 as numeric[]), cast(:6 as text[]), cast(:7 as text[]), cast(:8 as numeric[]), "
                                   "cast(:9 as text[]), cast(:10 as text[]), cast(:11 as integer[]), cast(:12 as integer[]), cast(:13 as integer[]), "
                                   "cast(:14 as integer[]), cast(:15 as text[])) with ordinality as x (empresa, produto, embalagem, descricao, "
                                   "unidade, multiplicador, natureza, especie, quantidade, origem, historico, documento, funcionario, parceiro, "
                                   "operacao, tipo, ordem) order by x.ordem"),
                    QVariantList{ArrayInteirosSQL(empresa), ArrayInteirosSQL(produto), ArrayInteirosSQL(embalagem), ArrayTextosSQL(descricao),
                                 ArrayTextosSQL(unidade), ArrayTextosSQL(multiplicador), ArrayTextosSQL(natureza), ArrayTextosSQL(especie),
                                 ArrayTextosSQL(quantidade), ArrayTextosSQL(origem), ArrayTextosSQL(historico), ArrayInteirosSQL(documento),
                                 ArrayInteirosSQL(funcionario), ArrayInteirosSQL(parceiro), ArrayInteirosSQL(operacao), ArrayTextosSQL(tipo)});
}
