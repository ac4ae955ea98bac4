// The product listing by stock address: the printer's set-up bytes, a page per street and per
// supplier, 66 lines a page, an empty listing, the rows read from the database and the whole
// print sent copy by copy to a capturing queue through the window.
#include "InventarioTeste.h"

#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "stock/reports/FormListPro.h"
#include "stock/reports/ListagemProdutos.h"
#include "support/LerArquivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The length is given because the third byte is zero, and a plain C string would end there. The
// literal is split before the "2" since that digit would otherwise be read as part of the
// hexadecimal escape.
const QByteArray kInicio("\x1bx\x00\x1bP\x1b\x12\x1b" "2", 9);

// The helpers form a chain: linha() builds a row, escrever() prints rows to memory and paginas()
// cuts the bytes into pages and lines. The layout is thus checked by page and line index, with no
// printer or database rows.
class ListagemProdutosTest : public InventarioTeste {
protected:
    static TCabecalhoListagemProdutos cabecalho()
    {
        // A fixed moment and user make the heading exact. The one-digit day, month and seconds
        // show the zero padding, and the lower-case name shows that it is printed in capitals.
        return {QStringLiteral("EMPRESA CONTAGEM"), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)), QStringLiteral("maria")};
    }
    static QByteArray escrever(const QList<TLinhaListagemProdutos> &linhas)
    {
        TSaidaMemoria saida(true);
        EscreverListagemProdutos(saida, linhas, cabecalho());
        return saida.dados();
    }
    // the pages (split at the form feeds), each as its lines
    static QList<QStringList> paginas(const QByteArray &dados)
    {
        QList<QStringList> r;
        // The set-up bytes are cut by length alone, so a test that cares about them checks them
        // first. A form feed stands only between pages: three pages hold two.
        for (const QByteArray &p : dados.mid(kInicio.size()).split('\x0c')) {
            QStringList linhas = QString::fromLatin1(p).split(QStringLiteral("\r\n"));
            // Each line ends in a line break, which leaves an empty last piece. Only that one
            // goes; blank lines inside a page stay, so an index equals the printed line counted
            // from 0.
            if (linhas.last().isEmpty()) linhas.removeLast();
            r << linhas;
        }
        return r;
    }
    static TLinhaListagemProdutos linha(const char *endereco, const char *fornecedor, int produto)
    {
        return {QString::fromLatin1(endereco), QString::fromLatin1(fornecedor), QStringLiteral("FORN ") + QString::fromLatin1(fornecedor), produto,
                QStringLiteral("ARROZ TIO JOAO 5KG"), QStringLiteral("UN")};
    }
};

TEST_F(ListagemProdutosTest, PaginasPorRuaEFornecedor)
{
    // The street is the first letter of the address. A01 and A02 share street and supplier and
    // stay together, A03 changes the supplier, and the row without address changes only the
    // street. Either change starts a new page.
    const QByteArray dados = escrever({linha("A01", "10", 1), linha("A02", "10", 2), linha("A03", "11", 3), linha("", "11", 4)});
    ASSERT_TRUE(dados.startsWith(kInicio));
    const QList<QStringList> p = paginas(dados);
    ASSERT_EQ(p.size(), 3);   // street A supplier 10; supplier 11; the street without address
    // After the two leading bytes the line is 80 columns wide: 45 for the company, 15 for the page
    // and 20 for the date.
    EXPECT_EQ(p[0][0], QStringLiteral("\x1bP") + QStringLiteral("EMPRESA CONTAGEM").leftJustified(45) + QStringLiteral("   Pagina: 0001") +
                           QStringLiteral(" Emissao: 05/03/2026"));
    EXPECT_EQ(p[0][1], QStringLiteral("Listagem de produtos").leftJustified(60) + QStringLiteral(" Hora...:   14:07:09"));
    EXPECT_EQ(p[0][2], QString(60, u' ') + QStringLiteral(" Usuario:      MARIA"));
    EXPECT_EQ(p[0][5], QStringLiteral("Rua : A"));
    EXPECT_EQ(p[0][8], QStringLiteral("Fornecedor : 10 FORN 10"));
    EXPECT_EQ(p[0][11], QStringLiteral("Endereco  Descricao                                         Codigo    UN Qtde   "));
    EXPECT_EQ(p[0][12], QStringLiteral("A01       ARROZ TIO JOAO 5KG                                000000001 UN _______"));
    // There is no closing line in this count, because the row of "=" is printed only at the end of
    // the last page.
    EXPECT_EQ(p[0].size(), 14);   // 4 + 3 + 5 + two rows
    EXPECT_TRUE(p[1][0].contains(QStringLiteral("Pagina: 0002")));
    EXPECT_EQ(p[1][8], QStringLiteral("Fornecedor : 11 FORN 11"));
    EXPECT_EQ(p[2][5], QStringLiteral("Rua : "));
    EXPECT_EQ(p[2].last(), QString(143, u'='));
}

