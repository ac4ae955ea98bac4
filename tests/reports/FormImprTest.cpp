/*
 * Runs the listing window against a table of 300 rows, first as the program opens it and then
 * driven directly. In the first test ImprimirListagem creates the window through the registered
 * creator, and a queued dialog responder copies out titles, widths and row count while it is open;
 * the assertions follow once it is gone. The second test gives a window its query, columns and
 * header by hand, then reads the text, exports it and prints to PDF. Both depend on the current
 * company, whose name heads the listing.
 */
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/session/Sessao.h"
#include "reports/FormImpr.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QDir>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

class FormImprTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // The table may survive from an earlier run, so it is emptied and refilled: codes 1 to
        // 300, named "ZONA 1" to "ZONA 300".
        ExecutarComando(QStringLiteral("create table if not exists t_lz (zonacod integer primary key, zonades varchar(40), zona_regiao varchar(20))"));
        ExecutarComando(QStringLiteral("delete from t_lz"));
        ExecutarComando(QStringLiteral("insert into t_lz select g, 'ZONA ' || g, 'REGIAO ' || (g % 3) from generate_series(1, 300) g"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (9002, 'DISTRIBUIDORA TESTE LTDA', 'TESTE')"
                                       " on conflict (parcod) do nothing"));
        // Selects the company inserted above; its pardes, not its parfan, is the first header
        // line.
        EmpresaAtual = 9002;
        RegistrarFormImpr();
    }
    void TearDown() override
    {
        // A dialog that no test had queued an answer for fails the test here.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EmpresaAtual = 0;
        DefinirCriadorFormImpr(nullptr);
    }
};

