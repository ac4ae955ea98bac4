// The electronic fiscal book generated against the test database: the empty month against its
// golden file, a sale and a purchase through every block, the unlisted-CFOP question, the
// refusals that write nothing and an invoice committed while a generation runs.
#include "LFPDTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/ArquivoForaTeste.h"

namespace {

// Adds nothing to the fixture; the class gives these tests their own suite name. GoogleTest builds
// a new object for each TEST_F, so a test starts with its own folder, and the book it leaves there
// is verified once more in TearDown unless the test exempts it.
class GeracaoLFPDTest : public LFPDTeste {};

// No invoice is inserted, so the 55 lines are what the book holds for a month without movement. A
// record added to that skeleton or dropped from it changes both the count and the golden file, and
// the two have to be updated together.
TEST_F(GeracaoLFPDTest, MesVazioIgualAoGabarito)
{
    const TResultadoLFPD r = GerarLivroEletronico(marco());
    EXPECT_TRUE(r.gerado);
    EXPECT_EQ(r.arquivo, arquivoMarco());
    EXPECT_EQ(r.linhas, 55);
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("LE_01032024_31032024_vazio.txt")));
    // The golden file goes through the verifier as well, so the reference has to satisfy the same
    // checks as a generated book.
    QFile g(CaminhoGabarito(__FILE__, QStringLiteral("LE_01032024_31032024_vazio.txt")));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_TRUE(VerificarArquivoLFPD(g.readAll()).isEmpty());
}

// The index picks the code in field 5 of record 0000. The two indexes outside the list, -1 below
// it and 5 above it, leave the field empty and do not stop the generation. Each pass overwrites
// the same file, so the field is read before the next pass.
TEST_F(GeracaoLFPDTest, FinalidadeDoArquivo)
{
    struct Caso {
        int indice;
        const char *codigo;
    };
    for (const Caso &c : {Caso{0, "00"}, Caso{1, "01"}, Caso{-1, ""}, Caso{5, ""}}) {
        TParametrosLFPD p = marco();
        p.finalidade = c.indice;
        GerarLivroEletronico(p);
        EXPECT_EQ(campo(doRegistro(linhas(arquivoMarco()), "0000").value(0), 5), QByteArray(c.codigo)) << c.indice;
    }
}

