// The Sintegra file of March 2024 against its golden, the manual's checker, the cases of the
// invoice records, bad input, a concurrent invoice and the settings kept per company.
#include "SintegraTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ControleTransacao.h"
#include "support/ArquivoForaTeste.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <QtConcurrent/QtConcurrent>

namespace {

// The suite adds nothing to its base: marco(), arquivoMarco(), linhas() and the other helpers the
// tests below use without declaring them come from SintegraTeste.
class GeracaoSintegraTest : public SintegraTeste {};

TEST_F(GeracaoSintegraTest, MarcoIgualAoGabarito)
{
    const TResultadoSintegra r = GerarArquivoSintegra(marco());
    EXPECT_EQ(r.arquivo, arquivoMarco());
    EXPECT_EQ(r.linhas, 18);
    const QByteArray conteudo = ler(arquivoMarco());
    CompararComGabarito(conteudo, CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    // The split takes away only the LF, so each piece still ends in its CR. The file's final line
    // break leaves an empty last piece, which is skipped.
    for (const QByteArray &l : conteudo.split('\n'))
        if (!l.isEmpty()) { EXPECT_EQ(l.size(), 127) << l.toStdString(); }   // 126 and the CR
    const QList<QByteArray> ls = linhas(arquivoMarco());
    const QList<QByteArray> r50 = doTipo(ls, "50");
    // An assertion that stops the test, because the lines below index r50 up to 4.
    ASSERT_EQ(r50.size(), 5);
    // the cancelled sale: situation "S" and no item
    EXPECT_EQ(campo(r50[4], 46, 6), "001240");
    // campo counts columns from 1 and at() from 0, so at(125) is column 126, the last one before
    // the CR.
    EXPECT_EQ(r50[4].at(125), 'S');
    // The invoice number sits in another column here: 46 to 51 in a record 50, 22 to 27 in a
    // record 54.
    for (const QByteArray &l : doTipo(ls, "54")) EXPECT_NE(campo(l, 22, 6), "001240");
    // a return "DC" is the company's own document, a purchase "CO" the supplier's
    EXPECT_EQ(campo(r50[1], 52, 4), "1202");
    // Column 56, right after the CFOP of columns 52 to 55.
    EXPECT_EQ(r50[1].at(55), 'P');
    EXPECT_EQ(campo(r50[0], 52, 4), "2102");
    EXPECT_EQ(r50[0].at(55), 'T');
    // two rates under one CFOP: two records, the rate met last first; 1234567 written 234567
    EXPECT_EQ(campo(r50[2], 46, 10) + campo(r50[2], 122, 4), "2345676403" "0700");
    // Ten characters from column 46 take number and CFOP together: "234567" and "6403". The rate
    // in columns 122 to 125 has two decimals, so 1200 is 12% and the record before it, with 0700,
    // is 7%.
    EXPECT_EQ(campo(r50[3], 46, 10) + campo(r50[3], 122, 4), "2345676403" "1200");
    // the invoice's own model (55) or the window's (01)
    EXPECT_EQ(campo(r50[1], 41, 2), "55");
    EXPECT_EQ(campo(r50[0], 41, 2), "01");
    // The counts it must carry add up: 5 + 1 + 5 + 4 = 15 lines in the listed types. The two
    // opening lines and this record itself have no pair of their own but enter the total under
    // "99", which gives 18.
    const QByteArray r90 = ls.last();
    // only the types the file holds, then the total; blanks up to 125
    EXPECT_EQ(campo(r90, 31, 95), QByteArray("50" "00000005" "53" "00000001" "54" "00000005" "75" "00000004" "99" "00000018") + QByteArray(45, ' '));
    EXPECT_EQ(campo(r90, 126, 1), "1");
    EXPECT_EQ(ls.size(), 18);
}

TEST_F(GeracaoSintegraTest, VerificadorRecusaCampoDeslocado)
{
    QFile g(CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray gabarito = g.readAll();
    // The untouched golden has to pass first, otherwise the refusals below would prove nothing
    // about the shifted fields.
    EXPECT_TRUE(VerificarArquivoSintegra(gabarito).isEmpty()) << VerificarArquivoSintegra(gabarito).join(u';').toStdString();
    struct Caso {
        const char *oque;
        int linha;    // from 0
        int inicio;   // the field moved one column to the right, the line kept at 126
        int largura;
    };
    // Line indexes follow the golden's order: 0 and 1 are the opening records, 2 to 6 the five 50,
    // 7 the 53, 8 to 12 the 54, 13 to 16 the 75 and 17 the 90. In the 90, four pairs of ten
    // characters from column 31 put "99" at 71 and its eight digits at 73. A change in the
    // golden's lines means revising these indexes.
    const Caso casos[] = {
        {"numero do 50 uma coluna adiante", 2, 46, 6},
        {"CFOP do 54 uma coluna adiante", 8, 28, 4},
        {"UF do 50 uma coluna adiante", 3, 39, 2},
        {"quantidade do 54 uma coluna adiante", 9, 52, 11},
        {"total do 90 uma coluna adiante", 17, 73, 8},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        // A new copy for each case, so one shifted field is the only fault the checker can find.
        QList<QByteArray> ls = gabarito.split('\n');
        // A reference into ls, so that the line rebuilt below is the one joined again for the
        // checker.
        QByteArray &l = ls[c.linha];
        // the field moves right by one: a blank enters before it, the character after it goes
        const QByteArray campoMovido = l.mid(c.inicio - 1, c.largura);
        // For the number at 46 with width 6: 45 characters stay, a blank follows, the six digits
        // land on columns 47 to 52, and the copy resumes at column 53. That is 45 + 1 + 6 + 75 =
        // 127, so only the old column 52 is lost.
        l = l.left(c.inicio - 1) + ' ' + campoMovido + l.mid(c.inicio - 1 + c.largura + 1);
        // With the length unchanged, a refusal can only come from the contents of the line, not
        // from its size.
        ASSERT_EQ(l.size(), 127);
        EXPECT_FALSE(VerificarArquivoSintegra(ls.join('\n')).isEmpty());
    }
    // a short line and a missing CR are faults too
    QList<QByteArray> curta = gabarito.split('\n');
    // One character less in the third record 50 leaves 125 before the CR.
    curta[4].remove(10, 1);
    EXPECT_FALSE(VerificarArquivoSintegra(curta.join('\n')).isEmpty());
    QByteArray semCR = gabarito;
    semCR.replace("\r\n", "\n");
    EXPECT_FALSE(VerificarArquivoSintegra(semCR).isEmpty());
}

// What the file holds for the registers and options of each case.
TEST_F(GeracaoSintegraTest, CasosDosRegistrosDeNotas)
{
    // The cases share one database within the test, so a case that changes a row has to put it
    // back in desfazer, or the next ones start from other data.
    struct Caso {
        const char *oque;
        QStringList preparo;   // SQL run before
        QStringList desfazer;  // and after, back to the fixture
        std::function<void(TParametrosSintegra &)> opcoes;
        std::function<void(const QList<QByteArray> &)> conferir;
    };
    // For the cases whose difference lies in the database alone.
    const auto nada = [](TParametrosSintegra &) {};
    const Caso casos[] = {
        {"parceiro sem digitos de inscricao", {"update par set parierg = 'ISENTO' where parcod = 701"}, {"update par set parierg = '9012345678' where parcod = 701"}, nada,
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(doTipo(ls, "50")[0], 17, 14), "ISENTO        "); }},
        {"operacao de origem estrangeira", {"update opnf set opnforigem = 'E' where opnfcod = 1102"}, {"update opnf set opnforigem = null where opnfcod = 1102"}, nada,
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(doTipo(ls, "50")[0], 39, 2), "EX"); }},
        {"natureza 1 deixa de fora a interestadual sem ST", {}, {},
         [](TParametrosSintegra &p) { p.natureza = TNaturezaSintegra::InterestaduaisComST; },
         [](const QList<QByteArray> &ls) {
             // only the sale to RJ with ST remains: 2 records 50, one 53, two 54
             EXPECT_EQ(doTipo(ls, "50").size(), 2);
             EXPECT_EQ(doTipo(ls, "53").size(), 1);
             EXPECT_EQ(doTipo(ls, "54").size(), 2);
             // The slice drops the first two lines and the closing total, leaving the invoice and
             // product records, where the CNPJ of the operation left out must not appear.
             for (const QByteArray &l : ls.mid(2, ls.size() - 3)) EXPECT_NE(campo(l, 3, 14), "44555666000107");
             // Column 125 of the first record carries the nature's code, and column 126 the
             // purpose's, which the "desfazimento" case reads.
             EXPECT_EQ(ls.first().at(124), '1');
         }},
        {"natureza 2 leva as interestaduais", {}, {}, [](TParametrosSintegra &p) { p.natureza = TNaturezaSintegra::Interestaduais; },
         [](const QList<QByteArray> &ls) {
             // Compared with nature 1, the purchase adds one record 50 and two records 54: 2
             // becomes 3 here and 2 becomes 4 below.
             EXPECT_EQ(doTipo(ls, "50").size(), 3);   // the purchase from PR and the sale to RJ
             EXPECT_EQ(doTipo(ls, "54").size(), 4);
         }},
        {"desfazimento", {}, {}, [](TParametrosSintegra &p) { p.finalidade = TFinalidadeSintegra::Desfazimento; },
         [](const QList<QByteArray> &ls) {
             EXPECT_EQ(ls.first().at(125), '5');
             const QList<QByteArray> r50 = doTipo(ls, "50");
             // Of the five records 50 of the month only the cancelled sale is left, and as it has
             // no items, neither 53 nor 54 follows.
             ASSERT_EQ(r50.size(), 1);
             EXPECT_EQ(r50[0].at(125), 'S');
             EXPECT_TRUE(doTipo(ls, "53").isEmpty());
             EXPECT_TRUE(doTipo(ls, "54").isEmpty());
         }},
        {"mes vazio", {}, {}, [](TParametrosSintegra &p) { PeriodoMesSintegra(2024, 1, p.inicio, p.fim); },
         [](const QList<QByteArray> &ls) {
             // Months count from 0, so month 1 is February. The three lines are the two opening
             // records and the total.
             ASSERT_EQ(ls.size(), 3);
             // no record of any type: only the total
             EXPECT_EQ(campo(ls.last(), 31, 95), QByteArray("9900000003") + QByteArray(85, ' '));
         }},
        {"so entradas", {}, {}, [](TParametrosSintegra &p) { p.direcao = TDirecaoSintegra::Entradas; },
         [](const QList<QByteArray> &ls) {
             // The purchase and the return, which is an entry too. The month's single record 53
             // belongs to the sale, so it goes away with the sales.
             EXPECT_EQ(doTipo(ls, "50").size(), 2);
             EXPECT_EQ(doTipo(ls, "53").size(), 0);
         }},
        {"outra especie", {}, {}, [](TParametrosSintegra &p) { p.especie = QStringLiteral("CT"); },
         [](const QList<QByteArray> &ls) { EXPECT_EQ(ls.size(), 3); }},
        {"data de saida pela entrada no sistema", {"update conf set conf_sint_data_nf_sai = 'nfcadhorario' where confempparcod = 501", "update nf set nfcadhorario = '2024-03-16 08:00' where nfcod = 1003"},
         {"update conf set conf_sint_data_nf_sai = 'nfdtemi' where confempparcod = 501", "update nf set nfcadhorario = '2024-03-15 14:00' where nfcod = 1003"},
         [](TParametrosSintegra &p) { p.direcao = TDirecaoSintegra::Saidas; },
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(doTipo(ls, "50")[0], 31, 8), "20240316"); }},
        {"ultimo instante do mes",
         {"update nf set nfdtemi = '2024-03-31' where nfcod = 1004", "update nf set nfcadhorario = '2024-03-31 23:59:59.5' where nfcod = 1002"},
         {"update nf set nfdtemi = '2024-03-20' where nfcod = 1004", "update nf set nfcadhorario = '2024-03-10 09:00' where nfcod = 1002"}, nada,
         [](const QList<QByteArray> &ls) {
             const QList<QByteArray> r50 = doTipo(ls, "50");
             // The period ends at 23:59:59.999, so the return entered at 23:59:59.5 still counts.
             // A limit at 23:59:59 would lose it and leave four records.
             ASSERT_EQ(r50.size(), 5);
             EXPECT_EQ(campo(r50[1], 31, 8), "20240331");   // the return, entered at the month's last second
             EXPECT_EQ(campo(r50[4], 31, 8), "20240331");   // the cancelled sale, issued on the last day
         }},
        {"itens pela chave mesmo reescritos", {"update nfi set nfiqtde = nfiqtde where nfinfcod = 1003 and nfiprocod = 20"}, {},
         [](TParametrosSintegra &p) { p.direcao = TDirecaoSintegra::Saidas; },
         [](const QList<QByteArray> &ls) {
             // In PostgreSQL even an update that changes no value writes a new row version, so a
             // read without an order could bring product 20 after 21. The expected text joins the
             // item number and the product code: "001" and "20", then "002" and "21". As no value
             // changes, the case has nothing to undo.
             const QList<QByteArray> r54 = doTipo(ls, "54");
             ASSERT_EQ(r54.size(), 2);
             EXPECT_EQ(campo(r54[0], 35, 17), "00120            ");
             EXPECT_EQ(campo(r54[1], 35, 17), "00221            ");
         }},
        {"CNPJ configurado arredonda e tira o desconto das saidas",
         {"update nfi set nfivldesc = 1.00 where nfinfcod in (1003, 1001) and nfiprocod in (21, 11)"}, {"update nfi set nfivldesc = 0"},
         [](TParametrosSintegra &p) { p.cnpjEspecial54 = QStringLiteral("11222333000181"); },
         [](const QList<QByteArray> &ls) {
             // The same discount of 1,00 is put on an item of the sale and on one of the purchase,
             // so a single file shows both treatments. In twelve digits of cents it reads 100.
             const QList<QByteArray> r54 = doTipo(ls, "54");
             EXPECT_EQ(campo(r54[4], 75, 12), "000000000000");   // the sale's item
             EXPECT_EQ(campo(r54[2], 75, 12), "000000000100");   // the purchase's item keeps it
         }},
        {"sem o CNPJ configurado o desconto fica", {"update nfi set nfivldesc = 1.00 where nfinfcod = 1003 and nfiprocod = 21"}, {"update nfi set nfivldesc = 0"}, nada,
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(doTipo(ls, "54")[4], 75, 12), "000000000100"); }},
        {"numero do endereco da empresa", {"update par set par_end_numero = 'S/N' where parcod = 501"}, {"update par set par_end_numero = '120' where parcod = 501"}, nada,
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(ls[1], 37, 5), "00000"); }},
        {"empresa isenta", {"update par set parierg = 'ISENTO' where parcod = 501"}, {"update par set parierg = '110.042.490.114' where parcod = 501"}, nada,
         [](const QList<QByteArray> &ls) {
             // An exempt company has the word only in the first record. The same columns of the
             // total stay blank.
             EXPECT_EQ(campo(ls.first(), 17, 14), "ISENTO        ");
             EXPECT_EQ(campo(ls.last(), 17, 14), "              ");
         }},
        {"nome com caractere fora do CP1252", {QStringLiteral("update par set pardes = 'DISTRIBUIDORA \u4E2D LTDA' where parcod = 501")}, {"update par set pardes = 'DISTRIBUIDORA TESTE LTDA' where parcod = 501"}, nada,
         [](const QList<QByteArray> &ls) { EXPECT_EQ(campo(ls.first(), 31, 20), "DISTRIBUIDORA ? LTDA"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        for (const QString &sql : c.preparo) ExecutarComando(sql);
        // Options start from March again in each case, so none carries over from the one before.
        TParametrosSintegra p = marco();
        c.opcoes(p);
        // Nearly all cases write the same file name. Without this removal, conferir could read the
        // output of the previous case.
        QFile::remove(ArquivoSintegra(p.pasta, p.inicio, p.fim));
        ASSERT_NO_THROW(GerarArquivoSintegra(p));
        // The name comes from p after opcoes, because a case may move the period, as "mes vazio"
        // does.
        const QString arquivo = ArquivoSintegra(p.pasta, p.inicio, p.fim);
        // Besides its own checks, each case's file must also pass the manual's checker.
        EXPECT_TRUE(VerificarArquivoSintegraEmDisco(arquivo).isEmpty()) << VerificarArquivoSintegraEmDisco(arquivo).join(u';').toStdString();
        c.conferir(linhas(arquivo));
        for (const QString &sql : c.desfazer) ExecutarComando(sql);
    }
}

TEST_F(GeracaoSintegraTest, PeriodoENomeDoArquivo)
{
    struct Caso {
        int ano, mes;
        QDate hoje;
        bool finalizado;
    };
    // A month counts as finished only from the day after its last: for March (month 2), the 31st
    // still gives false and 1 April gives true.
    const Caso casos[] = {
        {2024, 2, QDate(2024, 3, 20), false}, {2024, 2, QDate(2024, 3, 31), false}, {2024, 2, QDate(2024, 4, 1), true},
        {2024, 2, QDate(2024, 4, 2), true},   {2024, 0, QDate(2024, 1, 31), false}, {2024, 0, QDate(2024, 2, 1), true},
    };
    for (const Caso &c : casos) {
        QDateTime i, f;
        PeriodoMesSintegra(c.ano, c.mes, i, f);
        EXPECT_EQ(MesFinalizadoSintegra(f, c.hoje), c.finalizado) << c.hoje.toString(Qt::ISODate).toStdString();
    }
    QDateTime i, f;
    PeriodoMesSintegra(2024, 1, i, f);
    // Month 1 of a leap year, so the period has to reach the 29th, up to its last millisecond.
    EXPECT_EQ(i, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(f, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    PeriodoMesSintegra(2024, 0, i, f);
    EXPECT_EQ(ArquivoSintegra(QStringLiteral("/tmp/x"), i, f), QStringLiteral("/tmp/x/Sintegra01-01-2024ate31-01-2024.txt"));
    // With or without the trailing slash the name is the same, and a folder ending in a backslash,
    // as below, gets no slash after it.
    EXPECT_EQ(ArquivoSintegra(QStringLiteral("/tmp/x/"), i, f), QStringLiteral("/tmp/x/Sintegra01-01-2024ate31-01-2024.txt"));
    EXPECT_EQ(ArquivoSintegra(QStringLiteral("C:\\Fiscal\\"), i, f), QStringLiteral("C:\\Fiscal\\Sintegra01-01-2024ate31-01-2024.txt"));
}

// Bad input: the file and conf stay as they were.
TEST_F(GeracaoSintegraTest, EntradaRuimNaoGravaNada)
{
    // The whole row as JSON, so a change in any column shows up, not only in those a run is known
    // to write.
    const QString confAntes = texto("select row_to_json(c)::text from conf c where confempparcod = 501");
    // an earlier file of the same name
    {
        QFile f(arquivoMarco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ARQUIVO ANTERIOR\r\n");
    }
    m_semVerificar << QFileInfo(arquivoMarco()).fileName();
    struct Caso {
        const char *oque;
        QStringList preparo, desfazer;
        std::function<void(TParametrosSintegra &)> opcoes;
        const char *mensagem;
    };
    // Each mensagem is a piece of the expected error text, so a case refused for some other reason
    // fails. The date column setting is a column name, which a query cannot bind as a parameter,
    // hence one case with a command in it and one naming a column that holds no date.
    const Caso casos[] = {
        {"pasta que nao existe", {}, {}, [](TParametrosSintegra &p) { p.pasta += QStringLiteral("/nao/existe"); }, "Local Inexistente."},
        {"modelo que nao e numero", {}, {}, [](TParametrosSintegra &p) { p.modeloNF = QStringLiteral("AB"); }, "\"AB\""},
        {"coluna de data com comando",
         {"update conf set conf_sint_data_nf_sai = 'nfdemi; drop table nf' where confempparcod = 501"},
         {"update conf set conf_sint_data_nf_sai = 'nfdtemi' where confempparcod = 501"}, [](TParametrosSintegra &) {},
         "conf_sint_data_nf_sai"},
        {"coluna de data que nao e data", {"update conf set conf_sint_data_nf_sai = 'nfvl' where confempparcod = 501"},
         {"update conf set conf_sint_data_nf_sai = 'nfdtemi' where confempparcod = 501"}, [](TParametrosSintegra &) {},
         "conf_sint_data_nf_sai"},
        {"CNPJ alfanumerico de um cliente", {"update par set parcnpjcpf = '12ABC34501DE35' where parcod = 602"},
         {"update par set parcnpjcpf = '33444555000106' where parcod = 602"}, [](TParametrosSintegra &) {}, "parceiro 602"},
        {"fax da empresa com mais de dez digitos", {"update par set parfax = '(11)33334444123' where parcod = 501"},
         {"update par set parfax = '(11) 3333-4444' where parcod = 501"}, [](TParametrosSintegra &) {}, "registro 10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        for (const QString &sql : c.preparo) ExecutarComando(sql);
        // Taken after preparo, since some cases change conf themselves. confAntes would not match
        // in the middle of those.
        const QString confCaso = texto("select row_to_json(c)::text from conf c where confempparcod = 501");
        TParametrosSintegra p = marco();
        // A year that is not the stored one: if the settings were saved before the failure,
        // confanosintegra would change and the comparison below would show it.
        p.anoTexto = QStringLiteral("1999");
        c.opcoes(p);
        try {
            GerarArquivoSintegra(p);
            ADD_FAILURE() << "generated";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(ler(arquivoMarco()), QByteArray("ARQUIVO ANTERIOR\r\n"));
        EXPECT_EQ(texto("select row_to_json(c)::text from conf c where confempparcod = 501"), confCaso);
        // Only the earlier file may be in the folder, so a temporary or half-written file left by
        // the failed run is caught here.
        EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files).size(), 1) << QDir(m_pasta.path()).entryList(QDir::Files).join(u' ').toStdString();
        for (const QString &sql : c.desfazer) ExecutarComando(sql);
    }
    // the table the setting tried to drop is still there, and so is every invoice
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf"))), 6);
    // With every desfazer run, the row has to be back to what it was before the first case.
    EXPECT_EQ(texto("select row_to_json(c)::text from conf c where confempparcod = 501"), confAntes);
}

// Settings kept after a successful run, for the company of the run only.
TEST_F(GeracaoSintegraTest, ConfiguracaoGravadaPorEmpresa)
{
    const QString outra = texto("select row_to_json(c)::text from conf c where confempparcod = 502");
    TParametrosSintegra p = marco();
    p.finalidade = TFinalidadeSintegra::RetificacaoAditiva;
    p.natureza = TNaturezaSintegra::Interestaduais;
    p.modeloNFDev = QStringLiteral("02");
    GerarArquivoSintegra(p);
    // The folder is a temporary one with a changing name, so it is bound as :0 and compared in the
    // query, which yields the "t". The month is kept counting from 0, so March is 2. The nature is
    // not kept as the file's code: Interestaduais is stored as 1, while in the file '1' stands for
    // InterestaduaisComST.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', confanosintegra, confconvsintegra, confdirsintegra = :0, "
                                                        "confespsintegra, conffinsintegra, confmessintegra, confmodnfdevsintegra, "
                                                        "confmodnfsintegra, confnatsintegra, confdtisintegra, confdtfsintegra) "
                                                        "from conf where confempparcod = 501"),
                                         m_pasta.path())),
              QStringLiteral("2024|2|t|NF|2|2|02|01|1|2024-03-01|2024-03-31"));
    EXPECT_EQ(texto("select row_to_json(c)::text from conf c where confempparcod = 502"), outra);
    // a year that is not a number is kept as 0
    p.anoTexto = QStringLiteral("20A4");
    // The year's text only feeds the setting. The period comes from inicio and fim, so the run
    // still succeeds.
    GerarArquivoSintegra(p);
    EXPECT_EQ(texto("select confanosintegra from conf where confempparcod = 501"), QStringLiteral("0"));
}