TEST_F(FormImprTest, ListagemDoCadastro)
{
    // the register's dataset gives titles and widths to the columns it knows
    TDataSet cadastro(QStringLiteral("select * from t_lz where zonacod = :0"));
    cadastro.definirCampo(QStringLiteral("zonacod")).definirRotulo(QStringLiteral("Código"));
    cadastro.definirCampo(QStringLiteral("zonades")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40);
    // No row has code 0, so the register is open but empty: it lends titles and widths, while the
    // 300 rows come from the listing's own SQL.
    cadastro.definirParametros(0);
    cadastro.abrir();
    TFonteDados fonte(&cadastro);

    // Copies for the assertions below, since the window no longer exists when ImprimirListagem
    // returns.
    QStringList titulos, cabecalho;
    QList<int> larguras;
    int linhas = 0, larguraGrade = 0;
    QString titulo;
    bool globalDefinida = false;
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormImpr *>(d);
        // Inside the lambda a failed ASSERT leaves only the lambda, not the test.
        ASSERT_NE(f, nullptr);
        globalDefinida = FormImpr == f;
        titulo = f->windowTitle();
        cabecalho = f->cabecalho()->toPlainText().split(u'\n');
        for (const TColunaGrade &c : f->modelo()->colunas()) titulos << c.titulo;
        for (int i = 0; i < f->modelo()->columnCount(); ++i) larguras << f->grade()->columnWidth(i);
        linhas = f->modelo()->rowCount();
        larguraGrade = f->larguraGrade();
        // Clicked last, once everything has been copied out of the window.
        f->findChild<QToolButton *>(QStringLiteral("ToolButton3"))->click();
    });
    ImprimirListagem(&fonte, QStringLiteral("Zonas"), QStringLiteral("select zonacod, zonades, zona_regiao as regiao_venda, 1.5::numeric as fator from t_lz order by zonacod"));

    EXPECT_TRUE(globalDefinida);
    EXPECT_EQ(FormImpr, nullptr) << "released afterwards";
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Zonas"));
    ASSERT_EQ(cabecalho.size(), 2);
    EXPECT_EQ(cabecalho[0], QStringLiteral("DISTRIBUIDORA TESTE LTDA"));
    // Compares the date only, because the time moves on between the two readings.
    EXPECT_TRUE(cabecalho[1].startsWith(QStringLiteral("Listagem de Zonas      ") + DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"))));
    // The first two titles come from the register. The others are made from the column name:
    // "regiao_venda" loses its underscore and gains a capital.
    EXPECT_EQ(titulos, (QStringList{"Código", "Descrição", "Regiao venda", "Fator"}));
    EXPECT_EQ(linhas, 300);
    ASSERT_EQ(larguras.size(), 4);
    // 7 pixels per character and 10 characters: 70.
    EXPECT_EQ(larguras[0], 7 * 10) << "the register field's display width";
    EXPECT_EQ(larguras[1], 7 * 40);
    EXPECT_EQ(larguras[2], 7 * 35) << "a column the register does not know: width by kind";
    // The last column takes what the other three (595) and a margin of 22 leave, but at least 105:
    // a grid of 800 gives 183, one of 650 would leave 33 and so gives 105.
    EXPECT_EQ(larguras[3], std::max(7 * 15, larguraGrade - (70 + 280 + 245) - 22)) << "the last column fills the grid";
}

TEST_F(FormImprTest, ExportaTextoEImprime)
{
    TFormImpr f;
    f.consulta().definirSQL(QStringLiteral("select zonacod, zonades from t_lz where zonacod <= 3 order by zonacod"));
    f.consulta().abrir();
    // 56 pixels at 7 per character make a text column of 8.
    f.adicionarColuna(TColunaGrade{QStringLiteral("zonacod"), QStringLiteral("Código"), 56, Qt::AlignRight, false});
    f.adicionarColuna(TColunaGrade{QStringLiteral("zonades"), QStringLiteral("Descrição"), 140, {}, false});
    f.definirCabecalho({QStringLiteral("EMPRESA"), QStringLiteral("Listagem de Zonas")});
    const QStringList texto = f.textoListagem().split(u'\n');
    EXPECT_EQ(texto.value(0), QStringLiteral("EMPRESA"));
    // The title is padded to 8 characters plus one separating blank, starting at the left even
    // though the column's values are aligned right.
    EXPECT_EQ(texto.value(3), QStringLiteral("Código   Descrição"));
    EXPECT_EQ(texto.value(5), QStringLiteral("       1 ZONA 1"));
    EXPECT_EQ(texto.value(7), QStringLiteral("       3 ZONA 3"));

    // "Exportar" runs the framework's export, proposed on the desktop as "Carteira <date time>"
    QTemporaryDir pasta;
    const QDir desktop(PastaAreaTrabalho());
    // Removes leftovers of earlier runs, as exactly one exported file is expected below.
    for (const QString &antigo : desktop.entryList({QStringLiteral("Carteira *.txt")})) QFile::remove(desktop.filePath(antigo));
    // Answers are used in order: this one picks the text format and confirms, the "OK" after it
    // answers the message that follows. Buttons are found by their exact caption, so a changed
    // caption would leave the dialog unanswered.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.findChild<QToolButton *>(QStringLiteral("tbExportar"))->click();
    const QStringList exportados = desktop.entryList({QStringLiteral("Carteira *.txt")});
    ASSERT_EQ(exportados.size(), 1) << RespondedorDialogos::instancia().textos().join(u'|').toStdString() << " in "
                                    << desktop.path().toStdString() << ": " << desktop.entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Carteira \\d\\d-\\d\\d-\\d{4} \\d{6}\\.txt$")).match(exportados.front()).hasMatch())
        << exportados.front().toStdString();
    QFile lido(desktop.filePath(exportados.front()));
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(lido.readAll()).contains(QStringLiteral("ZONA 3")));
    // Closed before it is removed, since Windows does not delete an open file.
    lido.close();
    QFile::remove(lido.fileName());
    // A folder that does not exist must raise an error, not lose the export silently.
    EXPECT_THROW(f.exportarTexto(pasta.filePath(QStringLiteral("nao/existe/zonas.txt"))), Excecao);

    // printing: the header on every page, as many pages as the rows need
    f.consulta().fechar();
    f.consulta().definirSQL(QStringLiteral("select zonacod, zonades from t_lz order by zonacod"));
    f.consulta().abrir();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("zonas.pdf")));
    QStringList textos;
    // textos collects what is printed, so the page number and the closing total can be checked
    // without reading the PDF.
    const int paginas = f.imprimir(&impressora, &textos);
    EXPECT_GT(paginas, 1);
    EXPECT_TRUE(textos.contains(QStringLiteral("Pagina: 0002")));
    EXPECT_EQ(textos.last(), QStringLiteral("Total de registros: ") + QString::number(f.consulta().quantidadeRegistros()));
    EXPECT_GT(QFileInfo(impressora.outputFileName()).size(), 1000);
}

} // namespace
