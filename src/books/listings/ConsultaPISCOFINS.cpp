/*
 * Builds and runs the SQL behind the PIS/COFINS listing: the invoices, their totals and their
 * items. FiltroPISCOFINS turns the typed filters into conditions and a value list, and the invoice
 * list, the summary and the detailed items share it together with one join, so the three select
 * the same rows for the same filters. The amounts are computed by the database; the readers copy
 * columns into the structures, and the summary is also rounded there. The items of one invoice are
 * read by its key, without the filters.
 */
#include "books/listings/ConsultaPISCOFINS.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"

namespace {

// Nulls count as 0, so an item with neither rate filled is exempt rather than lost between the "=
// 0" and "<> 0" cases. The outer parentheses let the sum be multiplied or divided wherever it is
// spliced in.
const char *const kSomaPISCOFINS = "(coalesce(nfipis, 0) + coalesce(nficofins, 0))";

QString pisMaisCofins()
{
    return QString::fromLatin1(kSomaPISCOFINS);
}

QString juncaoPISCOFINS()
{
    // The join yields one row per item, so invoice figures need grouping and an invoice without
    // items does not appear. The nature must be bound as :0 and the company as :1. Number,
    // company, series and party together tie an item to its invoice.
    return QStringLiteral(" from nf"
                          " join opnf on opnfnat = :0 and nfopnfcod = opnfcod and (opnftopnfcod <> 'AJ') and nfempparcod = :1"
                          " join nfi on nfnum = nfinfnum and nfempparcod = nfinfempparcod and nfserie = nfinfserie"
                          "  and nfparcod = nfinfparcod");
}

// Callers test for blank text first, since a blank would raise here as well. The field's label
// goes into the message so that the user knows which box to correct.
qlonglong inteiroPISCOFINS(const QString &texto, const QString &campo)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok) throw Excecao(QStringLiteral("Informe um número válido em \"%1\".").arg(campo));
    return v;
}

// A typed value: 0 when it is not a number.
Decimal valorDigitadoPISCOFINS(const QString &texto)
{
    Decimal v;
    return Decimal::tentarLer(texto.trimmed(), v) ? v : Decimal();
}

// The amount is bound as text, which is why the conditions wrap its placeholder in a cast to
// numeric.
QString decimalSQLPISCOFINS(const Decimal &v)
{
    return v.paraTexto();
}

// Starts with " and " so that it can follow the other conditions directly. A null nfvc compares as
// 0 and so passes an "Inferior a" test with a positive limit.
const char *const kValorNotaPISCOFINS = " and cast(coalesce(nfvc, 0) as numeric(14,4))";

} // namespace

TFiltroSQL FiltroPISCOFINS(const TFiltrosPISCOFINS &f, int empresa)
{
    TFiltroSQL r;
    // These two go first because the join refers to them as :0 and :1; values added before them
    // would shift both.
    r.valores << QString(f.natureza) << empresa;
    QString &s = r.sql;
    if (!f.especie.trimmed().isEmpty()) s += QStringLiteral(" and opnfesp = ") + ParametroSQL(r.valores, f.especie.trimmed());
    if (!f.numero.trimmed().isEmpty())
        s += QStringLiteral(" and nfnum = ") + ParametroSQL(r.valores, inteiroPISCOFINS(f.numero, QStringLiteral("Número")));
    if (!f.serie.trimmed().isEmpty()) s += QStringLiteral(" and nfserie = ") + ParametroSQL(r.valores, f.serie.trimmed());
    if (!f.parceiro.trimmed().isEmpty())
        s += QStringLiteral(" and nfparcod = ") + ParametroSQL(r.valores, inteiroPISCOFINS(f.parceiro, QStringLiteral("Parceiro")));
    // One of the two conditions is present in every selection, so cancelled and other invoices do
    // not mix. A null nfsta satisfies neither.
    s += f.excluidas ? QStringLiteral(" and nfsta = 'EX'") : QStringLiteral(" and nfsta <> 'EX'");
    if (!f.qualquerData) {
        static const char *const colunas[] = {"nfdlan", "nfdemi", "nfdsai"};
        // each placeholder taken in its own statement: the values go in the order of the text
        const QString de = ParametroSQL(r.valores, f.inicio);
        const QString ate = ParametroSQL(r.valores, f.fim);
        // The cast drops a time of day, so invoices of the last day are included whole. An invoice
        // whose chosen date is null drops out, for example one without nfdsai when tipoData is 2.
        // A tipoData outside 0 to 2 is brought to the nearest end, which keeps the array index
        // valid.
        s += QStringLiteral(" and (cast(") + QString::fromLatin1(colunas[qBound(0, f.tipoData, 2)]) + QStringLiteral(" as date) between ") +
             de + QStringLiteral(" and ") + ate + u')';
    }
    if (!f.carregamento.trimmed().isEmpty())
        s += QStringLiteral(" and nfpvcarcod = ") + ParametroSQL(r.valores, inteiroPISCOFINS(f.carregamento, QStringLiteral("Carregamento")));
    if (!f.operacao.trimmed().isEmpty())
        s += QStringLiteral(" and nfopnfcod = ") + ParametroSQL(r.valores, inteiroPISCOFINS(f.operacao, QStringLiteral("Operação de NF")));
    const bool primeiro = !f.valor1.trimmed().isEmpty(), segundo = !f.valor2.trimmed().isEmpty();
    // The second value matters only for a range. With tipoValor 2, a blank first value and "100"
    // in the second, the condition becomes between 0 and 100; with tipoValor 0 or 1 and the first
    // value blank, no value condition is added.
    if (primeiro || (f.tipoValor == 2 && segundo)) {
        const QString v1 = decimalSQLPISCOFINS(valorDigitadoPISCOFINS(f.valor1));
        const QString coluna = QString::fromLatin1(kValorNotaPISCOFINS);
        if (f.tipoValor == 0) s += coluna + QStringLiteral(" >= cast(") + ParametroSQL(r.valores, v1) + QStringLiteral(" as numeric)");
        else if (f.tipoValor == 1) s += coluna + QStringLiteral(" < cast(") + ParametroSQL(r.valores, v1) + QStringLiteral(" as numeric)");
        else {
            // The lower limit takes its placeholder before the upper one, in the order in which
            // the text uses them.
            const QString menor = ParametroSQL(r.valores, v1);
            const QString maior = ParametroSQL(r.valores, decimalSQLPISCOFINS(valorDigitadoPISCOFINS(f.valor2)));
            s += coluna + QStringLiteral(" between cast(") + menor + QStringLiteral(" as numeric) and cast(") + maior + QStringLiteral(" as numeric)");
        }
    }
    return r;
}

