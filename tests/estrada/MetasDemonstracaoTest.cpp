// The demo's goals as a new user finds them: the campaign of the month opened from its menu key
// with its items and the first representative's history over the demo's invoices, and the
// monthly goals of the first representative with their daily split.
#include "EstradaTeste.h"

#include "commercial/goals/FormMetaAtac.h"
#include "commercial/monthly/FormMetaRcaDistri.h"
#include "framework/forms/FormsAbertos.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>

namespace {

class MetasDemonstracaoTest : public EstradaTeste {};

TEST_F(MetasDemonstracaoTest, CampanhaDoMesComHistoricoEMetasMensais)
{
    const int campanha = Contar(QStringLiteral("select metacod from meta where metades = 'CAMPANHA DO MES'"));
    ASSERT_GT(campanha, 0);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formmetaatac")));
    QPointer<TFormMetaAtac> j;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFormMetaAtac *>(w)) j = f;
    ASSERT_TRUE(j);
    j->MostrarMeta(campanha);
    EXPECT_EQ(j->cbTipo->currentIndex(), int(tmaRCA));
    ASSERT_GT(j->modeloItens()->rowCount(), 0);
    EXPECT_EQ(j->modeloItens()->data(j->modeloItens()->index(0, 3)).toString(), QStringLiteral("8.000,00"));
    j->DBGridItem->setCurrentIndex(j->modeloItens()->index(0, 3));
    // the first representative invoiced last month: the panel shows it and a suggestion
    ASSERT_EQ(j->historico()->rowCount(), 1);
    Decimal faturado;
    ASSERT_TRUE(Decimal::tentarLer(j->historico()->item(0, 1)->text(), faturado));
    EXPECT_GT(faturado, Decimal(0));
    j->close();

    const int rca = PrimeiroRepresentante();
    QPointer<TFormMetaRcaDistri> m = new TFormMetaRcaDistri;
    m->show();
    const QDate hoje = DataHoraServidor().date();
    m->EditAno->setText(QString::number(hoje.year()));
    m->ComboMes->setCurrentIndex(hoje.month());
    m->EditRCA->setText(QString::number(rca));
    ASSERT_TRUE(m->Selecionar());
    ASSERT_EQ(m->metas()->rowCount(), Contar(QStringLiteral("select count(*) from emp")));
    EXPECT_EQ(m->metas()->item(0, 2)->text(), QStringLiteral("22.000,00"));
    EXPECT_EQ(Numero(QStringLiteral("select sum(md_fat_valor) from meta_dia where md_rcaparcod = :0 and md_mestre_cod = 1"), rca), Decimal(22000));
    m->close();
}

} // namespace
