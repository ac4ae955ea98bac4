/*
 * Builds two listings by month, CFOP and item from shared SQL pieces and line writers: outputs by
 * ordinance item, and the REA with its debit and credit sections. Each ler rounds a row as it is
 * read and adds the rounded values, so the section totals match the printed rows. The REA page
 * header depends on the flag m_credito: ler clears it before the first header and escreverCorpo
 * sets it between the sections, so later page breaks carry the right title.
 */
#include "books/listings/ListagemItemREA.h"

#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"

namespace {

// The invoice's party has a municipality: a customer's delivery municipality, any other
// party's own one.
const char *const kCondicaoMunicipio =
    " and (exists (select 1 from cli join mun on climuncodent = muncod where cliparcod = nfparcod)"
    "      or (not exists (select 1 from cli where cliparcod = nfparcod)"
    "          and exists (select 1 from par join mun on parmuncod = muncod where parcod = nfparcod)))";

// Year and month come from nfdemi while kChaveNota filters on nfdlan: an invoice with nfdemi 30/03
// and nfdlan 02/04 shows up in the April run under March. The statements group and sort by
// position, so adding or moving a column here shifts the numbers in both.
const char *const kColunasChave =
    " coalesce(extract(year from nfdemi), 0)::integer as ano, coalesce(extract(month from nfdemi), 0)::integer as mes,"
    " coalesce(nfigtcfopcod, 0) as cfop, coalesce(nfiitem::text, '') as item,";

// The four CFOP codes are left out in the join itself, so they reach neither the rows nor the
// totals of either listing.
const char *const kJuncaoItens =
    " join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod"
    "  and nfigtcfopcod not in (5202, 5201, 6201, 6202)";

// Both statements share the placeholders :0 to :3, so both ler methods bind company, start, end
// and species in this order.
const char *const kChaveNota =
    " from nf join opnf on nfempparcod = :0 and (nfdlan between :1 and :2) and nfsta <> 'EX' and nfsta <> 'XX'"
    "  and opnfesp = :3 and opnfcod = nfopnfcod";

QString sqlItemPortaria()
{
    // "where true" gives kCondicaoMunicipio, which starts with "and", something to attach to. The
    // sort repeats the item expression because a position followed by collate would no longer
    // count as a column number. Collation "C" compares bytes, so item 10 comes before item 2
    // whatever the database's locale. A line with a null nfialiqtare adds to base but not to
    // imposto, as sum skips nulls.
    return QStringLiteral("select") + QString::fromLatin1(kColunasChave) +
           QStringLiteral(" sum(coalesce(nfivbcicms, 0)) as base, sum(coalesce(nfivbcicms, 0) * nfialiqtare / 100) as imposto") +
           QString::fromLatin1(kChaveNota) + QStringLiteral(" and opnfnat = 'S' and opnftopnfcod <> 'AJ'") +
           QString::fromLatin1(kJuncaoItens) + QStringLiteral(" where true") + QString::fromLatin1(kCondicaoMunicipio) +
           QStringLiteral(" group by 1, 2, 3, 4 order by 1, 2, 3, coalesce(nfiitem::text, '') collate \"C\"");
}

// Both sections in one statement: "D" sales, "C" customer returns.
QString sqlREA()
{
    // secao takes position 1, so the shared key columns move to 2 to 5, and the descending sort
    // puts D before C. Unlike the item listing, base sums nfivt, and the join with est drops lines
    // whose product has no stock row in the company.
    return QStringLiteral("select case when opnfnat = 'S' then 'D' else 'C' end as secao,") + QString::fromLatin1(kColunasChave) +
           QStringLiteral(" sum(coalesce(nfivt, 0)) as base, sum(coalesce(nfivt, 0) * nfialiqtare / 100) as imposto") +
           QString::fromLatin1(kChaveNota) +
           QStringLiteral(" and ((opnfnat = 'S' and opnftopnfcod not in ('AJ', 'DF')) or (opnfnat = 'E' and opnftopnfcod = 'DC'))") +
           QString::fromLatin1(kJuncaoItens) +
           QStringLiteral(" join est on nfipprocod = estprocod and nfinfempparcod = estempparcod where true") +
           QString::fromLatin1(kCondicaoMunicipio) + QStringLiteral(" group by 1, 2, 3, 4, 5 order by 1 desc, 2, 3, 4, coalesce(nfiitem::text, '') collate \"C\"");
}

TLinhaItemPortaria lerLinhaItemREA(const TConsulta &q, bool metadePar)
{
    TLinhaItemPortaria l;
    l.ano = q.inteiro(QStringLiteral("ano"));
    l.mes = q.inteiro(QStringLiteral("mes"));
    l.cfop = q.inteiro(QStringLiteral("cfop"));
    l.item = q.texto(QStringLiteral("item"));
    const Decimal base = q.decimal(QStringLiteral("base")), imposto = q.decimal(QStringLiteral("imposto"));
    // The flag picks one of two rounding methods: the REA passes true, the item listing false.
    // Swapping them can move a row, and with it the totals, by a cent.
    l.base = metadePar ? base.arredondadoPar(2) : base.arredondado(2);
    l.imposto = metadePar ? imposto.arredondadoPar(2) : imposto.arredondado(2);
    return l;
}

QString valorItemREA(const Decimal &v)
{
    // 27 characters and three blanks fill the 30-wide value column of the heading.
    return Dir(NumeroListagem(QStringLiteral("#,##0.00"), v), 27) + QStringLiteral("   |");
}

void colunasItemREA(TPaginacaoListagem &p, const QString &ultima)
{
    // 22, 19, 15, 30 and 30 with six borders make 122; escreverLinhaItemREA has to keep the same
    // widths.
    p.linha(u'|' + Cen(QStringLiteral("Mes/Ano"), 22) + u'|' + Cen(QStringLiteral("CFOP"), 19) + u'|' + Cen(QStringLiteral("Item"), 15) +
            u'|' + Cen(QStringLiteral("Base de Cálculo"), 30) + u'|' + Cen(ultima, 30) + u'|');
    p.linha(u'|' + Hifens(120) + u'|');
}

void escreverLinhaItemREA(TPaginacaoListagem &p, const TLinhaItemPortaria &l)
{
    // Month 3 of 2024 prints as 03/2024; a missing nfdemi, read as 0 and 0, prints as 00/0000.
    p.linha(u'|' +
            Cen(NumeroListagem(QStringLiteral("#00"), l.mes) + u'/' + NumeroListagem(QStringLiteral("#0000"), l.ano), 22) + u'|' +
            Cen(QString::number(l.cfop), 19) + u'|' + Cen(l.item, 15) + u'|' + valorItemREA(l.base) + valorItemREA(l.imposto));
}

void blocoItemREA(TPaginacaoListagem &p, const QString &rotulo, const Decimal &base, const Decimal &imposto, bool fecho)
{
    // Three lines are asked for even when fecho is false and just two are written.
    p.pedirEspaco(3);
    p.linha(u'|' + Hifens(120) + u'|');
    // rotulo must arrive already 58 wide, the span of the first three columns (22 + 1 + 19 + 1 +
    // 15), or the values do not fall under their headings.
    p.linha(u'|' + rotulo + u'|' + valorItemREA(base) + valorItemREA(imposto));
    if (fecho) p.linha(QString(122, u'='));
}

} // namespace

