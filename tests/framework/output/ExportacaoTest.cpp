/*
 * Runs the export path from end to end: a source (query, data set, item model or cursor) is read
 * row by row and written as a text file or a workbook, then read back and compared. Most tests use
 * the test database through TesteComBanco and write to a temporary folder of their own. Several
 * also check what surrounds the export: the program's transaction is left as it was found, an
 * earlier file survives a failure, and memory does not grow with the number of rows. The dialog
 * test queues its answers before each call, because the dialogs run inside it.
 */
#include "support/DesktopTeste.h"
#include "support/LeitorZip.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/CursorConsulta.h"
#include "framework/core/Excecao.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FonteDataSet.h"
#include "framework/data/DataSet.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"
#include "framework/output/PlanilhaExcel.h"
#include "support/BancoTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"
#include "support/ArquivoForaTeste.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <malloc.h>

namespace {

// Row 1 has a value in each column, row 2 is null but for its key, and row 3 brings a line break,
// quotes, a negative number and nulls among values. Text and workbook tests share it, so a change
// here alters the expected results of both.
const QString SqlTipos = QStringLiteral(
    "select * from (values "
    "(1, 'Arroz; tipo 1'::text, 1234.5::numeric(15,2), date '2024-03-15', timestamp '2024-03-15 08:05:09', time '13:45:00', true, 2.5::float8),"
    "(2, null, null, null, null, null, null, null),"
    "(3, E'linha 1\\r\\nlinha 2 \"aspas\"', -0.126::numeric(15,3), date '2024-12-01', null, null, false, null)"
    ") as t(codigo, descricao, valor, data, cadastro, hora, ativo, peso) order by codigo");

// Looks at the program's own connection, the one the transaction controller holds, and not at
// connections a test opens for itself.
bool emTransacao() { return TControleTransacao::ObterDatabase()->emTransacao(); }

// Cells of a worksheet: reference -> shown value ("b:1" for Booleans).
QMap<QString, QString> celulas(const QByteArray &xml)
{
    QMap<QString, QString> r;
    QXmlStreamReader x(xml);
    // Kept across elements: the reference and type are read from the opening c element and used
    // when the value inside it comes up.
    QString ref, tipo;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            tipo = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.name() == QLatin1String("v") || x.name() == QLatin1String("t")) {
            // control characters are written as _xHHHH_
            QString t = x.readElementText();
            // A carriage return arrives as _x000D_; captured as hexadecimal 000D, it becomes the
            // one character again. The search restarts after each replacement, since the text has
            // become shorter.
            static const QRegularExpression escape(QStringLiteral("_x([0-9A-F]{4})_"));
            for (auto m = escape.match(t); m.hasMatch(); m = escape.match(t))
                t.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toUShort(nullptr, 16)));
            // The prefix separates a Boolean cell from a number: true gives "b:1", while a numeric
            // 1 gives "1".
            r[ref] = (tipo == QLatin1String("b") ? QStringLiteral("b:") : QString()) + t;
        }
    }
    return r;
}

class ExportacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is shared by all tests, so answers and texts of an earlier one are dropped
        // here.
        RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(pasta.isValid());
    }
    // A path inside the test's own folder; the file itself is not created.
    QString arquivo(const QString &nome) const { return pasta.filePath(nome); }
    QTemporaryDir pasta;
};

