// The Dravel fiscal file: the skeleton of an empty period, the documents of every kind with
// the program's REG2 to REG5, the type and nature filters, the CFOP question, the settlement
// and the bad inputs. Every file written is checked by the structure checker.
#include "../lfpd/LFPDTeste.h"
#include "books/dravel/ArquivoFiscalDravel.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/ArquivoForaTeste.h"

namespace {

// Number of fields per record code, the code itself included: "|E990|4|" has 2. The structure
// checker compares the lines of a file with it, so a record whose layout changes needs its count
// changed here too.
const QHash<QString, int> &CamposDravel()
{
    static const QHash<QString, int> h{
        {"0000", 19}, {"0001", 2},  {"0005", 12}, {"0100", 16}, {"0125", 7},  {"0150", 14}, {"0175", 15}, {"0200", 5},
        {"REG4", 59}, {"REG5", 4},  {"0400", 3},  {"0450", 3},  {"0990", 2},  {"A001", 3},  {"A020", 26}, {"A990", 2},
        {"B001", 3},  {"B990", 2},  {"C001", 2},  {"C020", 26}, {"REG2", 43}, {"C030", 7},  {"C035", 4},  {"C300", 27},
        {"REG3", 40}, {"C990", 2},  {"D001", 2},  {"D020", 24}, {"D990", 2},  {"E001", 2},  {"E300", 3},  {"E310", 9},
        {"E340", 8},  {"E350", 10}, {"E360", 22}, {"E990", 2},  {"H001", 2},  {"H020", 3},  {"H990", 2},  {"8001", 3},
        {"8990", 2},  {"9001", 2},  {"9900", 3},  {"9990", 2},  {"9999", 2}};
    return h;
}

// Fixture for tests that write one Dravel file into the temporary folder m_pasta. A test fills the
// database, adjusts the result of parametros(), calls gerar() or the generator itself, and looks
// at the lines by record code and field number; TearDown then checks the structure of whatever
// file was left.
class ArquivoFiscalDravelTest : public LFPDTeste {
protected:
    // Runs after each test of the fixture, so a test gets the structure check without asking for
    // it. Only files still in the folder are seen: a test that writes none passes, and one that
    // writes several under the same name has just the last one checked. The base class comes last,
    // so the files are read before any clean-up there.
    void TearDown() override
    {
        QDir d(m_pasta.path());
        for (const QString &nome : d.entryList({QStringLiteral("DRAVEL_*.txt")}, QDir::Files)) {
            // Names listed here hold content a test wrote on purpose, which is no valid file.
            if (m_semVerificar.contains(nome)) continue;
            const QStringList erros = VerificarArquivoLFPD(ler(d.filePath(nome)), CamposDravel());
            EXPECT_TRUE(erros.isEmpty()) << nome.toStdString() << ": " << erros.join(QStringLiteral("; ")).toStdString();
        }
        LFPDTeste::TearDown();
    }
    // A valid request for March 2024. Filters and callbacks keep their defaults, which give the
    // same documents as the unfiltered case of FiltrosDeTipoENatureza; each test sets only what it
    // is about.
    TParametrosDravel parametros() const
    {
        TParametrosDravel p;
        p.empresa = Empresa;
        p.inicio = QDate(2024, 3, 1);
        p.fim = QDate(2024, 3, 31);
        p.pasta = m_pasta.path();
        p.fornecedor = fornecedor();
        return p;
    }
    // The name holds both dates as ddMMyyyy. Every test that keeps the dates and folder of
    // parametros() writes this same path, so a second generation replaces the first file.
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("DRAVEL_01032024_31032024.txt")); }

    // Besides the sale and the purchase: the sale's NF-e with two instalments of one title, a
    // cancelled NF-e, a service invoice with ISS rates 0 and 5, a freight bill and an authorised
    // CT-e, all in March 2024.
    void inserirPeriodo()
    {
        // Must come first: the statements below update or refer to invoice 2001 and parties 601
        // and 701, which it creates.
        inserirVendaECompra();
        // The order matters, as parent rows go in before the rows that refer to them: the title
        // before its instalments, the service invoice before its items. The first NF-e key is
        // stored with spaces to show that the file drops them, and the cancelled invoice 2003 has
        // an item of 50 so that its absence from the file means something. The two instalments of
        // 4545 add up to the title's 9090.
        for (const char *sql : {
                 "update par set parpaiscod = (select min(paiscod) from pais where paiscodibge = 1058) where parcod in (601, 701)",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, nfcadhorario, "
                 "nfmodelo, nfdtsai) values (2003, 501, 601, 151, '1', 5102, 'EX', 'NF', '2024-03-07', '2024-03-07 11:00', '55', '2024-03-07')",
                 "update nf set nfmodelo = '55', nfdtsai = '2024-03-05' where nfcod = 2001",
                 "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nficstcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfiuvemult, nfivl) "
                 "values (2003, 501, 5102, '000', 10, 1, 1, 50, 1, 50)",
                 "insert into nfe (nfenfcod, nfechave) values (2001, '5324 0311 2223 3300 0181 5500 1000 0001 5010 0000 1501'), "
                 "(2003, '53240311222333000181550010000001511000001519')",
                 "insert into tc (tccod, tcdes, tctdoc) values (1, 'DUPLICATA', 'DP')",
                 "insert into cpr (cprcod, cprempparcod, cprnfcod, cprtipo, cprvt, cprdemi) values (3001, 501, 2001, 'CRC', 9090, '2024-03-05')",
                 "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod) values "
                 "(501, 3001, 1, '2024-04-04', 4545, 1), (501, 3001, 2, '2024-05-04', 4545, 1)",
                 "insert into proserv (proservcod, proservdes, proservun) values (41, 'MONTAGEM', 'UN')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values (5933, 'SERVICO', 'S', 'SR', 'NF', 'GC')",
                 "insert into serv (servcod, servempparcod, servcliparcod, servopnfcod, servsta, servnfserie, servnfnum, servdtemi, "
                 "servcadhorario, servvltotal, servvldesc) values (5001, 501, 601, 5933, 'IM', '1', 77, '2024-03-10', '2024-03-10 09:00', 300, 0)",
                 "insert into servi (serviservempparcod, serviservcod, serviproservcod, servialiqissqn, servibasecalc, servivlissqn) values "
                 "(501, 5001, 41, 0, 100, 0)",
                 "insert into proserv (proservcod, proservdes, proservun) values (42, 'INSTALACAO', 'UN')",
                 "insert into servi (serviservempparcod, serviservcod, serviproservcod, servialiqissqn, servibasecalc, servivlissqn) values "
                 "(501, 5001, 42, 5, 200, 10)",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values (1353, 'FRETE', 'E', 'CO', 'CT', 'GC')",
                 "insert into cfrete (cfrete_empparcod, cfrete_remetente_cod, cfrete_modelo, cfrete_serie, cfrete_conhecimento, cfrete_demi, "
                 "cfrete_dlan, cfrete_opnfcod, cfrete_comp_totalserv, cfrete_frete, cfrete_cst, cfrete_cfop, cfrete_comp_bcicms, "
                 "cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento, cfrete_comp_outros) values "
                 "(501, 701, '08', '1', 555, '2024-03-12', '2024-03-13', 1353, 120, '1', '000', 1353, 120, 12, 14.40, 0, 0)",
                 "insert into cte (ctecod, cteempparcod, ctedestparcod, ctesta, ctedtemi, ctemodelo, cteserie, ctenum, ctedtsai, cteopnfcod, "
                 "ctevl, cterespseguro, ctecstcod, ctecfopcod, ctebcicms, ctealiqicms, ctevlicms) values "
                 "(6001, 501, 601, 'FT', '2024-03-15', '57', '1', 900, '2024-03-15', 1353, 80, 0, 0, 5353, 80, 12, 9.60), "
                 "(6002, 501, 701, 'FT', '2024-03-16', '57', '1', 901, '2024-03-16', 1353, 80, 0, 0, 5353, 80, 12, 9.60)",
                 // the second CT-e has no protocol at all: neither a document nor a participant
                 "insert into ctexml (ctexmlctecod, ctexml_infprot_nprot) values (6001, '353240000012345'), (6002, '')"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Generates a file that must succeed and returns its lines. It also holds the result to the
    // file on disk: the path must be the expected one and the reported count must equal the lines
    // read back. The checks are EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value. Use it only where generation is meant to go through; refusals call
    // GerarArquivoFiscalDravel directly.
    QList<QByteArray> gerar(const TParametrosDravel &p)
    {
        const TResultadoDravel r = GerarArquivoFiscalDravel(p);
        EXPECT_TRUE(r.gerado);
        EXPECT_EQ(r.arquivo, arquivo());
        const QList<QByteArray> ls = linhas(r.arquivo);
        EXPECT_EQ(r.linhas, ls.size());
        return ls;
    }
};

// No invoice is inserted, so what remains is what the file holds without any movement: openings,
// closings and the records that depend on the company and the period alone.
TEST_F(ArquivoFiscalDravelTest, PeriodoVazioTemOEsqueletoCompleto)
{
    QStringList memo;
    TParametrosDravel p = parametros();
    p.progresso = [&](const QString &l) { memo << l; };
    const QList<QByteArray> ls = gerar(p);
    QStringList codigos;
    // campo() counts from 1 after the leading bar, so field 1 is the record code.
    for (const QByteArray &l : ls) codigos << QString::fromLatin1(campo(l, 1));
    EXPECT_EQ(codigos.mid(0, 24).join(u' ').toStdString(),
              "0000 0001 0005 0100 0125 0990 A001 A990 B001 B990 C001 C990 D001 D990 E001 E300 E360 E990 H001 H020 H990 8001 8990 9001");
    // one 9900 per code (the 24 and 9900 itself), then 9990 and 9999
    EXPECT_EQ(codigos.count(QStringLiteral("9900")), 27);
    EXPECT_EQ(codigos.mid(codigos.size() - 2).join(u' '), QStringLiteral("9990 9999"));
    EXPECT_EQ(ls[0], "|0000|LFPD|003|002|00|01032024|31032024|0|0|DISTRIBUIDORA CANDANGA LTDA|11222333000181|||DF|0734567800123|5300108|||N|");
    EXPECT_EQ(ls[2], "|0005|CANDANGA|70040010|SCS QUADRA 1|||ASA SUL|||(61) 3333-4444|(61) 3333-5555|fiscal@candanga.com.br|");
    EXPECT_EQ(ls[4], "|0125|SOFTHOUSE CERRADO LTDA|99888777000166|98765432100|(61) 3000-1000||suporte@softhouse.com.br|");
    // A closing record counts its whole block, itself included: 0000, 0001, 0005, 0100, 0125 and
    // 0990 make 6. In the same way E990 gives 4 and H990 gives 3.
    EXPECT_EQ(ls[5], "|0990|6|");
    EXPECT_EQ(ls[6], "|A001|1|5300108|");
    // value(0) gives an empty line when the record is missing, so the comparison fails with a
    // message where an index would go out of range.
    EXPECT_EQ(doRegistro(ls, "E360").value(0), "|E360|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(doRegistro(ls, "E990").value(0), "|E990|4|");
    EXPECT_EQ(doRegistro(ls, "H990").value(0), "|H990|3|");
    // The last record counts the whole file and itself: 24 skeleton lines, 27 of 9900, then 9990
    // and 9999 make 53.
    EXPECT_EQ(doRegistro(ls, "9999").value(0), "|9999|" + QByteArray::number(ls.size()) + "|");
    EXPECT_EQ(memo.value(0), QStringLiteral("Exportando ATO COTEPE ADAPTADO para Dravel no período 01/03/2024 a 31/03/2024..."));
    EXPECT_EQ(memo.value(memo.size() - 1), QStringLiteral("Arquivo gerado com sucesso."));
    // The expected file is located from this source file's path. It covers the lines not checked
    // one by one above, so a deliberate layout change needs that file updated too.
    CompararComGabarito(ler(arquivo()), CaminhoGabarito(__FILE__, QStringLiteral("DRAVEL_01032024_31032024_vazio.txt")));
}

// Follows each row of inserirPeriodo() to its record. The comparison with the expected file covers
// everything; the checks after it repeat the points that carry a rule, so that a failure says
// which rule broke.
TEST_F(ArquivoFiscalDravelTest, DocumentosDeCadaEspecie)
{
    inserirPeriodo();
    const QList<QByteArray> ls = gerar(parametros());
    // the whole file against the one written from the record tables
    CompararComGabarito(ler(arquivo()), CaminhoGabarito(__FILE__, QStringLiteral("DRAVEL_01032024_31032024_periodo.txt")));
    SCOPED_TRACE(ler(arquivo()).toStdString());
    // the participants of invoices, freight bill, CT-e and service invoice, once each
    const auto p0150 = doRegistro(ls, "0150");
    ASSERT_EQ(p0150.size(), 2);
    // Party code 601 is padded to 10 digits and country 1058 to 5. The country comes from the
    // update at the top of inserirPeriodo().
    EXPECT_EQ(p0150[0], "|0150|0000000601|MERCADO DO LAGO|01058|22333444000105||||DF|0744455500166||5300108|||");
    // The 14-digit number of the first party sits in field 5; the 11-digit one of the second goes
    // in field 6.
    EXPECT_EQ(campo(p0150[1], 6), "12345678909");
    EXPECT_EQ(doRegistro(ls, "0175")[1], "|0175|00000000|RUA 7|||SETOR OESTE|||||GOIANIA|1|1|0||");
    // products and services, each with its REG4 and REG5
    EXPECT_EQ(doRegistro(ls, "0200").size(), 4);
    EXPECT_EQ(doRegistro(ls, "REG4").size(), 4);
    EXPECT_EQ(doRegistro(ls, "REG5").size(), 4);
    EXPECT_EQ(doRegistro(ls, "0200")[0], "|0200|0000000010|ARROZ 5KG|10||");
    // two ISS rates: two A020 lines, the rate 0 with base and tax 0,00
    const auto a020 = doRegistro(ls, "A020");
    ASSERT_EQ(a020.size(), 2);
    // The item at rate 0 has a base of 100 in the database, yet its line shows none. The other one
    // keeps its base: 200,00 at 5% gives 10,00.
    EXPECT_EQ(campo(a020[0], 22), "0,00");
    EXPECT_EQ(campo(a020[1], 22), "200,00");
    EXPECT_EQ(campo(a020[1], 23), "10,00");
    // the sale, the purchase without NF-e and the cancelled one
    const auto c020 = doRegistro(ls, "C020");
    ASSERT_EQ(c020.size(), 3);
    EXPECT_EQ(c020[0], "|C020|1|0|0000000601|55|00|1|150|05032024|05032024|5102|9000,00|1|0,00|9000,00|0||||||||||1|");
    EXPECT_EQ(campo(c020[1], 2), "0");
    EXPECT_EQ(campo(c020[1], 3), "1");
    EXPECT_EQ(campo(c020[1], 10), "06032024");
    // A cancelled invoice keeps its number, dates and CFOP but loses the participant, and its
    // amounts are zero in spite of the item of 50 in the database.
    EXPECT_EQ(c020[2], "|C020|1|0||55|02|1|151|07032024|07032024|5102|0,00|0|0,00|0,00|0||||||||||1|");
    const auto reg2 = doRegistro(ls, "REG2");
    ASSERT_EQ(reg2.size(), 3);
    EXPECT_EQ(campo(reg2[0], 35), "P");
    // The key was stored in groups of four with spaces; the file has its 44 digits run together.
    EXPECT_EQ(campo(reg2[0], 41), "53240311222333000181550010000001501000001501");
    EXPECT_EQ(campo(reg2[1], 41), "");
    EXPECT_EQ(campo(reg2[2], 35), "C");
    // One line for the title, with its code, the number of instalments and their sum, 2 x 4545,00
    // = 9090,00. The C035 lines below split it by due date.
    EXPECT_EQ(doRegistro(ls, "C030"), QList<QByteArray>{"|C030|0|00|DUPLICATA|3001|2|9090,00|"});
    EXPECT_EQ(doRegistro(ls, "C035"), (QList<QByteArray>{"|C035|1|04042024|4545,00|", "|C035|2|04052024|4545,00|"}));
    // items of the sale and the purchase; none of the cancelled one
    const auto c300 = doRegistro(ls, "C300");
    ASSERT_EQ(c300.size(), 3);
    EXPECT_EQ(doRegistro(ls, "REG3").size(), 3);
    // Field 2 numbers the items within their invoice: the sale has 1 and 2.
    EXPECT_EQ(campo(c300[0], 2), "1");
    EXPECT_EQ(campo(c300[1], 2), "2");
    EXPECT_EQ(campo(c300[0], 4), "50,0000");
    // the freight bill and the authorised CT-e
    const auto d020 = doRegistro(ls, "D020");
    ASSERT_EQ(d020.size(), 2);
    // The issue date, 12 March, comes before the entry date, 13 March; the tax is 120,00 at 12% =
    // 14,40. CT-e 6002, which has an empty protocol, brings no line, so the size above is 2 and
    // not 3.
    EXPECT_EQ(d020[0], "|D020|0|1|701|08|00|1||555|12032024|13032024|1353|120,00|0,00|1|120,00|000|1353|120,00|12,00|14,40||0,00|0,00|");
    EXPECT_EQ(campo(d020[1], 6), "01");
    // the CFOPs of the period, cancelled invoice left out
    const auto e310 = doRegistro(ls, "E310");
    // Only invoice items feed this record: the CFOPs of the freight bill (1353), the CT-e (5353)
    // and the service invoice (5933) do not appear.
    ASSERT_EQ(e310.size(), 2);
    EXPECT_EQ(campo(e310[0], 2), "1102");
    EXPECT_EQ(campo(e310[1], 2), "5102");
    EXPECT_EQ(campo(e310[1], 5), "1000,00");
    // one 9900 per record code present
    QSet<QByteArray> codigos;
    for (const QByteArray &l : ls) codigos.insert(campo(l, 1));
    EXPECT_EQ(doRegistro(ls, "9900").size(), codigos.size() - 0);
}

// Natureza 0 takes both directions, 1 the inputs and 2 the outputs. The period has a sale, a
// cancelled output and a purchase, so without purchases 2 invoices remain. They give a single CFOP
// line, because the cancelled one counts in C020 but not in E310.
TEST_F(ArquivoFiscalDravelTest, FiltrosDeTipoENatureza)
{
    inserirPeriodo();
    struct Caso {
        const char *nome;
        bool compras;
        int natureza;
        int c020, e310;
    };
    for (const Caso &c : {Caso{"tudo", true, 0, 3, 2}, Caso{"sem compras", false, 0, 2, 1}, Caso{"entradas", true, 1, 1, 1},
                          Caso{"saidas", true, 2, 2, 1}}) {
        TParametrosDravel p = parametros();
        p.compras = c.compras;
        p.natureza = c.natureza;
        const QList<QByteArray> ls = gerar(p);
        EXPECT_EQ(doRegistro(ls, "C020").size(), c.c020) << c.nome;
        EXPECT_EQ(doRegistro(ls, "E310").size(), c.e310) << c.nome;
        // freight bill and CT-e are never filtered
        EXPECT_EQ(doRegistro(ls, "D020").size(), 2) << c.nome;
        // Checked inside the loop because each case overwrites the file of the one before, and
        // TearDown would see only the last.
        const QStringList erros = VerificarArquivoLFPD(ler(arquivo()), CamposDravel());
        EXPECT_TRUE(erros.isEmpty()) << c.nome << ": " << erros.join(QStringLiteral("; ")).toStdString();
    }
}

// The question must come before the first memo line and before the output file is opened: after a
// refusal the earlier file is still there, byte for byte, and the memo is empty.
TEST_F(ArquivoFiscalDravelTest, PerguntaDosCFOPsRecusadaNaoTocaOArquivo)
{
    inserirVendaECompra();
    ExecutarComando(QStringLiteral("update nfi set nficfopcod = 5401 where nfinfcod = 2001"));
    {
        // The inner block closes the file before the generator runs, so the old text is on disk by
        // then.
        QFile f(arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo\r\n");
    }
    // "antigo" is not a valid fiscal file and stays in the folder, so TearDown must pass over it.
    m_semVerificar << QStringLiteral("DRAVEL_01032024_31032024.txt");
    QString pergunta;
    QStringList memo;
    TParametrosDravel p = parametros();
    p.confirmarCFOPs = [&](const QString &m) {
        pergunta = m;
        return false;
    };
    p.progresso = [&](const QString &l) { memo << l; };
    const TResultadoDravel r = GerarArquivoFiscalDravel(p);
    EXPECT_FALSE(r.gerado);
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("CFOPs não cadastrados para ATO_COTEPE:")));
    EXPECT_TRUE(pergunta.contains(QStringLiteral("5401 :: ")));
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(ler(arquivo()), QByteArray("antigo\r\n"));
}

TEST_F(ArquivoFiscalDravelTest, OutrosCreditosESaldoNaApuracao)
{
    inserirPeriodo();
    // Both amounts arrive as typed text. An empty one counts as zero, a decimal comma is accepted,
    // and "abc" also counts as zero, without an exception.
    struct Caso {
        const char *outros, *saldo;
        QByteArray linha499, campo07, campo12, campo13;
    };
    // debits 1000,00 (sale), credits 300,00 (purchase): S + E = 1300,00 against E + O + S + P
    for (const Caso &c : {Caso{"150", "", "|E340|499|150,00|||0|", "150,00", "150,00", "0,00"},
                          Caso{"150,50", "10", "|E340|499|150,50|||0|", "150,50", "160,50", "0,00"},
                          Caso{"abc", "", "", "0,00", "0,00", "0,00"}}) {
        TParametrosDravel p = parametros();
        // The other credits come out twice: in the 499 line of E340 and in field 7 of E360. Field
        // 12 also takes in the earlier balance: 150,50 + 10 = 160,50.
        p.outrosCreditos = QString::fromLatin1(c.outros);
        p.saldoCredor = QString::fromLatin1(c.saldo);
        const QList<QByteArray> ls = gerar(p);
        QByteArray l499;
        for (const QByteArray &l : doRegistro(ls, "E340"))
            if (campo(l, 2) == "499") l499 = l.left(c.linha499.size());
        EXPECT_EQ(l499, c.linha499) << c.outros;
        const QByteArray e360 = doRegistro(ls, "E360").value(0);
        // Debits and credits come from the invoices alone, so they stay the same whatever is
        // typed.
        EXPECT_EQ(campo(e360, 2), "1000,00");
        EXPECT_EQ(campo(e360, 4), "300,00");
        EXPECT_EQ(campo(e360, 7), c.campo07) << c.outros;
        EXPECT_EQ(campo(e360, 12), c.campo12) << c.outros;
        EXPECT_EQ(campo(e360, 13), c.campo13) << c.outros;
    }
}

// Both refusals must happen before any file is created. The last check lists the whole folder, not
// just the expected name, so a leftover under another name would fail it too.
TEST_F(ArquivoFiscalDravelTest, EntradasInvalidasNaoEscrevemNada)
{
    TParametrosDravel p = parametros();
    p.fim = QDate(2024, 2, 1);
    try {
        GerarArquivoFiscalDravel(p);
        ADD_FAILURE() << "datas invertidas aceitas";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A data inicial deve ser anterior ou igual a data final."));
    }
    // Starts again from valid parameters, so that the empty folder is the one thing wrong and the
    // date check cannot answer first.
    p = parametros();
    p.pasta.clear();
    try {
        GerarArquivoFiscalDravel(p);
        ADD_FAILURE() << "pasta vazia aceita";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Local Inexistente."));
    }
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());
}

// The bar separates fields, so one inside a name would push "B" into field 4 and move the rest
// along. It is written as a space, which also keeps the record at the 14 fields TearDown expects.
TEST_F(ArquivoFiscalDravelTest, BarraNoNomeDoParticipanteNaoDesloca)
{
    inserirPeriodo();
    ExecutarComando(QStringLiteral("update par set pardes = 'A|B' where parcod = 601"));
    const QList<QByteArray> ls = gerar(parametros());
    EXPECT_EQ(campo(doRegistro(ls, "0150")[0], 3), "A B");
}

} // namespace

