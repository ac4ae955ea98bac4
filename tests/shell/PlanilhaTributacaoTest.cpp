/*
 * Checks the printed tax sheet that lists a company's products lacking a tax group, followed by
 * the table of groups. produtos() creates the data, PlanilhaTributacaoProdutos() returns the raw
 * printer bytes, and linhas() splits them for comparison line by line. One test compares a whole
 * short sheet, another the page break, and the last runs the menu entry that writes the same bytes
 * to a file on the desktop and opens it.
 */
#include "BaseMenuClassico.h"

#include "support/DesktopTeste.h"
#include "shell/PlanilhaTributacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

class PlanilhaTributacaoTest : public BaseMenuClassico {
protected:
    void SetUp() override
    {
        BaseMenuClassico::SetUp();
        // The tax number is stored as bare digits, while the sheet must print it as
        // 11.222.333/0001-81.
        ExecutarComando(QStringLiteral("update par set parierg = '123.456.789', parcnpjcpf = '11222333000181' where parcod = 1"));
        // Clears the stock rows, the products numbered from 1000 and the groups, so that the sheet
        // holds only what the test creates.
        ExecutarComando(QStringLiteral("delete from est"));
        ExecutarComando(QStringLiteral("delete from pro where procod >= 1000"));
        ExecutarComando(QStringLiteral("delete from gt"));
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (7, 'TRIBUTADO 18%'), (3, 'ISENTO')"));
    }
    // Products 1000.. of company 1 without tax groups, and some that have both or are another's.
    static void produtos(int semGrupo)
    {
        // Numbers run from 1001 to 1000 + semGrupo, so the argument must stay below 900 to keep
        // clear of product 1900.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 1000 + i, 'PRODUTO ' || i from generate_series(1, :0) i"),
                        semGrupo);
        // Each row lacks at least one group. For i = 1 estgtcode is null and estgtcodi is 7, for i
        // = 2 they are null and 0, and for i = 3 they are 7 and 0; null and 0 both count as no
        // group.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estgtcode, estgtcodi) "
                                       "select 1, 1000 + i, case when i % 3 = 0 then 7 else null end, case when i % 3 = 1 then 7 else 0 end "
                                       "from generate_series(1, :0) i"),
                        semGrupo);
        // Neither may be printed for company 1: product 1900 has both groups, and 1901 belongs to
        // company 2.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1900, 'COMPLETO'), (1901, 'DE OUTRA EMPRESA')"));
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estgtcode, estgtcodi) values (1, 1900, 7, 7), (2, 1901, 0, 0)"));
    }
    // Latin-1 is one byte per character, so the length of a line equals its printed columns.
    static QStringList linhas(const QByteArray &bytes) { return QString::fromLatin1(bytes).split(QStringLiteral("\r\n")); }
};

// Ruled line inside the frame: 133 dashes between two bars, 135 columns in all.
const QString Interna = u'|' + QString(133, u'-') + u'|';

