// The customers and products sales reports over the demo as a new user finds them: the first
// customer's purchases printed from the menu key with totals that add up, the first product's
// buyers, and the customers with more than 100 cattle heads with their last invoice.
#include "EstradaTeste.h"

#include "commercial/listings/FrmRelCliCompPro.h"
#include "commercial/listings/FrmRelCliQtdeAnimais.h"
#include "framework/output/ImpressaoRAV.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>

namespace {

class VendasClientesDemonstracaoTest : public EstradaTeste {
protected:
    template <typename T>
    static T *AbrirJanelaVendasDemo(const char *chave)
    {
        if (!AbrirRotinaPorChave(QString::fromLatin1(chave))) return nullptr;
        return JanelaDaClasse<T>();
    }
};

TEST_F(VendasClientesDemonstracaoTest, PrimeiroClienteEPrimeiroProduto)
{
    RespondedorDialogos::instancia().limpar();
    QStringList textos;
    DefinirExecutorRAV([&textos](QTextDocument &d, const QString &, QPageLayout::Orientation) { textos << d.toPlainText(); });
    const int cliente = PrimeiroCliente(), produto = PrimeiroProduto();
    const QString nome = Texto(QStringLiteral("select pardes from par where parcod = :0"), cliente);

    QPointer<TFrmRelCliCompPro> j = AbrirJanelaVendasDemo<TFrmRelCliCompPro>("frmrelclicomppro");
    ASSERT_TRUE(j);
    j->CheckQualquerData->setChecked(true);
    j->EditCli->setText(QString::number(cliente));
    ASSERT_TRUE(j->ToolButton1Click());
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos.at(0).contains(nome));
    // the totals are the customer's sale items not cancelled
    EXPECT_EQ(j->ultimosTotais().valor,
              Numero(QStringLiteral("select sum(nfivl) from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE' "
                                    "join nfi on nfinfcod = nfcod where nfparcod = :0 and coalesce(nfsta, '') <> 'EX'"),
                     cliente));
    EXPECT_GT(j->ultimosTotais().valor, Decimal(0));
    // the first product's buyers include the first customer
    j->EditCli->clear();
    j->EditPro->setText(QString::number(produto));
    j->RadioGroup1->button(1)->setChecked(true);
    ASSERT_TRUE(j->ToolButton1Click());
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos.at(1).contains(nome));
    j->close();

    QPointer<TFrmRelCliQtdeAnimais> a = AbrirJanelaVendasDemo<TFrmRelCliQtdeAnimais>("frmrelcliqtdeanimais");
    ASSERT_TRUE(a);
    a->ComboFlagV->setCurrentIndex(0);
    a->EditQtdeAnimais->setText(QStringLiteral("100"));
    EXPECT_GT(a->ToolButton1Click(), 0);
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos.at(2).contains(QStringLiteral("Cabeças de gado")));
    a->close();
    DefinirExecutorRAV(nullptr);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'/').toStdString();
}

} // namespace