namespace {

TEST_F(ArquivoFiscalDravelTest, ObrigacaoDaSubstituicaoVenceNoDia21DoMesSeguinte)
{
    inserirVendaECompra();
    // One item of the sale becomes a substitution sale with 55.5 of tax. Its obligation appears as
    // 55,50, due on 21 April 2024 for the March period.
    ExecutarComando(QStringLiteral("update nfi set nficfopcod = 5403, nfivlicmsst = 55.5 where nfinfcod = 2001 and nfiprocod = 10"));
    const TResultadoDravel r = GerarArquivoFiscalDravel(parametros());
    const QList<QByteArray> ls = linhas(r.arquivo);
    const auto e350 = doRegistro(ls, "E350");
    ASSERT_EQ(e350.size(), 1);
    // The start of the line is compared here; the description and the last field are checked on
    // their own below.
    EXPECT_TRUE(e350[0].startsWith("|E350|002|55,50|21042024|1350|||0|"));
    EXPECT_EQ(QString::fromLatin1(campo(e350[0], 9)), QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"));
    EXPECT_EQ(campo(e350[0], 10), "000");
}

} // namespace

namespace {

// An invoice to a new party committed by another session right after block 0 is written is in
// no block of that file (not in C and E without its participant); the next file has it in
// blocks 0, C and E. The structure checker passes on both.
TEST_F(ArquivoFiscalDravelTest, NotaConcorrenteEmTodosOsBlocosOuEmNenhum)
{
    inserirVendaECompra();
    // A second connection is needed because the invoice has to be committed from outside the
    // generator's own session.
    auto outra = BancoTeste::novaConexao(QStringLiteral("dravel_outra"));
    TParametrosDravel p = parametros();
    int vezes = 0;
    // Called as blocks are finished; only the end of block 0 matters. By then the participants are
    // written and the invoices of C and E are still to come, so reading fresh data for each block
    // would show the new invoice without its participant.
    p.aposBloco = [&](const QString &bloco) {
        if (bloco != QLatin1String("0")) return;
        ++vezes;
        outra->iniciarTransacao();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (602, 'PADARIA NOVA', '33444555000106', 1)",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, nfcadhorario, nfdtsai) "
                 "values (2010, 501, 602, 4444, '1', 5102, 'IM', 'NF', '2024-03-20', '2024-03-20 10:00', '2024-03-20')",
                 "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nficstcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfiuvemult, nfivl, "
                 "nfibcicms, nfialiqicms, nfivlicms) values (2010, 501, 5102, '000', 10, 1, 1, 100, 1, 100, 100, 12, 12)"})
            TConsulta(QString::fromUtf8(sql), outra.get()).executar();
        // Committed inside the callback, so the rows are visible to other sessions before the next
        // block is written.
        outra->confirmarTransacao();
    };
    const QList<QByteArray> antes = gerar(p);
    // Proves that the invoice was really inserted, and just once. Without it, the checks that it
    // is absent would also pass if the callback never ran.
    EXPECT_EQ(vezes, 1);
    EXPECT_TRUE(VerificarArquivoLFPD(ler(arquivo()), CamposDravel()).isEmpty());
    for (const QByteArray &l : antes) {
        EXPECT_FALSE(l.contains("|0000000602|")) << l.toStdString();
        EXPECT_FALSE(l.contains("|4444|")) << l.toStdString();
    }
    EXPECT_EQ(campo(doRegistro(antes, "E310").value(1), 3), "9000,00");
    EXPECT_EQ(campo(doRegistro(antes, "E360").value(0), 2), "1000,00");

