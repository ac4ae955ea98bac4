/*
 * Draws the PIS/COFINS report from top to bottom: page header, one line per invoice, that
 * invoice's items under it when an item list is given, and the totals. A null item list selects
 * the summary form; the same flag adds the second row of titles to the header and sets the invoice
 * lines in bold. espacoRelatorioPISCOFINS runs before each invoice, each item and the totals, and
 * repeats the header whenever it has to turn the page.
 */
#include "books/listings/RelatorioPISCOFINS.h"

#include "framework/data/FormatoCampo.h"

#include <QLocale>

namespace {

QString valorRelatorioPISCOFINS(const Decimal &d)
{
    return FormatarNumero(QStringLiteral("#,##0.00"), d);
}

// Columns of the invoice lines (cm) and of the item lines.
constexpr double kColunasNotaPC[] = {0.8, 2.6, 3.6, 8.8, 11.0, 13.4, 15.8, 18.2, 20.3};
// An entry is the left edge of a column printed without an alignment and the right edge of one
// printed with 'd': the product code starts at 1.4 cm, while the quantity ends at 11.6 cm. Titles
// and values share these entries, so moving one moves both.
constexpr double kColunasItemPC[] = {1.4, 2.9, 9.8, 11.6, 13.3, 14.8, 16.5, 18.2, 20.3};

void cabecalhoRelatorioPISCOFINS(TPaginaDesenhada &p, const TParametrosRelatorioPISCOFINS &par, bool analitico)
{
    p.linha = 1.2;
    p.definirFonte(QStringLiteral("Arial"), 12);
    p.imprimir(QStringLiteral("Relatório de PIS/COFINS - ") + par.TituloCab, 10.5, true, true, u'c');
    // This size stays in force after the header: the lines below set no font of their own, so each
    // page's body depends on this call.
    p.definirFonte(QStringLiteral("Arial"), 8);
    p.imprimir(QStringLiteral("Período: ") + par.Periodo, 0.8, false, false);
    // The period before it left the line open, so the page number lands on the same line, ending
    // at the right margin.
    p.imprimir(QStringLiteral("Página: ") + QString::number(p.pagina), 20.3, false, true, u'd');
    p.regua(0.8, 20.3, 1);
    p.imprimir(QStringLiteral("Número"), kColunasNotaPC[0], true, false);
    p.imprimir(QStringLiteral("Série"), kColunasNotaPC[1], true, false);
    p.imprimir(QStringLiteral("Parceiro"), kColunasNotaPC[2], true, false);
    p.imprimir(QStringLiteral("Emissão"), kColunasNotaPC[3], true, false);
    p.imprimir(QStringLiteral("Valor Total"), kColunasNotaPC[5], true, false, u'd');
    p.imprimir(QStringLiteral("Tributado"), kColunasNotaPC[6], true, false, u'd');
    p.imprimir(QStringLiteral("Isento"), kColunasNotaPC[7], true, false, u'd');
    p.imprimir(QStringLiteral("Apuração P/C"), kColunasNotaPC[8], true, true, u'd');
    if (analitico) {
        p.imprimir(QStringLiteral("Produto"), kColunasItemPC[0], true, false);
        p.imprimir(QStringLiteral("Descrição"), kColunasItemPC[1], true, false);
        p.imprimir(QStringLiteral("Qtde"), kColunasItemPC[3], true, false, u'd');
        p.imprimir(QStringLiteral("Valor total"), kColunasItemPC[4], true, false, u'd');
        p.imprimir(QStringLiteral("PIS+COFINS%"), kColunasItemPC[5], true, false, u'd');
        p.imprimir(QStringLiteral("Redução"), kColunasItemPC[6], true, false, u'd');
        p.imprimir(QStringLiteral("B.Calc"), kColunasItemPC[7], true, false, u'd');
        p.imprimir(par.TituloItem, kColunasItemPC[8], true, true, u'd');
    }
    p.regua(0.8, 20.3, 1);
}

void espacoRelatorioPISCOFINS(TPaginaDesenhada &p, const TParametrosRelatorioPISCOFINS &par, bool analitico)
{
    if (!p.alemDoLimite()) return;
    p.novaPagina();
    // Raised before the header is drawn, because the header prints it. The first page shows
    // whatever number p already holds on entry.
    ++p.pagina;
    cabecalhoRelatorioPISCOFINS(p, par, analitico);
}

} // namespace

QString DataExtensoPISCOFINS(const QString &municipio, const QDate &data)
{
    // The locale is fixed so that the month name comes out in Portuguese whatever the machine's
    // language. The day keeps its leading zero: 5 March 2024 in Goiânia gives "Goiânia, 05 de
    // março de 2024".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return municipio + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
           br.monthName(data.month(), QLocale::LongFormat) + QStringLiteral(" de ") + data.toString(QStringLiteral("yyyy"));
}

