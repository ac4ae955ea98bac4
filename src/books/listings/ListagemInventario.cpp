/*
 * Reads and prints two product listings on top of the paging engine. Each ler fills linhas from
 * one query, and the header and body lay the stored rows out in fixed columns whose widths and
 * borders add up to 131 or 135 characters. The inventory works out balance, unit value and totals
 * while reading, so its body only formats; the reimbursement listing also fixes its print date
 * there. Each ler empties the list first, so a listing object can run again.
 */
#include "books/listings/ListagemInventario.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"

namespace {

// Purchases and sales of a nature up to the date, per product and company.
QString movimentoInventario(const QString &natureza, const QString &parametro)
{
    // Summed per product and company before it is joined, so a stock row meets at most one row of
    // it and no quantity is multiplied by the join. natureza goes into the SQL text itself and
    // parametro is a placeholder name; sqlInventario passes fixed literals for both.
    return QStringLiteral("(select nfipprocod, nfinfempparcod, sum(nfiqtde * nfipuvemult) as qtde"
                          " from nfi join nf on nfinfnum = nfnum and nfinfserie = nfserie and nfinfparcod = nfparcod"
                          "  and nfinfempparcod = nfempparcod"
                          " join opnf on nfopnfcod = opnfcod and opnfnat = '") +
           natureza +
           QStringLiteral("' and opnftopnfcod <> 'AJ' and opnfsta in ('C', 'GC')"
                          " where nfdlan <= ") +
           parametro + QStringLiteral(" and nfsta <> 'EX' group by nfipprocod, nfinfempparcod)");
}

QString sqlInventario()
{
    // The left joins keep products without purchases or sales, with 0 in the gap. The lateral
    // select yields one row at most, and "on true" keeps products for which it finds nothing, at
    // rate 0. "nulls last" matters because a descending sort in PostgreSQL otherwise puts nulls
    // first, and an undated invoice would win. Descriptions may repeat, so procod settles the
    // final order.
    return QStringLiteral("select procod, cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as des,"
                          " coalesce(compras.qtde, 0) as qtdeentrada, coalesce(vendas.qtde, 0) as qtdesaida,"
                          " coalesce(estcre, 0) as estcre, coalesce(prounem, '') as un, coalesce(ultima.aliq, 0) as aliq"
                          " from est join pro on estempparcod = :0 and estprocod = procod"
                          " join seg on prosegcod = segcod join marcas on promarcascod = marcascod join sseg on prossegcod = ssegcod"
                          " left join ") +
           movimentoInventario(QStringLiteral("E"), QStringLiteral(":1")) +
           QStringLiteral(" as compras on estprocod = compras.nfipprocod and estempparcod = compras.nfinfempparcod left join ") +
           movimentoInventario(QStringLiteral("S"), QStringLiteral(":2")) +
           QStringLiteral(" as vendas on estprocod = vendas.nfipprocod and estempparcod = vendas.nfinfempparcod"
                          // the rate of the company's latest purchase of the product, by issue date
                          " left join lateral (select coalesce(nfialiqicms, 0) as aliq from nf"
                          "  join opnf on opnfnat = 'E' and opnftopnfcod = 'CO' and opnfsta in ('GC', 'C') and opnfesp = 'NF'"
                          "   and opnfcod = nfopnfcod"
                          "  join nfi on nfnum = nfinfnum and nfserie = nfinfserie and nfparcod = nfinfparcod"
                          "   and nfempparcod = nfinfempparcod and nfipprocod = procod"
                          "  where nfempparcod = estempparcod and nfsta <> 'EX'"
                          "  order by nfdemi desc nulls last, nfdlan desc nulls last, nfnum desc limit 1) as ultima on true"
                          " order by des, procod");
}

QString barraInventario(const QString &texto)
{
    return u'|' + texto + u'|';
}

} // namespace

// ---- inventory for credit

QString TListagemInventarioCredito::arquivo() const
{
    return QStringLiteral("LFInventario") + DataArquivoListagem(data) + QStringLiteral(".txt");
}

