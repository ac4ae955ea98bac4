#include "FolhaTeste.h"

#include "finance/titles/payroll/FormLancVale.h"
#include "finance/titles/payroll/ListasVale.h"
#include "finance/titles/payroll/PainelFiltroVale.h"
#include "framework/data/DataSet.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace folha_teste {
namespace {

class FormLancValeTest : public ComTodosOsDireitos<BaseVale> {};

TEST_F(FormLancValeTest, LancaAlteraEListaUmVale)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    auto *j = new TFormLancVale;
    j->tbNovo->click();
    EXPECT_EQ(j->EditConta->text(), QString::number(ContaVale));
    EXPECT_EQ(j->EditCC->text(), QString::number(CentroCusto));
    j->RGGrupo->setCurrentIndex(2);
    j->EditParceiro->setText(QString::number(Bruno));
    j->EditValor->setText(QStringLiteral("150,00"));
    j->EditObs->setText(QStringLiteral("adiantamento"));
    j->EditTC->setText(QString::number(TcVale));
    // no box: refused, nothing written
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Caixa."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 0);
    j->EditCx->setText(QString::number(Caixa));
    ASSERT_TRUE(j->Gravar()) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doc_vale = 'MOT' and docv = 150 and docobs = 'ADIANTAMENTO'")), 1);
    EXPECT_TRUE(j->tbAlterar->isEnabled());

    // reopened: the group follows the document
    const int codigo = j->Codigo();
    delete j;
    j = new TFormLancVale;
    ASSERT_TRUE(j->Abrir(codigo));
    EXPECT_EQ(j->RGGrupo->currentIndex(), 2);
    j->tbAlterar->click();
    j->EditValor->setText(QStringLiteral("175,50"));
    ASSERT_TRUE(j->Gravar()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'LA' and docv = 175.50 and doc_vale = 'MOT'")), 1);
    j->SelecionarAbertos();
    EXPECT_EQ(j->LabelResumoAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 175,50"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

TEST_F(FormLancValeTest, ValesQuitadosComFiltrosETotais)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    const int pago = Lancar(Vale("150"));
    TVale outro = Vale("80");
    outro.parceiro = Bruno;
    const int aberto = Lancar(outro);
    // Ana's advance is paid back today
    TFiltroVales todos;
    todos.qualquerData = true;
    auto baixa = SelecionarValesBaixa(todos);
    for (baixa->primeiro(); !baixa->eof(); baixa->proximo())
        if (baixa->campo(QStringLiteral("docdevparcod")).inteiro() == Ana)
            MarcarValeBaixa(*baixa, true, SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime());
    ASSERT_TRUE(BaixarVales(*baixa, Caixa, ContaVale));

    auto *j = new TFormLancVale;
    TPainelFiltroVale &f = *j->FiltroQui;
    EXPECT_EQ(f.RGTipoData->count(), 3);
    EXPECT_EQ(j->FiltroAb->RGTipoData->count(), 2);
    j->SelecionarQuitados();
    EXPECT_EQ(j->LabelResumoQui->text(), QStringLiteral("Qt.Títulos: 01              Total: 150,00"));
    j->SelecionarAbertos();
    EXPECT_EQ(j->LabelResumoAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 80,00"));

    // the settlement date of today finds it, the due date of today does not (due in ten days)
    const QDate hoje = Hoje();
    f.CheckQData->setChecked(false);
    f.DtDe->setDate(hoje);
    f.DtAte->setDate(hoje);
    struct Caso {
        int tipoData;
        QString cobranca, parceiro;
        int quantidade;
    } casos[] = {{2, {}, {}, 1}, {1, {}, {}, 0}, {2, QString::number(TcVale), {}, 1}, {2, QString::number(TcFolha), {}, 0},
                 {2, {}, QString::number(Bruno), 0}, {2, {}, QString::number(Ana), 1}};
    for (const Caso &c : casos) {
        f.RGTipoData->setCurrentIndex(c.tipoData);
        f.EditTC->setText(c.cobranca);
        f.EditParceiro->setText(c.parceiro);
        j->SelecionarQuitados();
        EXPECT_EQ(j->QueryValeQui->quantidadeRegistros(), c.quantidade) << c.tipoData << " " << c.cobranca.toStdString() << " " << c.parceiro.toStdString();
    }
    EXPECT_EQ(j->LabelResumoQui->text(), QStringLiteral("Qt.Títulos: 01              Total: 150,00"));

    // a row opens its advance on the "Cadastro" tab
    j->PageControl1->setCurrentIndex(2);
    j->QueryValeQui->primeiro();
    ASSERT_TRUE(j->AbrirDoDocumento(j->QueryValeQui.get()));
    EXPECT_EQ(j->Codigo(), pago);
    EXPECT_EQ(j->PageControl1->currentIndex(), 0);
    j->QueryValeAb->primeiro();
    ASSERT_TRUE(j->AbrirDoDocumento(j->QueryValeAb.get()));
    EXPECT_EQ(j->Codigo(), aberto);
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
} // namespace folha_teste
