/*
 * Builds a price suggestion for the items of entry invoices against one price book and puts it out
 * in two forms, fixed-width text and drawn pages. ValidarFiltrosSugestao checks the filters that
 * SQLNotasSugestao turns into the list of invoices. CarregarNotaSugestao then gathers one invoice
 * with its instalments, freight documents and items, working out the prices of each item as it is
 * read. Both outputs only lay out notes already loaded and run no queries. They measure the page
 * differently: the text by lines written, the drawing by its vertical position.
 */
#include "purchasing/entry/RelatorioSugestaoPreco.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"

namespace {

// Takes the invoice code and the price book. The book is joined by the invoice's company, so a
// book of another company gives no items. Price and tax rows are left joins: an item without them
// still appears, with commission and effective rate 0. The stock and PIS/COFINS rows are inner
// joins, so an item needs both to be listed.
const char *const kSQLItensSugestao =
    "select nfiprocod, nfinfempparcod, nfpccod, prodes, proref, nfiuvedes, proembmaster, nfiuvemult, nfiqtde, nfivl, nfivlunit, nficustoreal, "
    "       coalesce(p.precoperccom, 0) as precoperccom, coalesce(gt.gtaliqefet, 0) as gtaliqefet, coalesce(e.estaliqipi, 0) as estaliqipi, "
    "       coalesce(cstpiscofins_aliq_pis, 0) as cstpiscofins_aliq_pis, coalesce(cstpiscofins_aliq_cofins, 0) as cstpiscofins_aliq_cofins, "
    "       coalesce(emppercdespfixa, 0) as emppercdespfixa, lp.lppercfrete, p.precomargideal, p.precovlvendafuturo, p.precovlvendaatual, "
    "       e.estcustoreal "
    "from nfi "
    "join nf on nfcod = nfinfcod "
    "join pro on procod = nfiprocod "
    "join uve on uvecod = nfiuvecod "
    "join est e on e.estprocod = nfiprocod and e.estempparcod = nfinfempparcod "
    "join lp on lp.lpempparcod = nf.nfempparcod "
    "join emp on empparcod = e.estempparcod "
    "join par on parcod = empparcod "
    "join mun on muncod = parmuncod "
    "join regtrib on regtribcod = empregtribcod "
    "join cstpiscofins on cstpiscofins_cod = e.estcstpiscofinscod and cstpiscofins_regtribcod = regtribcod "
    "left join preco p on p.precoprocod = nfiprocod and p.precolpcod = lp.lpcod "
    "left join trib on tribregtribcod = regtribcod and tribuforig = munufsigla and tribufdest = lp.lpuf and tribncm = pro.proncm "
    "left join gt on gt.gtcod = tribgtcod "
    "where nfinfcod = :0 and lp.lpcod = :1 "
    "order by prodes";

// Blank or unreadable text counts as zero instead of raising an error. As the highlight threshold,
// zero means that any cost difference visible in cents is highlighted.
Decimal decimalTexto(const QString &t)
{
    try {
        return t.trimmed().isEmpty() ? Decimal() : Decimal::deTexto(t.trimmed());
    } catch (const std::exception &) {
        return Decimal();
    }
}

QString moeda(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }
// An invalid date gives an empty text, so a missing due date prints as a blank column.
QString data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString A(const QString &t, int largura, const char *modo) { return AlinharTexto(t, largura, QLatin1String(modo), true); }

// the dot-matrix sheet, with its page and line counters
class TSugestaoTexto {
public:
    // Keeps references to the output and the heading data, so both must outlive this object.
    TSugestaoTexto(TSaidaTexto &s, const TCabecalhoSugestao &c) : m_s(s), m_c(c) {}
    // Adds one to the count per call, so the text must be a single printed line. Lines written to
    // the output by any other way would put the page breaks out of step.
    void linha(const QString &t = QString())
    {
        m_s.escrever(t + QStringLiteral("\r\n"));
        ++m_linhas;
    }
    // Only a printer gets the form feed; other outputs run on, though the heading is still
    // repeated at the same places. The line count is not reset here, so cabecalho must follow
    // before more lines are written.
    void salto()
    {
        if (m_s.impressora()) m_s.escrever(QByteArray("\x0C"));
    }
    void cabecalho()
    {
        ++m_pagina;
        linha(A(m_c.empresa, 70, "e") + A(QStringLiteral("Pagina: ") + QString::number(m_pagina).rightJustified(4, u'0'), 42, "d") +
              QStringLiteral("  Emissao:") + A(data(m_c.emissao.date()), 13, "d"));
        linha(A(QStringLiteral("Sugestao de Preco: ") + m_c.livro, 83, "e") + A(QStringLiteral("Hora...:"), 40, "d") +
              A(m_c.emissao.time().toString(QStringLiteral("hh:mm:ss")), 13, "d"));
        linha(A(QStringLiteral("Periodo: ") + data(m_c.inicio) + QStringLiteral(" a ") + data(m_c.fim), 113, "e") + A(QStringLiteral("Usuario:"), 10, "d") +
              A(m_c.usuario.toUpper(), 13, "d"));
        linha(RepetirCaractere(u'=', 137));
        // Set, not added: the four heading lines just written are all that the new page holds. A
        // change in the number of heading lines must be matched here.
        m_linhas = 4;
    }
    void secaoNota(const TNotaSugestao &n)
    {
        if (m_linhas > 56) {
            salto();
            cabecalho();
        }
        linha();
        linha(A(QStringLiteral("N.Fiscal"), 10, "e") + A(QStringLiteral("Dt.Lanc"), 12, "e") + A(QStringLiteral("Cod.Forn"), 10, "e") +
              A(QStringLiteral("Fornecedor"), 50, "e") + A(QStringLiteral("Opnf"), 45, "e") + A(QStringLiteral("Valor"), 10, "e"));
        // Operation code and name take 8 and 37 columns, together the 45 of the "Opnf" title
        // above.
        linha(A(QString::number(n.numero) + QLatin1Char('-') + n.serie, 10, "e") + A(data(n.lancamento.date()), 12, "e") +
              A(QString::number(n.parceiro), 10, "e") + A(n.fornecedor, 50, "e") + A(QString::number(n.operacao), 8, "e") + A(n.operacaoDes, 37, "e") +
              A(moeda(n.valor), 10, "e"));
        linha();
        linha(RepetirCaractere(u'-', 137));
        // An invoice without instalments gets neither the titles nor the closing rule. The titles
        // are a lambda so that they can be repeated after a page break inside the list.
        if (!n.parcelas.isEmpty()) {
            const auto titulos = [this] {
                linha(A(QStringLiteral("Nº Parcela"), 15, "e") + A(QStringLiteral("Tipo de Cobrança"), 35, "e") + A(QStringLiteral("Valor"), 10, "d") +
                      A(QStringLiteral("Venc"), 15, "d"));
            };
            titulos();
            for (const auto &p : n.parcelas) {
                // Tested before each line: one is still printed at a count of 61, so a page runs
                // to 62 lines. A break here repeats the page heading and the column titles, but
                // not the invoice's own lines.
                if (m_linhas > 61) {
                    salto();
                    cabecalho();
                    titulos();
                }
                linha(A(QString::number(p.numero), 15, "e") + A(QString::number(p.cobranca) + QStringLiteral(" - ") + p.cobrancaDes, 35, "e") +
                      A(moeda(p.valor), 10, "d") + A(data(p.vencimento), 15, "d"));
            }
            linha();
            linha(RepetirCaractere(u'-', 137));
        }
        if (!n.documentos.isEmpty()) {
            const auto titulos = [this] {
                linha(A(QStringLiteral("Transportadora"), 40, "e") + A(QStringLiteral("Conhecimento"), 40, "e") + A(QStringLiteral("Valor"), 10, "d") +
                      A(QStringLiteral("Venc"), 15, "d"));
            };
            titulos();
            for (const auto &d : n.documentos) {
                // Same limit as for the instalments, with this list's own titles repeated.
                if (m_linhas > 61) {
                    salto();
                    cabecalho();
                    titulos();
                }
                linha(A(d.transportadora, 40, "e") + A(QString::number(d.operacao) + QStringLiteral(" - ") + d.operacaoDes, 40, "e") +
                      A(moeda(d.valor), 10, "d") + A(data(d.vencimento), 15, "d"));
            }
            linha();
            linha(RepetirCaractere(u'-', 137));
        }
        // The widths must stay equal to those of the item lines written in nota, or titles and
        // figures drift apart.
        linha(A(QStringLiteral("Ref"), 8, "e") + A(QStringLiteral("Cod.Pro"), 9, "e") + A(QStringLiteral("Produto"), 37, "e") + A(QStringLiteral("Master"), 8, "d") +
              A(QStringLiteral("Mult"), 6, "d") + A(QStringLiteral("Qtde"), 8, "d") + A(QStringLiteral("C.Ant"), 10, "d") + A(QStringLiteral("C.Ent"), 9, "d") +
              A(QStringLiteral("Mg.Id"), 9, "d") + A(QStringLiteral("Pr.V.At"), 9, "d") + A(QStringLiteral("Pr.V.Id"), 9, "d"));
        linha();
    }
    // Expects the page heading to have been written already, as ImprimirSugestaoTexto does before
    // each call.
    void nota(const TNotaSugestao &n)
    {
        secaoNota(n);
        for (const auto &i : n.itens) {
            // A break among the items repeats the whole invoice section, instalments and documents
            // included. The item is then printed without another test, so the loop moves on
            // however long that section is.
            if (m_linhas > 61) {
                salto();
                cabecalho();
                secaoNota(n);
            }
            linha(A(i.referencia, 8, "e") + A(QString::number(i.produto), 9, "e") + A(i.descricao, 37, "e") + A(i.master.paraTexto(), 8, "d") +
                  A(i.multiplicador.paraTexto(), 6, "d") + A(i.quantidade.paraTexto(), 8, "d") + A(moeda(i.custoEstoque), 10, "d") +
                  A(moeda(i.custoItem), 9, "d") + A(moeda(i.margemIdeal), 9, "d") + A(moeda(i.precoAtual), 9, "d") + A(moeda(i.vlVendaIdeal), 9, "d") +
                  QStringLiteral("______"));
        }
        if (m_linhas <= 58) {
            linha(QStringLiteral(" "));
            linha(QStringLiteral("Total da Nota : ") + moeda(n.valor));
            linha(RepetirCaractere(u'=', 137));
            linha(QStringLiteral(" "));
        }
    }

private:
    TSaidaTexto &m_s;
    const TCabecalhoSugestao &m_c;
    // m_linhas counts the lines of the current page, while m_pagina keeps rising across invoices
    // as long as the same object prints them.
    int m_pagina = 0, m_linhas = 0;
};

} // namespace

