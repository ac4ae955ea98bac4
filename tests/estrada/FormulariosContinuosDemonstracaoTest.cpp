// The demo's invoices on the pre-printed continuous forms 15, 16, 13, 25, 26, 43 and 18: forty items
// on forms of 30, written to their file on two sheets.
#include "EstradaTeste.h"

#include "framework/output/SaidaTexto.h"
#include "printing/invoice-layouts/MotorNotaTexto.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"

#include <QTime>

namespace {

class FormulariosContinuosDemonstracaoTest : public EstradaTeste {};

TEST_F(FormulariosContinuosDemonstracaoTest, QuarentaItensEmDuasFolhas)
{
    const struct {
        int numero, layout;
        const char *folha;
    } casos[] = {{2480001, 15, "FOLHA 02/02"}, {2480002, 16, "FOLHA 02/02"}, {2480003, 13, "- 02/02"},
                 {2480004, 25, "FOLHA 02/02"}, {2480005, 26, "FOLHA 02/02"}, {2480006, 43, "FOLHA 02/02"},
                 {2480007, 18, "FOLHA 02/02"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        const int nf = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 1 and nfnum = :0"), c.numero);
        ASSERT_GT(nf, 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join eol on eolempparcod = nfempparcod and eolopnfcod = nfopnfcod where nfcod = :0 "
                                        "and eollaycod = :1"),
                         QVariantList{nf, c.layout}),
                  1);
        VerificarItensPorFormulario(LayoutNotaFiscalTexto(c.layout), {nf});
        TSaidaMemoria saida(false);
        const TResultadoNotasTexto r = EscreverNotasFiscaisTexto(LayoutNotaFiscalTexto(c.layout), {nf}, QTime(10, 0), saida);
        EXPECT_EQ(r.notas, 1);
        EXPECT_TRUE(saida.dados().contains(c.folha));
        EXPECT_TRUE(saida.dados().contains("Continua"));
        // layout 15's ten instalments: nine on the form, the invoice named at the end
        EXPECT_EQ(r.parcelasOmitidas.size(), c.layout == 15 ? 1 : 0);
    }
}

} // namespace