// The expected figures build on each other: the item amounts add up to the invoice lines, these to
// the CFOP lines of block E, and those to the apuração, which also takes the typed 100 and 50. A
// changed amount in inserirVendaECompra therefore moves expectations all the way down.
TEST_F(GeracaoLFPDTest, VendaComPedidoECompraSemPedido)
{
    inserirVendaECompra();
    TParametrosLFPD p = marco();
    p.outrosCreditos = QStringLiteral("100");
    p.saldoCredor = QStringLiteral("50");
    QStringList memo;
    // memo is captured by reference and filled while the book is being generated, so it has to
    // outlive the call.
    p.progresso = [&](const QString &l) { memo << l; };
    GerarLivroEletronico(p);
    const QList<QByteArray> ls = linhas(arquivoMarco());
    // each party: 0150 then its 0175, as stored, ordered by code
    const QList<QByteArray> p0150 = doRegistro(ls, "0150");
    ASSERT_EQ(p0150.size(), 2);
    // The length of the stored document decides its field: the 14 digits of 601 go to field 5 and
    // the 11 digits of 701 to field 6, with the other field left empty.
    EXPECT_EQ(p0150[0], "|0150|601|MERCADO DO LAGO|01058|22333444000105||||DF|0744455500166||5300108|||");
    EXPECT_EQ(p0150[1], "|0150|701|ATACADO GOIANO LTDA|01058||12345678909|||GO|105.555.555||5208707|||");
    const QList<QByteArray> p0175 = doRegistro(ls, "0175");
    ASSERT_EQ(p0175.size(), 2);
    // The postal code loses its punctuation, 71.000-000 becoming 71000000, and an empty one is
    // written as eight zeros. The phone keeps its punctuation and stays empty when there is none.
    EXPECT_EQ(p0175[0], "|0175|71000000|QI 5|||LAGO SUL|00000000||(61) 3444-0000||");
    EXPECT_EQ(p0175[1], "|0175|00000000|RUA 7|||SETOR OESTE|00000000||||");
    // A 0175 line carries no party code, so its place directly below the 0150 is what ties the
    // address to the party.
    EXPECT_EQ(ls.indexOf(p0175[0]), ls.indexOf(p0150[0]) + 1);
    EXPECT_EQ(doRegistro(ls, "0200"),
              (QList<QByteArray>{"|0200|0000000010|ARROZ 5KG|10||", "|0200|0000000011|FEIJAO 1KG|10||"}));
    EXPECT_EQ(doRegistro(ls, "0400"), (QList<QByteArray>{"|0400|1102|COMPRA|", "|0400|5102|VENDA|"}));
    // every invoice has its C020, the party code as 0150 writes it; one C300 per item
    const QList<QByteArray> c020 = doRegistro(ls, "C020");
    ASSERT_EQ(c020.size(), 2);
    // ordered by company, party, number and series as text: "5016011501" before "50170177882"
    EXPECT_EQ(c020[0], "|C020|1|0|601|55|00|1|150|05032024|05032024|5102|9090,00|1|0,00|9000,00|0|0,00|0,00|90,00|9000,00|1000,00|"
                       "0,00|0,00|0,00||");
    // The purchase was issued on 1 March and registered on the 6th, so fields 9 and 10 differ
    // here. The sale has the same day in both and could not reveal a swap.
    EXPECT_EQ(c020[1], "|C020|0|1|701|55|00|2|7788|01032024|06032024|1102|2500,00|0|0,00|2500,00|1|0,00|0,00|0,00|2500,00|300,00|"
                       "0,00|0,00|0,00||");
    const QList<QByteArray> c300 = doRegistro(ls, "C300");
    ASSERT_EQ(c300.size(), 3);
    EXPECT_EQ(c300[0], "|C300|1|0000000010|50,000|100,000|UN|5000,00|0,00|0||||000|5102|5000,00|12,00|600,00|0,00|0,00|0,00||5000,00|0,00|"
                       "0,00|");
    // 120 for a packaging of 12 units: 10,000 a unit
    EXPECT_EQ(campo(c300[1], 2), "2");
    EXPECT_EQ(campo(c300[1], 4), "10,000");
    // Item numbers restart with each invoice: the single item of the purchase is 1 again and
    // stands right below its own C020.
    EXPECT_EQ(campo(c300[2], 2), "1");
    EXPECT_EQ(ls.indexOf(c300[2]), ls.indexOf(c020[1]) + 1);
    // block E: E020 with an E025 per CFOP and rate
    const QList<QByteArray> e020 = doRegistro(ls, "E020");
    ASSERT_EQ(e020.size(), 2);
    EXPECT_EQ(e020[0], "|E020|1|0|601|01|00|1|150|05032024||05032024|9090,00|9000,00|1000,00|0,00|0,00|00|0,00|0,00|9000,00|0,00|0,00|"
                       "0,00||");
    const QList<QByteArray> e025 = doRegistro(ls, "E025");
    ASSERT_EQ(e025.size(), 3);
    // The 90,00 of other expenses is spread over the items by value: 90 x 4000 / 9000 = 40 and 90
    // x 5000 / 9000 = 50, hence 4040,00 and 5050,00. The 10% line comes first although its item
    // was inserted second.
    EXPECT_EQ(e025[0], "|E025|5102|4040,00|4000,00|10,00|400,00|0,00||0,00||4000,00|0,00|||");
    EXPECT_EQ(e025[1], "|E025|5102|5050,00|5000,00|12,00|600,00|0,00||0,00||5000,00|0,00|||");
    EXPECT_EQ(campo(e025[2], 2), "1102");
    // Here the rates of a CFOP are merged: 4040,00 + 5050,00 = 9090,00 and 400,00 + 600,00 =
    // 1000,00. The lines follow the CFOP, so the purchase comes before the sale, unlike in E020.
    EXPECT_EQ(doRegistro(ls, "E310"), (QList<QByteArray>{"|E310|1102|2500,00|2500,00|300,00|0,00|0,00|0,00|0,00|",
                                                        "|E310|5102|9090,00|9000,00|1000,00|0,00|0,00|0,00|0,00|"}));
    const QList<QByteArray> e340 = doRegistro(ls, "E340");
    ASSERT_EQ(e340.size(), 3);
    EXPECT_EQ(campo(e340[0], 2), "000");
    EXPECT_EQ(campo(e340[0], 3), "1000,00");
    // The byte ED is the accented i in Latin-1, which shows the file is not UTF-8. The literal is
    // split because the letters d and a are hexadecimal digits too, and in one piece the escape
    // would swallow them.
    EXPECT_EQ(campo(e340[0], 7).trimmed(), QByteArray("Debito: sa\xED" "das internas"));
    EXPECT_EQ(campo(e340[2], 2), "499");
    EXPECT_EQ(campo(e340[2], 3), "100,00");
    EXPECT_EQ(doRegistro(ls, "0450").size(), 2);
    // the apuração: 04 = 1000,00, 08 = 400,00, 10 = 450,00, 11 = 0,00, 12 = 14 = 550,00
    const QList<QByteArray> e360 = doRegistro(ls, "E360");
    ASSERT_EQ(e360.size(), 1);
    EXPECT_EQ(e360[0], "|E360|1000,00|0,00|0,00|1000,00|300,00|100,00|0,00|400,00|50,00|450,00|0,00|550,00|0,00|550,00|0,00|0,00|"
                       "0,00|0,00|0,00|0,00|0,00|");
    // E360 ends with 550,00 due, yet no E350 is expected: neither invoice has substitution tax,
    // the amount that yields an E350 in ObrigacoesVencemNoMesSeguinteAoPeriodo.
    EXPECT_TRUE(doRegistro(ls, "E350").isEmpty());
    EXPECT_EQ(memo.first(), QStringLiteral("Gerando livro Eletrônico no período 01/03/2024 a 31/03/2024..."));
    EXPECT_EQ(memo.last(), QStringLiteral("Arquivo gerado com sucesso."));
    EXPECT_TRUE(memo.contains(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS")));
}

// Status EX keeps the invoice in C020 with its series, number, dates and CFOP, but with code 02 in
// field 6, no party and zero amounts. Its place in the order does not change, so it is still the
// first of the two.
TEST_F(GeracaoLFPDTest, CanceladaTemC020ZeradaSemItens)
{
    inserirVendaECompra();
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 2001"));
    GerarLivroEletronico(marco());
    const QList<QByteArray> ls = linhas(arquivoMarco());
    const QList<QByteArray> c020 = doRegistro(ls, "C020");
    ASSERT_EQ(c020.size(), 2);
    EXPECT_EQ(c020[0], "|C020|0|0||55|02|1|150|05032024|05032024|5102|0,00|0|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||");
    // What is left belongs to the purchase: its one item, its E020 and supplier 701. Customer 601
    // appears in no other invoice and so drops out of 0150.
    EXPECT_EQ(doRegistro(ls, "C300").size(), 1);
    EXPECT_EQ(doRegistro(ls, "E020").size(), 1);
    EXPECT_EQ(doRegistro(ls, "0150").size(), 1);
}

// Typed text takes a comma as decimal mark. A text with a thousands point such as 1.500,00 counts
// as zero, just like abc or an empty text, and zero produces no 499 line. The month has no
// invoices, so that line is the only E340 there can be.
TEST_F(GeracaoLFPDTest, OutrosCreditosDecimaisEmE340EE360)
{
    struct Caso {
        const char *outros;
        const char *e340;     // the 499 amount, empty: no line
        const char *valor06;
    };
    const Caso casos[] = {{"150", "150,00", "150,00"}, {"150,75", "150,75", "150,75"}, {"abc", "", "0,00"}, {"1.500,00", "", "0,00"},
                          {"", "", "0,00"}};
    for (const Caso &c : casos) {
        TParametrosLFPD p = marco();
        p.outrosCreditos = QString::fromUtf8(c.outros);
        GerarLivroEletronico(p);
        const QList<QByteArray> ls = linhas(arquivoMarco());
        const QList<QByteArray> e340 = doRegistro(ls, "E340");
        if (*c.e340) {
            ASSERT_EQ(e340.size(), 1) << c.outros;
            EXPECT_EQ(campo(e340[0], 3), c.e340) << c.outros;
            EXPECT_EQ(campo(e340[0], 2), "499");
        } else {
            EXPECT_TRUE(e340.isEmpty()) << c.outros;
        }
        // Field 1 is the record code, so value 06 of E360 is field 7.
        EXPECT_EQ(campo(doRegistro(ls, "E360").value(0), 7), c.valor06) << c.outros;
    }
}

// The item gets CFOP 5401, which has a row in cfop but no operation in opnf. The question is asked
// through confirmarCFOPs, and its answer decides whether the book is written.
TEST_F(GeracaoLFPDTest, CFOPNaoCadastradoPergunta)
{
    inserirVendaECompra();
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiprocod, nfiuvecod, nfiqtde, nfivl) "
                                   "values (2001, 501, 5401, 10, 1, 1, 10)"));
    // an older file of the same name stays as it was when the answer is No
    QFile antigo(arquivoMarco());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo\r\n");
    antigo.close();
    // The old content is not a book, so TearDown has to pass over this name.
    m_semVerificar << QStringLiteral("LE_01032024_31032024.txt");
    QString pergunta;
    TParametrosLFPD p = marco();
    p.confirmarCFOPs = [&](const QString &m) {
        pergunta = m;
        return false;
    };
    const TResultadoLFPD r = GerarLivroEletronico(p);
    EXPECT_FALSE(r.gerado);
    EXPECT_EQ(ler(arquivoMarco()), QByteArray("antigo\r\n"));
    const QString traco = QString(103, u'-');
    // The description comes from the cfop row and is cut after 50 characters, here just behind the
    // C of COM, before the three dots are added. The rules above and below the list are 103 dashes
    // long.
    EXPECT_EQ(pergunta, QStringLiteral("CFOPs não cadastrados para Livro Eletrônico:\r\n") + traco
                            + QStringLiteral("\r\n5401 :: VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO C...\r\n") + traco
                            + QStringLiteral("\r\nDeseja gerar mesmo assim?"));
    // Yes: the book without that item
    p.confirmarCFOPs = [](const QString &) { return true; };
    // From here on the file is a real book again, so the exemption is lifted and TearDown verifies
    // it.
    m_semVerificar.clear();
    EXPECT_TRUE(GerarLivroEletronico(p).gerado);
    for (const QByteArray &l : linhas(arquivoMarco())) EXPECT_FALSE(l.contains("|5401|")) << l.toStdString();
}

