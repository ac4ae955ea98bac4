// The stock position window offscreen: the book required, a selection per product and per
// supplier with the totals line, the empty purchase packaging of master 0, and the export of
// the current tab read back from its file.
#include "PosicaoEstoqueTeste.h"

#include "stock/reports/FrmRelEstPreco.h"
#include "support/LerArquivo.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

class FrmRelEstPrecoTest : public PosicaoEstoqueTeste {
protected:
    // "Ok" with the text file chosen; answers the file written
    QString exportarTexto(TFrmRelEstPreco *j)
    {
        resp.responderCom([](QWidget *d) {
            for (auto *b : d->findChildren<QRadioButton *>())
                if (b->text().startsWith(QStringLiteral("Exportar para Arquivo de texto"))) b->setChecked(true);
            for (auto *b : d->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("Ok")) b->click();
        });
        resp.responder(QStringLiteral("OK"));
        j->tbExportar->click();
        const QString t = resp.ultimoTexto();
        const qsizetype i = t.indexOf(QStringLiteral("Arquivo gerado: "));
        return i < 0 ? QString() : t.mid(i + 16).trimmed();
    }
};

TEST_F(FrmRelEstPrecoTest, SelecionaPorProdutoEFornecedorEExporta)
{
    QPointer<TFrmRelEstPreco> j = abrir<TFrmRelEstPreco>();
    EXPECT_TRUE(j->windowTitle().startsWith(QStringLiteral("Relatório de Estoque - Preços - [ZORVANE] - ["))) << j->windowTitle().toStdString();
    resp.responder(QStringLiteral("OK"));
    j->tbSelecionar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione pelo menos o livro de preço.")));
    EXPECT_EQ(j->PageControl->currentIndex(), 0);

    j->EditLP->setText(QStringLiteral("72"));
    j->tbSelecionar->click();
    EXPECT_EQ(j->PageControl->currentIndex(), 1);
    ASSERT_EQ(j->QRelEstPro->rowCount(), 3);
    EXPECT_EQ(j->QRelEstPro->index(0, 0).data().toString(), QStringLiteral("72001"));   // the order by code after the tab's list
    EXPECT_EQ(j->GridProduto->model()->index(1, 7).data().toString(), QString());      // FEIJAO, master 0
    EXPECT_EQ(j->PanelTotais->text(),
              QStringLiteral("Qtde de Produtos:3     Custo Real: 120,00    Custo Compra: 90,00        Vlr Venda * Qtde: 120,00"));
    EXPECT_TRUE(j->tbExportar->isEnabled());
    const QString arquivo = exportarTexto(j);
    ASSERT_TRUE(arquivo.contains(QStringLiteral("RelatorioDeEstoqueProduto"))) << resp.ultimoTexto().toStdString();
    const QStringList linhas = QString::fromUtf8(LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("Emb.Compra")));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("72001;A1;ARROZ;"))) << linhas[1].toStdString();
    QFile::remove(arquivo);

    // the supplier tab: one row per principal supplier; the totals still count the products
    j->PageResultado->setCurrentIndex(1);
    j->tbSelecionar->click();
    ASSERT_EQ(j->QRelEstForn->rowCount(), 1);
    EXPECT_EQ(j->QRelEstForn->index(0, 1).data().toString(), QStringLiteral("FORNECEDOR CONTAGEM"));
    EXPECT_TRUE(j->PanelTotais->text().startsWith(QStringLiteral("Qtde de Produtos:3 ")));
    const QString arquivoForn = exportarTexto(j);
    EXPECT_TRUE(arquivoForn.contains(QStringLiteral("RelatorioDeEstoqueFornecedor "))) << arquivoForn.toStdString();
    EXPECT_TRUE(QString::fromUtf8(LerArquivo(arquivoForn)).contains(QStringLiteral("7290;FORNECEDOR CONTAGEM;")));
    QFile::remove(arquivoForn);

    // a letter in a code: on its field, nothing selected
    j->EditSemVenda->setText(QStringLiteral("3a"));
    resp.responder(QStringLiteral("OK"));
    j->tbSelecionar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Código inválido: 3a")));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

} // namespace
