// The search dialogs, list buttons and column-title searches of the loading windows,
// offscreen: the rows each lists, the choice filling code and description, the row found or
// the notice.
#include "logistics/NotasCarregamentoTeste.h"

#include "framework/crud/BarraCadastro.h"

#include "logistics/loadings/FormAdmCarreg.h"
#include "logistics/loadings/FormCarNf.h"
#include "logistics/loadings/FormCtrlTranspNF.h"
#include "logistics/loadings/FormManVolumePedido.h"
#include "logistics/loadings/FormTranspPedido.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives five loading windows offscreen, one in each test, and checks what their search dialogs
// list and what a choice writes back to the window. A dialog is answered by a reply queued in
// RespondedorDialogos, so each test queues the reply first and only then clicks the button that
// opens the dialog. The rows a dialog showed land in m_listados, which every EscolherGuardando
// call empties and reuses, so a list must be checked before the next one is queued.
class ListasBuscasLogisticaTest : public NotasCarregamentoTeste {
protected:
    void SetUp() override
    {
        NotasCarregamentoTeste::SetUp();
        CodigosLogistica();
    }
    // Answers the next search dialog with the row whose first column is the value, keeping
    // the first-column values it listed.
    QStringList *EscolherGuardando(const QString &valor)
    {
        // Emptied when the reply is queued, not when the dialog opens, so rows from an earlier
        // dialog can't pass for those of this one.
        m_listados.clear();
        // The reply runs after this method has returned, so the value is captured by copy; the
        // callers often pass a temporary.
        RespondedorDialogos::instancia().responderCom([this, valor](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            // A failed ASSERT leaves only this lambda, not the test that queued it.
            ASSERT_TRUE(f);
            // The rows are copied before the choice is made, while the dialog is still open.
            for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) m_listados << f->DBGridB->model()->index(l, 0).data().toString();
            EscolherNaLista(valor, 0)(d);
        });
        // Returns the address of the member, not a copy: at this moment the list is still empty,
        // and the caller reads it through the pointer after the click.
        return &m_listados;
    }
    // Answers the next column-title question with the text.
    static void Responder(const QString &titulo, const QString &texto)
    {
        RespondedorDialogos::instancia().responderCom([titulo, texto](QWidget *d) {
            auto *dialogo = qobject_cast<QInputDialog *>(d);
            ASSERT_TRUE(dialogo);
            // A wrong title is an EXPECT, so the question is still answered and the test carries
            // on instead of leaving the dialog open.
            EXPECT_EQ(dialogo->windowTitle(), titulo);
            dialogo->setTextValue(texto);
            dialogo->accept();
        });
    }
    QStringList m_listados;
};

TEST_F(ListasBuscasLogisticaTest, VolumesBuscaOsPedidosDaEmpresa)
{
    // Three orders, of which only the first should be offered: 2 has status "FT" and 3 belongs to
    // the other company.
    Pedido(1);
    Pedido(2, Empresa1, QStringLiteral("FT"));
    Pedido(3, Empresa2);
    TFormManVolumePedido janela;
    AbrirComTodosOsDireitos(janela);
    const QStringList *listados = EscolherGuardando(QStringLiteral("1"));
    janela.tbBuscarClick();
    // Comparing the whole list catches extra rows too, which a check for order 1 alone would miss.
    EXPECT_EQ(*listados, QStringList{QStringLiteral("1")}) << "not the invoiced order nor another company's";
    EXPECT_TRUE(BotaoBarra(&janela, QStringLiteral("tbAlterar"))->isEnabled());
}