void DesenharRelatorioPISCOFINS(TPaginaDesenhada &p, const TParametrosRelatorioPISCOFINS &par, const QList<TNotaPISCOFINS> &notas,
                                const QList<TItemPISCOFINS> *itens)
{
    const bool analitico = itens != nullptr;
    p.limite = 27.5;
    cabecalhoRelatorioPISCOFINS(p, par, analitico);
    for (const TNotaPISCOFINS &n : notas) {
        espacoRelatorioPISCOFINS(p, par, analitico);
        p.imprimir(QString::number(n.numero), kColunasNotaPC[0], analitico, false);
        p.imprimir(n.serie, kColunasNotaPC[1], analitico, false);
        // The name is cut at 30 characters because the issue date starts at 8.8 cm on the same
        // line.
        p.imprimir(QString::number(n.parceiro) + QStringLiteral(" - ") + n.nomeParceiro.left(30), kColunasNotaPC[2], analitico, false);
        p.imprimir(n.emissao.toString(QStringLiteral("dd/MM/yyyy")), kColunasNotaPC[3], analitico, false);
        p.imprimir(valorRelatorioPISCOFINS(n.valorTotal), kColunasNotaPC[5], analitico, false, u'd');
        p.imprimir(valorRelatorioPISCOFINS(n.tributado), kColunasNotaPC[6], analitico, false, u'd');
        p.imprimir(valorRelatorioPISCOFINS(n.isento), kColunasNotaPC[7], analitico, false, u'd');
        p.imprimir(valorRelatorioPISCOFINS(n.apuracao), kColunasNotaPC[8], analitico, true, u'd');
        if (!analitico) continue;
        for (const TItemPISCOFINS &i : *itens) {
            // The whole item list is scanned for each invoice, so items may come in any order, but
            // the work grows as invoices times items. Number, series and party must all agree,
            // since two parties can use the same number and series. An item that matches no
            // invoice is not printed.
            if (i.numero != n.numero || i.serie != n.serie || i.parceiro != n.parceiro) continue;
            espacoRelatorioPISCOFINS(p, par, analitico);
            p.imprimir(QString::number(i.produto), kColunasItemPC[0], false, false);
            p.imprimir(i.descricao.left(40), kColunasItemPC[1], false, false);
            p.imprimir(FormatarNumero(QStringLiteral("#,##0.000"), i.quantidade), kColunasItemPC[3], false, false, u'd');
            p.imprimir(valorRelatorioPISCOFINS(i.valorTotal), kColunasItemPC[4], false, false, u'd');
            p.imprimir(valorRelatorioPISCOFINS(i.pisCofins), kColunasItemPC[5], false, false, u'd');
            p.imprimir(valorRelatorioPISCOFINS(i.reducao), kColunasItemPC[6], false, false, u'd');
            p.imprimir(valorRelatorioPISCOFINS(i.basePISCOFINS), kColunasItemPC[7], false, false, u'd');
            p.imprimir(valorRelatorioPISCOFINS(i.apuracao), kColunasItemPC[8], false, true, u'd');
        }
    }
    p.limite = 25.5;   // room for the totals
    // With the limit lowered from 27.5 to 25.5, the same check now asks for two more free
    // centimetres. After a last line at 26.0, where another item would still have fitted, the
    // totals go to a new page under a repeated header. The lower limit stays set on p afterwards;
    // the next run of this function puts 27.5 back.
    espacoRelatorioPISCOFINS(p, par, analitico);
    p.regua(0.8, 20.3, 1);
    const TResumoPISCOFINS &r = par.resumo;
    p.imprimir(QStringLiteral("Qtde de Notas: ") + QString::number(par.QtdeClientes), 0.8, true);
    p.imprimir(QStringLiteral("Valor Total das Notas: ") + valorRelatorioPISCOFINS(r.totalNotas) + QStringLiteral("   Valor Total dos Produtos: ") +
                   valorRelatorioPISCOFINS(r.totalProdutos),
               0.8, true);
    p.imprimir(QStringLiteral("Tributado: ") + valorRelatorioPISCOFINS(r.tributado) + QStringLiteral("   Isento: ") + valorRelatorioPISCOFINS(r.isento) +
                   QStringLiteral("   Apuração: ") + valorRelatorioPISCOFINS(r.apuracao),
               0.8, true);
    p.linhaEmBranco();
    p.imprimir(par.Data, 0.8);
}
