#pragma once
// "Imprimir Cupom Fiscal" of the fiscal-printer utility without its window: a fiscal coupon
// for each invoice of the series "ECF" chosen, printed on the station's printer with the
// invoice's items, its consumer and its charge type as the payment form, and recorded on the
// invoice (nfecf, nf_num_cupom) only once the printer closed it.
#include <QList>
#include <QString>
#include <functional>

class IImpressoraFiscal;
class TConexaoServico;

// A printer answer other than success (1) raises with the printer's message.
void ExigirRetornoECF(int codigo);

// Prints the coupons in the order given and answers the invoices that got theirs. The printer
// must be one of the company's ("Esta impressora instalada não está configurada para a esta
// empresa." and nothing printed). An invoice's payment form is the first 15 characters of its
// charge type, programmed into the printer when the printer has none of that description;
// its consumer is the order's CPF/CNPJ (else the party's) when valid. Every item's tax code
// is settled before the coupon opens: a rate the printer has not programmed, or a tax
// situation it cannot take, refuses that invoice with nothing printed. A printer refusal
// raises with the printer's message; the invoices printed before keep their coupon. saida
// receives the lines of the tape shown meanwhile.
QList<int> ImprimirCuponsNotasECF(IImpressoraFiscal &impressora, const TConexaoServico &conexao, int empresa, const QList<int> &notas,
                                  const std::function<void(const QString &)> &saida = {});
