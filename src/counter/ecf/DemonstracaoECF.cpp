/*
 * Gives the simulated printer a past by sending it the commands of real sales, day after day, each
 * day ended by a Z reduction. A lock file keeps a second run out, the serial is registered for the
 * company, and a printer that already has documents is left as it is. The dates come from a local
 * clock plugged into the simulator and moved before each coupon. Products, quantities and times
 * derive from the day of the month, with no random part.
 */
#include "counter/ecf/DemonstracaoECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "counter/ecf/CupomNotaECF.h"

#include <QDateTime>
#include <QLockFile>
#include <vector>

namespace {

struct ProdutoDemonstracaoECF {
    QString codigo, descricao, aliquota;
    Decimal preco;
};

} // namespace

int PrepararImpressoraDemonstracao(TImpressoraFiscalSimulada &ecf, const TConexaoServico &conexao, int empresa)
{
    // one preparation at a time: two demo loads at once leave the second to the first
    QLockFile trava(ecf.pasta() + QStringLiteral("/demonstracao.lock"));
    // Does not wait for the lock. Once taken, it is held until the function returns, so the check
    // for documents and the printing belong to the same holder.
    if (!trava.tryLock(0)) return 0;
    QString serie(TamanhoNumeroSerieECF, u' ');
    ExigirRetornoECF(ecf.NumeroSerie(serie));
    // Inserts just for a company that exists in emp, and a repeated run changes nothing. It
    // precedes the check for documents, so a printer with history has its serial accepted too.
    conexao.executar(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) select :0, :1 where exists (select 1 from emp where empparcod = :2) "
                                    "on conflict do nothing"),
                     QVariantList{empresa, serie.trimmed(), empresa});
    if (!ecf.Documentos().empty()) return 0;

    // the company's first products, else shop items of our own; the rates the printer comes with
    std::vector<ProdutoDemonstracaoECF> produtos;
    // These lists go by position: product 0 gets "01" and 12.90, product 3 gets "II" and 3.10.
    const QStringList aliquotas{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("FF"), QStringLiteral("II")};
    const QStringList precos{QStringLiteral("12.90"), QStringLiteral("4.50"), QStringLiteral("7.25"), QStringLiteral("3.10")};
    const auto q = conexao.abrir(QStringLiteral("select procod, coalesce(prodes, '') as prodes from pro join est on estprocod = procod and estempparcod = :0 "
                                                "order by procod limit 4"),
                                 empresa);
    for (q->primeiro(); !q->eof(); q->proximo())
        produtos.push_back({QString::number(q->inteiro(QStringLiteral("procod"))), q->texto(QStringLiteral("prodes")).trimmed(), QString(), Decimal()});
    const QStringList nomes{QStringLiteral("ARROZ TIPO 1 5KG"), QStringLiteral("FEIJAO CARIOCA 1KG"), QStringLiteral("REFRIGERANTE 2L"),
                            QStringLiteral("LEITE INTEGRAL 1L")};
    // Completes the list to four, which the index arithmetic below counts on. With two products
    // found, codes 902 and 903 are added with the third and fourth names.
    for (int i = int(produtos.size()); i < 4; ++i) produtos.push_back({QString::number(900 + i), nomes[i], QString(), Decimal()});
    for (int i = 0; i < 4; ++i) {
        if (produtos[std::size_t(i)].descricao.isEmpty()) produtos[std::size_t(i)].descricao = nomes[i];
        produtos[std::size_t(i)].aliquota = aliquotas[i];
        produtos[std::size_t(i)].preco = Decimal::deTexto(precos[i]);
    }

    // The simulator reads this variable by reference, so assigning to it is what moves the
    // printer's date.
    QDateTime relogio;
    ecf.DefinirRelogio([&relogio] { return relogio; });
    int cupons = 0;
    const QDate hoje = QDate::currentDate();
    // Ends yesterday; today is left without coupons or reduction.
    for (QDate dia = hoje.addDays(-30); dia < hoje; dia = dia.addDays(1)) {
        if (dia.dayOfWeek() == Qt::Sunday) continue;
        for (int c = 0; c < 3; ++c) {
            // On day 15 the three coupons come at 9:25, 12:25 and 15:25.
            relogio = QDateTime(dia, QTime(9 + 3 * c, 10 + dia.day() % 40));
            ExigirRetornoECF(ecf.AbreCupom(c == 1 ? QStringLiteral("11144477735") : QString()));
            Decimal total;
            // One to four items. On day 14 with c = 1, 1 + 15 % 4 gives four: products 3, 0, 1, 2
            // in quantities 1, 2, 1, 2, which total 3.10 + 25.80 + 4.50 + 14.50 = 47.90.
            const int itens = 1 + (dia.day() + c) % 4;
            for (int i = 0; i < itens; ++i) {
                const ProdutoDemonstracaoECF &p = produtos[std::size_t((dia.day() + c + i) % 4)];
                const Decimal quantidade(1 + i % 2);
                ExigirRetornoECF(ecf.VendeItem(p.codigo, p.descricao, p.aliquota, QStringLiteral("UN"), quantidade, p.preco, Decimal()));
                total += (quantidade * p.preco).arredondado(2);
            }
            // Closes with a zero discount, so the payment below is exactly the sum of the items.
            ExigirRetornoECF(ecf.IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()));
            ExigirRetornoECF(ecf.EfetuaFormaPagamento(QStringLiteral("Dinheiro"), total));
            ExigirRetornoECF(ecf.TerminaFechamentoCupom(QStringLiteral("Obrigado pela preferencia")));
            ++cupons;
        }
        // Later than the day's last coupon, which is printed before 16:00, so the printer's clock
        // does not go back.
        relogio = QDateTime(dia, QTime(20, 0));
        ExigirRetornoECF(ecf.ReducaoZ(QString(), QString()));
    }
    // The clock refers to a local variable, so it has to be unplugged before that variable goes
    // away.
    ecf.DefinirRelogio({});
    return cupons;
}
