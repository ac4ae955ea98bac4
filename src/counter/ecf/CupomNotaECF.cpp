/*
 * Turns invoices into fiscal coupons by driving the printer command by command. A run checks once
 * that the printer belongs to the company and reads its programmed rates, then takes the invoices
 * one after another: read, settle tax codes and payment form, open, sell the items, subtotal, pay,
 * close, record. Printer answers go through ExigirRetornoECF, so a refusal travels as an exception
 * and ends the whole run, leaving the later invoices untouched. What can be refused from the
 * invoice's own data is settled before the coupon opens, because from there on a failure costs a
 * cancelled coupon.
 */
#include "counter/ecf/CupomNotaECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/ProgramacaoECF.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/documents/CPFCNPJ.h"
#include "counter/ecf/UtilitarioECF.h"

#include <QRegularExpression>
#include <vector>

namespace {

// One line ready for VendeItem. aliquota holds the code the printer expects, not the percentage,
// while quantity and price stay as the invoice has them and are rounded later, when the coupon's
// total is worked out.
struct ItemCupomECF {
    QString codigo, descricao, aliquota, unidade;
    Decimal quantidade, valorUnitario;
};

// The invoice's items with the printer's tax code of each (an index of a programmed rate,
// "FF" or "II"), all settled before anything prints.
std::vector<ItemCupomECF> ItensCupomECF(const TConexaoServico &conexao, int empresa, int nota, int numero, const std::vector<TAliquotaECF> &aliquotas)
{
    std::vector<ItemCupomECF> itens;
    // The join with pro is an inner one, so an item needs its product there to appear, while a
    // missing uve or est row does not drop it. The unit is the item's own text, else the one of
    // uve, else empty.
    const auto q = conexao.abrir(QStringLiteral("select nfiprocod, coalesce(prodes, '') as prodes, coalesce(nfiqtde, 0) as qtde, "
                                                "coalesce(nfivlunit, 0) as vlunit, coalesce(nullif(nfiuveun, ''), uveun, '') as un, "
                                                "coalesce(nfialiqicms, 0) as aliq, coalesce(nficstcod, '') as cst "
                                                "from nfi join pro on procod = nfiprocod left join uve on uvecod = nfiuvecod "
                                                "left join est on estprocod = nfiprocod and estempparcod = :0 "
                                                "where nfinfcod = :1 order by nfiseq"),
                                 QVariantList{empresa, nota});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        ItemCupomECF i;
        i.codigo = QString::number(q->inteiro(QStringLiteral("nfiprocod")));
        i.descricao = q->texto(QStringLiteral("prodes")).trimmed();
        i.unidade = q->texto(QStringLiteral("un")).trimmed();
        i.quantidade = q->decimal(QStringLiteral("qtde"));
        i.valorUnitario = q->decimal(QStringLiteral("vlunit"));
        const Decimal aliquota = q->decimal(QStringLiteral("aliq"));
        // The rate and the tax situation together give the code. An empty answer means the printer
        // has no way to take this item, which refuses the whole invoice.
        const QString codigo = CodigoAliquotaECF(aliquota, q->texto(QStringLiteral("cst")));
        if (codigo.isEmpty())
            throw Excecao(QStringLiteral("Nota %1: a tributação do produto %2 (CST %3) não tem código na impressora fiscal.")
                              .arg(numero)
                              .arg(i.codigo, q->texto(QStringLiteral("cst")).trimmed()));
        i.aliquota = codigo;
        // "FF" and "II" go to the printer as they are. For another code the printer wants the
        // index under which it holds the rate, so the code is replaced by a lookup on the numeric
        // rate and remains just for the error message.
        if (codigo != QLatin1String("FF") && codigo != QLatin1String("II")) {
            i.aliquota = IndiceAliquotaICMSECF(aliquotas, aliquota);
            if (i.aliquota.isEmpty())
                throw Excecao(QStringLiteral("Nota %1: a alíquota %2 do produto %3 não está programada na impressora fiscal.").arg(numero).arg(codigo, i.codigo));
        }
        itens.push_back(i);
    }
    // Without this an invoice with no rows would open a coupon with nothing to sell.
    if (itens.empty()) throw Excecao(QStringLiteral("Nota %1 sem itens.").arg(numero));
    return itens;
}

} // namespace

void ExigirRetornoECF(int codigo)
{
    if (codigo == 1) return;
    // The lookup gives a null pointer for a code it does not know; the generic text then carries
    // the number itself.
    const auto m = MensagemRetornoBematech(codigo);
    throw Excecao(m ? m->texto : QStringLiteral("A impressora fiscal recusou o comando (retorno %1).").arg(codigo));
}