QString ArquivoListaItem(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("LFListaItem") + DataArquivoListagem(inicio) + QStringLiteral("ate") + DataArquivoListagem(fim) +
           QStringLiteral(".txt");
}

QString ArquivoREA(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("LF_REA_") + DataArquivoListagem(inicio) + QStringLiteral("ate") + DataArquivoListagem(fim) +
           QStringLiteral(".txt");
}

// ---- outputs by ordinance item

QString TListagemItemPortaria::arquivo() const
{
    return ArquivoListaItem(inicio, fim);
}

void TListagemItemPortaria::ler()
{
    linhas.clear();
    // Cleared together with the list; otherwise a second run would add to the totals of the first.
    totalBase = totalImposto = Decimal();
    TConsulta q(sqlItemPortaria());
    q.definirParametros(QVariantList{EmpresaAtual, inicio, fim, especie});
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        linhas << lerLinhaItemREA(q, false);
        totalBase += linhas.last().base;
        totalImposto += linhas.last().imposto;
    }
}

void TListagemItemPortaria::escreverCabecalho(TPaginacaoListagem &p)
{
    EscreverCabecalho122(p, QStringLiteral("REGISTRO  DE  SAIDAS  POR  ITEM  E  POR  CFOP"), inicio, fim);
    colunasItemREA(p, QStringLiteral("ICMS (Tare)"));
}