TEST(TextoCampoExportacaoTest, PorTipo)
{
    struct Caso {
        TipoCampo tipo;
        QVariant valor;
        const char *esperado;
    };
    // Nulls are written by type and not left blank, except for text: 0 for integers and Booleans,
    // "0,00" for decimals, 01/01/1500 for dates. Dates go month first, so 15 March 2024 is
    // 03/15/2024. Decimals are rounded to two places with halves away from zero: -0.125 gives
    // -0,13. A null date and time has no seconds, while a filled one does. A field of type Outro
    // comes out blank even with a value.
    const Caso casos[] = {
        {TipoCampo::Texto, QVariant(), ""},
        {TipoCampo::Texto, QStringLiteral("ação"), "ação"},
        {TipoCampo::Inteiro, QVariant(), "0"},
        {TipoCampo::Inteiro, 42, "42"},
        {TipoCampo::Grande, QVariant(qlonglong(9000000000)), "9000000000"},
        {TipoCampo::Logico, true, "True"},
        {TipoCampo::Logico, false, "False"},
        {TipoCampo::Logico, QVariant(), "0"},
        {TipoCampo::Decimal, QVariant(), "0,00"},
        {TipoCampo::Decimal, QVariant::fromValue(Decimal::deTexto(u"1234.5")), "1234,50"},
        {TipoCampo::Decimal, QVariant::fromValue(Decimal::deTexto(u"-0.125")), "-0,13"},
        {TipoCampo::Real, 2.5, "2,50"},
        {TipoCampo::Data, QVariant(), "01/01/1500"},
        {TipoCampo::Data, QDate(2024, 3, 15), "03/15/2024"},
        {TipoCampo::Hora, QVariant(), "00:00:00"},
        {TipoCampo::Hora, QTime(13, 45, 2), "13:45:02"},
        {TipoCampo::DataHora, QVariant(), "01/01/1500 00:00"},
        {TipoCampo::DataHora, QDateTime(QDate(2024, 3, 15), QTime(8, 5, 9)), "03/15/2024 08:05:09"},
        {TipoCampo::Outro, QStringLiteral("x"), ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(TextoCampoExportacao(c.tipo, c.valor), QString::fromUtf8(c.esperado)) << c.esperado;
    // A separator or a quote inside the text makes the field quoted, and inner quotes are doubled;
    // other text, such as "simples", goes out bare.
    EXPECT_EQ(CampoArquivoTexto(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    EXPECT_EQ(CampoArquivoTexto(QStringLiteral("diz \"oi\"")), QStringLiteral("\"diz \"\"oi\"\"\""));
    EXPECT_EQ(CampoArquivoTexto(QStringLiteral("simples")), QStringLiteral("simples"));
}

TEST_F(ExportacaoTest, ArquivoTextoDeUmaConsulta)
{
    TConsulta q(SqlTipos);
    TFonteConsulta fonte(q);
    const QString nome = arquivo(QStringLiteral("tipos.txt"));
    GravarArquivoTexto(fonte, nome);
    // The byte order mark is a literal of its own because the "c" of "codigo" is a hexadecimal
    // digit and would be taken into the \xBF escape. Each field, the last included, is followed by
    // ";", and each row ends in CRLF. The line break inside row 3 stays within its quotes, so that
    // row covers two lines of the file.
    const QByteArray esperado = QByteArray("\xEF\xBB\xBF")
        + "codigo;descricao;valor;data;cadastro;hora;ativo;peso;\r\n"
          "1;\"Arroz; tipo 1\";1234,50;03/15/2024;03/15/2024 08:05:09;13:45:00;True;2,50;\r\n"
          "2;;0,00;01/01/1500;01/01/1500 00:00;00:00:00;0;0,00;\r\n"
          "3;\"linha 1\r\nlinha 2 \"\"aspas\"\"\";-0,13;12/01/2024;01/01/1500 00:00;00:00:00;False;0,00;\r\n";
    EXPECT_EQ(LerArquivo(nome), esperado);
    EXPECT_EQ(q.inteiro(QStringLiteral("codigo")), 3);   // left on its last row
}

// A row being edited is posted before the export, so the file has what the user sees.
TEST_F(ExportacaoTest, LinhaEmEdicaoEhGravadaAntesDeExportar)
{
    TDataSet ds(QStringLiteral("select 1 as codigo, cast('antes' as varchar(10)) as nome"));
    ds.abrir();
    ds.editar();
    // The new value exists only in the row under edit at this point; nothing in the test posts it,
    // so the export has to.
    ds.campo(QStringLiteral("nome")).definirValor(QStringLiteral("depois"));
    TFonteDataSet fonte(ds);
    const QString nome = arquivo(QStringLiteral("editada.txt"));
    GravarArquivoTexto(fonte, nome);
    EXPECT_FALSE(ds.editando());
    // mid(3) skips the three bytes of the byte order mark, here and in the other text checks.
    EXPECT_EQ(QString::fromUtf8(LerArquivo(nome).mid(3)), QStringLiteral("codigo;nome;\r\n1;depois;\r\n"));
}

TEST_F(ExportacaoTest, ArquivoTextoDeUmModelo)
{
    QStandardItemModel m(0, 2);
    m.setHorizontalHeaderLabels({"Código", "Descrição"});
    m.appendRow({new QStandardItem(QStringLiteral("7")), new QStandardItem(QStringLiteral("Feijão"))});
    auto *numero = new QStandardItem;
    // Stores a number and not a text; QStandardItem treats the edit and display roles as one, so
    // it is exported as "8". The empty item beside it gives an empty field.
    numero->setData(8, Qt::EditRole);
    m.appendRow({numero, new QStandardItem});
    TFonteModelo fonte(&m);
    const QString nome = arquivo(QStringLiteral("modelo.txt"));
    GravarArquivoTexto(fonte, nome);
    EXPECT_EQ(QString::fromUtf8(LerArquivo(nome).mid(3)), QStringLiteral("Código;Descrição;\r\n7;Feijão;\r\n8;;\r\n"));
}

TEST_F(ExportacaoTest, MestreDetalhe)
{
    TCursorConsulta mestre(QStringLiteral("select x as pedido, 'P' || x as nome from generate_series(1, 2) x"));
    // Each detail is a query and the master fields that fill its parameters by position: :0 takes
    // the first name, :1 the second. "PEDIDO" finds the column pedido, so case does not matter.
    const std::vector<TDetalheExportacao> detalhes = {
        {QStringLiteral("select :0::integer * 10 + y as item from generate_series(1, :1::integer) y"), {"pedido", "PEDIDO"}},
        {QStringLiteral("select :0::text as obs"), {"nome"}},
    };
    const QString nome = arquivo(QStringLiteral("mestre.txt"));
    // For each master row the file gets the master's header and values, then each detail with a
    // header of its own. Order 1 yields 1 * 10 + 1 = 11; order 2 yields 21 and 22, as :1 also sets
    // how many items there are.
    ExportarMestreDetalhe(mestre, detalhes, nome);
    EXPECT_EQ(QString::fromUtf8(LerArquivo(nome).mid(3)),
              QStringLiteral("pedido;nome;\r\n1;P1;\r\nitem;\r\n11;\r\nobs;\r\nP1;\r\n"
                             "pedido;nome;\r\n2;P2;\r\nitem;\r\n21;\r\n22;\r\nobs;\r\nP2;\r\n"));
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());   // no message

    TCursorConsulta outro(QStringLiteral("select 1 as pedido"));
    // The unknown master field is refused with an exception, and the check below shows that not
    // even an empty file results.
    EXPECT_THROW(ExportarMestreDetalhe(outro, {{QStringLiteral("select :0"), {"naoexiste"}}}, arquivo(QStringLiteral("x.txt"))), Excecao);
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("x.txt"))));
}