QList<int> ImprimirCuponsNotasECF(IImpressoraFiscal &impressora, const TConexaoServico &conexao, int empresa, const QList<int> &notas,
                                  const std::function<void(const QString &)> &saida)
{
    // saida is optional, and calling an empty std::function throws, so it is tested on each line.
    const auto escrever = [&saida](const QString &l) {
        if (saida) saida(l);
    };
    // A buffer of the full length, filled with spaces, for the printer to write its serial into.
    QString serie(TamanhoNumeroSerieECF, u' ');
    ExigirRetornoECF(impressora.NumeroSerie(serie));
    // Stands before the loop so that a printer of another company stops the run with no coupon
    // printed.
    ExigirImpressoraDaEmpresaECF(conexao, empresa, serie);
    std::vector<TAliquotaECF> aliquotas;
    ExigirRetornoECF(LerAliquotasECF(impressora, aliquotas));
    QList<int> impressas;
    for (int nota : notas) {
        // The company is part of the condition: an invoice of another company gives no row, just
        // like one that does not exist.
        const auto nf = conexao.abrir(QStringLiteral("select nfnum, coalesce(nfvl, 0) as nfvl, left(coalesce(tcdes, ''), 15) as forma, "
                                                     "coalesce(nullif(trim(pvecfcpf), ''), parcnpjcpf, '') as documento "
                                                     "from nf join par on parcod = nfparcod left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod "
                                                     "left join tc on tccod = nftccod where nfcod = :0 and nfempparcod = :1"),
                                      QVariantList{nota, empresa});
        // Such an invoice is passed over without a message. The caller can tell by its absence
        // from the returned list.
        if (nf->vazia()) continue;
        const int numero = nf->inteiro(QStringLiteral("nfnum"));
        // A null value was read as 0, so it is refused here together with zero and negative ones.
        if (nf->decimal(QStringLiteral("nfvl")) <= Decimal()) throw Excecao(QStringLiteral("Nota %1 sem valor.").arg(numero));
        const std::vector<ItemCupomECF> itens = ItensCupomECF(conexao, empresa, nota, numero, aliquotas);
        // the payment form of the charge type, programmed when the printer does not know it
        QString forma = nf->texto(QStringLiteral("forma")).trimmed();
        if (forma.isEmpty()) forma = QStringLiteral("Dinheiro");
        QStringList formas;
        // Read again for each invoice, since an earlier one in this run may have programmed a new
        // form.
        ExigirRetornoECF(LerFormasPagamentoECF(impressora, formas));
        if (IndiceFormaPagamentoECF(formas, forma) < 0) {
            ExigirRetornoECF(impressora.ProgramaFormaPagamentoMFD(forma, QStringLiteral("1")));
            // The list is read again because the new form's position is known from the printer's
            // own list, not from the command that programmed it.
            ExigirRetornoECF(LerFormasPagamentoECF(impressora, formas));
        }
        const int indiceForma = IndiceFormaPagamentoECF(formas, forma);
        if (indiceForma < 0) throw Excecao(QStringLiteral("A forma de pagamento %1 não pôde ser programada na impressora fiscal.").arg(forma));
        // Leaves digits and letters: "111.444.777-35" becomes "11144477735".
        const QString documento = nf->texto(QStringLiteral("documento")).remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
        escrever(QStringLiteral("Nota %1: cupom aberto").arg(numero));
        // A document that fails validation does not refuse the invoice; the coupon opens without a
        // consumer. The opening stands outside the try because a refused opening leaves no coupon
        // of this invoice to cancel.
        ExigirRetornoECF(impressora.AbreCupom(ValidarCPFCNPJ(documento, u'A') ? documento : QString()));
        // a refusal while the coupon is open cancels it: the printer is not left with a coupon
        // no invoice will own, and the invoice stays without one
        try {
            for (const ItemCupomECF &i : itens) {
                // The item's discount is zero here; differences from the invoice are settled once,
                // at the subtotal.
                ExigirRetornoECF(impressora.VendeItem(i.codigo, i.descricao, i.aliquota, i.unidade, i.quantidade, i.valorUnitario, Decimal()));
                escrever(QStringLiteral("  %1 %2 %3 x %4").arg(i.codigo, i.descricao, i.quantidade.paraTextoBR(3, false), i.valorUnitario.paraTextoBR(2, false)));
            }
            // the coupon totals the invoice: what the items leave over or under it (the
            // invoice's discount, freight or taxes) goes in at the subtotal, none when they
            // add up to it
            Decimal itensTotal;
            // Each line is rounded on its own before it is added: 1.234 x 2.99 = 3.68966 counts as
            // 3.69. Rounding the sum alone could differ by cents from a total built line by line.
            for (const ItemCupomECF &i : itens) itensTotal += (i.quantidade.arredondado(3) * i.valorUnitario.arredondado(2)).arredondado(2);
            const Decimal valorNota = nf->decimal(QStringLiteral("nfvl")).arredondado(2);
            const QString textoSubtotal = QStringLiteral("SubTotal Cupom");
            // With items of 105.00 and an invoice of 100.00, "D" takes off 5.00; with items of
            // 95.00, "A" adds 5.00. Equal totals take the second branch with 0.00. The amount is
            // thus never negative.
            if (itensTotal > valorNota)
                ExigirRetornoECF(impressora.SubtotalizaCupom(QStringLiteral("D"), QStringLiteral("$"), itensTotal - valorNota, textoSubtotal));
            else
                ExigirRetornoECF(impressora.SubtotalizaCupom(QStringLiteral("A"), QStringLiteral("$"), valorNota - itensTotal, textoSubtotal));
            // The form is named as the printer lists it, and the amount is the invoice's value,
            // which the subtotal has just been adjusted to.
            ExigirRetornoECF(impressora.EfetuaFormaPagamento(formas[indiceForma], valorNota));
            ExigirRetornoECF(impressora.TerminaFechamentoCupom(QStringLiteral("Obrigado pela preferencia")));
        } catch (...) {
            impressora.CancelaCupom();
            escrever(QStringLiteral("Nota %1: cupom cancelado").arg(numero));
            // Passes on the refusal that caused the cancellation, so the caller sees the printer's
            // first message.
            throw;
        }
        QString cupom(TamanhoNumeroCupomECF, u' ');
        // The coupon is closed by now, so reading its number and recording it stand outside the
        // try: a failure here does not cancel it.
        ExigirRetornoECF(impressora.NumeroCupom(cupom));
        const int coo = cupom.trimmed().toInt();
        RegistrarCupomNotaECF(conexao, nota, coo, serie);
        escrever(QStringLiteral("Nota %1: cupom %2 - %3").arg(numero).arg(coo).arg(formas[indiceForma]));
        impressas << nota;
    }
    return impressas;
}
