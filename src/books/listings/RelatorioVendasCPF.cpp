/*
 * Draws the consumer-sales report in one pass over a flat list of items, grouping them by
 * comparing each item with the invoice currently open. Debit and credit build up per invoice, move
 * into the report totals when the invoice is closed, and are printed at the end. The items of an
 * invoice must be adjacent: one that turned up again later would open a second block with its own
 * sums. Room on the page is checked before an item is drawn, and a page break inside an invoice
 * draws its block again.
 */
#include "books/listings/RelatorioVendasCPF.h"

#include "books/listings/PaginaRelatorioCPF.h"
#include "framework/data/FormatoCampo.h"

namespace {

QString valorVendasCPF(const Decimal &d)
{
    return FormatarNumero(QStringLiteral("#,##0.00"), d);
}

QString aliquotaVendasCPF(const Decimal &d)
{
    return FormatarNumero(QStringLiteral("#,##0%"), d);
}

// A quantity as the field's text: "10", "2,5".
QString quantidadeVendasCPF(const Decimal &d)
{
    return d.paraTexto().replace(u'.', u',');
}

// A zero quantity gives a unit value of zero instead of a division by zero. A total of 30,00 for 4
// units gives 7,50.
Decimal unitarioVendasCPF(const Decimal &total, const Decimal &quantidade)
{
    return quantidade.ehZero() ? Decimal() : total / quantidade;
}

// Holds the state of a single run. The header data is kept by reference and the open invoice by
// pointer into the item list, so both must live until executar() returns. The report totals are
// not cleared, so a second run on the same object would add to the first.
class TDesenhoVendasCPF {
public:
    TDesenhoVendasCPF(TPaginaDesenhada &pagina, const TCabecalhoVendasCPF &cabecalho)
        : r(pagina, TituloRelatorioVendasCPF, cabecalho.localData), c(cabecalho)
    {
        // Captures this, so the object must not be copied or moved: a copy would write the page
        // header from the first object's data.
        r.complementoCabecalho = [this] { complementoCabecalho(); };
    }

    void executar(const QList<TItemVendaCPF> &itens)
    {
        r.iniciar();
        for (const TItemVendaCPF &i : itens) linha(i);
        // An invoice is otherwise closed by the arrival of the next one, so the last needs this
        // call. With an empty list it does nothing and the totals print as zero.
        fecharNota();
        totais();
    }

private:
    // Free centimetres asked for below the current line. With the limit at 22, the check for an
    // item fails from 18 cm on (18 + 4 = 22) and the one for the totals from 19 cm on.
    static constexpr double kEspacoLinha = 4.0, kEspacoTotais = 3.0;

