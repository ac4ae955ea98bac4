// The book under the TARE benefit: C005 counted in block C, the 0200 code of product and
// subsegment referenced by C300, the extra C020/C300 fields, E340/E350/E360 of the variant.
#include "LFPDTeste.h"

namespace {

class GeracaoLFPDTareTest : public LFPDTeste {
protected:
    void SetUp() override
    {
        LFPDTeste::SetUp();
        for (const char *sql : {
                 "insert into seg (segcod, segdes) values (1, 'ALIMENTOS')",
                 "insert into sseg (ssegcod, ssegdes) values (4, 'FARDO 30X1')",
                 "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO')",
                 "update gt set gtpercrbcicms = 10 where gtcod = 1",
                 "insert into pro (procod, prodes, promarcascod, prosegcod) values (123, 'ARROZ TIPO 1', 1, 1)",
                 "insert into est (estprocod, estempparcod, estgenero, estgtcode) values (123, 501, 10, 1)",
                 "insert into uve (uveprocod, uvecod, uvetipo, uveun) values (123, 4, 'P', 'FD')",
                 // a TARE sale of 50000,00 at 2 % with ICMS 1000,00, a purchase with ICMS 300,00 and
                 // two ST sales under 6403, to the Federal District and to Goiás
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, nfcadhorario, "
                 "nfvlpro, nfvloutrasdesp, nfvicms) values "
                 "(3001, 501, 601, 10, '1', 5102, 'IM', 'NF', '2024-03-05', '2024-03-05 10:00', 50000, 0, 1000), "
                 "(3002, 501, 701, 20, '1', 1102, 'NA', 'NF', '2024-03-06', '2024-03-06 10:00', 2500, 0, 300), "
                 "(3003, 501, 601, 30, '1', 6403, 'IM', 'NF', '2024-03-07', '2024-03-07 10:00', 100, 0, 0), "
                 "(3004, 501, 701, 40, '1', 6403, 'IM', 'NF', '2024-03-08', '2024-03-08 10:00', 100, 0, 0)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nficstcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfiuvemult, "
                 "nfivl, nfibcicms, nfialiqicms, nfivlicms, nfialiqtare, nfiitem, nfivlicmsst) values "
                 "(3001, 501, 5102, '000', 123, 4, 1000, 50, 1, 50000, 50000, 2, 1000, 2, 1, 0), "
                 "(3002, 501, 1102, '000', 123, 4, 50, 50, 1, 2500, 2500, 12, 300, 0, 1, 0), "
                 "(3003, 501, 6403, '010', 123, 4, 2, 50, 1, 100, 0, 0, 0, 0, 1, 10), "
                 "(3004, 501, 6403, '010', 123, 4, 2, 50, 1, 100, 0, 0, 0, 0, 1, 20)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(GeracaoLFPDTareTest, RegistrosDaVariante)
{
    TParametrosLFPD p = marco();
    p.tare = true;
    GerarLivroEletronico(p);
    const QList<QByteArray> ls = linhas(arquivoMarco());
    // two C005 lines counted in block C, with their own 9900
    EXPECT_EQ(doRegistro(ls, "C005"), (QList<QByteArray>{"|C005|DF|C020|26|1|", "|C005|DF|C300|25|3|"}));
    EXPECT_TRUE(doRegistro(ls, "9900").contains("|9900|C005|2|"));
    const int c990 = campo(doRegistro(ls, "C990").value(0), 2).toInt();
    EXPECT_EQ(c990, 1 + 2 + 4 + 4 + 1);
    // the item is product and subsegment; its C300 references the same code
    EXPECT_EQ(doRegistro(ls, "0200"), (QList<QByteArray>{"|0200|0000001234|ALIMENTOS BOA FARDO 30X1|10||"}));
    const QList<QByteArray> c300 = doRegistro(ls, "C300");
    ASSERT_EQ(c300.size(), 4);
    for (const QByteArray &l : c300) {
        EXPECT_EQ(campo(l, 3), "0000001234");
        EXPECT_EQ(campo(l, 25), "1");
        EXPECT_EQ(campo(l, 26), "1");
        EXPECT_EQ(campo(l, 27), "10,00");
    }
    // every C020 with payment 1, the invoice's ICMS and the 26th field
    const QList<QByteArray> c020 = doRegistro(ls, "C020");
    ASSERT_EQ(c020.size(), 4);
    EXPECT_EQ(campo(c020[0], 4), "601");
    EXPECT_EQ(campo(c020[0], 13), "1");
    EXPECT_EQ(campo(c020[0], 21), "1000,00");
    EXPECT_EQ(campo(c020[0], 26), "1");
    // E360: 01 = 02 = 1000,00, 04 = 2300,00, 08 = 1300,00, 12 = 14 = 1000,00, 21 the ST sales
    EXPECT_EQ(doRegistro(ls, "E360").value(0), "|E360|1000,00|1000,00|300,00|2300,00|300,00|0,00|1000,00|1300,00|0,00|1300,00|0,00|"
                                               "1000,00|0,00|1000,00|0,00|0,00|0,00|0,00|0,00|0,00|30,00|");
    // one 999 obligation per state
    const QList<QByteArray> e350 = doRegistro(ls, "E350");
    ASSERT_EQ(e350.size(), 2);
    EXPECT_TRUE(e350[0].startsWith("|E350|999|10,00|21042024|100048|DF||0|")) << e350[0].toStdString();
    EXPECT_TRUE(e350[1].startsWith("|E350|999|20,00|21042024|100048|GO||0|")) << e350[1].toStdString();
    // E340: the TARE debit, the reversals
    QStringList codigos;
    for (const QByteArray &l : doRegistro(ls, "E340")) codigos << QString::fromLatin1(campo(l, 2) + '=' + campo(l, 3));
    EXPECT_EQ(codigos, (QStringList{"000=1000,00", "003=30,00", "102=1000,00", "299=300,00", "300=300,00", "599=1000,00"}));
}

// 6919 is not in the normal book's list: asked about, and written by the TARE book's lists
TEST_F(GeracaoLFPDTareTest, CFOPDaVariantePerguntadoEEscrito)
{
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiprocod, nfiuvecod, nfiqtde, nfivl, nfiitem) "
                                   "values (3001, 501, 6919, 123, 4, 1, 10, 2)"));
    TParametrosLFPD p = marco();
    p.tare = true;
    QString pergunta;
    p.confirmarCFOPs = [&](const QString &m) {
        pergunta = m;
        return true;
    };
    GerarLivroEletronico(p);
    EXPECT_TRUE(pergunta.contains(QStringLiteral("\r\n6919 :: DEVOLUCAO SIMBOLICA\r\n"))) << pergunta.toStdString();
    int c300 = 0;
    for (const QByteArray &l : doRegistro(linhas(arquivoMarco()), "C300")) c300 += campo(l, 14) == "6919";
    EXPECT_EQ(c300, 1);
}

TEST_F(GeracaoLFPDTareTest, NormalSemOsCamposDaVariante)
{
    GerarLivroEletronico(marco());
    const QList<QByteArray> ls = linhas(arquivoMarco());
    EXPECT_TRUE(doRegistro(ls, "C005").isEmpty());
    EXPECT_EQ(campo(doRegistro(ls, "C300").value(0), 3), "0000000123");
    EXPECT_EQ(doRegistro(ls, "E350").size(), 1);
}

} // namespace
