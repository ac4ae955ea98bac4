// The producer-invoice window offscreen: typed, refused and saved; a failed posting keeps the
// typed items; found again and cancelled; the right of the menu entry.
#include "NotaProdutorTeste.h"

#include "purchasing/orders/produtor/FormNFProd.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class FormNFProdTest : public NotaProdutorTeste {
protected:
    void SetUp() override
    {
        NotaProdutorTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("produtor2750");
        DarDireitos(UsuarioLogado, QStringLiteral("formnfprod"), true, true, true);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        RespondedorDialogos::instancia().limpar();
        NotaProdutorTeste::TearDown();
    }
    static void sair(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        Q_EMIT e->editingFinished();
    }
    static void item(TFormNFProd *f, int produto, const char *qtde, const char *total)
    {
        sair(f->Item[QStringLiteral("produto")], QString::number(produto));
        f->Item[QStringLiteral("qtde")]->setText(QString::fromLatin1(qtde));
        f->Item[QStringLiteral("total")]->setText(QString::fromLatin1(total));
        f->Item[QStringLiteral("bcicms")]->setText(QString::fromLatin1(total));
        f->Item[QStringLiteral("cfop")]->setText(QStringLiteral("1101"));
        f->Item[QStringLiteral("cst")]->setText(QStringLiteral("000"));
        QTest::keyClick(f->Item[QStringLiteral("cst")], Qt::Key_Return);
    }
};

TEST_F(FormNFProdTest, DigitadaRecusadaGravadaECancelada)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    f->Novo();
    ASSERT_TRUE(f->inserindo());
    sair(f->EditOperacao, QString::number(OpGC));
    sair(f->EditFornecedor, QString::number(Forn));
    ASSERT_FALSE(f->EditFornecedorDes->text().isEmpty());
    // quantity 0
    r.responder(QStringLiteral("OK"));
    item(f, ProdA, "0", "100,00");
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A quantidade do item deve ser maior que zero!")));
    item(f, ProdA, "3", "360,00");
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->Item[QStringLiteral("produto")]->text(), QString());
    // the operation cannot change with items on it
    r.responder(QStringLiteral("OK"));
    sair(f->EditOperacao, QString::number(OpC));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!")));
    EXPECT_EQ(f->EditOperacao->text(), QString::number(OpGC));
    // an instalment
    f->EditParcela->setText(QStringLiteral("1"));
    sair(f->EditCobranca, QStringLiteral("2750"));
    f->EditValorParcela->setText(QStringLiteral("360,00"));
    f->EditVencimento->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(f->EditVencimento, Qt::Key_Return);
    EXPECT_EQ(f->GridParcelas->rowCount(), 1);
    // a posting that fails: the message, the typed rows kept
    ExecutarComando(QStringLiteral("delete from eol where eolempparcod = 2750 and eolopnfcod = 27510"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Gravar());
    EXPECT_TRUE(f->inserindo());
    EXPECT_EQ(f->nota().itens.size(), 1);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Não foi encontrado um número de nota")));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (2750, 27510, 2750)"));
    ASSERT_TRUE(f->Gravar());
    EXPECT_FALSE(f->inserindo());
    EXPECT_EQ(f->EditSerie->text(), QStringLiteral("P"));
    EXPECT_EQ(f->EditStatus->text(), QStringLiteral("NA"));
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->GridParcelas->rowCount(), 1);
    const int numero = f->EditNumero->text().toInt();
    // cancelled
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Excluir());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nota Excluída.")));
    EXPECT_EQ(f->EditStatus->text(), QStringLiteral("EX"));
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfempparcod = 2750 and nfnum = :0"), numero)), QStringLiteral("EX"));
    // closing while typing asks first
    f->Novo();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(f->close());
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
}

TEST_F(FormNFProdTest, SemDireitoDeIncluirNaoAbreNovaNota)
{
    DarDireitos(UsuarioLogado, QStringLiteral("formnfprod"), false, false, false);
    auto *f = new TFormNFProd;
    f->definirChaveMenu(QStringLiteral("formnfprod"));
    f->show();
    EXPECT_FALSE(f->tbNovo->isEnabled());
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->Novo();
    EXPECT_FALSE(f->inserindo());
    f->close();
}

} // namespace
