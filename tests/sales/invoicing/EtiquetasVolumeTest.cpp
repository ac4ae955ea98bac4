/*
 * Checks the volume labels of an invoice from two sides: the raw bytes that MontarEtiquetasVolume
 * builds, and the window that loads an invoice, edits its volumes and prints them. SetUp stores
 * one invoice with nfvol 0 and nfnumvol 3 and keeps its key in nf, which the first two tests
 * share; the third invoices an order of its own. The window tests judge a refusal by the last text
 * that the shared dialog responder saw, so the order of the prints and edits inside a test
 * matters.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/output/ImpressaoTexto.h"
#include "sales/invoicing/EtiquetasVolume.h"
#include "sales/invoicing/FormManVol.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/EscolhaPesquisa.h"
#include "framework/search/CriadorLookup.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

class EtiquetasVolumeTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The responder is a single shared instance: without this, a text or a queued answer left
        // by an earlier test could satisfy an assertion here.
        RespondedorDialogos::instancia().limpar();
        EnderecoEntregaCliente();
        ExecutarComando(QStringLiteral("insert into confgetiq (confgetiqid, confgetiqdes, confgetiqce) values (1, 'DUAS', 2), (2, 'ZERO', 0)"));
        // The returning clause makes the statement yield the new nfcod, so Contar hands back a key
        // here and not a count.
        nf = Contar(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvol, nfnumvol, nfmodelo) "
                                   "values (900, 901, 123, '1', 'FT', 9001, 0, 3, '55') returning nfcod"));
    }
    int nf = 0;
};

TEST_F(EtiquetasVolumeTest, TresVolumesDuasPorLinhaLinhasSempreCheias)
{
    EXPECT_EQ(VolumesNota(nf), 3) << "nfvol 0: the volumes counted";
    const QString texto = QString::fromLatin1(MontarEtiquetasVolume(nf, 2, false, false));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // The 16 label lines are followed by a last line break, so split leaves one more piece behind
    // it: 2 * 8 + 1 = 17.
    ASSERT_EQ(linhas.size(), 17) << texto.toStdString();   // two rows of eight lines
    // A negative field width pads on the right: the 16 characters of the text are followed by 40
    // spaces, which puts the second label at column 56.
    const QString largura56 = QStringLiteral("%1").arg(QStringLiteral("1 de 3 Volume(s)"), -56);
    EXPECT_EQ(linhas.at(5), largura56 + QStringLiteral("%1").arg(QStringLiteral("2 de 3 Volume(s)"), -56));
    EXPECT_EQ(linhas.at(13).trimmed(), QStringLiteral("3 de 3 Volume(s)                                        4 de 3 Volume(s)"));
    // The control character stands once at the start of the line: repeated(2) applies to the
    // padded text alone.
    EXPECT_EQ(linhas.at(0), QString(QChar(14)) + QStringLiteral("%1").arg(QStringLiteral("NOTA FISCAL: 000123"), -56).repeated(2));
    EXPECT_EQ(linhas.at(4), QString(QChar(14)) + QStringLiteral("%1").arg(QStringLiteral("GOIANIA-GO"), -56).repeated(2));
    // the first-print layout on the first row only, and the printer set-up for a port
    const QByteArray primeira = MontarEtiquetasVolume(nf, 2, true, true);
    // The explicit length carries the comparison past the zero byte, where a plain C string would
    // end. The literal is split before the 0 because the compiler would otherwise read that digit
    // as part of the hex escape.
    EXPECT_TRUE(primeira.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1bO\x1b" "0\x1bJ\x02", 13)));
    EXPECT_TRUE(QString::fromLatin1(primeira).contains(QStringLiteral("CENTRO GOIANIA-GO")));
    for (int c : {0, -1}) {
        SCOPED_TRACE(c);
        EXPECT_THROW(MontarEtiquetasVolume(nf, c, false, false), Excecao);
    }
}

TEST_F(EtiquetasVolumeTest, JanelaGravaVolumesRecusaNFeAutorizadaEImprimeNoArquivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    auto *w = new TFormManVol;
    w->show();
    w->CarregarNota(nf);
    // The field shows the counted 3 although nfvol is still 0, the same fallback that VolumesNota
    // gives.
    EXPECT_EQ(w->EditVol->text(), QStringLiteral("3"));
    w->Alterar();
    ASSERT_TRUE(w->Editando());
    w->EditVol->setText(QStringLiteral("4"));
    // The weight is typed in the Brazilian form, with a dot for thousands and a comma for
    // decimals, and must be stored as 1234.50.
    w->EditPesoBruto->setText(QStringLiteral("1.234,50"));
    w->Gravar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfvol::numeric(10,2)::text || '|' || nfpesobruto::numeric(10,2)::text from nf where nfcod = :0"), nf)),
              QStringLiteral("4.00|1234.50"));
    // text labels to the file route; 0 per row is refused before anything is written
    w->ComboModo->setCurrentIndex(1);
    // The field holds a layout code and not a number of labels. Code 2 is the layout that SetUp
    // stored with confgetiqce 0, hence the refusal; code 1 below has two per row.
    w->EditLayout->setText(QStringLiteral("2"));
    w->Imprimir(PortaArquivo);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("quantidade de etiquetas por linha")));
    // A file left by an earlier run would let the check below pass without a print, so it goes
    // first.
    QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Volume.txt"));
    w->EditLayout->setText(QStringLiteral("1"));
    w->Imprimir(PortaArquivo);
    // The total of 4 is the volume saved above, no longer the 3 counted.
    EXPECT_TRUE(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Volume.txt")).contains("4 de 4 Volume(s)"));
    // an authorised NF-e cannot be altered
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '1' where nfenfcod = :0"), nf);
    // The update covers an invoice that already has its nfe row and this insert one that has none,
    // so the protocol is there in both cases.
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfe_infprot_nprot) select :0, '1' where not exists (select 1 from nfe where nfenfcod = :0)"), nf);
    w->Alterar();
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Essa nota não pode ser alterada pois já foi enviada para receita.")));
    // the label printer needs its layout
    w->ComboModo->setCurrentIndex(2);
    w->Imprimir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione um layout de impressão Zebra.")));
    w->close();
}

// The invoice found shows its dates and its items ("Quantidade de Itens:" in the status bar);
// the label layout lookup follows the print mode (graphic layouts, the company's label printer
// layouts, none for text labels).
TEST_F(EtiquetasVolumeTest, JanelaMostraItensEDatasELayoutPorModo)
{
    CriarPedido(91501, 901);
    const int faturada = ValorInteiro(SelecionarValor(QStringLiteral(
        "select nfcod from f_realizar_faturamento(903, 900, 91501, 0, localtimestamp, localtimestamp, 0, 0, 0)")));
    ASSERT_GT(faturada, 0);
    // Layout 6 belongs to company 901 and matches the search text too; it is there to show that
    // the lookup keeps to the invoice's company.
    ExecutarComando(QStringLiteral("insert into layetiq (lecod, ledes, leempparcod, leview, leporta) values (5, 'ZEBRA DA EMPRESA', 900, '', ''), (6, 'ZEBRA DE OUTRA', 901, '', '')"));
    auto *w = new TFormManVol;
    w->show();
    w->CarregarNota(faturada);
    EXPECT_EQ(w->EditEmissao->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w->EditSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_EQ(w->GridItens->rowCount(), 2);
    EXPECT_EQ(w->GridItens->item(0, 2)->text(), QStringLiteral("ARROZ"));   // by product name
    EXPECT_EQ(w->GridItens->item(0, 0)->text(), QStringLiteral("91501"));
    EXPECT_EQ(w->StatusBar1->textoPainel(1), QStringLiteral("Quantidade de Itens:  2"));
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        int modo;
        const char *escolha, *codigo, *descricao;
    };
    const Caso casos[] = {{0, "DUAS", "1", "DUAS"}, {2, "ZEBRA", "5", "ZEBRA DA EMPRESA"}};
    for (const Caso &c : casos) {
        w->ComboModo->setCurrentIndex(c.modo);
        // A change of mode must empty the code, because the same number means another layout in
        // the other register.
        EXPECT_TRUE(w->EditLayout->text().isEmpty());
        r.limpar();
        // The answer is queued before the click, since the click itself opens the lookup that
        // consumes it.
        r.responderCom(EscolherNaLista(QString::fromLatin1(c.escolha)));
        w->BotaoListaLayout->click();
        EXPECT_EQ(w->EditLayout->text(), QString::fromLatin1(c.codigo)) << c.modo;
        EXPECT_EQ(w->EditLayoutDes->text(), QString::fromLatin1(c.descricao)) << c.modo;
        // typed: described in the mode's register
        w->EditLayoutDes->clear();
        // The description was cleared just before, so the text checked below can come from this
        // search alone and not from the click.
        w->EditLayout->setText(QString::fromLatin1(c.codigo));
        EXPECT_TRUE(w->LookupLayout->Pesquisar(w->EditLayout)) << c.modo;
        EXPECT_EQ(w->EditLayoutDes->text(), QString::fromLatin1(c.descricao)) << c.modo << " typed";
    }
    EXPECT_EQ(w->BotaoNovoLayout->text(), QStringLiteral("+"));
    w->close();
}

} // namespace