// Each refusal has to come as an Excecao with the exact text, and the file already there has to
// keep its bytes. The old file is written anew for each case, so one case cannot hide behind
// another.
TEST_F(GeracaoLFPDTest, EntradaInvalidaNaoGravaNada)
{
    inserirVendaECompra();
    struct Caso {
        const char *nome;
        std::function<void(TParametrosLFPD &)> preparar;
        QString mensagem;
    };
    // The order matters: the last case changes the database instead of the parameters, and nothing
    // undoes that before the next pass. A case placed after it would also meet invoice 2001 with
    // zero products. The supplier message names just the missing fields, here the two that were
    // cleared.
    const QList<Caso> casos{
        {"datas invertidas", [](TParametrosLFPD &p) { p.fim = QDate(2024, 2, 29); },
         QStringLiteral("A data inicial deve ser anterior ou igual a data final.")},
        {"pasta inexistente", [](TParametrosLFPD &p) { p.pasta += QStringLiteral("/nao-existe"); }, QStringLiteral("Local Inexistente.")},
        {"sem fornecedor", [](TParametrosLFPD &p) { p.fornecedor.cnpj.clear(), p.fornecedor.email.clear(); },
         QStringLiteral("Os dados do fornecedor do sistema (registro 0125) não estão configurados nesta instalação: CNPJ da empresa "
                        "fornecedora (LivroEletronico/FornecedorCNPJ), e-mail da empresa fornecedora (LivroEletronico/FornecedorEmail).")},
        {"valor dos produtos zero", [](TParametrosLFPD &) { ExecutarComando(QStringLiteral("update nf set nfvlpro = 0 where nfcod = 2001")); },
         QStringLiteral("A nota fiscal 150/1 tem o valor dos produtos zerado; as despesas acessórias não podem ser rateadas entre os "
                        "itens. Corrija a nota antes de gerar o Livro Eletrônico.")},
    };
    m_semVerificar << QStringLiteral("LE_01032024_31032024.txt");
    for (const Caso &c : casos) {
        QFile antigo(arquivoMarco());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
        antigo.close();
        TParametrosLFPD p = marco();
        c.preparar(p);
        try {
            GerarLivroEletronico(p);
            // Reached when the generation did not throw; without this line a missing refusal would
            // go unnoticed.
            ADD_FAILURE() << c.nome;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
        EXPECT_EQ(ler(arquivoMarco()), QByteArray("antigo\r\n")) << c.nome;
    }
}

// Each of the characters bar, CR and LF becomes one space, so CR LF leaves two. Left in place, a
// bar would shift the following fields and a line break would cut the record in two.
TEST_F(GeracaoLFPDTest, SeparadorNoNomeNaoDesloca)
{
    inserirVendaECompra();
    // The doubled backslashes pass the escapes on to the database, where the E'' string turns them
    // into a real CR and LF.
    ExecutarComando(QStringLiteral("update par set pardes = 'A|B', parrua = E'RUA\\r\\nNOVA' where parcod = 701"));
    GerarLivroEletronico(marco());
    const QList<QByteArray> ls = linhas(arquivoMarco());
    EXPECT_EQ(campo(doRegistro(ls, "0150").value(1), 3), "A B");
    EXPECT_EQ(campo(doRegistro(ls, "0175").value(1), 3), "RUA  NOVA");
    EXPECT_TRUE(VerificarArquivoLFPD(ler(arquivoMarco())).isEmpty());
}

// An invoice committed by another session between blocks C and E is in no block; the next
// generation has it in every block; block 9 counts the lines both times.
TEST_F(GeracaoLFPDTest, NotaConcorrenteEmTodosOuNenhum)
{
    inserirVendaECompra();
    auto outra = BancoTeste::novaConexao(QStringLiteral("lfpd_outra"));
    TParametrosLFPD p = marco();
    int blocos = 0;
    // The callback runs inside the generation, which makes the moment of the foreign commit
    // certain without threads or waiting. The counter goes up before the block is tested, so the
    // later check for 1 covers calls for other blocks as well.
    p.aposBloco = [&](const QString &bloco) {
        ++blocos;
        if (bloco != QLatin1String("C")) return;
        // The insert has to run on the second connection and be committed here. Left uncommitted,
        // it would be hidden from block E in any case and the test would prove nothing.
        outra->iniciarTransacao();
        TConsulta(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, "
                                 "nfcadhorario, nfvlpro, nfvloutrasdesp) values (2010, 501, 601, 4444, '1', 5102, 'IM', 'NF', '2024-03-20', "
                                 "'2024-03-20 10:00', 100, 0)"),
                  outra.get())
            .executar();
        TConsulta(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiprocod, nfiuvecod, nfiqtde, nfivl, nfibcicms, "
                                 "nfialiqicms, nfivlicms) values (2010, 501, 5102, 10, 1, 1, 100, 100, 12, 12)"),
                  outra.get())
            .executar();
        outra->confirmarTransacao();
    };
    GerarLivroEletronico(p);
    EXPECT_EQ(blocos, 1);
    for (const QByteArray &l : linhas(arquivoMarco())) EXPECT_FALSE(l.contains("|4444|")) << l.toStdString();
    // The totals have to ignore the new invoice too: with its ICMS of 12,00 this field would read
    // 1012,00.
    EXPECT_EQ(campo(doRegistro(linhas(arquivoMarco()), "E360").value(0), 2), "1000,00");
    // Without the callback removed, the second generation would try to insert invoice 2010 again.
    p.aposBloco = {};
    GerarLivroEletronico(p);
    const QList<QByteArray> ls = linhas(arquivoMarco());
    int c020 = 0, e020 = 0;
    // A line with the number that is not a C020 counts as E020, so the two checks for 1 also rule
    // out a third line carrying it.
    for (const QByteArray &l : ls)
        if (l.contains("|4444|")) (l.startsWith("|C020|") ? c020 : e020) += 1;
    EXPECT_EQ(c020, 1);
    EXPECT_EQ(e020, 1);
    EXPECT_EQ(campo(doRegistro(ls, "E360").value(0), 2), "1012,00");
}

