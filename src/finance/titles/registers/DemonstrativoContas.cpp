/*
 * Turns a filter into one select over the settled cash movements, runs it on the caller's dataset
 * and adds up the value column of the rows that came back. Building the text touches no database,
 * so the query can be examined on its own; the selection uses it and the summary line is formatted
 * from the selection's result.
 */
#include "finance/titles/registers/DemonstrativoContas.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"

ConsultaDemContas MontarDemonstrativoContas(const FiltroDemContas &f)
{
    ConsultaDemContas c;
    // Appends the value and answers its placeholder, so numbers follow the filters in use: group
    // and account give ":0" and ":1", account alone gives ":0".
    const auto parametro = [&c](const QVariant &v) {
        c.parametros << v;
        return QStringLiteral(":") + QString::number(c.parametros.size() - 1);
    };
    QString filtros;
    if (!f.grupo.isNull() && f.grupo.isValid()) filtros += QStringLiteral(" and conta_gc_id = ") + parametro(f.grupo);
    if (!f.conta.isNull() && f.conta.isValid()) filtros += QStringLiteral(" and conta_id = ") + parametro(f.conta);
    if (!f.qualquerData) {
        // A null cxmv_d_conc never satisfies between, so unreconciled movements need qualquerData.
        filtros += QStringLiteral(" and cxmv_d_conc between ") + parametro(f.inicio);
        filtros += QStringLiteral(" and ") + parametro(f.fim);
    }
    // Indexed by the number of OrdemDemContas: both must keep the same order. An order by column
    // cannot be bound, hence the fixed names.
    static const char *const ordens[] = {"conta_gc_id", "conta_id", "parcod", "cxmvv", "cxmv_d_conc"};
    const QString sentido = f.crescente ? QString() : QStringLiteral(" desc");
    // The left joins keep movements without document or partner; cxmvcod settles ties.
    c.sql = QStringLiteral("select cxmvcod, parcod, pardes, doc_notafiscal, cxmvv, docnum, cast(docobs as varchar(254)) as docobs, conta_id, "
                           "conta_descricao, conta_gc_id, gc_descricao, cast(cxmvobs as varchar(254)) as cxmvobs, cxmv_d_conc "
                           "from cxmv join conta on cxmv_conta_id = conta_id "
                           "join grupo_conta on gc_id = conta_gc_id "
                           "left join doc on doccod = cxmvdoccod "
                           "left join par on parcod = docdevparcod "
                           "where cxmvsta = 'B'") +
            filtros + QStringLiteral(" order by ") + QString::fromLatin1(ordens[int(f.ordem)]) + sentido + QStringLiteral(", cxmvcod") + sentido;
    return c;
}

ResumoDemContas SelecionarDemonstrativoContas(TDataSet &ds, const FiltroDemContas &filtro)
{
    const ConsultaDemContas c = MontarDemonstrativoContas(filtro);
    ds.definirSQL(c.sql);
    ds.definirParametros(c.parametros);
    ds.abrir();
    ResumoDemContas r;
    r.quantidade = ds.quantidadeRegistros();
    const TCampo &valor = ds.campo(QStringLiteral("cxmvv"));
    for (int i = 0; i < r.quantidade; ++i) {
        r.total += ValorDecimal(ds.valorNaPosicao(i, valor));
    }
    return r;
}

QString TextoResumoDemContas(const ResumoDemContas &r)
{
    return QStringLiteral("Numero de Mov: ") + QString::number(r.quantidade) + QStringLiteral("          Valor Total: ") + r.total.paraTextoBR(2);
}