TEST_F(ListagemProdutosTest, SessentaESeisLinhasPorPaginaEListagemVazia)
{
    QList<TLinhaListagemProdutos> muitas;
    // Street and supplier are the same in all rows, so only the page length can cause a break. 66
    // - 12 = 54 rows fit, and 6 pass to the second page.
    for (int i = 1; i <= 60; ++i) muitas << linha("B10", "20", i);
    const QList<QStringList> p = paginas(escrever(muitas));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].size(), kLinhasPaginaListagem);         // 12 header lines and 54 rows
    EXPECT_EQ(p[1].size(), 12 + 6 + 1);                    // the headers again, 6 rows, the closing line
    EXPECT_TRUE(p[1][12].startsWith(QStringLiteral("B10       ")));

    // nothing stocked: one page with the three headers and the closing line
    const QList<QStringList> vazia = paginas(escrever({}));
    // An empty list still prints a page, of 12 heading lines and the closing one. Street and
    // supplier are blank there, hence the two spaces after "Fornecedor :".
    ASSERT_EQ(vazia.size(), 1);
    EXPECT_EQ(vazia[0].size(), 13);
    EXPECT_EQ(vazia[0][5], QStringLiteral("Rua : "));
    EXPECT_EQ(vazia[0][8], QStringLiteral("Fornecedor :  "));
}

// The rows of the database: one per supplier of the product, by address; a product without
// a supplier link is not listed. The window sends each copy whole to the chosen queue.
TEST_F(ListagemProdutosTest, LeituraEImpressaoPelaJanelaNumaFila)
{
    // These rows give the products a description made of segment, brand and subsegment, which is
    // why 72002 is listed as ARROZ and not FEIJAO. Only 72002 gets a second supplier, and only
    // 72001 and 72002 get an address.
    for (const char *sql : {"insert into seg (segcod, segdes) values (72, 'ARROZ') on conflict do nothing",
                            "insert into marcas (marcascod, marcasdes) values (72, 'TIO') on conflict do nothing",
                            "insert into sseg (ssegcod, ssegdes) values (72, '5KG') on conflict do nothing",
                            "insert into par (parcod, pardes) values (7291, 'OUTRO FORNECEDOR') on conflict do nothing",
                            "update pro set prosegcod = 72, promarcascod = 72 where procod between 72001 and 72005",
                            "update uve set uvessegcod = 72 where uveprocod between 72001 and 72005",
                            "update est set estend = case estprocod when 72001 then 'B01' when 72002 then 'A01' else null end where estempparcod = 7200",
                            "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) values (7291, 7200, 72002, 'A')",
                            "delete from impressora",
                            "insert into impressora (impr_nome, impr_porta) values ('LISTAGEM', 'fila_listagem')"})
        ExecutarComando(QString::fromUtf8(sql));
    const QList<TLinhaListagemProdutos> linhas = LerListagemProdutos(Empresa);
    QStringList lidas;
    for (const TLinhaListagemProdutos &l : linhas) lidas << l.endereco + u'/' + l.fornecedor + u'/' + QString::number(l.produto) + u'/' + l.descricao;
    // 72002 appears twice, once per supplier, and 72004 is absent for lack of a link. 72005 is
    // listed although out of line. The null addresses come last, where an empty text would sort
    // first.
    EXPECT_EQ(lidas, (QStringList{"A01/7290/72002/ARROZ TIO 5KG", "A01/7291/72002/ARROZ TIO 5KG", "B01/7290/72001/ARROZ TIO 5KG",
                                  "/7290/72003/ARROZ TIO 5KG", "/7290/72005/ARROZ TIO 5KG"}));

    // a stand-in spooler that keeps every job
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script counts the files whose names begin with "job" and saves its input under that
        // number, so the first copy becomes job0 and the second job1.
        f.write("#!/bin/sh\nn=$(ls \"$(dirname \"$0\")\" | grep -c '^job')\ncat > \"$(dirname \"$0\")/job$n\"\n");
        // Closing writes the script out to disk, and Linux refuses to run a file that is still
        // open for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    DefinirProgramaImpressao(lp);
    QPointer<TFormListPro> j = abrir<TFormListPro>();
    EXPECT_TRUE(j->windowTitle().startsWith(QStringLiteral("Listagem de produtos - [ZORVANE] - ["))) << j->windowTitle().toStdString();
    // The printer choice is modal, so its answer is prepared before the click. The table was
    // emptied above, which makes index 0 the queue just inserted. A failed ASSERT_NE leaves only
    // this lambda, not the test.
    resp.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(0);
        f->SpinEdit1->setValue(2);
        f->BotaoOK->click();
    });
    j->tbImprimir->click();
    // The script disappears with the temporary folder, so the program set for printing must not go
    // on pointing to it.
    DefinirProgramaImpressao(QString());
    const QStringList jobs = QDir(pasta.path()).entryList({QStringLiteral("job*")}, QDir::Files, QDir::Name);
    // Two copies make two jobs, not one job with the text repeated.
    ASSERT_EQ(jobs.size(), 2) << resp.textos().join(u'|').toStdString();
    for (const QString &job : jobs) {
        const QByteArray dados = LerArquivo(pasta.filePath(job));
        EXPECT_TRUE(dados.startsWith(kInicio));
        // Three form feeds make four pages. 72003 and 72005 share the last one, having the same
        // supplier and no address.
        EXPECT_EQ(dados.count('\x0c'), 3);   // A/7290, A/7291, B/7290, the street without address
        EXPECT_TRUE(dados.contains("Pagina: 0001"));
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
}

} // namespace
