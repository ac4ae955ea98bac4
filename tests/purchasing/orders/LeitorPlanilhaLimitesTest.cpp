// The freight-bill spreadsheet reader refuses a hostile workbook by its own limits, in words
// and before memory grows: a part that inflates past the limit, a row or a column past the
// sheet format's last ("XFD", 1 048 576), a reference that would overflow a number, a sheet
// or a text table that would make it hold too many cells, an oversized or overfilled .csv.
// A sane sheet is still read.
#include "framework/core/Excecao.h"
#include "purchasing/orders/frete/LeitorPlanilha.h"
#include "support/EscritorZip.h"
#include "support/MemoriaProcesso.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Wraps the given rows in a minimal worksheet without checking or escaping them, so a test can put
// in impossible references or mere blanks.
QByteArray folhaPlanilha(const QByteArray &linhas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           linhas + "</sheetData></worksheet>";
}

// The file object closes when the function returns, so the bytes are on disk before the caller
// hands the path to the reader.
QString gravarPlanilha(const QTemporaryDir &pasta, const QString &nome, const QByteArray &bytes)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return caminho;
}

// Returns the text of the refusal, or an empty text when the sheet was read. Only Excecao is
// caught; an exception of another type escapes and fails the test.
QString mensagemPlanilha(const QString &arquivo)
{
    try {
        LerPlanilha(arquivo);
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

TEST(LeitorPlanilhaLimitesTest, PlanilhaHostilRecusadaPelosLimitesDoLeitor)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // what the reader may hold at most, by its own limits: one part, its text, the cell slots
    const qint64 teto = TamanhoMaximoPartePlanilha * 3 + CelulasMaximasPlanilha * qint64(sizeof(QString) + sizeof(QStringList));
    // Guards the limits themselves: raising one of the constants too far fails here, before a
    // sheet is even tried.
    EXPECT_LE(teto, 80ll * 1024 * 1024) << "the limits keep a refused sheet within a few tens of MB";

    QByteArray muitasColunas;
    // XFD is column 16384, so forty rows with one cell each would take 40 x 16384 = 655360 slots
    // if every row is held up to its last cell.
    for (int l = 1; l <= 40; ++l) muitasColunas += "<row r=\"" + QByteArray::number(l) + "\"><c r=\"XFD" + QByteArray::number(l) + "\"><v>1</v></c></row>";
    QByteArray muitosTextos = "<sst>";
    // The <= makes one entry more than the limit, the smallest table that has to be refused.
    for (qint64 i = 0; i <= CelulasMaximasPlanilha; ++i) muitosTextos += "<si/>";
    muitosTextos += "</sst>";
    // Blanks compress to almost nothing, so the part is over the limit only once it is inflated.
    const QByteArray inflada = folhaPlanilha(QByteArray(TamanhoMaximoPartePlanilha + 1024, ' '));
    // The tags are balanced, so the XML is well formed and its depth is the only reason to refuse
    // it.
    const QByteArray profunda = "<worksheet>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</worksheet>";

    // Row 4294967297 is 2^32 + 1, which would look like row 1 if cut to 32 bits; it must be
    // refused, not wrapped. XFE is column 16385, the first outside the format. Row 1048576 is a
    // legal address but is still refused, because the rows before it count towards the cells held.
    const struct {
        const char *caso;
        QList<TParteZipTeste> partes;
        QString trecho;   // part of the refusal
    } casos[] = {
        {"row 200 000 000", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"200000000\"><c r=\"A200000000\"><v>1</v></c></row>")}},
         QStringLiteral("passa do limite de uma planilha (linha 1048576)")},
        {"column XFDXFD", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1\"><c r=\"XFDXFD1\"><v>1</v></c></row>")}},
         QStringLiteral("\"XFDXFD1\" passa do limite de uma planilha (coluna XFD, linha 1048576)")},
        {"column XFE, one past the last", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")}},
         QStringLiteral("\"XFE1\" passa do limite")},
        {"reference that overflows int",
         {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1\"><c r=\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1\"><v>1</v></c></row>")}},
         QStringLiteral("passa do limite de uma planilha")},
        {"cell row that overflows int", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1\"><c r=\"A99999999999999999999999\"><v>1</v></c></row>")}},
         QStringLiteral("passa do limite de uma planilha")},
        {"row number that overflows int", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"4294967297\"><c><v>1</v></c></row>")}},
         QStringLiteral("o número de linha \"4294967297\" passa do limite")},
        {"last row, within the format but past the cells held",
         {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>")}},
         QStringLiteral("a planilha ocupa mais de %1 células").arg(CelulasMaximasPlanilha)},
        {"forty rows at column XFD", {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha(muitasColunas)}},
         QStringLiteral("a planilha ocupa mais de %1 células").arg(CelulasMaximasPlanilha)},
        {"text table past the cells held",
         {{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")},
          {QStringLiteral("xl/sharedStrings.xml"), muitosTextos, true}},
         QStringLiteral("a planilha tem mais de %1 textos").arg(CelulasMaximasPlanilha)},
        {"a part inflating past the limit", {{QStringLiteral("xl/worksheets/sheet1.xml"), inflada, true}},
         QStringLiteral("a parte \"xl/worksheets/sheet1.xml\" descompactada passa de %1 MB").arg(TamanhoMaximoPartePlanilha / (1024 * 1024))},
        {"a part nested 100 000 deep", {{QStringLiteral("xl/worksheets/sheet1.xml"), profunda, true}},
         QStringLiteral("o XML tem mais de 128 níveis de elementos aninhados")},
    };
    // Taken after the large inputs are built, so their memory is already in the starting figure
    // and the difference comes from the loop.
    const qint64 antes = PicoMemoriaProcesso();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray zip = MontarZipTeste(c.partes);
        // Shows that the size of the file can't be what gives these sheets away. For the inflating
        // part this holds only because its parts are stored compressed.
        EXPECT_LT(zip.size(), 3 * 1024 * 1024) << "a small file";
        const QString m = mensagemPlanilha(gravarPlanilha(pasta, QStringLiteral("hostil.xlsx"), zip));
        // The common opening proves that the reader refused in its own words; the fragment then
        // proves that the intended limit did it and not an earlier one.
        EXPECT_TRUE(m.startsWith(QStringLiteral("A planilha não pode ser importada: "))) << m.toStdString();
        EXPECT_TRUE(m.contains(c.trecho)) << m.toStdString();
    }
    const qint64 depois = PicoMemoriaProcesso();
    // The comparison is made only when the starting peak could be read as a positive figure.
    if (antes > 0) {
        EXPECT_LE(depois - antes, teto) << "the peak of memory grew past the reader's limits";
    }

    // a sane sheet is still read, its last column included
    const QString sa = gravarPlanilha(pasta, QStringLiteral("sa.xlsx"),
                                      MontarZipTeste({{QStringLiteral("xl/worksheets/sheet1.xml"),
                                                       folhaPlanilha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>NUM</t></is></c></row>"
                                                                     "<row r=\"2\"><c r=\"B2\"><v>42</v></c><c r=\"XFD2\"><v>7</v></c></row>"),
                                                       true}}));
    // Rows and columns count from 1, so B2 is cell (2, 2). XFD2 has to be accepted: the limit is
    // the last valid column, not the first refused one.
    const TPlanilhaLida p = LerPlanilha(sa);
    EXPECT_EQ(p.celula(1, 1), QStringLiteral("NUM"));
    EXPECT_EQ(p.celula(2, 2), QStringLiteral("42"));
    EXPECT_EQ(p.celula(2, ColunaMaximaPlanilha), QStringLiteral("7"));
}

