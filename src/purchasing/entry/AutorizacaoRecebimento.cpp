/*
 * Reads entry invoices and their items into plain structs, then prints them as fixed-width text
 * 137 columns wide. SelecionarNotasAutRec runs one query for the invoices and a further one per
 * invoice for its items; ImprimirAutorizacao works from the structs alone and does not query.
 * Paging rests on a line counter shared by the page header, the invoice block and the item loop,
 * so code that adds a printed line must count it too. The page header has to be printed first,
 * because it gives the counter its starting value.
 */
#include "purchasing/entry/AutorizacaoRecebimento.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"

namespace {

QString esqAR(const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("e"), false); }
QString dirAR(const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("d"), false); }

class TImpressaoAutRec {
public:
    // Both arguments are kept as references, so the output and the header must outlive this
    // object.
    TImpressaoAutRec(TSaidaTexto &s, const TCabecalhoAutRec &c) : m_s(s), m_c(c) {}

    void linha(const QString &t) { m_s.escrever(t + QStringLiteral("\r\n")); }
    // Leaves m_linhas as it was: cabecalhoPagina has to follow, or the next check would still see
    // a full page.
    void saltarPagina()
    {
        m_s.escrever(QByteArray("\x0c"));
        m_s.descarregar();
    }
    void cabecalhoPagina()
    {
        ++m_pagina;
        // Assigned, not added: the count of the new page starts with the four lines printed below.
        m_linhas = 4;
        // The widths of a header line add up to the 137 of the rule under it, here 70 + 45 + 9 for
        // the label + 13. Widening one column means narrowing another.
        linha(esqAR(m_c.empresa, 70) + dirAR(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(m_pagina, 4, 10, QLatin1Char('0')), 45) +
              QStringLiteral(" Emissao:") + dirAR(m_c.data.toString(QStringLiteral("dd/MM/yyyy")), 13));
        linha(esqAR(QStringLiteral("Autorizacao de recebimento de mercadorias"), 80) + dirAR(QStringLiteral("Hora...:"), 44) +
              dirAR(m_c.hora.toString(QStringLiteral("hh:mm:ss")), 13));
        linha(esqAR(QStringLiteral(" "), 114) + dirAR(QStringLiteral("Usuario:"), 10) + dirAR(m_c.usuario.toUpper(), 13));
        linha(RepetirCaractere(QLatin1Char('='), 137));
    }
    void cabecalhoNota(const TNotaAutRec &n)
    {
        // The six lines of the block stay together: with 54 lines counted they still fit (60),
        // with 55 they move to a new page.
        if (m_linhas + 6 > 60) {
            saltarPagina();
            cabecalhoPagina();
        }
        linha(QString());
        linha(esqAR(QStringLiteral("Nota Fiscal"), 15) + esqAR(QStringLiteral("Data Lan."), 13) + esqAR(QStringLiteral("Cod. Forn."), 14) +
              esqAR(QStringLiteral("Fornecedor"), 50));
        linha(esqAR(QString::number(n.numero) + u'-' + n.serie, 15) + esqAR(n.lancamento.toString(QStringLiteral("dd/MM/yyyy")), 13) +
              esqAR(QString::number(n.fornecedor), 14) + esqAR(n.nomeFornecedor, 50));
        linha(QString());
        linha(esqAR(QStringLiteral("Cod."), 12) + esqAR(QStringLiteral("Produto"), 50) + dirAR(QStringLiteral("Embalagem"), 25) +
              dirAR(QStringLiteral("Qtde. Entregue"), 25));
        linha(QString());
        m_linhas += 6;
    }
    void nota(const TNotaAutRec &n)
    {
        cabecalhoNota(n);
        for (const TItemAutRec &i : n.itens) {
            // An invoice that starts on a fresh page gets 50 items there: 4 + 6 heading lines,
            // then items up to 60, and the 51st breaks the page. After the break the count is 4,
            // so the check inside cabecalhoNota cannot break a second time.
            if (m_linhas + 1 > 60) {
                saltarPagina();
                cabecalhoPagina();
                cabecalhoNota(n);
            }
            linha(esqAR(QString::number(i.produto), 12) + esqAR(i.descricao, 50) + dirAR(i.embalagem, 25) +
                  dirAR(RepetirCaractere(QLatin1Char('_'), 17), 25));
            ++m_linhas;
        }
        // The closing rule is left out when fewer than three lines remain, rather than opening a
        // page just for it.
        if (m_linhas + 3 <= 60) {
            linha(QStringLiteral(" "));
            linha(RepetirCaractere(QLatin1Char('-'), 137));
            linha(QStringLiteral(" "));
            m_linhas += 3;
        }
    }

private:
    TSaidaTexto &m_s;
    const TCabecalhoAutRec &m_c;
    int m_pagina = 0, m_linhas = 0;
};

