// The ROI file of 01-15/03/2024 against its golden, the number formula and the series bound,
// the customer class, a return of an invoice without items, bad input, and a database error
// in the middle that leaves no file.
#include "books/roi/FormROI.h"
#include "books/roi/GeracaoROI.h"
#include "books/sintegra/VerificadorSintegra.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "framework/session/RegistroWindows.h"
#include "support/Gabarito.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorFTPTeste.h"
#include "support/ArquivoForaTeste.h"

#include <QLabel>
#include <QListWidget>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs the ROI generator and its window against a small set of invoices put in the database. SetUp
// inserts companies, customers, operations, invoices and items; a test then takes the parameters
// of quinzena(), changes what it needs, generates, and reads the fixed-width result back through
// linhas, doTipo and campo. The invoices are chosen so that one is out of the period, one is
// another company's and two have operations that do not count, which lets the tests prove what is
// left out. GoogleTest builds a new fixture per test, so the temporary folder starts empty.
class GeracaoROITest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // The order follows the references: towns before parties, parties before companies and
        // customers, operations before invoices, invoices before items. Operations use "do update"
        // because a row that is already there must take the nature, type and status given here;
        // with "do nothing" an old status could change which invoices count.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP'), (3, 'CURITIBA', 'PR') on conflict do nothing",
                 "insert into par (parcod, pardes, parcnpjcpf, parierg, parfax, parrua, parbai, parcep, parmuncod) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', '11.222.333/0001-81', '110.042.490.114', '(11) 3333-4444', 'RUA DAS FLORES', 'CENTRO', '01001-000', 1), "
                 "(502, 'OUTRA EMPRESA', '99888777000166', '', '', 'RUA B', 'B', '', 1), "
                 "(601, 'MERCADO BOM PRECO', '22.333.444/0001-05', '111.222.333.444', '', 'RUA A', 'C', '', 1), "
                 "(602, 'ATACADO CONTRIBUINTE', '33444555000106', '77.888.999', '', 'RUA C', 'C', '', 1), "
                 "(701, 'CONSUMIDOR DO PARANA', '123.456.789-09', '', '', 'RUA D', 'C', '', 3)",
                 "insert into emp (empparcod, empcontdes) values (501, 'MARIA SILVA'), (502, '') on conflict do nothing",
                 "insert into cli (cliparcod, climuncodent, clicontricms) values (601, 1, 'N'), (602, 1, 'S')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta) values (5102, 'VENDA', 'S', 'VE', 'GC'), "
                 "(1202, 'DEVOLUCAO DE VENDA', 'E', 'DC', 'GC'), (5927, 'AJUSTE', 'S', 'AJ', 'GC'), (5949, 'REMESSA', 'S', 'VE', 'G') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod, opnfsta = excluded.opnfsta",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfvicmssub, nfdevnum, nfdevserie, nfdevpar) values "
                 "(2001, 501, 601, 3, '1', 5102, 'IM', '2024-03-02', 0, null, null, null), "
                 "(2002, 501, 701, 4, '1', 5102, 'IM', '2024-03-05', 9.00, null, null, null), "
                 "(2003, 501, 602, 6, '1', 5102, 'EX', '2024-03-06', 0, null, null, null), "
                 "(2004, 501, 601, 7, '1', 5102, 'IM', '2024-03-20', 0, null, null, null), "
                 "(2005, 501, 601, 9, '2', 1202, 'IM', '2024-03-10', 0, 3, '1', 601), "
                 "(2006, 501, 602, 10, '2', 1202, 'IM', '2024-03-11', 0, 999, '1', 602), "
                 "(2007, 501, 601, 11, '1', 5927, 'IM', '2024-03-03', 0, null, null, null), "
                 "(2008, 501, 601, 12, '1', 5949, 'IM', '2024-03-03', 0, null, null, null), "
                 "(2009, 502, 601, 13, '1', 5102, 'IM', '2024-03-03', 0, null, null, null)",
                 "insert into nfi (nfinfcod, nfigtcfopcod, nfigtcst, nfipprocod, nfiitem, nfiqtde, nfivt, nfivbcicms, nfialiqicms, nfivisento, nfivoutros, "
                 "nfivdesprat, nfivdesc, nfivbcicmsret, nfivret, nfivipi) values "
                 "(2001, 5102, '000', 10, 1, 2, 100.00, 100.00, 18, 0, 0, 1.00, 0.50, 0, 0, 0), "
                 "(2001, 5102, '020', 11, 2, 1, 50.00, 30.00, 12, 20.00, 0, 0, 0, 0, 0, 0), "
                 "(2002, 5403, '010', 20, 1, 3, 60.00, 60.00, 18, 0, 0, 0, 0, 80.00, 9.00, 3.00), "
                 "(2003, 5102, '000', 10, 1, 1, 10.00, 10.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2004, 5102, '000', 10, 1, 1, 10.00, 10.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2005, 1202, '000', 10, 1, 1, 50.00, 50.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2006, 1202, '000', 10, 1, 1, 5.00, 5.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2007, 5102, '000', 10, 1, 1, 1.00, 1.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2008, 5102, '000', 10, 1, 1, 1.00, 1.00, 18, 0, 0, 0, 0, 0, 0, 0), "
                 "(2009, 5102, '000', 10, 1, 1, 1.00, 1.00, 18, 0, 0, 0, 0, 0, 0, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
        // quinzena() names its company itself, but the window tests type none, so it is set here
        // for them. TearDown puts 0 back so that no later test inherits 501.
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // The end is 23:59:59, so invoices of the 15th still belong to the period. The moment is fixed
    // because it goes into the file name; with the real clock neither the name nor the golden
    // comparison could be repeated. A new value is returned at each call, so a test may change its
    // copy freely.
    TParametrosROI quinzena() const
    {
        TParametrosROI p;
        p.empresa = 501;
        p.inicio = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        p.fim = QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59));
        p.pasta = m_pasta.path();
        p.momento = QDateTime(QDate(2024, 4, 1), QTime(10, 20, 30));
        return p;
    }
    // Splits on the line feed, drops empty pieces such as the one after the last line end, and
    // takes off a trailing carriage return, so the widths checked later count the record alone. A
    // file that cannot be opened gives an empty list, which then fails the size checks of the
    // caller.
    static QList<QByteArray> linhas(const QString &arquivo)
    {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        QList<QByteArray> r;
        for (QByteArray l : f.readAll().split('\n'))
            if (!l.isEmpty()) r << (l.endsWith('\r') ? l.chopped(1) : l);
        return r;
    }
    // Keeps the order of the file, which is why the tests can address a record by its index, as in
    // r50[1].
    static QList<QByteArray> doTipo(const QList<QByteArray> &ls, const char *tipo)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : ls)
            if (l.startsWith(tipo)) r << l;
        return r;
    }
    // Takes columns counted from 1, as in a record layout, and turns them into an offset: campo(l,
    // 46, 6) reads bytes 45 to 50. Past the end of a short line it returns fewer bytes or none, so
    // a truncated record shows up as a failed comparison, not as a crash.
    static QByteArray campo(const QByteArray &l, int inicio, int largura) { return l.mid(inicio - 1, largura); }

    QTemporaryDir m_pasta;
};