std::optional<TRecusaSugestao> ValidarFiltrosSugestao(const TFiltroSugestaoPreco &f)
{
    // The order is checked only when both dates are valid; a missing date is not refused here. The
    // second text of a refusal names the input it concerns, and only the first problem found is
    // returned.
    if (f.inicio.isValid() && f.fim.isValid() && f.inicio > f.fim)
        return TRecusaSugestao{QStringLiteral("A data de início deve ser igual ou anterior a data final."), QStringLiteral("Dinicio")};
    bool ok = false;
    const int livro = f.livro.trimmed().toInt(&ok);
    // Blank text, text that is not a number and 0 are all refused, because the item query needs
    // one book.
    if (!ok || livro == 0) return TRecusaSugestao{QStringLiteral("Informe o livro para cálculo da sugestão de preço."), QStringLiteral("EditLPCod")};
    return std::nullopt;
}

// Returns the statement and replaces the content of valores with its values, in placeholder order.
// The entry time is cast to a date, so the whole last day of the period is included.
QString SQLNotasSugestao(const TFiltroSugestaoPreco &f, int empresa, QVariantList &valores)
{
    QString sql = QStringLiteral(
        "select cast('' as varchar(1)) as \"check\", nfnum, nfserie, opnftopnfcod, nfcadhorario, nfparcod, pardes as fornecedor, nfvl, opnfcod, opnfdes, "
        "nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvlisento, nfvloutros, nfcod "
        "from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod not in ('TR', 'DC', 'DF', 'DO', 'AJ') and opnfnat = 'E' and opnfsta <> 'C' "
        "join par on parcod = nfparcod "
        "where cast(nfcadhorario as date) between :0 and :1 and nfempparcod = :2");
    valores = {f.inicio, f.fim, empresa};
    bool ok = false;
    const int fornecedor = f.fornecedor.trimmed().toInt(&ok);
    // Here a blank, non-numeric or non-positive supplier means all suppliers, not an error. The
    // condition and its value are added together to keep :3 matched.
    if (ok && fornecedor > 0) {
        sql += QStringLiteral(" and nfparcod = :3");
        valores << fornecedor;
    }
    // Without the option, every status but 'EX' is listed, 'NA' among them.
    sql += f.somenteNaoAtualizadas ? QStringLiteral(" and nfsta = 'NA'") : QStringLiteral(" and nfsta <> 'EX'");
    return sql + QStringLiteral(" order by nfcadhorario, nfnum, nfserie, nfparcod");
}