TEST_F(ListasBuscasLogisticaTest, CarregamentoDeNotasBuscaListasEColunas)
{
    // Notes 1 and 2 go to ClienteA and note 3 to ClienteB, so exactly one row can answer the
    // customer search further down.
    for (int n = 1; n <= 3; ++n) Nota(n, n == 3 ? ClienteB : ClienteA, 100 + n);
    TFormCarNf janela;
    AbrirComTodosOsDireitos(janela);
    // list buttons fill code and description
    janela.tbNovoClick();
    EscolherGuardando(QString::number(Veiculo));
    janela.findChild<QToolButton *>(QStringLiteral("bbVeiculo"))->click();
    EXPECT_EQ(janela.EditVeiculo->text(), QString::number(Veiculo));
    EXPECT_TRUE(janela.LabelVeiculo->text().startsWith(QStringLiteral("CAMINHAO"))) << janela.LabelVeiculo->text().toStdString();
    const QStringList *transportadoras = EscolherGuardando(QString::number(TranspAtiva));
    janela.findChild<QToolButton *>(QStringLiteral("bbTransportadora"))->click();
    // Checked before the driver dialog is queued, because that call empties the list this pointer
    // refers to.
    EXPECT_FALSE(transportadoras->contains(QString::number(TranspInativa)));
    EXPECT_FALSE(transportadoras->contains(QString::number(FornecedorRevenda)));
    EXPECT_EQ(janela.LabelTransportadora->text(), QStringLiteral("TRANSP ATIVA"));
    const QStringList *motoristas = EscolherGuardando(QString::number(Motorista));
    janela.findChild<QToolButton *>(QStringLiteral("bbMotorista"))->click();
    EXPECT_FALSE(motoristas->contains(QString::number(MotoristaInativo)));
    EXPECT_EQ(janela.LabelMotorista->text(), QStringLiteral("MOTORISTA"));
    // the municipalities of the typed state
    janela.EditUF->setText(QStringLiteral("SP"));
    // The state was typed before the click, and the list must hold MunicipioB alone, so the dialog
    // takes the state from the window.
    const QStringList *municipios = EscolherGuardando(QString::number(MunicipioB));
    janela.findChild<QToolButton *>(QStringLiteral("bbMunCod"))->click();
    EXPECT_EQ(*municipios, QStringList{QString::number(MunicipioB)});
    EXPECT_EQ(janela.LabelMunicipio->text(), QStringLiteral("CIDADE B"));

    // the title of a column searches it
    janela.EditUF->clear();
    janela.EditMunCod->clear();
    janela.SelecionarNotas();
    // The search below expects row 2, so the test stops here unless all three notes are in the
    // grid.
    ASSERT_EQ(janela.GradeNotas->rowCount(), 3);
    auto &r = RespondedorDialogos::instancia();
    Responder(QStringLiteral("Busca de Documentos"), QStringLiteral("cliente b"));
    // The header's signal is raised directly, so no mouse position is needed. Rows count from 0:
    // the match is the third note, row 2.
    Q_EMIT janela.GradeNotas->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(janela.GradeNotas->currentRow(), 2);
    Responder(QStringLiteral("Busca de Documentos"), QStringLiteral("zzz"));
    // Two replies are queued in the order they are used: the text for the question, then "OK" for
    // the notice that nothing was found.
    r.responder(QStringLiteral("OK"));
    Q_EMIT janela.GradeNotas->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Documento não encontrado."));

    // saved and found again by "&Buscar"
    janela.AlternarMarca(0);
    janela.tbGravarClick();
    const int car = janela.carregamento();
    // The code goes into the insert below, so the test can't go on without a saved loading.
    ASSERT_GT(car, 0);
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs) values"
                                   " (:0, :1, 'FT', localtimestamp, 'Carregamento faturado.')"),
                    QVariantList{car, Empresa1});
    // Opening code 0 takes the window off the saved loading; the last check then shows that the
    // search brought it back.
    janela.AbrirCarregamento(0);
    const QStringList *carregamentos = EscolherGuardando(QString::number(car));
    janela.tbBuscarClick();
    EXPECT_EQ(*carregamentos, QStringList{QString::number(car)});
    EXPECT_EQ(janela.carregamento(), car);
}

TEST_F(ListasBuscasLogisticaTest, ControleDeTransporteListasEColuna)
{
    Nota(1, ClienteA, 101);
    TFormCtrlTranspNF janela;
    AbrirComTodosOsDireitos(janela);
    const QStringList *motoristas = EscolherGuardando(QString::number(Motorista));
    janela.findChild<QToolButton *>(QStringLiteral("bbNovoMotorista"))->click();
    EXPECT_FALSE(motoristas->contains(QString::number(MotoristaInativo)));
    EXPECT_EQ(janela.EditNovoMotorista->text(), QString::number(Motorista));
    EXPECT_EQ(janela.LabelNovoMotorista->text(), QStringLiteral("MOTORISTA"));
    EscolherGuardando(QString::number(ClienteA));
    janela.findChild<QToolButton *>(QStringLiteral("bbCliente"))->click();
    // ClienteA stays chosen for the selection below, and the one note is hers, so one row is still
    // expected.
    EXPECT_EQ(janela.LabelCliente->text(), QStringLiteral("CLIENTE A"));
    janela.cbQualquerData->setChecked(true);
    janela.bbSelQuiClick();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    // The only note was created with 1 and 101; neither holds a 9, so the search must end in the
    // notice.
    Responder(QStringLiteral("Busca de Documentos"), QStringLiteral("9"));
    r.responder(QStringLiteral("OK"));
    Q_EMIT janela.GradeNotas->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Documento não encontrado."));
}

