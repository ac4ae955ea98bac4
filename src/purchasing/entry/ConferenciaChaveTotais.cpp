/*
 * Two checks on a typed entry invoice, one of its NF-e key against number and series and one of
 * its header totals against the item sums. Each throws ErroCaixaEntrada at the first difference,
 * passing the name of the field concerned, and returns silently when all agree.
 */
#include "purchasing/entry/ConferenciaChaveTotais.h"

#include "framework/data/FormatoCampo.h"
#include "framework/documents/ChaveNFe.h"
#include "purchasing/entry/LancamentoEntrada.h"

void ConferirChaveNumeroSerie(const QString &chave, int numero, const QString &serie)
{
    if (!::ValidarChaveNFe(chave)) throw ErroCaixaEntrada(QStringLiteral("Chave Inválida."), QStringLiteral("nfechave"));
    // The key is validated first, so these fixed positions exist. Converting to a number drops the
    // leading zeros: "000001234" becomes 1234.
    const int numeroChave = chave.mid(25, 9).toInt();
    if (numeroChave != numero)
        throw ErroCaixaEntrada(QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :") +
                                   QString::number(numeroChave) + QStringLiteral("\r\nNúmero da Nota informado :") + QString::number(numero),
                               QStringLiteral("nfnum"));
    // The key's "001" becomes "1" and is compared as text, so the series must be given without
    // leading zeros.
    const QString serieChave = QString::number(chave.mid(22, 3).toInt());
    if (serieChave != serie.trimmed())
        throw ErroCaixaEntrada(QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :") + serieChave +
                                   QStringLiteral("\r\nSérie informada :") + serie.trimmed(),
                               QStringLiteral("nfserie"));
}

// Compares the amounts as formatted with two decimals, so differences below that are ignored:
// 10.001 and 10.004 agree. The order of the list decides which mismatch is reported, and an empty
// list passes.
void ConferirTotaisCabecalho(const std::vector<TTotalCabecalhoItens> &totais)
{
    for (const auto &t : totais) {
        const QString cab = FormatarNumero(QStringLiteral("#,##0.00"), t.cabecalho);
        const QString itens = FormatarNumero(QStringLiteral("#,##0.00"), t.itens);
        if (cab != itens)
            throw ErroCaixaEntrada(QStringLiteral("Campo :") + t.rotulo + QStringLiteral(". Valor do cabeçalho difere do somatório dos ítens.") +
                                       QStringLiteral("\r\nVl. Cab. :") + cab + QStringLiteral("\r\nVl. Itens:") + itens + QStringLiteral("\r\n"),
                                   t.campo);
    }
}
