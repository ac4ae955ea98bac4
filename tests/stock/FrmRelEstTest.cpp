// The stock relation window offscreen: a selection counted and shown, its rows exported as
// decimals, the print request with the filters, an empty selection and a bad code.
#include "InventarioTeste.h"

#include "framework/output/FonteModelo.h"
#include "framework/output/RelatorioJasper.h"
#include "stock/reports/FrmRelEst.h"
#include "support/EscolhaPesquisa.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include "support/LerArquivo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Adds nothing to the count fixture except a suite name, so each test starts from its rebuilt
// rows, with company 7200 and user 7210 current. Both tests rely on those exact stocks and on the
// 5 units reserved of 72002.
class FrmRelEstTest : public InventarioTeste {};

TEST_F(FrmRelEstTest, SelecionaExportaEImprime)
{
    QPointer<TFrmRelEst> j = abrir<TFrmRelEst>();
    EXPECT_EQ(j->EditEmp->text(), QStringLiteral("7200"));
    EXPECT_FALSE(j->tbExportar->isEnabled());
    // Supplier 7290 is linked to 72001, 72002, 72003 and 72005. The last is out of line and stays
    // out with the default filters, which gives the count of 3.
    j->EditForn->setText(QStringLiteral("7290"));
    j->tbSelecionar->click();
    EXPECT_EQ(j->LabelRegistros->text(), QStringLiteral("Nº registros: 3"));
    EXPECT_TRUE(j->tbExportar->isEnabled());
    EXPECT_EQ(j->QRelEst->index(1, 2).data().toString(), QStringLiteral("FEIJAO"));
    // the export reads the values themselves
    TFonteModelo fonte(j->QRelEst);
    fonte.abrir();
    ASSERT_TRUE(fonte.proximo());
    // The second step reaches FEIJAO, the same row the model shows at index 1, since the source
    // starts before its first row.
    ASSERT_TRUE(fonte.proximo());
    EXPECT_EQ(fonte.rotulo(6), QStringLiteral("Qtde. Disp."));
    // 20 in stock less 5 reserved gives 15. The value stays a Decimal, and only the export text
    // adds the comma and the two places.
    EXPECT_EQ(fonte.valor(6).value<Decimal>(), Decimal(15));
    EXPECT_EQ(TextoCampoExportacao(fonte, 6), QStringLiteral("15,00"));
    QString pedido;
    // The replacement viewer turns the request into a single string, so the report name, the
    // parameter values and their order are checked together.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        QStringList p;
        for (const auto &[nome, valor] : r.Parametros()) p << nome + u'=' + valor;
        pedido = r.Relatorio() + u':' + p.join(u',');
    });
    j->tbImprimir->click();
    // The lambda holds a reference to the local pedido. It has to be removed before the test ends,
    // or a later report would write to a dead string.
    DefinirExibidorRelatorio({});
    EXPECT_EQ(pedido, QStringLiteral("zb_relacao_estoque:P_USU=7210,P_EMP=7200,P_PRO=0,P_FORN=7290,P_DEPP=0,P_SECP=0,P_CAT=0,P_SCAT=0,"
                                     "P_MARCA=0,P_FAM=0,P_QTDE=0,P_ESTMIN=0,P_DISPVENDA=S,P_ORDEM=1,P_SIT=0,P_UVE=0"));
    // nothing selected: export and print disabled; a letter in a code refused on its field
    j->ComboQtde->setCurrentIndex(2);
    j->tbSelecionar->click();
    EXPECT_EQ(j->LabelRegistros->text(), QStringLiteral("Nº registros: 0"));
    EXPECT_FALSE(j->tbImprimir->isEnabled());
    j->EditFam->setText(QStringLiteral("abc"));
    // The answer is queued before the click because the message comes up while click() is still
    // running.
    resp.responder(QStringLiteral("OK"));
    j->tbSelecionar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Código inválido: abc")));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// The company described on show, a supplier chosen from its list, and the even rows of the
// grid painted apart (the selected one keeps the selection colour).
TEST_F(FrmRelEstTest, EmpresaDescritaListaDeFornecedoresELinhasPares)
{
    // The supplier needs its row in forn besides the one in par that the fixture writes.
    ExecutarComando(QStringLiteral("insert into forn (forparcod) values (7290) on conflict do nothing"));
    QPointer<TFrmRelEst> j = abrir<TFrmRelEst>();
    EXPECT_EQ(j->EditEmpDes->text(), QStringLiteral("EMPRESA CONTAGEM"));
    resp.responderCom(EscolherNaLista(QStringLiteral("FORNECEDOR CONT")));
    j->findChild<QToolButton *>(QStringLiteral("bbForn"))->click();
    EXPECT_EQ(j->EditForn->text(), QStringLiteral("7290"));
    j->tbSelecionar->click();
    ASSERT_EQ(j->QRelEst->rowCount(), 3);
    // Row 0 is selected before the picture is taken, so one image holds a selected row, a painted
    // row and a plain one. Model rows count from 0: index 1 is the second, even row on screen.
    j->DBGrid1->selectRow(0);
    const QImage imagem = j->DBGrid1->viewport()->grab().toImage();
    const auto cor = [&](int linha) {
        const QRect r = j->DBGrid1->visualRect(j->QRelEst->index(linha, 0));
        // The sample is taken one pixel inside the left edge at mid height, to read the background
        // of the cell.
        return imagem.pixelColor(r.left() + 1, r.center().y());
    };
    EXPECT_EQ(cor(1), QColor(204, 204, 153));
    EXPECT_NE(cor(2), QColor(204, 204, 153));
    EXPECT_NE(cor(0), QColor(204, 204, 153));

    // the export as a text file, read back
    resp.responderCom([](QWidget *d) {
        // The format has to be marked before Ok is clicked, because the click closes the choice.
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text().startsWith(QStringLiteral("Exportar para Arquivo de texto"))) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    // A second answer is needed for the message that gives the path of the file.
    resp.responder(QStringLiteral("OK"));
    j->tbExportar->click();
    const QString t = resp.ultimoTexto();
    // 16 is the length of "Arquivo gerado: " with its final space, so what remains is the path.
    const QString arquivo = t.mid(t.indexOf(QStringLiteral("Arquivo gerado: ")) + 16).trimmed();
    ASSERT_TRUE(arquivo.contains(QStringLiteral("RelatorioDeEstoque "))) << t.toStdString();
    // Skipping empty parts drops the piece after the last line break. Four lines are left: the
    // titles and three products, so linhas[2] is FEIJAO.
    const QStringList linhas = QString::fromUtf8(LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("Qtde. Disp.")));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("72002;F1;FEIJAO;UNIDADE;20,00;20,00;15,00;"))) << linhas[2].toStdString();
    QFile::remove(arquivo);
    EXPECT_EQ(resp.naoEsperados(), 0);
}

} // namespace