TEST_F(ExportacaoTest, PlanilhaComCelulasTipadas)
{
    // With three rows and batches of two, the last row comes from a second fetch.
    TCursorConsulta fonte(SqlTipos, QVariant(), 2);   // small batches: the cursor crosses several
    const QString nome = arquivo(QStringLiteral("tipos.xlsx"));
    GravarPlanilhaExcel(fonte, nome);
    // The cursor's transaction on the program's connection must be over once the export returns.
    EXPECT_FALSE(emTransacao());

    EXPECT_TRUE(EntradasZip(nome).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(LerEntradaZip(nome, QStringLiteral("xl/workbook.xml")).contains("name=\"Teste\""));
    const QByteArray folha = LerEntradaZip(nome, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(folha.contains("<cols>"));   // widths fitted to the contents
    const auto c = celulas(folha);
    // Workbook dates are day counts from 30 December 1899; 15 March 2024 is day 45366.
    const int serial = int(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)));
    EXPECT_EQ(c.value("A1"), QStringLiteral("codigo"));
    EXPECT_EQ(c.value("H1"), QStringLiteral("peso"));
    EXPECT_EQ(c.value("A2"), QStringLiteral("1"));
    EXPECT_EQ(c.value("B2"), QStringLiteral("Arroz; tipo 1"));
    EXPECT_EQ(c.value("C2"), QStringLiteral("1234.5"));
    EXPECT_EQ(c.value("D2"), QString::number(serial));
    // The time of day is the fraction of the serial: 08:05:09 is 29109 of 86400 seconds, about
    // 0.337. Comparing the first six characters, "45366.", checks the day and that a fraction
    // follows, without depending on its digits.
    EXPECT_EQ(c.value("E2").left(6), QString::number(serial) + u'.');
    EXPECT_EQ(c.value("G2"), QStringLiteral("b:1"));
    EXPECT_FALSE(c.contains("B3"));                          // null text: empty cell
    // A null number becomes 0, unlike the null text above, which leaves no cell.
    EXPECT_EQ(c.value("C3"), QStringLiteral("0"));
    EXPECT_EQ(c.value("D3"), QStringLiteral("01/01/1500"));  // the empty-date marker, as text
    EXPECT_EQ(c.value("B4"), QStringLiteral("linha 1\r\nlinha 2 \"aspas\""));
    // The workbook keeps all three decimals, where the text file rounds the same value to -0,13.
    EXPECT_EQ(c.value("C4"), QStringLiteral("-0.126"));
    EXPECT_EQ(c.value("G4"), QStringLiteral("b:0"));
    // The header takes row 1 and the data rows 2 to 4, so a cell in row 5 would be one too many.
    EXPECT_FALSE(c.contains("A5"));
}

