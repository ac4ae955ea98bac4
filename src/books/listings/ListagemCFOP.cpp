#include "books/listings/ListagemCFOP.h"

#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"

namespace {

// Items of the company's invoices of the period, species and nature (cancelled "EX"/"XX"
// invoices and adjustment operations "AJ" left out), summed by CFOP (null as 0) and rate.
const char *const kSQLCFOP =
    "select coalesce(nfigtcfopcod, 0) as cfop, coalesce(nfialiqicms, 0) as aliq,"
    " sum(coalesce(nfivt, 0) + coalesce(nfivdesprat, 0) + coalesce(nfivipi, 0) + coalesce(nfivret, 0)"
    "     + coalesce(nfi_frete, 0) + coalesce(nfi_seguro, 0) - coalesce(nfivdescrat, 0) - coalesce(nfivdescnrat, 0)) as contabil,"
    " sum(coalesce(nfivbcicms, 0)) as base,"
    " sum(coalesce(nfialiqicms, 0) / 100 * coalesce(nfivbcicms, 0)) as icms,"
    " sum(coalesce(nfivisento, 0)) as isentas,"
    " sum(coalesce(nfivoutros, 0) + coalesce(nfivdesprat, 0) + coalesce(nfivipi, 0) + coalesce(nfivret, 0)"
    "     + coalesce(nfi_frete, 0) + coalesce(nfi_seguro, 0)) as outras"
    " from nf"
    " join opnf on nfempparcod = :0 and (nfdlan between :1 and :2) and nfsta <> 'EX' and nfsta <> 'XX'"
    "  and opnfesp = :3 and opnfnat = :4 and opnftopnfcod <> 'AJ' and opnfcod = nfopnfcod"
    " join nfi on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod"
    " group by 1, 2 order by 1, 2";

// Rounds before anything is added, so the total equals the sum of the printed lines: two groups of
// 10.004 print 10.00 each and total 20.00, where the raw sum of 20.008 would print 20.01.
Decimal centavosCFOP(const TConsulta &q, const char *coluna)
{
    return q.decimal(QString::fromLatin1(coluna)).arredondado(2);
}

// Each value takes 19 characters plus its bar. Five of them make 100, and with the 22 of the first
// columns and their bars the line reaches 122.
QString valorColunaCFOP(const Decimal &v)
{
    return Dir(NumeroListagem(QStringLiteral("#,##0.00 "), v), 19) + u'|';
}

} // namespace

QString SQLListagemCFOP()
{
    return QString::fromLatin1(kSQLCFOP);
}

QString ArquivoListaCFOP(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("LFListaCFOP") + DataArquivoListagem(inicio) + QStringLiteral("ate") + DataArquivoListagem(fim) +
           QStringLiteral(".txt");
}

QString TListagemCFOP::arquivo() const
{
    return ArquivoListaCFOP(inicio, fim);
}

void TListagemCFOP::ler()
{
    // Starting empty lets the same object be read again, for another copy for instance, without
    // doubling rows or totals.
    linhas.clear();
    total = {};
    TConsulta q(SQLListagemCFOP());
    // The order follows the markers :0 to :4 of the SQL. The single character natureza becomes a
    // QString so that it is bound as text.
    q.definirParametros(QVariantList{EmpresaAtual, inicio, fim, especie, QString(natureza)});
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        TLinhaCFOP l;
        l.cfop = q.inteiro(QStringLiteral("cfop"));
        // The rate is a grouping key, not an amount: it is neither rounded here nor totalled.
        l.aliquota = q.decimal(QStringLiteral("aliq"));
        l.contabil = centavosCFOP(q, "contabil");
        l.base = centavosCFOP(q, "base");
        // The query computes this from rate and base: 18 on a base of 250.00 gives 45.00.
        l.icms = centavosCFOP(q, "icms");
        l.isentas = centavosCFOP(q, "isentas");
        l.outras = centavosCFOP(q, "outras");
        total.contabil += l.contabil;
        total.base += l.base;
        total.icms += l.icms;
        total.isentas += l.isentas;
        total.outras += l.outras;
        linhas << l;
    }
}

void TListagemCFOP::escreverCabecalho(TPaginacaoListagem &p)
{
    EscreverCabecalho122(p,
                         natureza == u'E' ? QStringLiteral("REGISTRO  DE  ENTRADAS  POR  CFOP")
                                          : QStringLiteral("REGISTRO  DE  SAIDAS  POR  CFOP"),
                         inicio, fim);
    QString t = u'|' + Cen(QStringLiteral("CFOP"), 10) + u'|' + Cen(QStringLiteral("ALIQ"), 9) + u'|';
    // These captions must keep the order in which escreverCorpo writes the values.
    for (const char *c : {"Valor Contabil", "BASE CALC.", "IMP.DEBITADO", "ISENTAS", "OUTRAS"})
        t += Cen(QString::fromLatin1(c), 19) + u'|';
    p.linha(t);
    p.linha(u'|' + Hifens(120) + u'|');
}

void TListagemCFOP::escreverCorpo(TPaginacaoListagem &p)
{
    for (const TLinhaCFOP &l : linhas) {
        p.linha(u'|' + Cen(QString::number(l.cfop), 10) + u'|' + Dir(NumeroListagem(QStringLiteral("#,##0.00 "), l.aliquota), 9) +
                u'|' + valorColunaCFOP(l.contabil) + valorColunaCFOP(l.base) + valorColunaCFOP(l.icms) + valorColunaCFOP(l.isentas) +
                valorColunaCFOP(l.outras));
    }
    // Asks room for the rule, the total and the closing line together, so that a page break does
    // not part them. With no rows they are still written, with a zero total.
    p.pedirEspaco(3);
    p.linha(u'|' + Hifens(120) + u'|');
    // The label's 20 characters cover the CFOP and rate columns and the bar between them (10 + 1 +
    // 9), which keeps the totals under their columns.
    p.linha(u'|' + Cen(QStringLiteral("TOTAL :"), 20) + u'|' + valorColunaCFOP(total.contabil) + valorColunaCFOP(total.base) +
            valorColunaCFOP(total.icms) + valorColunaCFOP(total.isentas) + valorColunaCFOP(total.outras));
    p.linha(QString(122, u'='));
}