void TListagemItemPortaria::escreverCorpo(TPaginacaoListagem &p)
{
    for (const TLinhaItemPortaria &l : linhas) escreverLinhaItemREA(p, l);
    blocoItemREA(p, Cen(QStringLiteral("TOTAL :"), 58), totalBase, totalImposto, true);
}

// ---- REA

QString TListagemREA::arquivo() const
{
    return ArquivoREA(inicio, fim);
}

void TListagemREA::ler()
{
    debito.clear();
    credito.clear();
    baseDebito = impostoDebito = baseCredito = impostoCredito = Decimal();
    // Has to be off before the engine writes the first header, which reads it.
    m_credito = false;
    TConsulta q(sqlREA());
    q.definirParametros(QVariantList{EmpresaAtual, inicio, fim, especie});
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        const TLinhaItemPortaria l = lerLinhaItemREA(q, true);
        // The section is tested on each row, so the split does not rely on the order of the
        // sections; within each list the query's order is kept for printing.
        if (q.texto(QStringLiteral("secao")) == QLatin1String("D")) {
            debito << l;
            baseDebito += l.base;
            impostoDebito += l.imposto;
        } else {
            credito << l;
            baseCredito += l.base;
            impostoCredito += l.imposto;
        }
    }
}

void TListagemREA::escreverCabecalho(TPaginacaoListagem &p)
{
    EscreverCabecalho122(p, QStringLiteral("REA - POR  ITEM  E  POR  CFOP"), inicio, fim);
    p.linha(u'|' + Hifens(120) + u'|');
    // Read at each page start, so a break among the credit rows or before the final TOTAL repeats
    // the credit title.
    p.linha(u'|' + Cen(m_credito ? QStringLiteral("C R E D I T O") : QStringLiteral("D E B I T O"), 120) + u'|');
    p.linha(u'|' + Hifens(120) + u'|');
    colunasItemREA(p, QStringLiteral("ICMS (REA)"));
}

void TListagemREA::escreverCorpo(TPaginacaoListagem &p)
{
    for (const TLinhaItemPortaria &l : debito) escreverLinhaItemREA(p, l);
    blocoItemREA(p, Dir(QStringLiteral("Debito : "), 58), baseDebito, impostoDebito, false);
    // the credit section: on a new page when its block does not fit (the page's header then
    // carries it), otherwise right below the debit total
    m_credito = true;
    // The 5 stands for the three section lines and the two of colunasItemREA: a counter of 75
    // gives 80 and stays, 76 gives 81 and breaks. The flag must be set before this test, because
    // fimPagina writes the next header at once.
    if (p.contador() + 5 >= 81) {
        p.fimPagina();
    } else {
        p.linha(u'|' + Hifens(120) + u'|');
        p.linha(u'|' + Cen(QStringLiteral("C R E D I T O"), 120) + u'|');
        p.linha(u'|' + Hifens(120) + u'|');
        colunasItemREA(p, QStringLiteral("ICMS (REA)"));
    }
    for (const TLinhaItemPortaria &l : credito) escreverLinhaItemREA(p, l);
    blocoItemREA(p, Dir(QStringLiteral("Credito : "), 58), baseCredito, impostoCredito, false);
    // The one block here with fecho set, so the closing line of equals signs comes once, at the
    // end. It asks for room on its own and may open a new page after the credit total.
    blocoItemREA(p, Dir(QStringLiteral("TOTAL : "), 58), baseLiquida(), impostoLiquido(), true);
}