// One line per item row, whichever road wrote it: the typed entry and the import entry write
// the packaging code only (nfiuvecod, nfipuvecod), producer invoices and entries against an
// order its sub-segment (nfipuvessegcod). The packaging text is that sub-segment, else the
// sub-segment of the item's own packaging; every description join is outer, so an item whose
// product, segment, brand or sub-segment is missing is still printed (with those parts empty).
const char *const kSqlItensAutRec =
    "select coalesce(nfiprocod, nfipprocod) as produto, "
    "cast(coalesce(segdes, '')||' '||coalesce(marcasdes, '')||' '||coalesce(s.ssegdes, '') as varchar(254)) as descricao, "
    "coalesce(s.ssegdes, '') as ssegdes "
    "from nfi left join pro on procod = coalesce(nfiprocod, nfipprocod) "
    "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod "
    "left join lateral (select u.uvessegcod from uve u where u.uveprocod = coalesce(nfiprocod, nfipprocod) "
    "  and u.uvecod = coalesce(nullif(nfiuvecod, 0), nfipuvecod) order by u.uvessegcod nulls last limit 1) emb on true "
    "left join sseg s on s.ssegcod = coalesce(nullif(nfipuvessegcod, 0), emb.uvessegcod) "
    "where nfinfcod = :0 order by 1, nfiseq";

} // namespace

// The supplier's name comes from a subselect, so an invoice whose supplier has no par row is still
// returned. The operation is an inner join, so an invoice without a matching opnf row is not. A
// null nfsta fails the <> 'EX' test and leaves the invoice out as well.
QList<TNotaAutRec> SelecionarNotasAutRec(int empresa, int numero, const QString &serie, int fornecedor)
{
    QList<TNotaAutRec> r;
    auto q = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfdlan, nfparcod, nfcod, "
                                          "Cast((select pardes from par where parcod = nfparcod) as varchar(60)) as fornecedor from nf,opnf "
                                          "where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod =:3 and opnfnat = 'E' "
                                          "and opnfcod=nfopnfcod and nfsta <> 'EX' order by nfdlan"),
                           {numero, serie, fornecedor, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaAutRec n;
        n.numero = q->inteiro(QStringLiteral("nfnum"));
        n.serie = q->texto(QStringLiteral("nfserie")).trimmed();
        n.lancamento = q->valor(QStringLiteral("nfdlan")).toDate();
        n.fornecedor = q->inteiro(QStringLiteral("nfparcod"));
        n.nomeFornecedor = q->texto(QStringLiteral("fornecedor")).trimmed();
        // Read while q still stands on the invoice's row, since nfcod is not kept in TNotaAutRec.
        auto i = AbrirConsulta(QString::fromLatin1(kSqlItensAutRec), q->inteiro(QStringLiteral("nfcod")));
        for (i->primeiro(); !i->eof(); i->proximo())
            n.itens << TItemAutRec{i->inteiro(QStringLiteral("produto")), i->texto(QStringLiteral("descricao")).trimmed(),
                                   i->texto(QStringLiteral("ssegdes")).trimmed()};
        r << n;
    }
    return r;
}

// With an empty list the sheet still gets its set-up, one page header and the final form feed.
void ImprimirAutorizacao(TSaidaTexto &saida, const TCabecalhoAutRec &cabecalho, const QList<TNotaAutRec> &notas)
{
    // draft, 10 cpi, condensed, 1/6", no skip-over-perforation, 66/360"
    for (const char *codigo : {"\x1b\x78\x00", "\x1bP", "\x1b\x0f", "\x1b\x32", "\x1bO", "\x1b+B"}) {
        // The first code ends in a zero byte, where the plain QByteArray constructor would stop;
        // the explicit length of 3 keeps that byte as the command's parameter.
        saida.escrever(codigo[1] == 'x' ? QByteArray(codigo, 3) : QByteArray(codigo));
        saida.descarregar();
    }
    TImpressaoAutRec p(saida, cabecalho);
    p.cabecalhoPagina();
    for (const TNotaAutRec &n : notas) p.nota(n);
    // nota leaves the page open so that the next invoice can continue on it, so the last page is
    // ejected here.
    saida.escrever(QByteArray("\x0c\r\n"));
}
