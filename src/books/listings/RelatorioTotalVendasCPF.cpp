/*
 * Prints three pairs of lines, each an overall amount followed by the consumers' part of it with
 * its percentage. The amounts arrive ready in TTotalVendasCPF, and the layout and header come from
 * TPaginaRelatorioCPF.
 */
#include "books/listings/RelatorioTotalVendasCPF.h"

#include "books/listings/PaginaRelatorioCPF.h"
#include "framework/data/FormatoCampo.h"

namespace {

void linhaTotalCPF(TPaginaRelatorioCPF &r, const QString &rotulo, const Decimal &valor)
{
    r.texto(rotulo, 0.3, true);
    r.texto(FormatarNumero(QStringLiteral("#,##0.00"), valor), 15.0, false, true, u'd');
}

// The label and the amount leave the line open and the percentage ends it, so the three texts
// share one line. The total serves only to work out the share; linhaTotalCPF has printed it on the
// line above.
void linhaParteCPF(TPaginaRelatorioCPF &r, const QString &rotulo, const Decimal &parte, const Decimal &total)
{
    r.texto(rotulo, 0.3, true);
    r.texto(FormatarNumero(QStringLiteral("#,##0.00"), parte), 15.0, false, false, u'd');
    r.texto(FormatarNumero(QStringLiteral("#,##0.00"), PercentualVendasCPF(parte, total)) + QStringLiteral(" %"), 20.0, false, true, u'd');
}

} // namespace

void DesenharRelatorioTotalVendasCPF(TPaginaDesenhada &pagina, const QString &localData, const QDate &inicio, const QDate &fim,
                                     const TTotalVendasCPF &t)
{
    TPaginaRelatorioCPF r(pagina, TituloRelatorioTotalVendasCPF, localData);
    // Has to be set before iniciar(), which draws the first header and calls it straight away. It
    // captures r by reference, so it is valid only while this function runs.
    r.complementoCabecalho = [&r] { r.reguaDupla(); };
    r.iniciar();
    r.texto(QStringLiteral("Periodo: ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") +
                fim.toString(QStringLiteral("dd/MM/yyyy")),
            0.3, true, true);
    r.linhaEmBranco();
    linhaTotalCPF(r, QStringLiteral("Total de Notas Fiscais Faturadas: "), t.notas);
    linhaParteCPF(r, QStringLiteral("Total de Notas Fiscais Faturadas para CPF: "), t.notasCPF, t.notas);
    r.linhaEmBranco();
    r.linhaEmBranco();
    linhaTotalCPF(r, QStringLiteral("Total de Pedidos Aprovados até o momento: "), t.pedidos);
    linhaParteCPF(r, QStringLiteral("Total de Pedidos Aprovados até o momento para CPF: "), t.pedidosCPF, t.pedidos);
    r.linhaEmBranco();
    r.linhaEmBranco();
    linhaTotalCPF(r, QStringLiteral("Previsão de Faturamento até o momento : "), t.previsao());
    linhaParteCPF(r, QStringLiteral("Previsão de Faturamento até o momento para CPF: "), t.previsaoCPF(), t.previsao());
    r.reguaDupla();
}
