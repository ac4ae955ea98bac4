/*
 * Checks the accumulated sales query by storing invoices and orders of two days, opening the query
 * for the whole month and comparing its rows as text. Days without any movement give no row.
 */
#include "FaturamentoTeste.h"

#include "framework/db/Consulta.h"
#include "sales/invoicing/VendaAcumulada.h"

namespace {

class VendaAcumuladaTest : public BaseFaturamento {};

TEST_F(VendaAcumuladaTest, UmaLinhaPorDia)
{
    ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'VE' where opnfcod = 9001"));
    // day 1: an invoice of 100 (cost 60) and an order served 80 of 100; day 2: only a cancelled
    // invoice of 30 and an order still open
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi) values "
                                   "(97001, 900, 901, 1, '1', 'FT', 9001, date '2026-03-01'), (97002, 900, 901, 2, '1', 'EX', 9001, date '2026-03-02')"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nficre, nfipuvemult) values "
                                   "(97001, 9002, 10, 100, 6, 1), (97002, 9002, 3, 30, 6, 1)"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvdlanc) values "
                                   "(97001, 900, 901, 9001, 'FN', timestamp '2026-03-01 10:00'), (97002, 900, 901, 9001, 'AA', timestamp '2026-03-02 11:00')"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pvivvate, pviseq) values "
                                   "(97001, 900, 9002, 9021, 10, 8, 10, 1), (97002, 900, 9002, 9021, 2, 2, 10, 1)"));
    const TFiltroSQL s = SqlVendaAcumulada(Empresa, QDate(2026, 3, 1), QDate(2026, 3, 31));
    const auto q = AbrirConsulta(s.sql, s.valores);
    QStringList linhas;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        QStringList l;
        // Column 0 is the day and keeps its own text; the other nine are values, brought to two
        // decimals so that the comparison does not depend on the scale the database returns.
        for (int i = 0; i < 10; ++i) l << (i ? ValorDecimal(q->valor(i)).paraTexto(2) : q->valor(i).toString());
        linhas << l.join(u'|');
    }
    // Day 1: 8 x 10 = 80 served, 10 x 6 = 60 of cost, 100 - 60 = 40 of margin and, at the end, 100
    // - 80 = 20 not served. Day 2: the 20 of the open order stand in the first two values, and the
    // cancelled 30 has a column of its own without touching the invoiced one.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("01/03/2026|80.00|0.00|100.00|60.00|40.00|0.00|0.00|0.00|20.00"),
                                   QStringLiteral("02/03/2026|20.00|20.00|0.00|0.00|0.00|0.00|30.00|0.00|0.00")}));
}

} // namespace