QList<TNotaPISCOFINS> LerNotasPISCOFINS(const TFiltrosPISCOFINS &f, int empresa)
{
    const TFiltroSQL filtro = FiltroPISCOFINS(f, empresa);
    // Column names cannot be bound as values, so the order is picked from this fixed list and the
    // index is clamped to it. "desc" applies to the chosen column alone; number, series and party
    // then break ties in ascending order.
    static const char *const ordens[] = {"nfdlan", "nfdemi", "nfdsai", "nfparcod", "nfpvcarcod"};
    // Groups the item rows back into one row per invoice. An invoice with an item of 100 at 1.65 +
    // 7.60 and one of 50 with both rates 0 gives bcpc 100, isentopiscofins 50 and apuracao 100 ×
    // 9.25 / 100 = 9.25. The party's name comes from a subselect, so a party not found leaves the
    // name null and keeps the invoice. Columns used for sorting, such as nfdlan and nfpvcarcod,
    // must stay in the group by.
    const QString sql =
        QStringLiteral("select nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfdemi, nfdsai, nfopnfcod,"
                       " cast((select pardes from par where parcod = nfparcod) as varchar(254)) as pardes,"
                       " coalesce(nfvc, 0) as nfvc, opnftopnfcod,"
                       " cast(sum(case when ") + pisMaisCofins() + QStringLiteral(" = 0 then coalesce(nfivt, 0) else 0 end) as numeric) as isentopiscofins,"
                       " cast(sum(case when ") + pisMaisCofins() + QStringLiteral(" <> 0 then coalesce(nfivt, 0) else 0 end) as numeric) as bcpc,"
                       " cast(sum((case when ") + pisMaisCofins() + QStringLiteral(" <> 0 then coalesce(nfivt, 0) else 0 end) * (") + pisMaisCofins() +
        QStringLiteral(" / 100)) as numeric) as apuracao") +
        juncaoPISCOFINS() + filtro.sql +
        QStringLiteral(" group by nfnum, nfserie, nfparcod, nfempparcod, nfpvcarcod, nfsta, nfdemi, nfdsai, nfdlan, nfopnfcod,"
                       " opnftopnfcod, nfvc, nfbcicms, nfvisento, nfvoutros, nfvp order by ") +
        QString::fromLatin1(ordens[qBound(0, f.ordem, 4)]) + (f.crescente ? QString() : QStringLiteral(" desc")) +
        QStringLiteral(", nfnum, nfserie, nfparcod");
    TConsulta q(sql);
    q.definirParametros(filtro.valores);
    q.abrir();
    QList<TNotaPISCOFINS> notas;
    for (; !q.eof(); q.proximo()) {
        TNotaPISCOFINS n;
        n.empresa = q.inteiro(QStringLiteral("nfempparcod"));
        n.numero = q.inteiro(QStringLiteral("nfnum"));
        n.serie = q.texto(QStringLiteral("nfserie")).trimmed();
        n.parceiro = q.inteiro(QStringLiteral("nfparcod"));
        n.nomeParceiro = q.texto(QStringLiteral("pardes")).trimmed();
        n.status = q.texto(QStringLiteral("nfsta")).trimmed();
        n.emissao = q.data(QStringLiteral("nfdemi"));
        n.saida = q.data(QStringLiteral("nfdsai"));
        n.operacao = q.inteiro(QStringLiteral("nfopnfcod"));
        n.operacaoTipo = q.texto(QStringLiteral("opnftopnfcod")).trimmed();
        // This total is the invoice's own nfvc, while the taxed and exempt values are sums of
        // nfivt over its items, so those two need not add up to it.
        n.valorTotal = q.decimal(QStringLiteral("nfvc"));
        n.tributado = q.decimal(QStringLiteral("bcpc"));
        n.isento = q.decimal(QStringLiteral("isentopiscofins"));
        n.apuracao = q.decimal(QStringLiteral("apuracao"));
        notas << n;
    }
    return notas;
}

