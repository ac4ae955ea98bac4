// The basket order window on the demo: a newcomer's order of one traditional basket for the
// demo's first customer, by his main representative, priced from his book, exploded into the
// basket's components and reserved; then the representative's balances.
#include "estrada/EstradaTeste.h"

#include "desk/FormPVCB.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

class CestaDemonstracaoTest : public EstradaTeste {};

TEST_F(CestaDemonstracaoTest, PedidoDeUmaCestaTradicional)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // the counter's supervisor: the demo login keeps only its own routines
    UsuarioLogado = QStringLiteral("zorvane");
    const int cliente = PrimeiroCliente();
    const int rca = Contar(QStringLiteral("select clircaparcod from cli where cliparcod = :0"), cliente);
    ASSERT_GT(rca, 0);
    TFormPVCB w;
    w.tbNovoClick();
    w.DBEdit1->setText(QString::number(rca));
    ASSERT_TRUE(w.EscolherRCA(false)) << r.textos().join(u'|').toStdString();
    w.DBEdit4->setText(QString::number(cliente));
    ASSERT_TRUE(w.EscolherCliente(false)) << r.textos().join(u'|').toStdString();
    if (w.DBEdit7->text().isEmpty()) {
        w.DBEdit7->setText(QString::number(PrimeiroPlano()));
        ASSERT_TRUE(w.EscolherPlano(false)) << r.textos().join(u'|').toStdString();
    }
    ASSERT_FALSE(w.DBEdit6->text().isEmpty());
    w.EditProCod->setText(QStringLiteral("90150"));
    ASSERT_TRUE(w.SairProduto()) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(w.EditAppSigla->text(), QStringLiteral("CB"));
    w.EditQtde->setText(QStringLiteral("1"));
    ASSERT_TRUE(w.AdicionarLinha()) << r.textos().join(u'|').toStdString();
    ASSERT_TRUE(w.tbGravarClick()) << r.textos().join(u'|').toStdString();
    const int pedido = w.Pedido().codigo;
    ASSERT_GT(pedido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido),
              Contar(QStringLiteral("select count(*) from cbi where cbicbprocod = 90150")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvicb where pvipvcod = :0"), pedido), 1);
    w.PageControl1->setCurrentIndex(3);
    EXPECT_FALSE(w.EditPrevisto->text().isEmpty());
    EXPECT_FALSE(w.EditAcumulado->text().isEmpty());
}

} // namespace