TEST_F(PlanilhaTributacaoTest, CabecalhoProdutosEGrupos)
{
    produtos(3);
    const QByteArray b = PlanilhaTributacaoProdutos(1);
    // The length is given because the sequence contains a zero byte, at which a plain C string
    // would end. The final "0" is a separate literal, or it would be read as part of the hex
    // escape.
    EXPECT_TRUE(b.startsWith(QByteArray("\x1bx\0\x1bP\x1b\x0f\x1b" "0", 9))) << "draft, 10 cpi, condensed, 1/8\"";
    EXPECT_TRUE(b.endsWith("\r\n\f"));
    QStringList l = linhas(b.mid(9));
    // The sheet ends with a line break and a form feed, which leaves the form feed alone as the
    // last piece; it is taken off before the comparison.
    ASSERT_EQ(l.takeLast(), QStringLiteral("\f"));
    const QStringList esperadas{
        QString(135, u'-'),
        QStringLiteral("|") + QString(43, u' ') + QStringLiteral("T R I B U T A C A O    D O S    P R O D U T O S") + QString(43, u' ')
            + QStringLiteral("|"),
        QStringLiteral("| EMPRESA UM") + QString(122, u' ') + QStringLiteral("|"),
        QStringLiteral("| INSCRICAO ESTADUAL : 123.456.789") + QString(19, u' ') + QStringLiteral("C.N.P.J. 11.222.333/0001-81")
            + QString(54, u' ') + QStringLiteral("|"),
        QStringLiteral("| Folha : 000001") + QString(49 - 14 + 83, u' ') + QStringLiteral("|"),
        Interna,
        QStringLiteral("|") + QString(42, u' ') + QStringLiteral("PRODUTO") + QString(42, u' ') + QStringLiteral("|GRUPO TRIB. Estadual|")
            + QStringLiteral("GRUPO TRIB. Interes.|"),
        Interna,
        // products 1001 (state group only), 1002 (none), 1003 (interstate 0): each with its ruled line
        QStringLiteral("| 1001-PRODUTO 1") + QString(90 - 14, u' ') + QStringLiteral("|") + QString(20, u' ') + QStringLiteral("|")
            + QString(20, u' ') + QStringLiteral("|"),
        Interna,
        QStringLiteral("| 1002-PRODUTO 2") + QString(76, u' ') + QStringLiteral("|") + QString(20, u' ') + QStringLiteral("|")
            + QString(20, u' ') + QStringLiteral("|"),
        Interna,
        QStringLiteral("| 1003-PRODUTO 3") + QString(76, u' ') + QStringLiteral("|") + QString(20, u' ') + QStringLiteral("|")
            + QString(20, u' ') + QStringLiteral("|"),
        Interna,
        Interna,
        QStringLiteral("|") + QString(56, u' ') + QStringLiteral("Grupos de Tributacao") + QString(57, u' ') + QStringLiteral("|"),
        QStringLiteral("|3         ISENTO") + QString(117, u' ') + QStringLiteral("|"),
        QStringLiteral("|7         TRIBUTADO 18%") + QString(110, u' ') + QStringLiteral("|"),
        QString(135, u'-'),
    };
    EXPECT_EQ(l, esperadas);
    // Repeats the width check on each line, so that a misaligned column is named directly.
    for (const QString &x : l) EXPECT_EQ(x.size(), 135) << x.toStdString();
}

TEST_F(PlanilhaTributacaoTest, QuebraDePaginaAntesDaLinha81)
{
    produtos(40);   // 8 header lines and 2 per product: the 37th product's line would be the 81st
    const QStringList l = linhas(PlanilhaTributacaoProdutos(1).mid(9));
    ASSERT_GT(l.size(), 90);
    // 8 + 36 * 2 = 80 lines, so the 36th product's ruled line is at index 79.
    EXPECT_EQ(l[79], Interna) << "the 36th product's ruled line ends the page";
    // The closing line has no bars and two columns fewer than the frame.
    EXPECT_EQ(l[80], QString(133, u'-'));
    EXPECT_EQ(l[81], u'\f' + QString(135, u'-')) << "a form feed, then the header again";
    // The second header starts at index 81: its page number is the fifth line (85), and the first
    // product follows the eight header lines (89).
    EXPECT_TRUE(l[85].startsWith(QStringLiteral("| Folha : 000002 ")));
    EXPECT_TRUE(l[89].startsWith(QStringLiteral("| 1037-PRODUTO 37 ")));
    // every page holds at most 80 lines
    int naPagina = 0;
    for (const QString &x : l) {
        naPagina = x.startsWith(u'\f') ? 1 : naPagina + 1;
        EXPECT_LE(naPagina, 81);
    }
}

TEST_F(PlanilhaTributacaoTest, GravadaNaAreaDeTrabalhoPelaEntrada)
{
    produtos(2);
    conceder(QStringLiteral("ana"), {QStringLiteral("tribprodutos")});
    const QString arquivo = QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).filePath(QStringLiteral("TributacaoInv.txt"));
    // The desktop folder may not exist on a test machine.
    QDir().mkpath(QFileInfo(arquivo).path());
    {
        // The old file is made far longer than the new sheet, so a write without truncation would
        // leave a tail of x behind. The inner block closes it before the menu entry runs.
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(100000, 'x'));
    }
    // Records the file addresses handed to the desktop, so the test can check what was opened.
    DesktopTeste desktop(QStringLiteral("file"));
    ExecutarItemMenuClassico(entrada(QStringLiteral("tribinv1")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), PlanilhaTributacaoProdutos(1)) << "the older file is replaced whole";
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas[0], QUrl::fromLocalFile(arquivo));
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

} // namespace