    // The callback has to go before the second run, or it would insert party 602 and invoice 2010
    // again.
    p.aposBloco = {};
    const QList<QByteArray> depois = gerar(p);
    int c020 = 0;
    for (const QByteArray &l : doRegistro(depois, "C020")) c020 += campo(l, 8) == "4444" ? 1 : 0;
    EXPECT_EQ(c020, 1);
    EXPECT_EQ(campo(doRegistro(depois, "0150").value(1), 2), "0000000602");
    // Exactly the new invoice is added: 9000,00 + 100,00 here, and 1000,00 + 12,00 of tax in E360.
    // With the checks on the first file, this shows that the totals move together with the
    // documents.
    EXPECT_EQ(campo(doRegistro(depois, "E310").value(1), 3), "9100,00");
    EXPECT_EQ(campo(doRegistro(depois, "E360").value(0), 2), "1012,00");
}

// Purchases unticked leave the 'CO' and 'IM' invoices out of every block, E included, while
// the CFOP question still names a CFOP only a purchase uses; "Entradas" takes the output
// invoices out of the invoice selections only: the service invoice, the freight bill and the
// CT-e still bring their participant, natures and documents.
TEST_F(ArquivoFiscalDravelTest, ComprasForaDeTodosOsBlocosMasNaPergunta)
{
    inserirPeriodo();
    ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes) values (1999, 'ENTRADA NAO LISTADA')"));
    // Puts the unlisted CFOP 1999 on purchase 2002 only, so that its presence in the question can
    // come from nowhere else.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nficstcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, "
                                   "nfiuvemult, nfivl) values (2002, 501, 1999, '000', 11, 2, 1, 10, 1, 10)"));
    TParametrosDravel p = parametros();
    p.compras = false;
    QString pergunta;
    p.confirmarCFOPs = [&](const QString &m) {
        pergunta = m;
        // Accepting the question lets the generation go on, so the same run gives both the
        // question and the file.
        return true;
    };
    QList<QByteArray> ls = gerar(p);
    EXPECT_TRUE(pergunta.contains(QStringLiteral("1999 :: ENTRADA NAO LISTADA"))) << pergunta.toStdString();
    for (const QByteArray &l : ls) EXPECT_FALSE(l.contains("|7788|")) << l.toStdString();
    // the supplier stays a participant through its freight bill only
    EXPECT_EQ(doRegistro(ls, "0150").size(), 2);
    EXPECT_EQ(doRegistro(ls, "C020").size(), 2);
    EXPECT_EQ(doRegistro(ls, "C300").size(), 2);
    for (const QByteArray &l : doRegistro(ls, "0400")) EXPECT_NE(campo(l, 2), "1102");
    const QByteArray e360 = doRegistro(ls, "E360").value(0);
    // The credits were the purchase's 300,00; with purchases out nothing is left to sum.
    EXPECT_EQ(campo(e360, 4), "0,00");
    EXPECT_TRUE(doRegistro(ls, "E340").size() == 2) << "only 000 and 599 are left";

    // outputs left out: the sale's participant comes from the service invoice and the CT-e
    p = parametros();
    // Purchases are back in, since the parameters were rebuilt, and only inputs are asked for: the
    // opposite selection on the same data.
    p.natureza = 1;
    ls = gerar(p);
    EXPECT_EQ(doRegistro(ls, "C020").size(), 1);
    EXPECT_EQ(doRegistro(ls, "A020").size(), 2);
    EXPECT_EQ(doRegistro(ls, "D020").size(), 2);
    EXPECT_EQ(campo(doRegistro(ls, "0150").value(0), 2), "0000000601");
    QStringList naturezas;
    for (const QByteArray &l : doRegistro(ls, "0400")) naturezas << QString::fromLatin1(campo(l, 2));
    // 1102 comes from the purchase, 1353 from the freight bill and the CT-e, 5933 from the service
    // invoice. The sale's 5102 is gone.
    EXPECT_EQ(naturezas.join(u' '), QStringLiteral("1102 1353 5933"));
    EXPECT_EQ(campo(doRegistro(ls, "E360").value(0), 2), "0,00");
}