// An invoice committed by another session between records 50 and 54 is in none of them, and
// record 90 still counts the lines.
TEST_F(GeracaoSintegraTest, NotaConcorrenteInteiraOuAusente)
{
    // A second connection, so that its commit is seen as another session's work and not as part of
    // the generation's own transaction.
    auto outra = BancoTeste::novaConexao(QStringLiteral("sintegra_outra"));
    TParametrosSintegra p = marco();
    int etapas = 0;
    // Called during the generation with the type of record just finished. It captures by
    // reference, so etapas and outra have to outlive the run.
    p.aposEtapa = [&](const QString &registro) {
        ++etapas;
        // Committing right after the 50 is the critical moment: if each later query saw the newest
        // data, the invoice would enter 53 and 54 without having a 50.
        if (registro != QLatin1String("50")) return;
        outra->iniciarTransacao();
        // CFOP 6403 with ST values, like the month's sale, so that the invoice would earn a record
        // 53 as well as 50 and 54.
        TConsulta(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, "
                                 "nfvlicmsst, nfmodelo) values (1010, 501, 602, 7777, '2', 6403, 'IM', '2024-03-25', '2024-03-25 10:00', 5, '55')"),
                  outra.get())
            .executar();
        TConsulta(QStringLiteral("insert into nfi (nfinfcod, nficfopcod, nficstcod, nfiprocod, nfiqtde, nfivl, nfibcicms, nfivlicms, "
                                 "nfialiqicms, nfibcicmsst, nfivlicmsst) values (1010, 6403, '010', 20, 1, 50, 50, 6, 12, 60, 5)"),
                  outra.get())
            .executar();
        outra->confirmarTransacao();
    };
    GerarArquivoSintegra(p);
    // The step is reported even for types that end up without records: 60, 70 and 74 have none in
    // this file.
    EXPECT_EQ(etapas, 7);   // 50, 53, 54, 60, 70, 74, 75
    for (const QByteArray &l : linhas(arquivoMarco())) EXPECT_FALSE(l.contains("007777")) << l.toStdString();
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    // the next run takes it whole: one 50, one 53, one 54
    p.aposEtapa = {};
    // Without the hook, which would otherwise insert invoice 1010 a second time.
    GerarArquivoSintegra(p);
    int r50 = 0, r53 = 0, r54 = 0;
    for (const QByteArray &l : linhas(arquivoMarco()))
        if (l.contains("007777")) (l.startsWith("50") ? r50 : l.startsWith("53") ? r53 : r54) += 1;
    // Each type has its own decimal place: 1 + 10 + 100 = 111. A missing 53, for example, would
    // give 101.
    EXPECT_EQ(r50 + r53 * 10 + r54 * 100, 111);
}

