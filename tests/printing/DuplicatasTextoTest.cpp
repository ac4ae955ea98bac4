// Duplicatas and promissory notes as the collection windows print them: lines and form feeds
// per layout, the set-up once on a queue and never in the file, the amount in words as each
// layout wants it, and an amount that cannot be written refusing the whole run.
#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/CobrancaTexto.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/BancoTeste.h"

namespace {

QString LinhasDuplicatas(const QString &valores)
{
    return QStringLiteral("select v.marca as chk, date '2027-01-10' as dvenc, date '2026-12-01' as dlan, v.valor, 'NF10-1/1' as documento, "
                          "77 as cprcod, 1 as cod_parcela, 10 as nfnum, 2469.12 as nfvl, 4210 as parcod, 'JOSÉ DA SILVA' as pardes, "
                          "'12345678000190' as parcnpjcpf, 'ISENTO' as parierg, 'RUA A, 10' as cliruacob, 'CENTRO' as clibaicob, "
                          "'6533221100' as clifonecob, '78000000' as clicepcob, 'CUIABÁ' as mundes, 'MT' as munufsigla, 'PRAÇA' as locdes "
                          "from (values ")
           + valores + QStringLiteral(") v(marca, valor)");
}

QList<QByteArray> Linhas(const QByteArray &texto)
{
    QByteArray t = texto;
    t.replace('\f', QByteArray());
    QList<QByteArray> r = t.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray &l : r) l.replace('\r', QByteArray());
    return r;
}

class DuplicatasTextoTest : public TesteComBanco {};

TEST_F(DuplicatasTextoTest, QuatroLeiautes)
{
    TDataSet ds(LinhasDuplicatas(QStringLiteral("('X', 1234.56), ('X', 10.00), (' ', 5.00)")));
    ds.abrir();
    // layout 0: 32 lines a bill, two bills, the set-up once at the start of a queue
    const QByteArray fila = ImprimirDuplicatasTexto(QStringLiteral("matricial"), ds, 0, QStringLiteral("chk"));
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x2c\x1bO", 15)));
    EXPECT_EQ(fila.count("\x1bx\x00"), 1);
    EXPECT_EQ(fila.count('\f'), 2);
    const QByteArray arquivo = ImprimirDuplicatasTexto(PortaArquivo, ds, 0, QStringLiteral("chk"));
    EXPECT_FALSE(arquivo.contains('\x1b' + QByteArray("x")));
    const QList<QByteArray> l0 = Linhas(arquivo);
    ASSERT_EQ(l0.size(), 64);
    EXPECT_EQ(l0[0], QByteArray(3, ' ') + QByteArray(133, '-'));
    EXPECT_TRUE(l0[23].contains("um mil duzentos e trinta e quatro reais e cinquenta e seis centavos")) << l0[23].toStdString();
    EXPECT_EQ(l0[23].size(), 3 + 133);
    // layout 1: the amount in upper case on line 30, a form feed after 39 lines
    const QList<QByteArray> l1 = Linhas(ImprimirDuplicatasTexto(PortaArquivo, ds, 1, QStringLiteral("chk")));
    ASSERT_EQ(l1.size(), 78);
    EXPECT_TRUE(l1[29].contains("UM MIL DUZENTOS E TRINTA E QUATRO REAIS")) << l1[29].toStdString();
    // layout 2: two lines of at most 47 after SO and 21 blanks, accents kept; no form feed
    const QByteArray t2 = ImprimirDuplicatasTexto(PortaArquivo, ds, 2, QStringLiteral("chk"));
    EXPECT_EQ(t2.count('\f'), 0);
    const QList<QByteArray> l2 = Linhas(t2);
    ASSERT_EQ(l2.size(), 94);
    for (int i : {31, 33}) {
        EXPECT_TRUE(l2[i].startsWith(QByteArray(1, 14) + QByteArray(21, ' '))) << i;
        EXPECT_LE(l2[i].mid(22).size(), 47) << i;
    }
    // layout 3: three lines of at most 30, each after character 21, without accents
    const QList<QByteArray> l3 = Linhas(ImprimirDuplicatasTexto(PortaArquivo, ds, 3, QStringLiteral("chk")));
    ASSERT_EQ(l3.size(), 90);
    for (int i : {32, 33, 34}) {
        EXPECT_TRUE(l3[i].startsWith(QByteArray(1, 21) + QByteArray(45, ' '))) << i;
        EXPECT_LE(l3[i].mid(46).size(), 30);
    }
    // layout 4 and an empty selection: nothing at all
    EXPECT_TRUE(ImprimirDuplicatasTexto(QStringLiteral("matricial"), ds, 4, QStringLiteral("chk")).isEmpty());
    TDataSet vazio(LinhasDuplicatas(QStringLiteral("(' ', 1.00)")));
    vazio.abrir();
    EXPECT_TRUE(ImprimirDuplicatasTexto(QStringLiteral("matricial"), vazio, 0, QStringLiteral("chk")).isEmpty());
}

TEST_F(DuplicatasTextoTest, ValorQueNaoSeEscreveRecusaTudo)
{
    RegistrarLayoutsNotaFiscal();
    TDataSet ds(LinhasDuplicatas(QStringLiteral("('X', 100.00), ('X', -1.00)")));
    ds.abrir();
    QString mensagem;
    try {
        ImprimirDuplicatas(ds, 0, QStringLiteral("chk"), PortaArquivo);
    } catch (const Excecao &e) {
        mensagem = e.mensagem();
    }
    EXPECT_TRUE(mensagem.contains(QStringLiteral("NF10-1/1"))) << mensagem.toStdString();
}

TEST_F(DuplicatasTextoTest, NotaPromissoria)
{
    TDataSet ds(QStringLiteral("select v.marca as chk, 1 as empcod, 4210 as clicod, '10-1' as nfnum, date '2027-01-10' as dtvenc, v.valor, "
                               "5 as rcacod, 'ZE' as rcafan from (values ('X', 10.00), (' ', 20.00), ('X', 1234567.89)) v(marca, valor)"));
    ds.abrir();
    const QByteArray arquivo = ImprimirPromissoriasTexto(PortaArquivo, ds, 0, QStringLiteral("chk"));
    EXPECT_FALSE(arquivo.contains('\f'));
    EXPECT_FALSE(arquivo.contains('\x1b'));
    const QList<QByteArray> l = Linhas(arquivo);
    // a short amount text: 22 lines (the closing line is the 22nd); the long one wraps into more
    ASSERT_GT(l.size(), 44);
    EXPECT_EQ(l[21], l[0]);
    EXPECT_EQ(l[22], l[0]) << "the next note starts right after";
    EXPECT_EQ(l.size(), 22 + 21 + 3) << "k = 3 for the long amount";
    EXPECT_TRUE(l[1].endsWith("10 de janeiro de 2027 |")) << l[1].toStdString();
    const QByteArray fila = ImprimirPromissoriasTexto(QStringLiteral("matricial"), ds, 0, QStringLiteral("chk"));
    EXPECT_EQ(fila.count('\f'), 2);
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1bx\x00\x1b!\x01\x1b" "0\x1b" "C\x1d\x1bO", 13)));
}

} // namespace