// The number of invoices comes from the caller, since the rows summed here are items and counting
// them would not give it.
TResumoPISCOFINS LerResumoPISCOFINS(const TFiltrosPISCOFINS &f, int empresa, int notas)
{
    const TFiltroSQL filtro = FiltroPISCOFINS(f, empresa);
    // The invoice total is rebuilt from the items: value plus charges, less the discounts. The
    // apuração applies the credit reduction item by item: 100 at 9.25 with a reduction of 40 gives
    // 100 × 0.60 × 9.25 / 100 = 5.55, where the invoice list shows 9.25. The two therefore differ
    // once an item has a reduction.
    const QString sql =
        QStringLiteral("select coalesce(sum(coalesce(nfivt, 0) + coalesce(nfivdesprat, 0) + coalesce(nfivipi, 0) + coalesce(nfivret, 0)"
                       " + coalesce(nfi_frete, 0) + coalesce(nfi_seguro, 0) - coalesce(nfivdescrat, 0) - coalesce(nfivdescnrat, 0)"
                       " - coalesce(nfivdesc, 0)), 0) as notas,"
                       " coalesce(sum(coalesce(nfivt, 0)), 0) as produtos,"
                       " coalesce(sum(case when ") + pisMaisCofins() + QStringLiteral(" = 0 then coalesce(nfivt, 0) else 0 end), 0) as isento,"
                       " coalesce(sum(case when ") + pisMaisCofins() + QStringLiteral(" <> 0 then coalesce(nfivt, 0) else 0 end), 0) as tributado,"
                       " coalesce(sum((case when ") + pisMaisCofins() + QStringLiteral(" <> 0 then coalesce(nfivt, 0) else 0 end)"
                       " * ((100 - coalesce(nfipercredpiscofins, 0)) / 100) * ") + pisMaisCofins() + QStringLiteral(" / 100), 0) as apuracao") +
        juncaoPISCOFINS() + filtro.sql;
    TConsulta q(sql);
    q.definirParametros(filtro.valores);
    // An aggregate without group by returns one row even when nothing matches, so no eof test is
    // needed; the outer coalesce calls then turn the null sums into 0.
    q.abrir();
    TResumoPISCOFINS r;
    r.notas = notas;
    // Rounding happens once, on the finished sums, so fractions of a cent from single items are
    // not lost one by one.
    r.totalNotas = q.decimal(QStringLiteral("notas")).arredondado(2);
    r.totalProdutos = q.decimal(QStringLiteral("produtos")).arredondado(2);
    r.isento = q.decimal(QStringLiteral("isento")).arredondado(2);
    r.tributado = q.decimal(QStringLiteral("tributado")).arredondado(2);
    r.apuracao = q.decimal(QStringLiteral("apuracao")).arredondado(2);
    return r;
}

