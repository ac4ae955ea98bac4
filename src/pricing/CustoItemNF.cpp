/*
 * Fills a TPoliticaCusto with the amounts of one purchase invoice item and asks it for the costs
 * the kind calls for. The source is chosen by the invoice dataset alone: when it is open, supplier
 * and item come from the datasets, otherwise both are queried. Both paths go through preencher,
 * which knows just column names and two reader functions, so the mapping from columns to policy
 * fields exists once.
 */
#include "pricing/CustoItemNF.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/PoliticaCusto.h"

#include <functional>

namespace {

// the columns read from the item, in the order preencher takes them
const char *const ColunasItem[] = {"nfivl", "nfivlfrete", "nfivlseguro", "nfivldesc", "nfiuvemult", "nfiqtde",
                                   "nfivlipi", "nfivloutrasdesp", "nfivldespnrat", "nfivlicmsst", "nfivlicms",
                                   "nfivlpis", "nfivlcofins", "nfivlfreteconhecfrete", "nfivloutrasdespforn",
                                   "nfiaprovcredicms", "nfiaprovcredpiscofins", "nfiaprovcredipi"};

using LeitorDecimal = std::function<Decimal(const char *)>;
using LeitorTexto = std::function<QString(const char *)>;

// A column added here must also be added to ColunasItem, because the stored path finds each value
// by its name's position in that list.
void preencher(TPoliticaCusto &p, const LeitorDecimal &d, const LeitorTexto &t)
{
    p.ValorItem = d("nfivl");
    p.ValorFrete = d("nfivlfrete");
    p.ValorSeguro = d("nfivlseguro");
    p.ValorDesconto = d("nfivldesc");
    p.Multiplicador = d("nfiuvemult");
    p.Quantidade = d("nfiqtde");
    p.ValorIPI = d("nfivlipi");
    p.ValorOutrasDespesas = d("nfivloutrasdesp");
    p.ValorDespesasNaoRateadas = d("nfivldespnrat");
    p.ValorST = d("nfivlicmsst");
    p.DefinirCreditoICMS(d("nfivlicms"));
    // The policy holds PIS and COFINS as a single credit: 16.50 and 76.00 go in as 92.50.
    p.DefinirCreditoPISCOFINS(d("nfivlpis") + d("nfivlcofins"));
    // The same IPI amount is both a cost component and a possible credit; the nfiaprovcredipi flag
    // is passed on separately.
    p.DefinirCreditoIPI(d("nfivlipi"));
    p.ValorFreteConhecimento = d("nfivlfreteconhecfrete");
    p.ValorOutrasDespesasFornecedor = d("nfivloutrasdespforn");
    p.DefinirAproveitaCreditoICMS(t("nfiaprovcredicms") == QLatin1String("S"));
    p.DefinirAproveitaCreditoPISCOFINS(t("nfiaprovcredpiscofins") == QLatin1String("S"));
    p.DefinirAproveitaCreditoIPI(t("nfiaprovcredipi") == QLatin1String("S"));
}

} // namespace

void CalcularCustoItemNF(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto,
                         const QString &tipo, bool, std::vector<Decimal> &resultado)
{
    std::unique_ptr<TPoliticaCusto> politica;
    if (notaFiscal && notaFiscal->ativo()) {
        politica = std::make_unique<TPoliticaCusto>(produto, notaFiscal->campo(QStringLiteral("nfparcod")).valor().toInt());
        // With the invoice open but no open item, the amounts keep their defaults and the stored
        // item is not consulted.
        if (item && item->ativo()) {
            auto campo = [item](const char *nome) { return item->localizarCampo(QString::fromLatin1(nome)); };
            // A field absent from the dataset reads as 0 or as empty text, and an empty flag means
            // the credit is not used.
            preencher(*politica,
                      [&](const char *n) { auto *c = campo(n); return c ? c->decimal() : Decimal(); },
                      [&](const char *n) { auto *c = campo(n); return c ? c->texto() : QString(); });
            if (auto *c = campo("nfivlicmsefet")) politica->DefinirCreditoICMSEfetivo(c->decimal());
        }
    } else {
        const int fornecedor = ValorInteiro(SelecionarValor(QStringLiteral("select nfparcod from nf where nfcod = :0"), nfcod));
        politica = std::make_unique<TPoliticaCusto>(produto, fornecedor);
        QStringList colunas;
        for (const char *c : ColunasItem) colunas << QString::fromLatin1(c);
        // When the product occurs on several lines of the invoice, the one with the lowest nficod
        // is used.
        const QVariantList v = SelecionarValor(
            QStringLiteral("select %1 from nfi join nf on nfinfcod = nfcod where nfcod = :0 and nfiprocod = :1 "
                           "and nfempparcod = :2 order by nficod limit 1").arg(colunas.join(QStringLiteral(", "))),
            {nfcod, produto, EmpresaAtual}).toList();
        auto indice = [&](const char *nome) { return int(colunas.indexOf(QString::fromLatin1(nome))); };
        // If no row was found the list is empty, so amounts read as 0 and flags as not set.
        preencher(*politica,
                  [&](const char *n) { const int i = indice(n); return i < v.size() ? ValorDecimal(v[i]) : Decimal(); },
                  [&](const char *n) { const int i = indice(n); return i < v.size() ? ValorTexto(v[i]) : QString(); });
    }
    // For "T" the purchase cost stays first. Other kinds leave resultado as the caller passed it,
    // although the reads above have already run.
    if (tipo == QLatin1String("C")) resultado = {politica->CustoCompra()};
    else if (tipo == QLatin1String("R")) resultado = {politica->CustoReal()};
    else if (tipo == QLatin1String("T")) resultado = {politica->CustoCompra(), politica->CustoReal()};
}