// The question names an unlisted CFOP with its description cut to 50 characters and "...";
// "Não" leaves an earlier file and the memo untouched.
TEST_F(ArquivoFiscalDravelTest, PerguntaMostraODescritivoCortado)
{
    inserirVendaECompra();
    // A single item is enough to raise the question.
    ExecutarComando(QStringLiteral("update nfi set nficfopcod = 5401 where nfinfcod = 2001 and nfiprocod = 11"));
    QString pergunta;
    TParametrosDravel p = parametros();
    p.confirmarCFOPs = [&](const QString &m) {
        pergunta = m;
        return false;
    };
    EXPECT_FALSE(GerarArquivoFiscalDravel(p).gerado);
    // The kept text ends at "OPERACAO C", its 50th character. The line breaks are part of the
    // match, so nothing may follow the dots on that line.
    EXPECT_TRUE(pergunta.contains(QStringLiteral("\r\n5401 :: VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO C...\r\n")))
        << pergunta.toStdString();
    // There was no file before the refusal, and there must be none after it.
    EXPECT_FALSE(QFile::exists(arquivo()));
}

// A folder given with its trailing separator still names the file inside it.
TEST(ArquivoDravelNome, PastaComSeparadorNoFim)
{
    // Both spellings of the folder must give the same path, with a single separator before the
    // name.
    EXPECT_EQ(ArquivoDravel(QStringLiteral("/dados/"), QDate(2024, 3, 1), QDate(2024, 3, 31)),
              QStringLiteral("/dados/DRAVEL_01032024_31032024.txt"));
    EXPECT_EQ(ArquivoDravel(QStringLiteral("/dados"), QDate(2024, 3, 1), QDate(2024, 3, 31)),
              QStringLiteral("/dados/DRAVEL_01032024_31032024.txt"));
}

} // namespace

namespace {

// The accounting file's name a symbolic link to a file outside the folder: the link is
// replaced, the outside file untouched; a folder that cannot be written: refused in words.
TEST_F(ArquivoFiscalDravelTest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    // The link sits at the very path the generator will write. If it cannot be made the test
    // stops, as the checks below would prove nothing.
    ASSERT_TRUE(fora.ligar(arquivo()));
    EXPECT_EQ(GerarArquivoFiscalDravel(parametros()).arquivo, arquivo());
    // Writing through the link would leave it in place and change the outside file; here the name
    // must end up as a file of its own.
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(arquivo()));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    TParametrosDravel p = parametros();
    p.pasta = travada.caminho();
    try {
        GerarArquivoFiscalDravel(p);
        ADD_FAILURE() << "generated in a folder that cannot be written";
    } catch (const Excecao &e) {
        // The message has to carry the reason the helper gives for that folder, not merely report
        // a failure.
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    // The refused attempt must leave nothing under the final name.
    EXPECT_FALSE(QFile::exists(QDir(p.pasta).filePath(QStringLiteral("DRAVEL_01032024_31032024.txt"))));
}

} // namespace