// Two generations of one month at once, each on its own connection: both end with the
// complete file.
TEST_F(GeracaoSintegraTest, DuasGeracoesAoMesmoTempo)
{
    const QString conexao = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    const TParametrosSintegra base = marco();
    // Captures by value, because it runs on worker threads. The connection is created, used and
    // destroyed inside the task, under a name that takes n, so the two runs do not share one.
    auto gerar = [conexao, base](int n) {
        TBancoDados b(QStringLiteral("sintegra%1").arg(n));
        b.definirParametrosConexao(conexao);
        b.conectar();
        TParametrosSintegra p = base;
        // Points to a local object, which is valid because the generation returns before b is
        // destroyed.
        p.banco = &b;
        return GerarArquivoSintegra(p).linhas;
    };
    auto f1 = QtConcurrent::run(gerar, 1);
    auto f2 = QtConcurrent::run(gerar, 2);
    // result() waits for its task, so the file is only read once both generations have ended.
    EXPECT_EQ(f1.result(), 18);
    EXPECT_EQ(f2.result(), 18);
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    // Both write to the same name, and neither may leave a working file behind.
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files).size(), 1);
}

// A generation never runs inside a transaction someone else keeps open on its connection.
TEST_F(GeracaoSintegraTest, RecusaDentroDeOutraTransacao)
{
    // Only the address matters: it identifies who owns the transaction, and the same one is needed
    // to cancel it.
    static const char dono = 0;
    TControleTransacao::IniciarTransacao(&dono);
    try {
        GerarArquivoSintegra(marco());
        ADD_FAILURE() << "generated";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("transação aberta"))) << e.mensagem().toStdString();
    }
    // The refusal must leave the other owner's transaction open, neither committed nor cancelled.
    EXPECT_EQ(TControleTransacao::Dono(), &dono);
    TControleTransacao::CancelarTransacao(&dono);
    EXPECT_FALSE(QFile::exists(arquivoMarco()));
    // 0 is the value before the run, so the refused generation saved no settings either.
    EXPECT_EQ(texto("select confanosintegra from conf where confempparcod = 501"), QStringLiteral("0"));
}