    void complementoCabecalho()
    {
        const QString periodo = c.qualquerData ? QStringLiteral("Periodo : Qualquer Data")
                                               : QStringLiteral("Periodo: ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                                     QStringLiteral(" até ") + c.fim.toString(QStringLiteral("dd/MM/yyyy"));
        r.p.imprimir(periodo, 0.3, true, true);
        r.reguaDupla();
        // In the synthetic form an invoice is a single row, so its column titles belong to the
        // page header. In the analytic form bloco() writes the titles with each invoice.
        if (c.analitico) return;
        r.p.imprimir(QStringLiteral("Nota Fiscal"), 0.3, true, false);
        r.p.imprimir(QStringLiteral("Carregamento"), 3.0, true, false);
        r.p.imprimir(QStringLiteral("Valor Total"), 6.0, true, false);
        r.p.imprimir(QStringLiteral("B.Calc.ICMS"), 9.0, true, false);
        r.p.imprimir(QStringLiteral("Valor ICMS"), 12.0, true, false);
        r.p.imprimir(QStringLiteral("Debito"), 17.0, true, false, u'd');
        r.p.imprimir(QStringLiteral("Credito"), 19.5, true, false, u'd');
        r.p.imprimir(QStringLiteral("Apuração"), 22.5, true, true, u'd');
    }

    // One row of the statement: a new invoice closes the current one and opens its block; an
    // invoice that reaches the foot of the page goes on on the next one, under its block again.
    void linha(const TItemVendaCPF &i)
    {
        // For invoice A with two items followed by invoice B, the first item opens A, the second
        // only adds to it, and B's first item closes A before opening B.
        const bool mesma = m_atual && m_atual->mesmaNota(i);
        if (!r.semEspaco(kEspacoLinha)) {
            if (!mesma) {
                // Must come before m_atual changes: closing prints the sums of the invoice still
                // open, may draw its block again on a new page, and then clears both.
                fecharNota();
                m_atual = &i;
                bloco(i);
            }
            item(i);
            return;
        }
        if (!mesma) {
            fecharNota();
            m_atual = &i;
        }
        // the closing may have started the page already
        if (r.semEspaco(kEspacoLinha)) r.novaPagina();
        // For an invoice that merely continues, this is the block's second printing. The sums are
        // left alone, so the closing still covers the items of both pages.
        bloco(*m_atual);
        item(i);
    }

    void bloco(const TItemVendaCPF &n)
    {
        // A loading number of zero or less is shown as a blank.
        const QString carregamento = n.carregamento > 0 ? QString::number(n.carregamento) : QString();
        if (c.analitico) {
            r.texto(QStringLiteral("Nota Fiscal"), 0.3, true);
            r.texto(QStringLiteral("Carregamento"), 3.0, true);
            r.texto(QStringLiteral("Valor Total"), 6.0, true);
            r.texto(QStringLiteral("B.Calc.ICMS"), 9.0, true);
            r.texto(QStringLiteral("Valor ICMS"), 12.0, true, true);
        }
        r.texto(QString::number(n.numero), 0.3);
        r.texto(carregamento, 3.0);
        r.texto(valorVendasCPF(n.valorNota), 6.0);
        r.texto(valorVendasCPF(n.baseNota), 9.0);
        // Ends the line only in the analytic form. In the synthetic one the row stays open,
        // because its debit and credit are not known until the invoice's last item has been added.
        r.texto(valorVendasCPF(n.icmsNota), 12.0, false, c.analitico);
        if (!c.analitico) return;   // the closing completes the line
        r.texto(QStringLiteral("Produto"), 3.0, true);
        r.texto(QStringLiteral("Descrição"), 5.0, true);
        r.texto(QStringLiteral("Qtde"), 16.0, true, false, u'd');
        r.texto(QStringLiteral("Valor Unit."), 18.0, true, false, u'd');
        r.texto(QStringLiteral("Valor Total"), 20.5, true, false, u'd');
        r.texto(QStringLiteral("Aliq ICMS"), 23.0, true, false, u'd');
        r.texto(QStringLiteral("Base Calc."), 25.0, true, false, u'd');
        r.texto(QStringLiteral("Apuração"), 27.0, true, true, u'd');
        r.linhaEmBranco();
    }

    void item(const TItemVendaCPF &i)
    {
        // Added before the early return, since the synthetic form prints no items but still needs
        // their sums.
        m_debitoNota += i.debito;
        m_creditoNota += i.credito;
        if (!c.analitico) return;
        r.texto(QString::number(i.produto), 3.0);
        r.texto(i.descricao, 5.0);
        r.texto(quantidadeVendasCPF(i.quantidade), 16.0, false, false, u'd');
        r.texto(valorVendasCPF(unitarioVendasCPF(i.valorTotal, i.quantidade)), 18.0, false, false, u'd');
        r.texto(valorVendasCPF(i.valorTotal), 20.5, false, false, u'd');
        r.texto(aliquotaVendasCPF(i.aliquota), 23.0, false, false, u'd');
        r.texto(valorVendasCPF(i.baseICMS), 25.0, false, false, u'd');
        r.texto(valorVendasCPF(i.debito), 27.0, false, true, u'd');
        if (!i.temEntrada) {
            r.texto(QStringLiteral("Não existem entradas para esse produto. "), 5.0, false, true);
        } else {
            r.texto(QStringLiteral("Nota de entrada: ") + FormatarNumero(QStringLiteral("000000"), Decimal(i.entradaNumero)) +
                        QStringLiteral("  serie: ") + i.entradaSerie,
                    5.0);
            r.texto(quantidadeVendasCPF(i.entradaQuantidadeInteira), 16.0, false, false, u'd');
            // The unit value divides by the entry's own quantity, not by the whole number printed
            // beside it. An entry of 2,5 units worth 25,00 shows 10,00, so the printed quantity
            // times the printed unit value need not give the printed total.
            r.texto(valorVendasCPF(unitarioVendasCPF(i.entradaValorTotal, i.entradaQuantidade)), 18.0, false, false, u'd');
            r.texto(valorVendasCPF(i.entradaValorTotal), 20.5, false, false, u'd');
            r.texto(aliquotaVendasCPF(i.entradaAliquota), 23.0, false, false, u'd');
            r.texto(valorVendasCPF(i.entradaBaseICMS), 25.0, false, false, u'd');
            r.texto(valorVendasCPF(i.credito), 27.0, false, true, u'd');
            if (i.semCredito)
                r.texto(QStringLiteral("Quantidade da entrada arredondada para 0: sem crédito."), 5.0, false, true);
        }
        r.linhaEmBranco();
    }

    void fecharNota()
    {
        // Makes the call harmless when no invoice is open, as for the first item of the list or an
        // empty list.
        if (!m_atual) return;
        if (c.analitico) {
            // no room for the closing: it goes on the next page under the invoice's block
            if (r.semEspaco(kEspacoLinha)) {
                r.novaPagina();
                bloco(*m_atual);
            }
            r.texto(QStringLiteral("Débito: ") + valorVendasCPF(m_debitoNota), 0.3, true);
            r.texto(QStringLiteral("Crédito: ") + valorVendasCPF(m_creditoNota), 5.0, true);
            r.texto(ApuracaoVendasCPF(m_debitoNota, m_creditoNota, false), 10.0, true, true);
            r.regua();
        } else {
            r.texto(valorVendasCPF(m_debitoNota), 17.0, false, false, u'd');
            r.texto(valorVendasCPF(m_creditoNota), 19.5, false, false, u'd');
            // The synthetic row shows the difference without a sign or a side: debit 100,00 and
            // credit 130,00 print 30,00, and the reader compares the two columns. The analytic
            // closing names the side through ApuracaoVendasCPF.
            const Decimal diferenca = m_debitoNota > m_creditoNota ? m_debitoNota - m_creditoNota : m_creditoNota - m_debitoNota;
            r.texto(valorVendasCPF(diferenca), 22.5, false, true, u'd');
        }
        // The sums go into the totals unrounded; rounding happens once, in totais().
        m_debitoTotal += m_debitoNota;
        m_creditoTotal += m_creditoNota;
        m_debitoNota = m_creditoNota = Decimal();
        m_atual = nullptr;
    }

    void totais()
    {
        if (r.semEspaco(kEspacoTotais)) r.novaPagina();
        // Rounded before they are compared and subtracted, so that the printed difference agrees
        // with the two printed totals. Debit 10,004 and credit 5,006 become 10,00 and 5,01 and
        // give 4,99, where the unrounded difference of 4,998 would have printed as 5,00.
        const Decimal debito = m_debitoTotal.arredondadoPar(2), credito = m_creditoTotal.arredondadoPar(2);
        // In the analytic form the closing of the last invoice has already drawn a rule here.
        if (!c.analitico) r.regua();
        r.texto(QStringLiteral("Total Débito: ") + valorVendasCPF(debito), 0.3, true);
        r.texto(QStringLiteral("Total Crédito: ") + valorVendasCPF(credito), 6.0, true);
        r.texto(ApuracaoVendasCPF(debito, credito, true), 21.0, true, true);
        r.regua();
    }

    TPaginaRelatorioCPF r;
    const TCabecalhoVendasCPF &c;
    // The first item of the open invoice, or null when none is open. Its invoice fields are what
    // bloco() prints again after a page break.
    const TItemVendaCPF *m_atual = nullptr;
    Decimal m_debitoNota, m_creditoNota, m_debitoTotal, m_creditoTotal;
};

} // namespace

// The amount is never negative, because the label carries the side: debit 100 against credit 130
// gives "SubTotal de Crédito: 30,00". Equal amounts take the neutral label with 0,00.
QString ApuracaoVendasCPF(const Decimal &debito, const Decimal &credito, bool total)
{
    if (debito > credito)
        return (total ? QStringLiteral("Total de Débito: ") : QStringLiteral("SubTotal de Débito: ")) + valorVendasCPF(debito - credito);
    if (debito == credito)
        return (total ? QStringLiteral("Apuração Total: ") : QStringLiteral("Apuração: ")) + valorVendasCPF(credito - debito);
    return (total ? QStringLiteral("Total de Crédito: ") : QStringLiteral("SubTotal de Crédito: ")) + valorVendasCPF(credito - debito);
}

void DesenharRelatorioVendasCPF(TPaginaDesenhada &pagina, const TCabecalhoVendasCPF &cabecalho, const QList<TItemVendaCPF> &itens)
{
    TDesenhoVendasCPF(pagina, cabecalho).executar(itens);
}