// The period by registration time, whole days; the type filter by the operation's nature.
TEST_F(GeracaoLFPDTest, PeriodoENatureza)
{
    inserirVendaECompra();
    // The last second of 31 March is still inside the period, and midnight of 1 April is outside.
    // The purchase was issued on 1 March, so its absence shows that the issue date plays no part.
    ExecutarComando(QStringLiteral("update nf set nfcadhorario = '2024-03-31 23:59:59' where nfcod = 2001"));
    ExecutarComando(QStringLiteral("update nf set nfcadhorario = '2024-04-01 00:00:00' where nfcod = 2002"));
    struct Caso {
        TNaturezaLFPD natureza;
        QList<QByteArray> numeros;   // field 8 of each C020
    };
    const Caso casos[] = {{TNaturezaLFPD::Todas, {"150"}}, {TNaturezaLFPD::Saidas, {"150"}}, {TNaturezaLFPD::Entradas, {}}};
    for (const Caso &c : casos) {
        TParametrosLFPD p = marco();
        p.natureza = c.natureza;
        GerarLivroEletronico(p);
        QList<QByteArray> numeros;
        for (const QByteArray &l : doRegistro(linhas(arquivoMarco()), "C020")) numeros << campo(l, 8);
        EXPECT_EQ(numeros, c.numeros) << int(c.natureza);
    }
    // Back inside the period, the purchase is the one entry found. The sale is now held back by
    // its nature alone, and its customer does not reach 0150 either.
    ExecutarComando(QStringLiteral("update nf set nfcadhorario = '2024-03-06 09:00' where nfcod = 2002"));
    TParametrosLFPD p = marco();
    p.natureza = TNaturezaLFPD::Entradas;
    GerarLivroEletronico(p);
    const QList<QByteArray> ls = linhas(arquivoMarco());
    ASSERT_EQ(doRegistro(ls, "C020").size(), 1);
    EXPECT_EQ(campo(doRegistro(ls, "C020")[0], 8), "7788");
    EXPECT_EQ(doRegistro(ls, "0150").size(), 1);
}

