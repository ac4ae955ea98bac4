/*
 * Translates the type of a wholesale goal into its group and item kinds, and reads the members and
 * item rows that type calls for. A member code from LerGruposMetaAtacado goes with the goal's code
 * into LerItensMembroMetaAtacado, which runs the text of SQLItensMetaAtacado and turns each record
 * into a TItemMeta. Nothing is kept between calls and nothing is written to the database.
 */
#include "commercial/goals/MetaAtacado.h"

#include "framework/db/ConsultasSQL.h"

QStringList CaptionsTipoMetaAtacado()
{
    // The positions follow the type numbers the history statement tests: 1 distribution, 2
    // category, 3 representative.
    return {QStringLiteral("Empresa / RCA"), QStringLiteral("RCA / Distribuição"), QStringLiteral("RCA / Categoria"), QStringLiteral("RCA")};
}

TipoGrupoMeta GrupoTipoMetaAtacado(TipoMetaAtacado tipo) { return tipo == tmaEmpresaRCA ? tgmEmpresa : tgmVendedor; }

TipoItemMeta ItemTipoMetaAtacado(TipoMetaAtacado tipo)
{
    switch (tipo) {
    case tmaRCADistribuicao: return timDistribuicao;
    case tmaRCACategoria: return timCategoria;
    default: return timVendedor;
    }
}

// The item text alone settles distribution and category; VENDEDOR needs the group too, since
// EMPRESA gives tmaEmpresaRCA and other groups give tmaRCA. Unknown or empty text keeps the
// current type.
TipoMetaAtacado TipoDaMetaAtacado(const QString &grupo, const QString &item, TipoMetaAtacado atual)
{
    const QString i = item.trimmed();
    if (i == QLatin1String("DISTRIBUICAO")) return tmaRCADistribuicao;
    if (i == QLatin1String("CATEGORIA")) return tmaRCACategoria;
    if (i == QLatin1String("VENDEDOR")) return grupo.trimmed() == QLatin1String("EMPRESA") ? tmaEmpresaRCA : tmaRCA;
    return atual;
}

QList<TGrupoMeta> LerGruposMetaAtacado(TipoMetaAtacado tipo, int empresa)
{
    QString sql;
    switch (tipo) {
    case tmaEmpresaRCA:
        sql = QStringLiteral("select parcod as grupocod, pardes as grupodes, 0 as qtdeItem from par where parcod = :0");
        break;
    case tmaRCADistribuicao:
    case tmaRCACategoria:
        sql = QStringLiteral("select parcod as grupocod, pardes as grupodes, 0 as qtdeItem from par join rca on rcaparcod = parcod "
                             "where parsit ='A' order by pardes");
        break;
    case tmaRCA:
        // A single made-up member with code 0. The history statement looks for type 3 goals under
        // metaigrupocod 0, so this code must not change alone.
        sql = QStringLiteral("select 0 as grupocod, cast('TODAS AS EMPRESAS' as varchar) as grupodes, 0 as qtdeItem ");
        break;
    }
    QList<TGrupoMeta> r;
    auto q = AbrirConsulta(sql, empresa);
    for (; !q->eof(); q->proximo()) r << TGrupoMeta{q->inteiro(QStringLiteral("grupocod")), q->texto(QStringLiteral("grupodes"))};
    return r;
}

// Goal and member are tested in the join, not in a where, so items without a stored row still come
// back, with null goal columns. The code after the name keeps equal names in a steady order.
QString SQLItensMetaAtacado(TipoMetaAtacado tipo)
{
    QString itens;
    switch (tipo) {
    case tmaRCADistribuicao:
        itens = QStringLiteral("select distri_cod as itemcod, distri_des as itemdes, metai.* from distri "
                               "left join metai on metai.metaiitemcod = distri_cod and metai.metaimetacod = :0 "
                               "and metai.metaigrupocod = :1 order by distri_des, distri_cod");
        break;
    case tmaRCACategoria:
        itens = QStringLiteral("select catcod as itemcod, catdes as itemdes, metai.* from cat "
                               "left join metai on metai.metaiitemcod = catcod and metai.metaimetacod = :0 "
                               "and metai.metaigrupocod = :1 order by catdes, catcod");
        break;
    default:
        // The join on parsit is an inner one, so a representative who is not active is not listed,
        // even with a stored goal.
        itens = QStringLiteral("select rcaparcod as itemcod, pardes as itemdes, metai.* from rca "
                               "join par on rcaparcod = parcod and parsit ='A' "
                               "left join metai on metai.metaiitemcod = rcaparcod and metai.metaimetacod = :0 "
                               "and metai.metaigrupocod = :1 order by pardes, rcaparcod");
        break;
    }
    return itens;
}

QList<TItemMeta> LerItensMembroMetaAtacado(TipoMetaAtacado tipo, int meta, int membro)
{
    QList<TItemMeta> r;
    auto q = AbrirConsulta(SQLItensMetaAtacado(tipo), {meta, membro});
    auto dec = [&](const char *c) -> std::optional<Decimal> {
        const QString n = QString::fromLatin1(c);
        // Null stays "no amount" rather than turning into 0.
        if (q->nulo(n)) return std::nullopt;
        return q->decimal(n);
    };
    auto txt = [&](const char *c) { return q->nulo(QString::fromLatin1(c)) ? QString() : q->texto(QString::fromLatin1(c)).trimmed(); };
    for (; !q->eof(); q->proximo()) {
        TItemMeta i;
        // Taken from the argument because metaigrupocod is null for an item with no stored row.
        i.grupo = membro;
        i.item = q->inteiro(QStringLiteral("itemcod"));
        i.descricao = q->texto(QStringLiteral("itemdes"));
        i.vl = dec("metaiobjvl");
        i.vltipo = txt("metaiobjvltipo");
        i.vlpremio = dec("metaiobjvlpremio");
        i.posprotipo = txt("metaiobjposprotipo");
        i.pospro = dec("metaiobjpospro");
        i.pospropremio = dec("metaiobjpospropremio");
        i.posclitipo = txt("metaiobjposclitipo");
        i.poscli = dec("metaiobjposcli");
        i.posclipremio = dec("metaiobjposclipremio");
        // Worked out from the amounts, not read from the record: a row holding only a premium gets
        // 0.
        i.marcador = ItemMetaAtacadoComObjetivo(i) ? membro : 0;
        r << i;
    }
    return r;
}
