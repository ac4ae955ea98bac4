/*
 * Builds the query that selects products for a cost adjustment and writes the typed costs back to
 * est. The costs read at selection travel in each line and serve as the expected values when the
 * adjustment is applied. The apply works in passes over the changed lines: lock all stock rows,
 * compare all of them with the expected costs, then update. Keeping the passes apart means that no
 * update runs before the whole list has been checked.
 */
#include "purchasing/orders/AjusteCusto.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "registers/products/records/ReservaEstoque.h"

#include <QStringList>
#include <map>

bool TLinhaAjusteCusto::alterado() const
{
    // A typed cost equal to the selected one is no change, and an empty optional is tested before
    // it is read.
    return (novoCustoReal && *novoCustoReal != custoReal) || (novoCustoCompra && *novoCustoCompra != custoCompra);
}

int AplicarAjusteCusto(const QList<TLinhaAjusteCusto> &linhas, const void *dono)
{
    int gravadas = 0;
    TControleTransacao::Executar(dono, [&] {
        // the stock rows first, in ascending (company, product) order as every writer of est
        // takes them; then each line reads and writes its own held row
        std::map<int, QList<int>> porEmpresa;
        for (const TLinhaAjusteCusto &l : linhas)
            if (l.alterado()) porEmpresa[l.empresa] << l.produto;
        // The map yields the companies in ascending order whatever the order of the lines, which
        // keeps the company part of the lock order.
        for (const auto &[empresa, produtos] : porEmpresa) TravarEstoqueProdutos(empresa, produtos);
        QStringList mudados;
        for (const TLinhaAjusteCusto &l : linhas) {
            if (!l.alterado()) continue;
            const QVariantList atual = SelecionarValor(
                QStringLiteral("select estcustoreal, estcustocompra from est where estprocod = :0 and estempparcod = :1"),
                {l.produto, l.empresa}).toList();
            // A row that is gone or has a null real cost counts as changed. If 10.00 was selected
            // and the row now holds 10.50, the product is refused even when the typed cost is also
            // 10.50.
            if (atual.isEmpty() || atual.value(0).isNull() || ValorDecimal(atual.value(0)) != l.custoReal
                || ValorDecimal(atual.value(1)) != l.custoCompra)
                mudados << QString::number(l.produto);
        }
        // Thrown only after the loop, so that the message names all the changed products at once.
        if (!mudados.isEmpty())
            throw Excecao(QStringLiteral("Ajuste Cancelado! Os custos destes produtos foram alterados por outro usuário depois da "
                                         "seleção: %1.\r\nSelecione os produtos novamente.")
                              .arg(mudados.join(QStringLiteral(", "))));
        for (const TLinhaAjusteCusto &l : linhas) {
            if (!l.alterado()) continue;
            // Each cost has its own update, so a cost that was not changed is not written. A line
            // with both costs changed runs two updates but counts once in gravadas.
            if (l.novoCustoReal && *l.novoCustoReal != l.custoReal)
                ExecutarComando(QStringLiteral("update est set estcustoreal = :0 where estprocod = :1 and estempparcod = :2"),
                                {QVariant::fromValue(*l.novoCustoReal), l.produto, l.empresa});
            if (l.novoCustoCompra && *l.novoCustoCompra != l.custoCompra)
                ExecutarComando(QStringLiteral("update est set estcustocompra = :0 where estprocod = :1 and estempparcod = :2"),
                                {QVariant::fromValue(*l.novoCustoCompra), l.produto, l.empresa});
            ++gravadas;
        }
    });
    return gravadas;
}

