// The blind-receiving window offscreen: a barcode not on the invoice, a count by Enter, the
// save and the approval with their messages.
#include "NotaProdutorTeste.h"

#include "purchasing/entry/FormEntrCega.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class FormEntrCegaTest : public NotaProdutorTeste {};

TEST_F(FormEntrCegaTest, ContaGravaEAprova)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    UsuarioLogado = QStringLiteral("cega2750");
    DarDireitos(UsuarioLogado, QStringLiteral("formentrcega"), true, true, true);
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdA, 7, Decimal(700)));
    s.Postar(n);
    const int nfcod = Contar(QStringLiteral("select nfcod from nf where nfempparcod = 2750 and nfnum = :0"), n.numero);
    const int codigo = TServicoLancarEntradaCega(nfcod).Lancar();
    auto *f = new TFormEntrCega;
    f->definirChaveMenu(QStringLiteral("formentrcega"));
    f->show();
    f->Abrir(codigo);
    EXPECT_EQ(f->EditNF->text(), QString::number(n.numero));
    EXPECT_EQ(f->GridItens->rowCount(), 0);   // nothing counted shows nothing
    f->Alterar();
    f->Editcodpro->setText(QStringLiteral("123"));
    f->LerProduto();
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("Produto não presente nessa Nota Fiscal."));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("10"));
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!")));
    f->Editcodpro->setText(QStringLiteral("7892750000012"));
    f->LerProduto();
    f->EditQtdeDevol->setText(QStringLiteral("2"));
    f->EditQtdeConfer->setText(QStringLiteral("9"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    ASSERT_TRUE(f->Gravar());
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(f->Aprovar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Entrada Cega aprovada com sucesso")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select trim(entrcegasta) from entrcega where entrcegacodigo = :0"), codigo)), QStringLiteral("A"));
    EXPECT_EQ(r.naoEsperados(), 0);
    f->close();
}

} // namespace