// One shared text of 1 MB named again and again: by the same cell (a repeated reference, or
// many values in one cell) or by more cells than the text the reader keeps allows. Each is
// refused in words; a sheet within the limit is read and its kept text counted.
TEST(LeitorPlanilhaLimitesTest, TextoCompartilhadoRepetidoNaoMultiplicaAMemoria)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    constexpr int Mega = 1024 * 1024;
    // Cells name these texts by index: 0 is the text of 1 MB and 1 is the short one. The long text
    // is in the file once, however many cells point to it.
    const QByteArray textos = "<sst><si><t>" + QByteArray(Mega, 'x') + "</t></si><si><t>curto</t></si></sst>";
    // Builds one row whose cells all point to the long text, either all called A1 or called A1,
    // B1, C1 and so on. The count starts at 1 because LetraColuna gives A for 1.
    const auto celulas = [](int quantas, bool mesmaReferencia) {
        QByteArray linha = "<row r=\"1\">";
        for (int i = 1; i <= quantas; ++i)
            linha += "<c r=\"" + (mesmaReferencia ? QByteArray("A") : LetraColuna(i).toLatin1()) + "1\" t=\"s\"><v>0</v></c>";
        return linha + "</row>";
    };
    // Whole division plus one gives the first count that goes over: a limit of 8 MB, for instance,
    // would give 9 cells, and 8 would still fit.
    const int alem = int(TextoMaximoPlanilha / Mega) + 1;   // cells of 1 MB past the limit
    // The short text repeated in B1 shows that a second use of a reference is refused whatever its
    // length. Many values in a single cell have to hit the text limit instead, so the text is
    // counted while a cell is still being filled. In the case with one cell too many, the message
    // names the last cell, the one that crosses the limit.
    const struct {
        const char *caso;
        QByteArray linhas;
        QString mensagem;   // empty: read
        qint64 caracteres;
    } casos[] = {
        {"a mesma célula 500 vezes", celulas(500, true), QStringLiteral("A planilha não pode ser importada: a célula A1 aparece mais de uma vez."), 0},
        {"a mesma célula duas vezes, um texto curto",
         "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>",
         QStringLiteral("A planilha não pode ser importada: a célula B1 aparece mais de uma vez."), 0},
        {"muitos valores numa célula", "<row r=\"1\"><c r=\"A1\" t=\"s\">" + QByteArray("<v>0</v>").repeated(alem) + "</c></row>",
         QStringLiteral("A planilha não pode ser importada: o texto das células passa de %1 caracteres (a célula A1 passa do limite).")
             .arg(TextoMaximoPlanilha),
         0},
        {"uma célula a mais do que o texto permite", celulas(alem, false),
         QStringLiteral("A planilha não pode ser importada: o texto das células passa de %1 caracteres (a célula %2 passa do limite).")
             .arg(TextoMaximoPlanilha)
             .arg(LetraColuna(alem) + QStringLiteral("1")),
         0},
        {"dentro do limite", celulas(alem - 1, false), QString(), qint64(alem - 1) * Mega},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray zip = MontarZipTeste({{QStringLiteral("xl/worksheets/sheet1.xml"), folhaPlanilha(c.linhas), true},
                                               {QStringLiteral("xl/sharedStrings.xml"), textos, true}});
        // The text the cells ask for is many times larger than the file, so its size on disk gives
        // no hint of the memory needed.
        EXPECT_LT(zip.size(), 256 * 1024) << "a small file";
        const QString arquivo = gravarPlanilha(pasta, QStringLiteral("amplificada.xlsx"), zip);
        // An empty expected message marks the case that must be read, which goes on to the checks
        // below.
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(mensagemPlanilha(arquivo), c.mensagem);
            continue;
        }
        const TPlanilhaLida p = LerPlanilha(arquivo);
        // The count is per cell and not per shared text: each cell that names the long text adds
        // its full length, while the short text, named by no cell here, adds nothing.
        EXPECT_EQ(p.caracteres, c.caracteres);
        EXPECT_LE(p.caracteres, TextoMaximoPlanilha);
        EXPECT_EQ(p.celula(1, 1).size(), Mega);
        // The last cell still holds the complete text, so a sheet at the limit is not cut short.
        EXPECT_EQ(p.celula(1, alem - 1).size(), Mega);
    }
    // the runs of one inline text are one cell's value, joined
    const TPlanilhaLida p = LerPlanilha(gravarPlanilha(
        pasta, QStringLiteral("rica.xlsx"),
        MontarZipTeste({{QStringLiteral("xl/worksheets/sheet1.xml"),
                         folhaPlanilha("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>FRETE </t></r><r><t>PESO</t></r></is></c></row>"), true}})));
    EXPECT_EQ(p.celula(1, 1), QStringLiteral("FRETE PESO"));
    // "FRETE " has 6 characters and "PESO" has 4; the blank at the end of the first run is kept
    // and counted.
    EXPECT_EQ(p.caracteres, 10);
}