TFiltroSQL SqlAjusteCusto(const TFiltroAjusteCusto &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // The lateral join takes the 'P' package with the lowest uvecod, and being a left join it
    // keeps products that have none. The closing 1=1 lets each filter below start with "and".
    QString s = QStringLiteral(
        "select distinct p.procod, coalesce(p.proref, '') as proref, p.prodes, u.uveun, u.uvedes, e.estcustoreal, e.estcustocompra, "
        "e.estempparcod, pe.pardes as empresa "
        "from pro p join est e on e.estprocod = p.procod join par pe on pe.parcod = e.estempparcod "
        "left join lateral (select uveun, uvedes from uve where uveprocod = p.procod and uvetipo = 'P' order by uvecod limit 1) u on true "
        "where 1=1");
    if (f.empresa > 0) {
        s += QStringLiteral(" and e.estempparcod = ") + ParametroSQL(v, f.empresa);
    } else {
        // The outer parentheses hold the two company conditions together; without them the filters
        // added later would bind only to the second one.
        s += QStringLiteral(" and (e.estempparcod = ") + ParametroSQL(v, f.empresaLogada);
        s += QStringLiteral(" or e.estempparcod in (select usuempempparcod from usuemp where usuempfunparcod = ") + ParametroSQL(v, f.funcionario);
        s += QStringLiteral("))");
    }
    if (f.fornecedor > 0) {
        // The supplier link is looked up under the logged company, even when the stock filter
        // names another one.
        s += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = p.procod and fpeempparcod = ") + ParametroSQL(v, f.empresaLogada);
        s += QStringLiteral(" and fpeforparcod = ") + ParametroSQL(v, f.fornecedor) + QStringLiteral(")");
    }
    const struct {
        int valor;
        const char *coluna;
    } codigos[] = {{f.departamento, "p.prodeppcod"}, {f.secao, "p.prosecpcod"}, {f.categoria, "p.procatcod"}, {f.subcategoria, "p.proscatcod"},
                   {f.categoriaComissao, "e.estcecod"}, {f.aplicacao, "e.estappcod"}, {f.familia, "p.profamcod"}};
    // Column names come from the fixed table above and are joined as text, while the codes are
    // bound. A code of 0 adds no condition.
    for (const auto &c : codigos)
        if (c.valor > 0) s += QStringLiteral(" and ") + QLatin1String(c.coluna) + QStringLiteral(" = ") + ParametroSQL(v, c.valor);
    if (f.possuiNCM == TFiltroAjusteCusto::Sim) s += QStringLiteral(" and coalesce(p.proncm, '') <> ''");
    if (f.possuiNCM == TFiltroAjusteCusto::Nao) s += QStringLiteral(" and coalesce(p.proncm, '') = ''");
    if (!f.ncm.trimmed().isEmpty()) s += QStringLiteral(" and p.proncm = ") + ParametroSQL(v, f.ncm.trimmed());
    if (f.grupoTributacao > 0) {
        // A product belongs to the group through its own tribpro row or through a trib row of its
        // NCM.
        s += QStringLiteral(" and (exists (select 1 from tribpro tp where tp.tribproprocod = p.procod and tp.tribprogtcod = ") +
             ParametroSQL(v, f.grupoTributacao);
        s += QStringLiteral(") or exists (select 1 from trib t where t.tribncm = p.proncm and t.tribgtcod = ") + ParametroSQL(v, f.grupoTributacao) +
             QStringLiteral("))");
    }
    if (!f.cstPisCofins.trimmed().isEmpty()) s += QStringLiteral(" and e.estcstpiscofinscod = ") + ParametroSQL(v, f.cstPisCofins.trimmed());
    if (!f.trecho.isEmpty()) {
        // Indexed by the Campo enum, so the two must keep the same order: NCM is 2 and gives
        // p.proncm.
        static const char *const campos[] = {"p.prodes", "u.uvedes", "p.proncm", "e.estnatreceita"};
        // The backslash is escaped first, since the later replacements add backslashes of their
        // own. A typed 50%_a becomes 50\%\_a%, which matches texts that start with 50%_a.
        s += QStringLiteral(" and cast(") + QLatin1String(campos[f.campo]) + QStringLiteral(" as text) like ") +
             ParametroSQL(v, QString(f.trecho).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%"))
                                 .replace(QLatin1Char('_'), QStringLiteral("\\_")) + QLatin1Char('%'));
    }
    // With select distinct, PostgreSQL accepts only selected columns in the order by, and both of
    // these are. A limit of 0 or less becomes 1000.
    s += QStringLiteral(" order by p.prodes, e.estempparcod limit ") + ParametroSQL(v, f.limite > 0 ? f.limite : 1000);
    r.sql = s;
    return r;
}