void TListagemInventarioCredito::ler()
{
    linhas.clear();
    total = Decimal();
    TConsulta q(sqlInventario());
    // The date is bound twice, as :1 for the purchases and :2 for the sales; the balance holds
    // only if both are the same day.
    q.definirParametros(QVariantList{EmpresaAtual, data, data});
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        // Rounding comes before the subtraction: 10.4 in and 3.6 out give 10 - 4 = 6, where the
        // plain difference of 6.8 would have rounded to 7.
        const Decimal saldo = q.decimal(QStringLiteral("qtdeentrada")).arredondadoPar(0) - q.decimal(QStringLiteral("qtdesaida")).arredondadoPar(0);
        // Skipped before anything is added, so the grand total covers just the products listed.
        if (saldo <= Decimal()) continue;
        TLinhaInventarioCredito l;
        l.produto = q.inteiro(QStringLiteral("procod"));
        l.descricao = q.texto(QStringLiteral("des"));
        l.unidade = q.texto(QStringLiteral("un")).trimmed();
        l.saldo = saldo;
        // The unit value is not rounded to the cent here: a cost of 1.99 at a rate of 18 gives
        // 1.99 x 82 / 100 = 1.6318, printed as 1.63.
        l.unitario = q.decimal(QStringLiteral("estcre")) * (Decimal(100) - q.decimal(QStringLiteral("aliq"))) / Decimal(100);
        // Uses the unrounded unit value: 100 units at 1.6318 give 163.18, not the 163.00 that the
        // printed 1.63 suggests.
        l.total = (saldo * l.unitario).arredondado(2);
        total += l.total;
        linhas << l;
    }
}

void TListagemInventarioCredito::escreverCabecalho(TPaginacaoListagem &p)
{
    // Ten lines of 131 characters, which leaves 70 product rows on a page of 80.
    const TEmpresaListagem &e = p.empresa();
    p.linha(Hifens(131));
    p.linha(barraInventario(Cen(QStringLiteral("R E G I S T R O    D E    I N V E N T A R I O"), 129)));
    p.linha(QStringLiteral("| FIRMA : ") + Esq(e.nome, 120) + u'|');
    p.linha(QStringLiteral("| INSCRICAO ESTADUAL : ") + Esq(e.inscricao, 30) + QStringLiteral("C.N.P.J. ") +
            Esq(FormatarCPFCNPJ(e.cnpj), 68) + u'|');
    p.linha(QStringLiteral("| Folha : ") + Esq(NumeroListagem(QStringLiteral("000000"), p.pagina()), 43) +
            QStringLiteral("Estoques Existentes em : ") + Esq(DataListagem(data), 52) + u'|');
    p.linha(barraInventario(Hifens(129)));
    const QString b11(11, u' '), b58(58, u' '), b4(4, u' '), b17(17, u' ');
    // Columns of 11, 58, 4, 17 and 35 with six borders make 131; further down, the 35 under
    // VALORES splits into 15, a border and 19. The rows in escreverCorpo use the same widths with
    // their blanks included, so header and rows must change together.
    p.linha(u'|' + b11 + u'|' + b58 + u'|' + b4 + u'|' + b17 + u'|' + Cen(QStringLiteral("VALORES"), 35) + u'|');
    p.linha(u'|' + Esq(QStringLiteral(" CLASSIF."), 11) + u'|' + Esq(QStringLiteral(" DICRIMINACAO"), 58) + u'|' +
            Cen(QStringLiteral("UN"), 4) + u'|' + Dir(QStringLiteral("QUANTIDADE "), 17) + u'|' + Hifens(35) + u'|');
    p.linha(u'|' + Esq(QStringLiteral(" FISCAL"), 11) + u'|' + b58 + u'|' + b4 + u'|' + b17 + u'|' +
            Dir(QStringLiteral("UNITARIO "), 15) + u'|' + Dir(QStringLiteral("TOTAL "), 19) + u'|');
    p.linha(barraInventario(Hifens(129)));
}

void TListagemInventarioCredito::escreverCorpo(TPaginacaoListagem &p)
{
    const QString f = QStringLiteral("#,##0.00");
    // Leaving out the rows does not change the total, since ler has already read and summed them.
    if (!somenteTotal) {
        for (const TLinhaInventarioCredito &l : linhas)
            p.linha(u'|' + Dir(QString::number(l.produto), 10) + QStringLiteral(" | ") + Esq(l.descricao, 57) + u'|' +
                    Cen(l.unidade, 4) + u'|' + Dir(NumeroListagem(f, l.saldo), 16) + QStringLiteral(" |") +
                    Dir(NumeroListagem(f, l.unitario), 14) + QStringLiteral(" |") + Dir(NumeroListagem(f, l.total), 18) +
                    QStringLiteral(" |"));
    }
    // Keeps the rule, the total and the closing line together on one page.
    p.pedirEspaco(3);
    p.linha(barraInventario(Hifens(129)));
    // The total ends in the same column as the row totals: 1 + 67 + 24 + 37 + 2 = 131.
    p.linha(u'|' + Dir(QStringLiteral("TOTAL GERAL "), 67) + QString(24, u'.') + Dir(NumeroListagem(f, total), 37) +
            QStringLiteral(" |"));
    p.linha(QString(131, u'='));
}

// ---- reimbursement values