TEST(LeitorPlanilhaLimitesTest, CsvGrandeOuCheioDemaisRecusado)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // past the size: a sparse file, nothing of it is read
    const QString grande = pasta.filePath(QStringLiteral("grande.csv"));
    {
        // The inner block closes the file before the reader opens it.
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length to one byte over the limit without writing any content, so the refusal
        // can rest on the size alone.
        ASSERT_TRUE(f.resize(TamanhoMaximoPartePlanilha + 1));
    }
    EXPECT_EQ(mensagemPlanilha(grande), QStringLiteral("O arquivo \"grande.csv\" tem mais de %1 MB: não é um arquivo que o sistema leia.")
                                            .arg(TamanhoMaximoPartePlanilha / (1024 * 1024)));
    // small, but every ";" an empty cell
    const QString cheio = gravarPlanilha(pasta, QStringLiteral("cheio.csv"), QByteArray(CelulasMaximasPlanilha + 10, ';'));
    // A line of n separators has n + 1 empty cells, so the ten extra characters put the sheet
    // clearly over. Empty cells count like filled ones, and the message is that of the cell limit,
    // not that of the file size.
    EXPECT_EQ(mensagemPlanilha(cheio), QStringLiteral("A planilha não pode ser importada: a planilha ocupa mais de %1 células.").arg(CelulasMaximasPlanilha));
}

} // namespace
