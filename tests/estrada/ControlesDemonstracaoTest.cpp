// The demo's invoices on the control-copy layouts 3, 4, 5 and 7 print to their desktop files.
#include "EstradaTeste.h"

#include "framework/output/SaidaTexto.h"
#include "printing/invoice-layouts/NotaFiscalLayoutsControle.h"

#include <QTime>

namespace {

// Takes four demo invoices by number, hands the database key of each to its own layout writer
// through a function pointer, and searches the text written to memory for one mark set for that
// case and one shared by the four.
class ControlesDemonstracaoTest : public EstradaTeste {};

TEST_F(ControlesDemonstracaoTest, NotasDosQuatroControles)
{
    const struct {
        int numero;
        void (*escrever)(const QList<int> &, const QTime &, TSaidaTexto &);
        const char *marca;
    } casos[] = {{2383001, &EscreverNotasFiscaisLayout3, "QTDE DE ITENS: 0004"}, {2383002, &EscreverNotasFiscaisLayout4, "....."},
                 {2383003, &EscreverNotasFiscaisLayout5, "QTDE DE VOLUMES"}, {2383004, &EscreverNotasFiscaisLayout7, "COND. PAGAMENTO"}};
    for (const auto &c : casos) {
        const int nf = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 1 and nfnum = :0"), c.numero);
        ASSERT_GT(nf, 0) << c.numero;
        // The join must give exactly one row: an invoice with no row on these layouts fails with
        // 0, and one with two such rows fails with 2.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join eol on eolempparcod = nfempparcod and eolopnfcod = nfopnfcod where nfcod = :0 "
                                        "and eollaycod in (3, 4, 5, 7)"),
                         nf),
                  1);
        TSaidaMemoria saida(false);
        c.escrever({nf}, QTime(10, 0), saida);
        EXPECT_TRUE(saida.dados().contains(c.marca)) << c.numero;
        EXPECT_TRUE(saida.dados().contains("CONFERIR OS VOLUMES NA ENTREGA")) << c.numero;
    }
}

} // namespace