namespace {

QString colunasItensPISCOFINS()
{
    // Ends before the "from", which each caller adds. One caller reads nfi alone, so a column of
    // another table must come through a subselect, as prodes does; a missing brand or segment
    // leaves that description null without dropping the item. The base is reduced but the apuração
    // is not: 100 at 9.25 with a reduction of 40 gives bcpiscofins 60 and apuracao 9.25.
    return QStringLiteral("select nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfippcod, nfipprocod,"
                          " cast((select cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254))"
                          "        from pro join seg on procod = nfipprocod and segcod = prosegcod"
                          "        join marcas on marcascod = promarcascod"
                          "        join sseg on ssegcod = nfipuvessegcod) as varchar(254)) as prodes,"
                          " coalesce(nfiqtde, 0) as nfiqtde, coalesce(nfivt, 0) as nfivt, coalesce(nfivbcicms, 0) as nfivbcicms,"
                          " nfipuvemult, nfipuveun, coalesce(nfivv, 0) as nfivv, coalesce(nfipis, 0) as nfipis,"
                          " coalesce(nficofins, 0) as nficofins, ") +
           pisMaisCofins() + QStringLiteral(" as pc, coalesce(nfipercredpiscofins, 0) as reducao,"
                                 " (case when ") +
           pisMaisCofins() + QStringLiteral(" = 0 then 0 else cast((coalesce(nfivt, 0) * ((100 - coalesce(nfipercredpiscofins, 0)) / 100)) as numeric) end)"
                                 " as bcpiscofins,"
                                 " cast(coalesce(nfivt, 0) * (") +
           pisMaisCofins() + QStringLiteral(" / 100) as numeric) as apuracao");
}

// Opens the query itself, so the caller must have set the parameters by then. The columns are read
// by name and must match the aliases of colunasItensPISCOFINS; rows keep the order of the SQL.
QList<TItemPISCOFINS> lerItensPISCOFINS(TConsulta &q)
{
    QList<TItemPISCOFINS> itens;
    for (q.abrir(); !q.eof(); q.proximo()) {
        TItemPISCOFINS i;
        i.numero = q.inteiro(QStringLiteral("nfinfnum"));
        i.serie = q.texto(QStringLiteral("nfinfserie")).trimmed();
        i.parceiro = q.inteiro(QStringLiteral("nfinfparcod"));
        i.produto = q.inteiro(QStringLiteral("nfipprocod"));
        i.descricao = q.texto(QStringLiteral("prodes")).trimmed();
        i.unidade = q.texto(QStringLiteral("nfipuveun")).trimmed();
        i.quantidade = q.decimal(QStringLiteral("nfiqtde"));
        i.valorTotal = q.decimal(QStringLiteral("nfivt"));
        i.baseICMS = q.decimal(QStringLiteral("nfivbcicms"));
        i.valorVenda = q.decimal(QStringLiteral("nfivv"));
        i.pis = q.decimal(QStringLiteral("nfipis"));
        i.cofins = q.decimal(QStringLiteral("nficofins"));
        i.pisCofins = q.decimal(QStringLiteral("pc"));
        i.reducao = q.decimal(QStringLiteral("reducao"));
        i.basePISCOFINS = q.decimal(QStringLiteral("bcpiscofins"));
        i.apuracao = q.decimal(QStringLiteral("apuracao"));
        itens << i;
    }
    return itens;
}

} // namespace

QList<TItemPISCOFINS> LerItensNotaPISCOFINS(int numero, const QString &serie, int parceiro, int empresa)
{
    TConsulta q(colunasItensPISCOFINS() + QStringLiteral(" from nfi where (nfinfnum = :0) and (nfinfserie = :1) and (nfinfparcod = :2)"
                                                " and (nfinfempparcod = :3) order by nfipprocod"));
    // The order of this list is that of the placeholders :0 to :3, which differs from the filtered
    // queries, where :0 is the nature.
    q.definirParametros(QVariantList{numero, serie, parceiro, empresa});
    return lerItensPISCOFINS(q);
}

QList<TItemPISCOFINS> LerItensPISCOFINS(const TFiltrosPISCOFINS &f, int empresa)
{
    const TFiltroSQL filtro = FiltroPISCOFINS(f, empresa);
    // The order is fixed and ignores f.ordem: it keeps the items of one invoice together, and
    // number, series and party in each item tell where the next invoice starts.
    TConsulta q(colunasItensPISCOFINS() + juncaoPISCOFINS() + filtro.sql + QStringLiteral(" order by nfinfnum, nfinfserie, nfinfparcod, nfipprocod"));
    q.definirParametros(filtro.valores);
    return lerItensPISCOFINS(q);
}

QString TextoResumoPISCOFINS(const TResumoPISCOFINS &r)
{
    // The amounts share this format, with grouped thousands and two decimals; the invoice count is
    // written as a plain number.
    const auto v = [](const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); };
    return QStringLiteral("Qtde de Notas: ") + QString::number(r.notas) + QStringLiteral("   Valor Total das Notas: ") + v(r.totalNotas) +
           QStringLiteral("   Valor Total dos Produtos: ") + v(r.totalProdutos) + QStringLiteral("   Tributado: ") + v(r.tributado) +
           QStringLiteral("   Isento: ") + v(r.isento) + QStringLiteral("   Apuração: ") + v(r.apuracao);
}