// The record-54 CNPJ is the installation's setting, in the program's INI beside the program.
TEST_F(GeracaoSintegraTest, CNPJDoRegistro54DaInstalacao)
{
    QTemporaryDir programa;
    DefinirPastaPrograma(programa.path());
    EXPECT_EQ(CNPJEspecialRegistro54Instalacao(), QString());   // none by default
    // The INI takes the base name of the running executable, here the test program itself, inside
    // the folder set above.
    const QString ini = QDir(programa.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini"));
    {
        // The block matters: QSettings writes pending changes when destroyed, so the file is on
        // disk before it is read below.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Sintegra/CNPJRegistro54"), QStringLiteral(" 11.222.333/0001-81 "));
    }
    // The blanks around the value are removed and its punctuation is kept.
    EXPECT_EQ(CNPJEspecialRegistro54Instalacao(), QStringLiteral("11.222.333/0001-81"));
    // The folder setting outlives this test while the temporary folder does not, so it must stop
    // pointing there.
    DefinirPastaPrograma(QString());
}

} // namespace

namespace {

// The file's name a symbolic link to a file outside the folder: the link is replaced by the
// file, the outside file untouched; a folder that cannot be written: refused in words.
TEST_F(GeracaoSintegraTest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    // The link is placed under the very name the generation will write, so writing through it
    // would change the outside file.
    ASSERT_TRUE(fora.ligar(arquivoMarco()));
    EXPECT_EQ(GerarArquivoSintegra(marco()).arquivo, arquivoMarco());
    // Both checks are needed: the name now holds a file of its own, and the link's target kept its
    // contents.
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(arquivoMarco()));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    TParametrosSintegra p = marco();
    p.pasta = travada.caminho();
    try {
        GerarArquivoSintegra(p);
        ADD_FAILURE() << "generated in a folder that cannot be written";
    } catch (const Excecao &e) {
        // The message has to state the reason the folder refuses writing, not merely that the
        // generation failed.
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(ArquivoSintegra(p.pasta, p.inicio, p.fim)));
}

} // namespace