TEmpresaListagem TListagemRessarcimento::lerEmpresa() const
{
    // The inner join with mun also decides whether a row comes back: a company whose parmuncod
    // matches no row there gets blank header fields.
    TConsulta q(QStringLiteral("Select pardes,parierg,parcnpjcpf,munufsigla from par join mun on parcod = :0 and parmuncod=muncod"));
    q.definirParametros(QVariantList{EmpresaAtual});
    q.abrir();
    if (q.eof()) return {};
    return {q.texto(QStringLiteral("pardes")).trimmed(), q.texto(QStringLiteral("parierg")).trimmed(),
            q.texto(QStringLiteral("parcnpjcpf")).trimmed()};
}

void TListagemRessarcimento::ler()
{
    linhas.clear();
    // Read once per run and before the first header, so all pages show the same day even when
    // printing passes midnight.
    data = DataHoraServidor().date();
    TConsulta q(QStringLiteral("select procod, cast(segdes || ' ' || marcasdes || ' ' || ssegdes as varchar(254)) as des,"
                               " coalesce(estvressarc, 0) as estvressarc"
                               " from pro join est on procod = estprocod and estempparcod = :0") +
                (todos ? QString() : QStringLiteral(" and estvressarc is not null and estvressarc > 0")) +
                QStringLiteral(" join seg on segcod = prosegcod join marcas on marcascod = promarcascod"
                               " join sseg on ssegcod = prossegcod order by procod"));
    q.definirParametros(QVariantList{EmpresaAtual});
    q.abrir();
    for (; !q.eof(); q.proximo())
        linhas << TLinhaRessarcimento{q.inteiro(QStringLiteral("procod")), q.texto(QStringLiteral("des")),
                                      q.decimal(QStringLiteral("estvressarc"))};
}

namespace {

QString separadorRessarcimento()
{
    // 10, 69, 22 and 29 with five borders make 135. The header's Produto cell of 80 spans the
    // first two columns and the border between them.
    return u'|' + Hifens(10) + u'|' + Hifens(69) + u'|' + Hifens(22) + u'|' + Hifens(29) + u'|';
}

} // namespace

void TListagemRessarcimento::escreverCabecalho(TPaginacaoListagem &p)
{
    const TEmpresaListagem &e = p.empresa();
    p.linha(Hifens(135));
    p.linha(barraInventario(Cen(QStringLiteral("Listagem dos valores para ressarcimento"), 133)));
    p.linha(QStringLiteral("| ") + Esq(e.nome, 132) + u'|');
    p.linha(QStringLiteral("| ") + Esq(QStringLiteral("INSCRICAO ESTADUAL : ") + e.inscricao, 51) +
            Esq(QStringLiteral("C.N.P.J. ") + FormatarCPFCNPJ(e.cnpj), 81) + u'|');
    p.linha(QStringLiteral("| ") + Esq(QStringLiteral("Folha : ") + NumeroListagem(QStringLiteral("000000"), p.pagina()), 51) +
            Esq(QStringLiteral("Data : ") + DataListagem(data), 81) + u'|');
    p.linha(barraInventario(Hifens(133)));
    p.linha(u'|' + Cen(QStringLiteral("Produto"), 80) + u'|' + Cen(QStringLiteral("Valor de Ressarcimento"), 22) + u'|' +
            QString(29, u' ') + u'|');
    p.linha(separadorRessarcimento());
}

void TListagemRessarcimento::escreverCorpo(TPaginacaoListagem &p)
{
    bool primeira = true;
    for (const TLinhaRessarcimento &l : linhas) {
        // The header ends with a separator, so the first row needs none. Page breaks fit as well:
        // 8 header lines and 36 pairs of row and separator fill 80 lines, so a full page ends on a
        // separator and the next one starts with a row. An odd number of header lines would put a
        // second separator right below the header's own.
        if (!primeira) p.linha(separadorRessarcimento());
        primeira = false;
        // Unlike Esq, this call passes true, so a long description is cut at 69 and the value
        // column stays in line.
        p.linha(u'|' + Esq(NumeroListagem(QStringLiteral("000000"), l.produto), 10) + u'|' +
                AlinharTexto(l.descricao, 69, QStringLiteral("e"), true) + u'|' +
                Dir(NumeroListagem(QStringLiteral("#,##0.00 "), l.valor), 22) + u'|' + QString(29, u' ') + u'|');
    }
    // With no rows, these three lines follow the header directly.
    p.pedirEspaco(3);
    p.linha(barraInventario(Hifens(133)));
    p.linha(barraInventario(Cen(QStringLiteral("-    Fim    -"), 133)));
    p.linha(QString(135, u'='));
}
