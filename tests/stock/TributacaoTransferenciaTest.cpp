// The taxes of a transfer item by branch: ICMS (exempt, reduced), IPI and ICMS ST only under
// accounting operations ("C", "GC"), the ST base by price, reduction or pauta, PIS and COFINS
// by rate or by pauta. 5 units of FEIJAO at 2,00: value 10,00.
#include "TransferenciaTeste.h"

#include "stock/transfers/TributacaoTransferencia.h"

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class TributacaoTransferenciaTest : public TransferenciaTeste {};

// Flattens the taxes into one string, so a single comparison covers all twelve fields and a
// failure shows them side by side. Four decimal places keep a result such as 0.1860 visible.
QString Resumo(const TTributosItem &t)
{
    QStringList l;
    // This order is the column order of esperado below; moving a field here means rewriting the
    // expected string of every case.
    for (const Decimal *d : {&t.baseIcms, &t.valorIcms, &t.valorIsento, &t.valorOutros, &t.aliqIpi, &t.valorIpi, &t.baseIcmsSt, &t.valorIcmsSt,
                             &t.valorPis, &t.valorCofins})
        l << d->paraTexto(4);
    return l.join(u';') + u';' + t.cstIpi + u';' + t.cstPisCofins;
}

TEST_F(TributacaoTransferenciaTest, RamosDosTributos)
{
    // the operation's IPI (10 %, CST 50) and PIS/COFINS (1,65 % / 7,6 %, CST 01); ST 18 % with IVA 40 %
    const char *base[] = {"update opnf set opnfipi = 'S', opnfaliqipi = 10, opnfcstipi = '50', opnfpiscofins = 'S', opnfpis = 1.65, "
                          "opnfcofins = 7.6, opnfpis_cst = '01', opnfcofins_cst = '01' where opnfcod = 51",
                          "update gt set gtstaliqicms = 18, gtstiva = 40 where gtcod = 92"};
    // First case: IPI is 10 % of 10,00 = 1,00; the ST base is (10 + 1) x 1,4 = 15,40, and 18 % of
    // it, 2,772, less the ICMS of 1,20 leaves 1,572. PIS of 0,165 is expected as 0,17. With the
    // base halved to 7,70, ST is 1,386 - 1,20 = 0,186. The pauta gives 5 x 3,00 x 1,4 = 21,00,
    // with no IPI in it. An exempt item has no ICMS to deduct, so its ST stays 2,772.
    const struct {
        const char *nome;
        // Runs after the base statements, so it can override them; empty leaves the base as it is.
        // Statements are split at semicolons, so no SQL literal here may contain one.
        const char *preparo;
        const char *esperado;   // ICMS base, ICMS, exempt, other, IPI rate, IPI, ST base, ST, PIS, COFINS, CSTs
    } casos[] = {
        {"GC: IPI e ST sobre valor mais IPI", "",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;15.4000;1.5720;0.1700;0.7600;50;01"},
        {"G: sem IPI nem ST", "update opnf set opnfsta = 'G' where opnfcod = 51",
         "10.0000;1.2000;0.0000;0.0000;10.0000;0.0000;0.0000;0.0000;0.1700;0.7600;50;01"},
        {"C: IPI e ST", "update opnf set opnfsta = 'C' where opnfcod = 51",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;15.4000;1.5720;0.1700;0.7600;50;01"},
        {"ST com reducao de 50 %", "update gt set gtstpercredbc = 50 where gtcod = 92",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;7.7000;0.1860;0.1700;0.7600;50;01"},
        {"ST por pauta de 3,00", "update est set estvlpautast = 3 where estempparcod = 9201 and estprocod = 92002",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;21.0000;2.5800;0.1700;0.7600;50;01"},
        {"sem aliquota de ST", "update gt set gtstaliqicms = 0 where gtcod = 92",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;0.0000;0.0000;0.1700;0.7600;50;01"},
        {"ICMS reduzido a 60 %", "update gt set gtpercredbc = 60 where gtcod = 92",
         "6.0000;0.7200;0.0000;4.0000;10.0000;1.0000;15.4000;2.0520;0.1700;0.7600;50;01"},
        {"isento", "update gt set gtisento = 'S' where gtcod = 92",
         "0.0000;0.0000;10.0000;0.0000;10.0000;1.0000;15.4000;2.7720;0.1700;0.7600;50;01"},
        {"PIS e COFINS por pauta", "update opnf set opnfpis_aliqvalor = 2, opnfcofins_aliqvalor = 4 where opnfcod = 51",
         "10.0000;1.2000;0.0000;0.0000;10.0000;1.0000;15.4000;1.5720;0.1000;0.2000;50;01"},
        {"IPI do estoque quando a operacao nao o fixa",
         "update opnf set opnfipi = 'N' where opnfcod = 51; update est set estaliqipi = 5, estcstipicod = '99' where estempparcod = 9201 "
         "and estprocod = 92002",
         "10.0000;1.2000;0.0000;0.0000;5.0000;0.5000;14.7000;1.4460;0.1700;0.7600;99;01"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // gtest has already called SetUp once for the whole test; each case calls it again because
        // the expected figures assume fresh rows. The pauta case, for instance, expects 21.0000,
        // with no trace of the 50 % reduction set just before it.
        SetUp();
        for (const char *sql : base) ExecutarComando(QString::fromLatin1(sql));
        if (*c.preparo)
            for (const QString &sql : QString::fromLatin1(c.preparo).split(u';', Qt::SkipEmptyParts)) ExecutarComando(sql);
        const TTributosItem t = CalcularTributosItem(Origem, Destino, 51, 92002, Decimal(5), Decimal(1), Decimal(2));
        EXPECT_EQ(t.valor, Decimal(10));
        EXPECT_EQ(Resumo(t), QString::fromLatin1(c.esperado));
    }
}

} // namespace