QString SQLItensSugestao() { return QLatin1String(kSQLItensSugestao); }

// Prices are found by dividing the cost by the share of the price left after the percentages,
// since those are taken on the price and not on the cost. With a cost of 60, charges of 25% and an
// ideal margin of 15%, pmz is 60 / 0.75 = 80 and vlVendaIdeal is 60 / 0.60 = 100.
void CalcularItemSugestao(TItemSugestao &i, const QString &percentual)
{
    const Decimal c = i.custoItem, cem(100);
    // Must come before carga, which includes it.
    i.percFederal = i.aliqPIS + i.aliqCOFINS + i.aliqIPI;
    const Decimal carga = i.percFrete + i.percComissao + i.aliqEfetiva + i.percFederal + i.despesaFixa;
    // Percentages adding up to exactly 100 leave nothing to divide by; the price is then 0 instead
    // of a division error.
    const auto dividir = [](const Decimal &a, const Decimal &b) { return b.ehZero() ? Decimal() : a / b; };
    i.pmz = dividir(c, Decimal(1) - carga / cem).arredondado(4);
    i.vlVendaIdeal = dividir(c, Decimal(1) - (carga + i.margemIdeal) / cem).arredondado(4);
    // The margin is what remains of the price after cost and charges: at a price of 100, cost 60
    // and charges of 25% leave 15. Without a price the margin is 0, which also avoids dividing by
    // zero.
    i.margemFutura = i.precoFuturo > Decimal() ? (cem - (c / i.precoFuturo * cem + carga)).arredondado(4) : Decimal();
    i.margemAtual = i.precoAtual > Decimal() ? (cem - (c / i.precoAtual * cem + carga)).arredondado(4) : Decimal();
    const Decimal x = decimalTexto(percentual);
    // Costs are compared in cents, so 10.001 against 10.004 is no change, even with a threshold of
    // 0. The percentage itself uses the unrounded costs.
    const Decimal c2 = c.arredondado(2), e2 = i.custoEstoque.arredondado(2);
    i.destacar = false;
    // The difference is measured against the larger of the two costs, so rises and falls weigh the
    // same: from 100 to 120 and from 120 to 100 both give 16.67%, highlighted at a threshold of 15
    // but not at 20.
    if (c2 > e2) i.destacar = (c - i.custoEstoque) / c * cem >= x;
    else if (c2 < e2) i.destacar = i.custoEstoque.ehZero() ? false : (i.custoEstoque - c) / i.custoEstoque * cem >= x;
}