TEST_F(GeracaoROITest, QuinzenaIgualAoGabarito)
{
    const TResultadoROI r = GerarArquivoROI(quinzena());
    // The name is "ROI", the 14 digits of the company's CNPJ without punctuation, the moment's
    // date as 01042024 and its time as 102030.
    EXPECT_EQ(QFileInfo(r.arquivo).fileName(), QStringLiteral("ROI1122233300018101042024102030.txt"));
    QFile f(r.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    CompararComGabarito(conteudo, CaminhoGabarito(__FILE__, QStringLiteral("ROI-01-15-03-2024.txt")));
    const QList<QByteArray> ls = linhas(r.arquivo);
    for (const QByteArray &l : ls) EXPECT_EQ(l.size(), 126) << l.toStdString();
    EXPECT_EQ(r.linhas, ls.size());
    // 10, 11, 50, 52, 53, 54, 90 in order; no 75 unless asked
    QList<QByteArray> familias;
    // Collapses neighbouring lines of one type into one entry. A record written outside its block
    // would make its type appear a second time and break the comparison below.
    for (const QByteArray &l : ls)
        if (familias.isEmpty() || familias.last() != l.left(2)) familias << l.left(2);
    EXPECT_EQ(familias, (QList<QByteArray>{"10", "11", "50", "52", "53", "54", "90"}));
    // Index 125 is column 126, the last of the record. The window test sees '4' in the same place
    // once a purpose is chosen.
    EXPECT_EQ(ls.first().at(125), '1');   // no purpose chosen
    const QList<QByteArray> r50 = doTipo(ls, "50");
    // invoice 3 of a customer that pays no ICMS: class F, its two rates newest first
    ASSERT_EQ(r50.size(), 4);
    // Columns 46 to 56 are the number in six digits, the CFOP in four and the class letter;
    // columns 122 to 125 are the rate with two decimals, so 12% is "1200".
    EXPECT_EQ(campo(r50[0], 46, 11) + campo(r50[0], 122, 4), "0000035102F" "1200");
    EXPECT_EQ(campo(r50[1], 46, 11) + campo(r50[1], 122, 4), "0000035102F" "1800");
    // Three amounts of 13 digits in cents. The total is 100.00 plus 1.00 of expenses minus 0.50 of
    // discount, giving 100.50; the base is 100.00, and 18% of it is 18.00.
    EXPECT_EQ(campo(r50[1], 57, 39), "0000000010050" "0000000010000" "0000000001800");
    // a party that is no customer, and a customer that pays ICMS: class C
    EXPECT_EQ(campo(r50[2], 46, 11), "0000045403C");
    EXPECT_EQ(campo(r50[3], 46, 11), "0000065102C");
    // the return of an invoice without items: 0000 and 0000
    const QList<QByteArray> r52 = doTipo(ls, "52");
    // The two returns are invoices 9 and 10 of series 2. The first points to invoice 3, which has
    // items to take the CFOP and rate from; the second points to number 999, which was never
    // inserted, so both are filled with zeros.
    ASSERT_EQ(r52.size(), 2);
    EXPECT_EQ(campo(r52[0], 104, 14), "000003" "5102" "1200");   // its first CFOP and rate
    EXPECT_EQ(campo(r52[1], 104, 14), "000999" "0000" "0000");
    // Invoice 4 alone carries withheld tax: a base of 80.00 and 9.00 of tax on its single item.
    EXPECT_EQ(doTipo(ls, "53").size(), 1);
    // One record per item of the accepted invoices: two of invoice 3 and one each of invoices 4,
    // 6, 9 and 10.
    EXPECT_EQ(doTipo(ls, "54").size(), 6);
    // another company's and the adjustment's invoices never; nor a status other than GC/C
    for (const QByteArray &l : ls) {
        EXPECT_NE(campo(l, 46, 6), "000013");
        EXPECT_NE(campo(l, 46, 6), "000011");
        EXPECT_NE(campo(l, 46, 6), "000012");
    }
}

// Each case states the invoice numbers expected in the type 50 records, in file order and with
// repeats, so invoice 3 is listed twice for its two rates. The first two cases use one formula
// with the condition reversed, and together they must return all four records of the period.
TEST_F(GeracaoROITest, FormulaESerieLigadas)
{
    struct Caso {
        const char *oque, *formula;
        bool diferentes;
        const char *serie;
        QList<QByteArray> numeros50;
    };
    // In "?-4; 6" the open range stops before 4, so 3 and 6 match and 4 does not. Series 2 holds
    // only returns, which produce no type 50 record. The quoted text must be compared as a plain
    // value, which equals no series; spliced into the SQL it would make the condition true for
    // other rows.
    const Caso casos[] = {
        {"iguais a ?-4; 6", "?-4; 6", false, "", {"000003", "000003", "000006"}},
        {"diferentes de ?-4; 6", "?-4; 6", true, "", {"000004"}},
        {"serie 2: so as devolucoes", "", false, "2", {}},
        {"serie com aspas nao quebra a consulta", "", false, "1' or '1'='1", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        TParametrosROI p = quinzena();
        p.formula = QString::fromUtf8(c.formula);
        p.diferentes = c.diferentes;
        p.serie = QString::fromUtf8(c.serie);
        // The file name ends in the time to the second, so each case is moved on by one more
        // second, 10:20:31 to 10:20:34, and writes a file of its own. The index comes from the
        // element's address, which works because the loop variable is a reference into the array.
        p.momento = p.momento.addSecs(1 + int(&c - casos));
        const TResultadoROI r = GerarArquivoROI(p);
        QList<QByteArray> numeros;
        for (const QByteArray &l : doTipo(linhas(r.arquivo), "50")) numeros << campo(l, 46, 6);
        EXPECT_EQ(numeros, c.numeros50);
    }
}

// Product 10 has two packagings and a tax group, product 11 has one packaging and neither brand
// nor group, and product 12 is marked as not offered. The second company's stock row and the
// second price book both repeat product 11, so a missing filter on either would add records to the
// three expected.
TEST_F(GeracaoROITest, Tipo75DosProdutosDaTabela1)
{
    for (const char *sql : {
             "insert into seg (segcod, segdes) values (91, 'MERCEARIA') on conflict do nothing",
             "insert into sseg (ssegcod, ssegdes) values (92, 'GRAOS') on conflict do nothing",
             "insert into marcas (marcascod, marcasdes) values (93, 'BOA SAFRA') on conflict do nothing",
             "insert into pro (procod, prodes, prosegcod, promarcascod) values (10, 'ARROZ', 91, 93), (11, 'FEIJAO', 91, null), (12, 'SAL', null, null) "
             "on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod) values (9201, 10, 'FARDO', 'FD', 6, 92), (9202, 10, 'UNIDADE', 'UN', 1, 92), "
             "(9203, 11, 'PACOTE', 'PC', 1, null), (9204, 12, 'PACOTE', 'PC', 1, null) on conflict do nothing",
             "insert into gt (gtcod, gtdes, gtcst, gtaliqicms, gtpercrbcicms, gtaliqicmsret) values (9301, 'ST', '060', 18, 10, 18) on conflict do nothing",
             "insert into est (estempparcod, estprocod, estitem, estgtcode) values (501, 10, 7, 9301), (501, 11, 2, null), (501, 12, 1, null), "
             "(502, 11, 1, null) on conflict do nothing",
             // products 10 and 11 in price book 1; 12 not offered; 11 also in book 2
             "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp, tp_preco_venda) values (1, 10, 'S', 4.25), (1, 11, 'S', 8), "
             "(1, 12, 'N', 1), (2, 11, 'S', 9)"})
        ExecutarComando(QString::fromUtf8(sql));
    TParametrosROI p = quinzena();
    p.tipo75 = true;
    const QList<QByteArray> ls = linhas(GerarArquivoROI(p).arquivo);
    const QList<QByteArray> r75 = doTipo(ls, "75");
    ASSERT_EQ(r75.size(), 3);   // product 10 in two packagings, product 11
    // Both dates of the record are compared with the real current date, not with the fixed moment
    // in the parameters.
    const QByteArray hoje = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
    EXPECT_EQ(campo(r75[0], 3, 16), hoje + hoje);
    EXPECT_EQ(campo(r75[0], 19, 12).trimmed(), "10");
    // Segment, brand and subsegment are joined with single spaces. Product 11 has just a segment,
    // so its text further down is that one word.
    EXPECT_EQ(campo(r75[0], 39, 53).trimmed(), "MERCEARIA BOA SAFRA GRAOS");
    // the fardo of 6: the ST base is 6 x 4,25; rate 18, reduction 10
    EXPECT_EQ(campo(r75[0], 92, 35), "FD    " "7 " "060" "0000" "1800" "1000" "000000002550");
    EXPECT_EQ(campo(r75[1], 92, 6), "UN    ");
    EXPECT_EQ(campo(r75[2], 39, 53).trimmed(), "MERCEARIA");
    // Without a tax group the base is zero, even though the product has a price of 8.
    EXPECT_EQ(campo(r75[2], 115, 12), "000000000000");
    // The closing record counts the lines by type: "75" followed by the quantity in eight digits.
    EXPECT_EQ(campo(ls.last(), 91, 10), "7500000003");
}

// An empty postal code and a null fax must still fill their columns with zeros, 10 in record 10
// and 8 in record 11. Anything shorter would shift the fields that follow in a record of fixed
// width.
TEST_F(GeracaoROITest, EmpresaSemCEPNemFax)
{
    ExecutarComando(QStringLiteral("update par set parcep = '', parfax = null where parcod = 501"));
    const QList<QByteArray> ls = linhas(GerarArquivoROI(quinzena()).arquivo);
    EXPECT_EQ(campo(ls[0], 98, 10), "0000000000");
    EXPECT_EQ(campo(ls[1], 79, 8), "00000000");
}

// Each case spoils one parameter of an otherwise valid set, so the message can come from that
// parameter alone. For the dates, the end becomes 29/02/2024, one day before the start. The folder
// is checked once after the loop and covers all the cases.
TEST_F(GeracaoROITest, EntradaRuimRecusadaSemArquivo)
{
    struct Caso {
        const char *oque;
        std::function<void(TParametrosROI &)> mudar;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"formula", [](TParametrosROI &p) { p.formula = QStringLiteral("4--;;"); }, "Sintaxe da fórmula incorreta."},
        {"pasta", [](TParametrosROI &p) { p.pasta = QStringLiteral("/nao/existe/roi"); }, "Local Inexistente."},
        {"datas", [](TParametrosROI &p) { p.fim = p.inicio.addDays(-1); }, "A data inicial deve ser anterior ou igual a data final."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        TParametrosROI p = quinzena();
        c.mudar(p);
        try {
            GerarArquivoROI(p);
            ADD_FAILURE() << "sem erro";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GeracaoROITest, ErroDoBancoNoMeioNaoDeixaArquivo)
{
    // records 10 and 11 are written, then the items cannot be read
    ExecutarComando(QStringLiteral("alter table nfi rename column nfivt to nfivt_fora"));
    try {
        GerarArquivoROI(quinzena());
        ADD_FAILURE() << "sem erro";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("nfivt"))) << e.mensagem().toStdString();
    }
    // Neither ADD_FAILURE nor EXPECT ends the test, so the column gets its name back even when one
    // of them has failed.
    ExecutarComando(QStringLiteral("alter table nfi rename column nfivt_fora to nfivt"));
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());
}

// One window goes through two refusals and then a success, and a second window checks what was
// remembered. Answers are prepared before each click because click() runs the handler at once, and
// a dialog would be waiting inside it.
TEST_F(GeracaoROITest, JanelaGeraEGuardaAsEscolhas)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *j = new TFormROI;
    j->show();
    j->Dtinicio->setDate(QDate(2024, 3, 15));
    j->Dtfim->setDate(QDate(2024, 3, 1));
    j->EditLocal->setText(m_pasta.path());
    r.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(MensagemDatasROI())) << r.ultimoTexto().toStdString();
    j->Dtinicio->setDate(QDate(2024, 3, 1));
    j->Dtfim->setDate(QDate(2024, 3, 15));
    // a formula of a wrong shape: its message, no file
    j->EditNum->setText(QStringLiteral("4--;;"));
    r.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Sintaxe da fórmula incorreta."))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(QDir(m_pasta.path()).entryList(QDir::Files).isEmpty());
    // "Diferentes de" "?-4;6": the cleaned formula replaces the typed one
    j->EditNum->setText(QStringLiteral("?-4; 6"));
    // Index 1 reverses the condition, so of invoices 3, 4 and 6 just number 4 is left; that is the
    // single type 50 record expected below.
    j->ComboCond->setCurrentIndex(1);
    j->ComboFinalidade->setCurrentIndex(1);
    r.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Arquivo gerado com sucesso em "))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(j->EditNum->text(), QStringLiteral("?-4;6"));
    const QStringList arquivos = QDir(m_pasta.path()).entryList(QDir::Files);
    // One file in total also proves that the two refused attempts wrote nothing.
    ASSERT_EQ(arquivos.size(), 1);
    const QList<QByteArray> ls = linhas(m_pasta.filePath(arquivos.first()));
    EXPECT_EQ(ls.first().at(125), '4');
    EXPECT_EQ(doTipo(ls, "50").size(), 1);
    j->close();
    // Lets the events left by closing run before the second window reads the stored choices.
    QCoreApplication::processEvents();
    // the choices come back with the next window
    auto *k = new TFormROI;
    EXPECT_EQ(k->Dtinicio->date(), QDate(2024, 3, 1));
    EXPECT_EQ(k->EditLocal->text(), m_pasta.path());
    EXPECT_EQ(k->ComboFinalidade->currentIndex(), 1);
    delete k;
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST_F(GeracaoROITest, JanelaEnviaOsArquivosMarcados)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // the stub speaks no TLS: the installation's setting allows clear text here
    QTemporaryDir programa;
    const QString pastaAnterior = PastaPrograma();
    DefinirPastaPrograma(programa.path());
    // The setting goes into an .ini named after the test executable, inside the temporary program
    // folder. The QSettings object is a temporary, so its destructor writes the value to disk at
    // the end of this statement, before the window is created.
    QSettings(QDir(programa.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini")),
              QSettings::IniFormat)
        .setValue(QStringLiteral("ROI/ExigirTLS"), QStringLiteral("N"));
    // Puts the old folder back on any way out, including a fatal assertion. It is declared after
    // the temporary folder and so runs before that folder is deleted.
    const auto restaurar = qScopeGuard([&] { DefinirPastaPrograma(pastaAnterior); });
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    for (const char *nome : {"ROI1.txt", "ROI2.txt", "ROI3.txt", "outro.csv"}) {
        QFile f(m_pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content repeats the file's name, so the check on the server can tell that each name
        // arrived with its own content.
        f.write(QByteArray("10 ") + nome);
    }
    auto *j = new TFormROI;
    j->EditLocal->setText(m_pasta.path());
    ASSERT_EQ(j->FileListBox1->count(), 3);   // the ".txt" files only
    EXPECT_EQ(j->Label10->text(), QStringLiteral("A receita recebe arquivos com até 2 Mb."));
    // nothing selected: nothing happens
    j->tbEnviar->click();
    EXPECT_EQ(servidor.conexoes(), 0);
    j->EditIP->setText(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()));
    j->EditUsuario->setText(QStringLiteral("fiscal"));
    j->EditSenha->setText(QStringLiteral("errada"));
    // Positions 0 and 2 are ROI1.txt and ROI3.txt; ROI2.txt stays unselected between them to prove
    // that the selection is followed and not the whole list.
    j->FileListBox1->item(0)->setSelected(true);
    j->FileListBox1->item(2)->setSelected(true);
    // a wrong password stops at the first file, its name left on the label
    r.responder(QStringLiteral("OK"));
    j->tbEnviar->click();
    EXPECT_EQ(j->Label10->text(), QStringLiteral("Enviando arquivo ROI1.txt"));
    // 530 is the FTP reply for a login that was not accepted.
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("530"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(servidor.conexoes(), 1);
    j->EditSenha->setText(QStringLiteral("segredo-roi"));
    j->tbEnviar->click();
    EXPECT_EQ(j->Label10->text(), QStringLiteral("Concluído."));
    // One connection from the failed attempt plus one for each of the two files sent. The
    // selection survived the error, so it is not made again.
    EXPECT_EQ(servidor.conexoes(), 3);
    EXPECT_EQ(servidor.arquivos().value(QStringLiteral("ROI1.txt")), QByteArray("10 ROI1.txt"));
    EXPECT_EQ(servidor.arquivos().value(QStringLiteral("ROI3.txt")), QByteArray("10 ROI3.txt"));
    EXPECT_FALSE(servidor.arquivos().contains(QStringLiteral("ROI2.txt")));
    delete j;
    // host and user kept; the password never
    auto *k = new TFormROI;
    EXPECT_EQ(k->EditUsuario->text(), QStringLiteral("fiscal"));
    EXPECT_TRUE(k->EditSenha->text().isEmpty());
    delete k;
    // Reads the user's settings file as raw bytes, so the password would be found in plain text
    // under whatever key it had been stored.
    QFile ini(AbrirRegistroUsuario()->fileName());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("segredo-roi"));
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace

namespace {

// The file's name a symbolic link to a file outside the folder: the link is replaced, the
// outside file untouched; a folder that cannot be written: refused in words, nothing written.
TEST_F(GeracaoROITest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    // This must be exactly the name the generator will build from the CNPJ and the fixed moment.
    // With any other name the link would not be in its way and the test would prove nothing.
    const QString nome = QDir(m_pasta.path()).filePath(QStringLiteral("ROI1122233300018101042024102030.txt"));
    ASSERT_TRUE(fora.ligar(nome));
    EXPECT_EQ(GerarArquivoROI(quinzena()).arquivo, nome);
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(nome));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    TParametrosROI p = quinzena();
    p.pasta = travada.caminho();
    try {
        GerarArquivoROI(p);
        ADD_FAILURE() << "generated in a folder that cannot be written";
    } catch (const Excecao &e) {
        // The message must carry the reason given by the helper, not just report that something
        // failed.
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(p.pasta).filePath(QStringLiteral("ROI1122233300018101042024102030.txt"))));
}

} // namespace
