/*
 * Formats the settlement's counts and totals into three panel texts, showing zeros while nothing
 * is loaded.
 */
#include "counter/PaineisEfetivacao.h"

#include "finance/cash/DesdobramentoEfetivacao.h"

TPaineisEfetivacao PaineisEfetivacao(const TDesdobramentoEfetivacao &d)
{
    const bool carregado = d.Carregado();
    // Pads to two places without cutting: 2 becomes 02 and 100 stays 100.
    const auto quantidade = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    TPaineisEfetivacao p;
    p.parcelas = QStringLiteral("Qtde de documentos: %1   Total Parcelas a Efetivar: %2")
                     .arg(quantidade(carregado ? d.QuantidadeMarcadas() : 0))
                     .arg((carregado ? d.TotalMarcado() : Decimal()).paraTextoBR(2));
    // The credit is asked for only when the documents are open and hold a row; otherwise it shows
    // 0,00.
    const bool documentos = carregado && d.Documentos.ativo() && !d.Documentos.vazio();
    p.documentos = QStringLiteral("Qtde de documentos: %1   Total Parcelas: %2   Crédito: %3")
                       .arg(carregado ? d.QuantidadeDocumentos() : 0)
                       .arg((carregado ? d.TotalDocumentos() : Decimal()).paraTextoBR(2))
                       .arg((documentos ? d.CreditoCliente() : Decimal()).paraTextoBR(2));
    const int diferenca = carregado ? d.DiferencaQuantidade() : 0;
    // The sign is put on after padding, so -3 reads -03; padded as it stands it would already fill
    // two places.
    p.diferencas = QStringLiteral("Diferença de Qtdes.: %1   Diferença dos Totais: %2")
                       .arg(diferenca < 0 ? QStringLiteral("-") + quantidade(-diferenca) : quantidade(diferenca))
                       .arg((carregado ? d.DiferencaParcelas() : Decimal()).paraTextoBR(2));
    return p;
}