TNotaSugestao CarregarNotaSugestao(int nfcod, int livro, int empresa, const QString &percentual)
{
    TNotaSugestao n;
    auto h = AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfopnfcod, opnfdes, nfcadhorario, nfvl "
                                          "from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                           nfcod);
    // An invoice that is not found gives back a note with its default values and empty lists.
    if (h->vazia()) return n;
    n.nfcod = nfcod;
    n.numero = h->inteiro(QStringLiteral("nfnum"));
    n.serie = h->texto(QStringLiteral("nfserie")).trimmed();
    n.parceiro = h->inteiro(QStringLiteral("nfparcod"));
    n.fornecedor = h->texto(QStringLiteral("pardes"));
    n.operacao = h->inteiro(QStringLiteral("nfopnfcod"));
    n.operacaoDes = h->texto(QStringLiteral("opnfdes"));
    n.lancamento = h->valor(QStringLiteral("nfcadhorario")).toDateTime();
    n.valor = h->decimal(QStringLiteral("nfvl"));
    // Instalments are found by the invoice's internal code, the company and the origin 'NF', in
    // order of their number.
    auto p = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, tcdes from cpr "
                                          "join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod "
                                          "where cprnfcod = :0 and cprempparcod = :1 and cprmodg = 'NF' order by cprpgcod"),
                           {nfcod, empresa});
    for (p->primeiro(); !p->eof(); p->proximo())
        n.parcelas.append({p->inteiro(QStringLiteral("cprpgcod")), p->inteiro(QStringLiteral("cprpgtccod")), p->texto(QStringLiteral("tcdes")),
                           p->decimal(QStringLiteral("cprpgv")), p->valor(QStringLiteral("cprpgdvenc")).toDate()});
    // Freight documents are linked by the invoice's number, series, partner and company rather
    // than its internal code, so the invoice's own data must have been read before this.
    auto d = AbrirConsulta(QStringLiteral("select pardes, nfodopnfcod, opnfdes, nfodvc, nfoddvenc from nfod "
                                          "join par on parcod = nfodforparcod join opnf on opnfcod = nfodopnfcod "
                                          "where nfodnfnum = :0 and nfodnfserie = :1 and nfodnfparcod = :2 and nfodnfempparcod = :3"),
                           {n.numero, n.serie, n.parceiro, empresa});
    for (d->primeiro(); !d->eof(); d->proximo())
        n.documentos.append({d->texto(QStringLiteral("pardes")), d->texto(QStringLiteral("opnfdes")), d->inteiro(QStringLiteral("nfodopnfcod")),
                             d->decimal(QStringLiteral("nfodvc")), d->valor(QStringLiteral("nfoddvenc")).toDate()});
    auto i = AbrirConsulta(SQLItensSugestao(), {nfcod, livro});
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemSugestao t;
        const auto v = [&i](const char *c) { return i->decimal(QLatin1String(c)); };
        t.referencia = i->texto(QStringLiteral("proref"));
        t.descricao = i->texto(QStringLiteral("prodes"));
        t.embalagem = i->texto(QStringLiteral("nfiuvedes"));
        t.produto = i->inteiro(QStringLiteral("nfiprocod"));
        t.master = v("proembmaster");
        t.multiplicador = v("nfiuvemult");
        t.quantidade = v("nfiqtde");
        t.custoItem = v("nficustoreal");
        t.custoEstoque = v("estcustoreal");
        t.percComissao = v("precoperccom");
        t.aliqEfetiva = v("gtaliqefet");
        t.aliqIPI = v("estaliqipi");
        t.aliqPIS = v("cstpiscofins_aliq_pis");
        t.aliqCOFINS = v("cstpiscofins_aliq_cofins");
        t.despesaFixa = v("emppercdespfixa");
        t.percFrete = v("lppercfrete");
        t.margemIdeal = v("precomargideal");
        t.precoFuturo = v("precovlvendafuturo");
        t.precoAtual = v("precovlvendaatual");
        // Called once all the fields above are filled, since it reads the costs, rates and prices
        // from the item and writes its results back into it.
        CalcularItemSugestao(t, percentual);
        n.itens.append(t);
    }
    return n;
}