// An invoice with 8.40 of substitution tax yields one E350 of 8,40. It falls due on 21 April 2024,
// in the month after the end of the period and not within March.
TEST_F(GeracaoLFPDTest, ObrigacoesVencemNoMesSeguinteAoPeriodo)
{
    for (const char *sql : {
             "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, nfcadhorario, nfvlpro, "
             "nfvloutrasdesp) values (2020, 501, 601, 900, '1', 5403, 'IM', 'NF', '2024-03-10', '2024-03-10 10:00', 100, 0)",
             "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiprocod, nfiuvecod, nfiqtde, nfivl, nfibcicmsst, nfivlicmsst) "
             "values (2020, 501, 5403, 10, 1, 1, 100, 120, 8.40)"})
        ExecutarComando(QString::fromUtf8(sql));
    GerarLivroEletronico(marco());
    const QList<QByteArray> e350 = doRegistro(linhas(arquivoMarco()), "E350");
    ASSERT_EQ(e350.size(), 1);
    // The first 38 characters end right after the word ICMS; the rest of the description is left
    // unchecked, apart from the closing field 000.
    EXPECT_EQ(e350[0].left(38), QByteArray("|E350|002|8,40|21042024|1350|||0|ICMS "));
    EXPECT_TRUE(e350[0].endsWith("|000|"));
}

} // namespace

namespace {

// The book's name a symbolic link to a file outside the folder: the link is replaced, the
// outside file untouched; a folder that cannot be written: refused in words, nothing written.
TEST_F(GeracaoLFPDTest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    ASSERT_TRUE(fora.ligar(arquivoMarco()));
    EXPECT_TRUE(GerarLivroEletronico(marco()).gerado);
    // Checks that the path now holds a file of its own; the check on the outside file alone would
    // not show what became of the link.
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(arquivoMarco()));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    TParametrosLFPD p = marco();
    p.pasta = travada.caminho();
    try {
        GerarLivroEletronico(p);
        ADD_FAILURE() << "generated in a folder that cannot be written";
    } catch (const Excecao &e) {
        // The message has to contain the reason supplied by the helper, not merely report a
        // failure.
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    // This folder is not the one TearDown searches, so the absence of a book has to be checked
    // here.
    EXPECT_FALSE(QFile::exists(ArquivoLFPD(p.pasta, p.inicio, p.fim)));
}

} // namespace