TEST_F(ExportacaoTest, FalhaNaoDeixaArquivoPelaMetade)
{
    // a file from an earlier export stays whole when the new one fails half-way
    const QString xlsx = arquivo(QStringLiteral("lista.xlsx")), txt = arquivo(QStringLiteral("lista.txt"));
    // Both names hold content before the export, so the test can tell a file left alone from one
    // truncated or removed.
    for (const QString &n : {xlsx, txt}) {
        QFile f(n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    // Integer division by zero at x = 2500. In batches of 1000 that falls in the third, after 2000
    // good rows have been read, so the export fails with output already under way.
    const QString falha = QStringLiteral("select x, 1 / (x - 2500) as y from generate_series(1, 5000) x");
    // One cursor for each export, so that each meets the error on its own run through the rows.
    TCursorConsulta a(falha, QVariant(), 1000), b(falha, QVariant(), 1000);
    EXPECT_THROW(GravarPlanilhaExcel(a, xlsx), ErroBanco);
    EXPECT_THROW(GravarArquivoTexto(b, txt), ErroBanco);
    EXPECT_EQ(LerArquivo(xlsx), QByteArray("anterior"));
    EXPECT_EQ(LerArquivo(txt), QByteArray("anterior"));
    // The two are the earlier files; hidden entries are included in the count.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no temporary left behind
    EXPECT_FALSE(emTransacao());

    // a folder that does not exist: a clear error, nothing written
    TCursorConsulta c(QStringLiteral("select 1 as x"));
    try {
        GravarPlanilhaExcel(c, arquivo(QStringLiteral("nao/existe.xlsx")));
        FAIL();
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << e.what();
    }
    EXPECT_THROW(GravarArquivoTexto(c, arquivo(QStringLiteral("nao/existe.txt"))), Excecao);
}

// A cursor on a connection of its own lives in its caller's transaction there: the program's
// connection and its controller are never touched, and the cursor sees its caller's snapshot.
TEST_F(ExportacaoTest, CursorNumaConexaoPropria)
{
    // Uses a second connection. A temporary table is visible only to the session that made it, so
    // reading so_nesta at all shows that the cursor runs on this connection.
    auto outra = BancoTeste::novaConexao(QStringLiteral("cursor_proprio"));
    outra->iniciarTransacao();
    TConsulta(QStringLiteral("create temporary table so_nesta (x integer)"), outra.get()).executar();
    TConsulta(QStringLiteral("insert into so_nesta select generate_series(1, 5)"), outra.get()).executar();
    // The single value 1 fills :0, so the rows are 2 to 5, read in batches of two; the last
    // argument chooses the connection.
    TCursorConsulta c(QStringLiteral("select x from so_nesta where x > :0 order by x"), 1, 2, outra.get());
    // Asked before abrir on purpose: the look ahead must not use up a row, and the list below
    // still begins with 2.
    EXPECT_FALSE(c.vazia());
    c.abrir();
    QStringList lidos;
    while (c.proximo()) lidos << c.valor(0).toString();
    c.fechar();
    EXPECT_EQ(lidos, QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_TRUE(outra->emTransacao());   // the caller's transaction goes on
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    EXPECT_FALSE(emTransacao());
    // The transaction was begun by the test, so the test ends it; the temporary table goes with
    // the rollback.
    outra->cancelarTransacao();
}

TEST_F(ExportacaoTest, CursorComParametros)
{
    // The quoted text holds a doubled quote, semicolons and a comment mark, and both parameters
    // are followed by a "::" cast. The statement has to run as one query, with :0 and :1 filled
    // and the rest left as text. As "a" differs from that text, the condition lets each row
    // through.
    const QString sql = QStringLiteral("select x from generate_series(1, :0::integer) x where :1::text <> 'x''; drop table par; --';");
    // Several parameters go in as a QVariantList, by position: :0 is 3, which gives the rows 1 to
    // 3.
    TCursorConsulta tres(sql, QVariantList{3, QStringLiteral("a")}, 2);
    EXPECT_FALSE(tres.vazia());
    GravarArquivoTexto(tres, arquivo(QStringLiteral("p.txt")));
    EXPECT_EQ(QString::fromUtf8(LerArquivo(arquivo(QStringLiteral("p.txt"))).mid(3)), QStringLiteral("x;\r\n1;\r\n2;\r\n3;\r\n"));
    // An upper bound of 0 makes the series empty, so vazia has to answer true; the check after it
    // shows that asking leaves no transaction open.
    EXPECT_TRUE(TCursorConsulta(sql, QVariantList{0, QStringLiteral("a")}).vazia());
    EXPECT_FALSE(emTransacao());
}

TEST_F(ExportacaoTest, CursorDentroDeTransacaoAlheiaNaoAEncerra)
{
    // The address identifies the owner and the value is not used. It must be the same pointer in
    // the calls that begin and cancel the transaction.
    static const char dono = 0;
    TControleTransacao::IniciarTransacao(&dono);
    // Created inside the open transaction and not committed, so the cursor can find the rows only
    // by working within that transaction.
    ExecutarComando(QStringLiteral("create temp table t_exp (x integer)"));
    ExecutarComando(QStringLiteral("insert into t_exp values (1), (2)"));
    TCursorConsulta fonte(QStringLiteral("select x from t_exp order by x"));
    GravarArquivoTexto(fonte, arquivo(QStringLiteral("t.txt")));
    EXPECT_TRUE(emTransacao());   // still the owner's
    EXPECT_EQ(TControleTransacao::Dono(), &dono);
    // Cancelling as the owner also undoes the temporary table; the file is read afterwards because
    // it does not depend on the transaction.
    TControleTransacao::CancelarTransacao(&dono);
    EXPECT_EQ(QString::fromUtf8(LerArquivo(arquivo(QStringLiteral("t.txt"))).mid(3)), QStringLiteral("x;\r\n1;\r\n2;\r\n"));
}

// Heap in use while the export reads the rows.
class FonteMedida : public TFonteExportacao {
public:
    // Holds a reference to the wrapped source and forwards the calls to it, so that source must
    // outlive this object.
    explicit FonteMedida(TFonteExportacao &f) : m_f(f) {}
    // Adds the bytes in use in the allocator's arenas to those in separately mapped blocks; a
    // large buffer would be missed by the first figure alone. mallinfo2 belongs to glibc.
    static size_t heap()
    {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    }
    void abrir() override
    {
        m_f.abrir();
        // Taken after the source is open, so what opening costs is not counted as growth.
        m_base = heap();
    }
    bool proximo() override
    {
        const bool r = m_f.proximo();
        // Counts only rows actually delivered, since the counter is not reached when r is false.
        // The heap is sampled at each 500th row, 200 times for 100000 rows, which keeps the
        // measuring cheap.
        if (r && ++m_linhas % 500 == 0) m_pico = std::max(m_pico, heap());
        return r;
    }
    void fechar() override { m_f.fechar(); }
    bool vazia() override { return m_f.vazia(); }
    int quantidadeCampos() const override { return m_f.quantidadeCampos(); }
    QString rotulo(int c) const override { return m_f.rotulo(c); }
    TipoCampo tipo(int c) const override { return m_f.tipo(c); }
    QVariant valor(int c) const override { return m_f.valor(c); }
    // Both figures are unsigned, so a peak below the base, or no sample at all, is reported as 0
    // and does not wrap around to a huge number.
    size_t crescimento() const { return m_pico > m_base ? m_pico - m_base : 0; }
    int linhas() const { return m_linhas; }

private:
    TFonteExportacao &m_f;
    size_t m_base = 0, m_pico = 0;
    int m_linhas = 0;
};

TEST_F(ExportacaoTest, CemMilLinhasComMemoriaConstante)
{
    // Each description has 16 * 12 = 192 characters plus the row number, about 19 MB over 100000
    // rows before the other columns.
    const QString sql = QStringLiteral("select x as codigo, repeat('descricao longa ', 12) || x as descricao, x * 1.25 as valor, "
                                       "date '2024-01-01' + x % 365 as data from generate_series(1, 100000) x");
    for (const QString &nome : {arquivo(QStringLiteral("grande.xlsx")), arquivo(QStringLiteral("grande.txt"))}) {
        TCursorConsulta cursor(sql);
        FonteMedida fonte(cursor);
        if (nome.endsWith(QLatin1String(".xlsx"))) GravarPlanilhaExcel(fonte, nome);
        else GravarArquivoTexto(fonte, nome);
        // Shows that the export read the whole result, without which the low memory figure would
        // mean nothing.
        EXPECT_EQ(fonte.linhas(), 100000);
        // the rows alone are over 20 MB; holding them (or the cells) would show here
        EXPECT_LT(fonte.crescimento(), size_t(8) << 20) << nome.toStdString();
        // The size must also pass 1 MiB, so an almost empty file cannot satisfy the test.
        EXPECT_GT(QFileInfo(nome).size(), 1 << 20);
    }
}

TEST_F(ExportacaoTest, DialogoExportarDados)
{
    auto &r = RespondedorDialogos::instancia();
    // Both slashes become "_", since they would otherwise split the name into folders, and the
    // trailing space is kept. A date and six digits follow, as the pattern below requires.
    const QString base = NomeBaseExportacao(QStringLiteral("Relacao/de\\Motoristas "));
    EXPECT_TRUE(base.startsWith(PastaAreaTrabalho() + QStringLiteral("/Relacao_de_Motoristas ")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d\\d-\\d\\d-\\d{4} \\d{6}$")).match(base).hasMatch());

    // an empty listing: the warning, no dialog
    TCursorConsulta vazia(QStringLiteral("select 1 as x where false"));
    // The warning blocks inside ExportarDados, so its answer has to be waiting beforehand. A
    // single text in the list afterwards shows that no export dialog followed.
    r.responder(QStringLiteral("OK"));
    ExportarDados(vazia, base);
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!")));

    // "Ok" with the text file chosen
    TCursorConsulta fonte(QStringLiteral("select 1 as codigo, 'a;b' as nome"));
    // The handler runs while the dialog is open: it checks that the spreadsheet is the initial
    // choice, selects the text file instead and clicks "Ok", which lets ExportarDados go on.
    r.responderCom([](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Exportar para Arquivo"));
        for (auto *b : d->findChildren<QRadioButton *>()) {
            if (b->text() == QStringLiteral("Exportar para Planilha (Excel) ")) {
                EXPECT_TRUE(b->isChecked());
            }
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        }
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    // Answers the closing message. The export dialog's button is "Ok" and the message's is "OK",
    // so the two spellings must not be mixed.
    r.responder(QStringLiteral("OK"));
    ExportarDados(fonte, base);
    // the message memo shows the line break as a plain "\n"
    EXPECT_TRUE(r.ultimoTexto().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .endsWith(QStringLiteral("Exportação Concluída!\nArquivo gerado: ") + base + QStringLiteral(".txt")));
    EXPECT_EQ(QString::fromUtf8(LerArquivo(base + QStringLiteral(".txt")).mid(3)), QStringLiteral("codigo;nome;\r\n1;\"a;b\";\r\n"));

    // "Ok" as it comes: the workbook, opened for the user
    DesktopTeste desktop(QStringLiteral("file"));
    r.responder(QStringLiteral("Ok"));
    r.responder(QStringLiteral("OK"));
    // The same cursor serves a second export, so it has to start again from its first row.
    ExportarDados(fonte, base);
    EXPECT_EQ(celulas(LerEntradaZip(base + QStringLiteral(".xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"))).value("B2"), QStringLiteral("a;b"));
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas[0], QUrl::fromLocalFile(QFileInfo(base + QStringLiteral(".xlsx")).absoluteFilePath()));

    // "Sair": nothing
    QFile::remove(base + QStringLiteral(".xlsx"));
    r.responder(QStringLiteral("Sair"));
    ExportarDados(fonte, base);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".xlsx")));
    // No dialog came up without a queued answer, and below, no answer was left over: the dialogs
    // were exactly those the test planned for.
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(r.pendentes(), 0);
}

} // namespace

namespace {

// An export's name a symbolic link to a file outside the folder: the link is replaced by the
// export, the outside file untouched; a folder that cannot be written: refused in words.
TEST_F(ExportacaoTest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    const TPastaSemGravacaoTeste travada;
    // Gives the two writers one signature, so both go through the same checks.
    const struct {
        const char *caso;
        QString nome;
        std::function<void(TCursorConsulta &, const QString &)> exportar;
    } casos[] = {
        {"text", QStringLiteral("lista.txt"), [](TCursorConsulta &c, const QString &n) { GravarArquivoTexto(c, n); }},
        {"spreadsheet", QStringLiteral("lista.xlsx"), [](TCursorConsulta &c, const QString &n) { GravarPlanilhaExcel(c, n); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString nome = arquivo(c.nome);
        // Makes the export's own name a link to the outside file before anything is written.
        ASSERT_TRUE(fora.ligar(nome));
        TCursorConsulta consulta(QStringLiteral("select 1 as x"));
        c.exportar(consulta, nome);
        EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(nome));
        EXPECT_TRUE(fora.intocado());

        const QString naTravada = QDir(travada.caminho()).filePath(c.nome);
        // A fresh cursor, so the refusal depends on the folder and not on the state left by the
        // first export.
        TCursorConsulta outra(QStringLiteral("select 1 as x"));
        try {
            c.exportar(outra, naTravada);
            // Reached only if the export returned normally; the check after the handler still runs
            // and tells whether a file appeared.
            ADD_FAILURE() << "exported to a folder that cannot be written";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << e.mensagem().toStdString();
        }
        EXPECT_FALSE(QFile::exists(naTravada));
    }
}

} // namespace