void ImprimirSugestaoTexto(TSaidaTexto &saida, const TCabecalhoSugestao &cabecalho, const QList<TNotaSugestao> &notas)
{
    // The length is given because the third byte is zero; without it QByteArray would end the
    // sequence there. Outputs other than a printer do not get it.
    if (saida.impressora()) saida.escrever(QByteArray("\x1Bx\x00\x1BP\x1B\x0F\x1B\x32\x1BO\x1B+B", 14));
    TSugestaoTexto t(saida, cabecalho);
    // A single object prints all the invoices, so page numbers run on. Each invoice starts under
    // its own heading and ends with a page break, the last one too.
    for (const auto &n : notas) {
        t.cabecalho();
        t.nota(n);
        t.salto();
    }
    // The output is closed here, even for an empty list, so the caller cannot add text afterwards.
    saida.fechar();
}

// Draws the same notes on pages, with column positions in place of text widths. It also shows the
// packaging name and the highlight, which the text form leaves out.
void DesenharSugestao(TPaginaDesenhada &pg, const TCabecalhoSugestao &c, const QList<TNotaSugestao> &notas)
{
    pg.definirFonte(QStringLiteral("Verdana"), 8);
    pg.limite = 8;
    int pagina = 0;
    const auto cabecalho = [&] {
        ++pagina;
        // Puts the position back at the top of the page; the tests for a full page further down
        // compare against this same value.
        pg.linha = 0.5;
        pg.imprimir(c.empresa, 0.3, false, false);
        pg.imprimir(QStringLiteral("Pagina: ") + QString::number(pagina).rightJustified(4, u'0') + QStringLiteral("  Emissao: ") + data(c.emissao.date()), 5.7);
        pg.imprimir(QStringLiteral("Sugestao de Preco: ") + c.livro, 0.3, false, false);
        pg.imprimir(QStringLiteral("Hora...: ") + c.emissao.time().toString(QStringLiteral("hh:mm:ss")), 5.7);
        pg.imprimir(QStringLiteral("Periodo: ") + data(c.inicio) + QStringLiteral(" a ") + data(c.fim), 0.3, false, false);
        pg.imprimir(QStringLiteral("Usuario: ") + c.usuario.toUpper(), 5.7);
        pg.regua(0.3, 11, 2);
    };
    // Page changes go through here so that the heading and its number are not forgotten.
    const auto novaPagina = [&] {
        pg.novaPagina();
        cabecalho();
    };
    const auto secao = [&](const TNotaSugestao &n) {
        // A section begins only near the top of a page. Right after a heading the position is
        // expected to be still within 2, so no extra page is opened.
        if (pg.linha > 2) novaPagina();
        const double x[] = {0.3, 1.4, 2.3, 3, 5.7, 10};
        const QString t[] = {QStringLiteral("N.Fiscal"), QStringLiteral("Dt.Lanc"), QStringLiteral("Cod.Forn"), QStringLiteral("Fornecedor"), QStringLiteral("Opnf"),
                             QStringLiteral("Valor")};
        // Columns of a row pass false as the last argument except the final one, here k == 5. The
        // value row below uses the same positions and the same rule.
        for (int k = 0; k < 6; ++k) pg.imprimir(t[k], x[k], true, k == 5);
        const QString v[] = {QString::number(n.numero) + QLatin1Char('-') + n.serie, data(n.lancamento.date()), QString::number(n.parceiro), n.fornecedor,
                             QString::number(n.operacao) + QStringLiteral(" ") + n.operacaoDes, moeda(n.valor)};
        for (int k = 0; k < 6; ++k) pg.imprimir(v[k], x[k], false, k == 5);
        pg.regua(0.3, 11, 2);
        if (!n.parcelas.isEmpty()) {
            pg.imprimir(QStringLiteral("Nº Parcela"), 0.3, true, false);
            pg.imprimir(QStringLiteral("Tipo de Cobrança"), 1.4, true, false);
            pg.imprimir(QStringLiteral("Valor"), 5.7, true, false);
            pg.imprimir(QStringLiteral("Venc"), 6.7, true);
            for (const auto &p : n.parcelas) {
                // A break inside this list brings the page heading only; the instalment titles are
                // not drawn again.
                if (pg.alemDoLimite()) novaPagina();
                pg.imprimir(QString::number(p.numero), 0.3, false, false);
                pg.imprimir(QString::number(p.cobranca) + QStringLiteral(" - ") + p.cobrancaDes, 1.4, false, false);
                pg.imprimir(moeda(p.valor), 5.7, false, false);
                pg.imprimir(data(p.vencimento), 6.7);
            }
            pg.regua(0.3, 11, 2);
        }
        if (!n.documentos.isEmpty()) {
            pg.imprimir(QStringLiteral("Transportadora"), 0.3, true, false);
            pg.imprimir(QStringLiteral("Conhecimento"), 3, true, false);
            pg.imprimir(QStringLiteral("Valor"), 5.3, true, false);
            pg.imprimir(QStringLiteral("Venc"), 6.3, true);
            for (const auto &d : n.documentos) {
                if (pg.alemDoLimite()) novaPagina();
                pg.imprimir(d.transportadora, 0.3, false, false);
                pg.imprimir(QString::number(d.operacao) + QStringLiteral(" - ") + d.operacaoDes, 3, false, false);
                pg.imprimir(moeda(d.valor), 5.3, false, false);
                pg.imprimir(data(d.vencimento), 6.3);
            }
            pg.regua(0.3, 11, 2);
        }
        // These positions must match those of the item rows below. The packaging name at 4.5 has
        // no title and falls within the "Produto" column, which runs from 1.4 to 5.7.
        const std::pair<const char *, double> titulos[] = {{"Ref", 0.3},    {"Cod.Pro", 0.8}, {"Produto", 1.4},  {"Master", 5.7},    {"Mult", 6.4},
                                                           {"Qtde", 6.9},   {"C.Atual", 7.5}, {"C.Ent", 8},      {"Mg.Ideal", 8.5},  {"Pr. Atual", 9.2},
                                                           {"Pr. Ideal", 10}};
        for (size_t k = 0; k < std::size(titulos); ++k) pg.imprimir(QLatin1String(titulos[k].first), titulos[k].second, true, k + 1 == std::size(titulos));
    };
    bool primeira = true;
    for (const auto &n : notas) {
        // The first invoice uses the page already open; asking for a new one would leave a blank
        // page in front.
        if (primeira) cabecalho();
        else novaPagina();
        primeira = false;
        secao(n);
        for (const auto &i : n.itens) {
            // Tests whether the whole row still fits: with the limit at 8, a position of 7.9 and a
            // row height of 0.2 would reach 8.1, so the page changes and the invoice section is
            // repeated.
            if (pg.linha + pg.alturaLinha() > pg.limite) {
                novaPagina();
                secao(n);
            }
            // A highlighted item passes the same flag as the column titles, for every column of
            // its row.
            const bool b = i.destacar;
            pg.imprimir(i.referencia, 0.3, b, false);
            pg.imprimir(QString::number(i.produto), 0.8, b, false);
            pg.imprimir(i.descricao, 1.4, b, false);
            pg.imprimir(i.embalagem, 4.5, b, false);
            pg.imprimir(i.master.paraTexto(), 5.7, b, false);
            pg.imprimir(i.multiplicador.paraTexto(), 6.4, b, false);
            pg.imprimir(i.quantidade.paraTexto(), 6.9, b, false);
            pg.imprimir(moeda(i.custoEstoque), 7.5, b, false);
            pg.imprimir(moeda(i.custoItem), 8, b, false);
            pg.imprimir(moeda(i.margemIdeal), 8.5, b, false);
            pg.imprimir(moeda(i.precoAtual), 9.2, b, false);
            pg.imprimir(moeda(i.vlVendaIdeal) + QStringLiteral(" ______"), 10, b);
        }
        // Reserves room for three lines, so that the blank line, the total and the rule stay
        // together; otherwise they move to a new page under its heading.
        if (pg.linha + 3 * pg.alturaLinha() > pg.limite) novaPagina();
        pg.linhaEmBranco();
        pg.imprimir(QStringLiteral("Total da Nota : ") + moeda(n.valor), 0.3);
        pg.regua(0.3, 11, 2);
    }
}
