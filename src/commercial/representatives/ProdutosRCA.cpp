/*
 * Builds the product list query for one or several representatives and saves the marks toggled on
 * it. Codes typed as a comma list become the integers that both the query and the save take, and
 * both refuse an empty list. The query text and its bound values grow together in one TFiltroSQL;
 * the save works straight on rcapro.
 */
#include "commercial/representatives/ProdutosRCA.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

#include <QRegularExpression>

namespace {
void filtrarCodigo(TFiltroSQL &f, const char *coluna, const QString &valor)
{
    if (valor.trimmed().isEmpty()) return;
    bool ok = false;
    const int codigo = valor.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("Código inválido: %1").arg(valor.trimmed()));
    // The condition joins whichever ON clause is being written, so the place of the call matters:
    // the product filters follow the join with est, the supplier filter the join with fpe.
    f.sql += QStringLiteral(" and %1 = %2").arg(QString::fromLatin1(coluna), ParametroSQL(f.valores, codigo));
}
} // namespace

TFiltroSQL MontarSelecaoProdutosRCA(const FiltroProdutosRCA &filtro)
{
    if (filtro.representantes.isEmpty()) throw Excecao(QStringLiteral("Informe o Rca."));
    TFiltroSQL f;
    f.sql = QStringLiteral("select distinct e.estprocod, case when r.rcaprorcaparcod is not null then 'X' else '' end as chk, "
                           "p.prodes, p.proref, u.uvecod, u.uvedes, 'N' as modificado "
                           "from pro p join est e on e.estprocod = p.procod and e.estempparcod = ");
    f.sql += ParametroSQL(f.valores, filtro.empresa);
    if (!filtro.familia.trimmed().isEmpty()) {
        // the family compared as text, as typed
        f.sql += QStringLiteral(" and cast(p.profamcod as varchar) = ") + ParametroSQL(f.valores, filtro.familia.trimmed());
    }
    filtrarCodigo(f, "p.proscatcod", filtro.subcategoria);
    filtrarCodigo(f, "p.procatcod", filtro.categoria);
    filtrarCodigo(f, "p.prosecpcod", filtro.secao);
    filtrarCodigo(f, "p.prodeppcod", filtro.departamento);
    filtrarCodigo(f, "p.promarcascod", filtro.marca);
    f.sql += QStringLiteral(" join uve u on u.uveprocod = p.procod and u.uvetipo = 'P'"
                            " join fpe on fpe.fpeprocod = p.procod and fpe.fpeempparcod = e.estempparcod and fpe.fpetipo = 'P'");
    filtrarCodigo(f, "fpe.fpeforparcod", filtro.fornecedor);
    // The representative test stays in the ON clause of the left join: in the WHERE it would drop
    // the unmarked products. With 12 and 15 chosen, a product listed for 12 alone comes marked,
    // and one listed for both comes once, thanks to the distinct.
    f.sql += QStringLiteral(" left join rcapro r on r.rcaproprocod = p.procod and ");
    if (filtro.representantes.size() == 1)
        f.sql += QStringLiteral("r.rcaprorcaparcod = ") + ParametroSQL(f.valores, filtro.representantes.first());
    else
        f.sql += QStringLiteral("r.rcaprorcaparcod = any(cast(%1 as integer[]))").arg(ParametroSQL(f.valores, ArrayInteirosSQL(filtro.representantes)));
    f.sql += QStringLiteral(" where coalesce(e.estforalinha, 'N') <> 'S' order by p.prodes");
    return f;
}

// "12, 15,,12" gives 12 and 15: empty parts are skipped and repeats dropped. Zero, negatives and a
// part of blanks alone are refused; an empty text gives an empty list.
QList<int> LerListaRepresentantes(const QString &texto)
{
    QList<int> codigos;
    for (const QString &parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int codigo = parte.trimmed().toInt(&ok);
        if (!ok || codigo <= 0) throw Excecao(QStringLiteral("Código inválido: %1").arg(parte.trimmed()));
        if (!codigos.contains(codigo)) codigos << codigo;
    }
    return codigos;
}

void GravarProdutosRCA(const QList<int> &representantes, const QList<AlteracaoProdutoRCA> &alteradas, int usuario)
{
    if (representantes.isEmpty()) throw Excecao(QStringLiteral("Informe o Rca."));
    TTransacaoAtomica transacao;
    const QVariant agora = SelecionarValor(QStringLiteral("select localtimestamp"));
    for (int rca : representantes) {
        for (const AlteracaoProdutoRCA &a : alteradas) {
            // Deleting first keeps a product marked again from getting a second row, and is all
            // that an unmarked one needs.
            ExecutarComando(QStringLiteral("delete from rcapro where rcaprorcaparcod = :0 and rcaproprocod = :1"), {rca, a.produto});
            if (a.marcado)
                ExecutarComando(QStringLiteral("insert into rcapro (rcaprocadusuparcod, rcaprocadhorario, rcaprorcaparcod, rcaproprocod) "
                                               "values (:0, :1, :2, :3)"),
                                {usuario, agora, rca, a.produto});
        }
    }
    transacao.confirmar();
}