TEST_F(ListasBuscasLogisticaTest, AdministracaoListasEEspacoMarca)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteA, 102);
    TFormAdmCarreg janela;
    AbrirComTodosOsDireitos(janela);
    EscolherGuardando(QString::number(TranspAtiva));
    janela.findChild<QToolButton *>(QStringLiteral("bbAplTransportadora"))->click();
    EXPECT_EQ(janela.EditAplTransportadora->text(), QString::number(TranspAtiva));
    EXPECT_EQ(janela.findChild<QLabel *>(QStringLiteral("LabelAplTransportadora"))->text(), QStringLiteral("TRANSP ATIVA"));
    EscolherGuardando(QString::number(ClienteA));
    janela.findChild<QToolButton *>(QStringLiteral("bbCliente"))->click();
    EXPECT_EQ(janela.EditCliente->text(), QString::number(ClienteA));
    EXPECT_EQ(janela.findChild<QLabel *>(QStringLiteral("LabelCliente"))->text(), QStringLiteral("CLIENTE A"));
    janela.EditCliente->clear();
    janela.EditVeiculo->setText(QString::number(Veiculo));
    // setText doesn't emit editingFinished, so the signal is raised by hand to make the window
    // look up the vehicle and fill its label.
    Q_EMIT janela.EditVeiculo->editingFinished();
    const QString veiculo = janela.findChild<QLabel *>(QStringLiteral("LabelVeiculo"))->text();
    EXPECT_TRUE(veiculo.contains(QStringLiteral("Capacidade")) && veiculo.contains(QStringLiteral("Volume Total"))) << veiculo.toStdString();
    janela.EditVeiculo->clear();
    janela.cbQualquerData->setChecked(true);
    janela.tbBuscarClick();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 2);
    // The space key acts on the current row, so row 1 is made current first. The cursor sits in
    // column 1 while the mark shows in column 0.
    janela.GradeNotas->setCurrentCell(1, 1);
    QTest::keyClick(janela.GradeNotas, Qt::Key_Space);
    EXPECT_EQ(janela.GradeNotas->item(1, 0)->text(), QStringLiteral("X"));
    // The second press on the same row takes the mark off again.
    QTest::keyClick(janela.GradeNotas, Qt::Key_Space);
    EXPECT_NE(janela.GradeNotas->item(1, 0)->text(), QStringLiteral("X"));
}

TEST_F(ListasBuscasLogisticaTest, TransporteListaDeTransportadoras)
{
    Pedido(1);
    TFormTranspPedido janela;
    AbrirComTodosOsDireitos(janela);
    EscolherGuardando(QString::number(TranspAtiva));
    janela.findChild<QToolButton *>(QStringLiteral("bbTransportadora"))->click();
    EXPECT_EQ(janela.EditTransportadora->text(), QString::number(TranspAtiva));
    EXPECT_EQ(janela.LabelTransportadora->text(), QStringLiteral("TRANSP ATIVA"));
    janela.EditTransportadora->clear();
    janela.cbQualquerData->setChecked(true);
    janela.tbBuscarClick();
    ASSERT_EQ(janela.GradePedidos->rowCount(), 1);
    janela.tbAlterarClick();
    // EscolherTransportadora opens the dialog itself, so its reply is queued before the call. The
    // choice for row 0 must reach both cells: the code in column 7 and the name in column 8.
    EscolherGuardando(QString::number(TranspAtiva));
    EXPECT_TRUE(janela.EscolherTransportadora(0));
    EXPECT_EQ(janela.GradePedidos->item(0, 7)->text(), QString::number(TranspAtiva));
    EXPECT_EQ(janela.GradePedidos->item(0, 8)->text(), QStringLiteral("TRANSP ATIVA"));
}

} // namespace
