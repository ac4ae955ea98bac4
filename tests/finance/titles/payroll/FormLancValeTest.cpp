/*
 * Exercises the window for salary advances together with the functions that write, settle and
 * select them. Advances are either typed into the window and saved with Gravar or written directly
 * with Lancar, then read back through the open and settled lists. Each list has its own filter
 * panel, query and summary label, and a row of either can be opened in the entry tab. Message box
 * answers are queued before the action that asks for them.
 */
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
#include <QTableView>
#include <QTest>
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
    // The account and the cost centre are already filled in for a new advance; the test types the
    // rest.
    EXPECT_EQ(j->EditConta->text(), QString::number(ContaVale));
    EXPECT_EQ(j->EditCC->text(), QString::number(CentroCusto));
    // Index 2 of the group is what the document stores as 'MOT' in doc_vale, and reopening has to
    // map it back to 2.
    j->RGGrupo->setCurrentIndex(2);
    j->EditParceiro->setText(QString::number(Bruno));
    j->EditValor->setText(QStringLiteral("150,00"));
    j->EditObs->setText(QStringLiteral("adiantamento"));
    j->EditTC->setText(QString::number(TcVale));
    // no box: refused, nothing written
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Caixa."))) << resp.ultimoTexto().toStdString();
    // The check for the box comes before any writing, so a refusal leaves the table empty.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 0);
    j->EditCx->setText(QString::number(Caixa));
    ASSERT_TRUE(j->Gravar()) << resp.textos().join(u'|').toStdString();
    // The note was typed in small letters and is stored in capitals.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doc_vale = 'MOT' and docv = 150 and docobs = 'ADIANTAMENTO'")), 1);
    EXPECT_TRUE(j->tbAlterar->isEnabled());

    // reopened: the group follows the document
    const int codigo = j->Codigo();
    delete j;
    // A new window has no state from the entry above, so the group can only come from the saved
    // document.
    j = new TFormLancVale;
    ASSERT_TRUE(j->Abrir(codigo));
    EXPECT_EQ(j->RGGrupo->currentIndex(), 2);
    j->tbAlterar->click();
    j->EditValor->setText(QStringLiteral("175,50"));
    ASSERT_TRUE(j->Gravar()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docsta = 'LA' and docv = 175.50 and doc_vale = 'MOT'")), 1);
    j->SelecionarAbertos();
    // One title with the new value shows that the change replaced the advance and did not add a
    // second one. The count is written with at least two digits.
    EXPECT_EQ(j->LabelResumoAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 175,50"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

TEST_F(FormLancValeTest, ValesQuitadosComFiltrosETotais)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    const int pago = Lancar(Vale("150"));
    // Bruno's advance stays open throughout, so each list has exactly one row of its own.
    TVale outro = Vale("80");
    outro.parceiro = Bruno;
    const int aberto = Lancar(outro);
    // Ana's advance is paid back today
    TFiltroVales todos;
    // Without this the filter would limit the rows by date.
    todos.qualquerData = true;
    auto baixa = SelecionarValesBaixa(todos);
    // Marks Ana's row only; BaixarVales then settles the marked rows of this data set, which is
    // why the same object is passed on. The time is taken from the database.
    for (baixa->primeiro(); !baixa->eof(); baixa->proximo())
        if (baixa->campo(QStringLiteral("docdevparcod")).inteiro() == Ana)
            MarcarValeBaixa(*baixa, true, SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime());
    ASSERT_TRUE(BaixarVales(*baixa, Caixa, ContaVale));

    auto *j = new TFormLancVale;
    TPainelFiltroVale &f = *j->FiltroQui;
    // The settled list can also be filtered by settlement date, so it has one kind of date more
    // than the open list.
    EXPECT_EQ(f.RGTipoData->count(), 3);
    EXPECT_EQ(j->FiltroAb->RGTipoData->count(), 2);
    j->SelecionarQuitados();
    EXPECT_EQ(j->LabelResumoQui->text(), QStringLiteral("Qt.Títulos: 01              Total: 150,00"));
    j->SelecionarAbertos();
    EXPECT_EQ(j->LabelResumoAb->text(), QStringLiteral("Qt.Títulos: 01              Total: 80,00"));

    // the settlement date of today finds it, the due date of today does not (due in ten days)
    const QDate hoje = Hoje();
    // With the box unchecked, the two dates apply; both are today, so the range is a single day.
    f.CheckQData->setChecked(false);
    f.DtDe->setDate(hoje);
    f.DtAte->setDate(hoje);
    // Date kind 2 is the settlement date and 1 the due date. The third and fourth cases vary the
    // charge type, the last two the person: Bruno's advance is still open, so he finds nothing
    // among the settled ones.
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
    // The last case filtered by Ana, so the summary is back at her single advance.
    EXPECT_EQ(j->LabelResumoQui->text(), QStringLiteral("Qt.Títulos: 01              Total: 150,00"));

    // a row opens its advance on the "Cadastro" tab
    j->PageControl1->setCurrentIndex(2);
    // AbrirDoDocumento works from the data set's current row, so the cursor must be on it first.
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

// Esc in an advance being changed asks before dropping the typing: No keeps the typed values,
// Yes shows the saved advance again. The open list's rows take the colour of their status and
// show phone, CNPJ/CPF, document number and launch date.
TEST_F(FormLancValeTest, EscPerguntaAntesDePerderODigitadoEListaColorida)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    const int codigo = Lancar(Vale("150"));
    auto *j = new TFormLancVale;
    j->show();
    ASSERT_TRUE(j->Abrir(codigo));
    j->tbAlterar->click();
    j->EditValor->setText(QStringLiteral("999,00"));
    resp.responder(QStringLiteral("Não"));
    QTest::keyClick(j, Qt::Key_Escape);
    // limpar ran at the start, so one text means that Esc asked exactly once.
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja realmente cancelar a alteração no Vale?")));
    // An enabled save button shows that the window is still in editing after No.
    EXPECT_TRUE(j->tbGravar->isEnabled());
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("999,00"));
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_EQ(j->EditValor->text(), QStringLiteral("150,00"));
    // The typed 999,00 never reached the database; the stored value is still 150.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CRV' and docv = 150")), 1);
    EXPECT_EQ(resp.naoEsperados(), 0);

    // The last entry's default QColor is an invalid one, meaning that status 'LA' has no colour of
    // its own.
    const struct {
        const char *status;
        QColor cor;
    } cores[] = {{"AN", QColor(Qt::blue)}, {"DR", QColor(Qt::red)}, {"AC", QColor(Qt::darkGreen)}, {"LA", QColor()}};
    for (const auto &c : cores) EXPECT_EQ(CorValeAberto(QString::fromLatin1(c.status)), c.cor) << c.status;
    j->SelecionarAbertos();
    QStringList titulos;
    for (int c = 0; c < j->DBGridDocAb->model()->columnCount(); ++c) titulos << j->DBGridDocAb->model()->headerData(c, Qt::Horizontal).toString();
    // The captions are looked up by name in any position, and are decoded as UTF-8 because of the
    // letters outside ASCII.
    for (const char *t : {"Fone", "CNPJ/CPF", "Documento", "Dt.Lanç."}) EXPECT_TRUE(titulos.contains(QString::fromUtf8(t))) << t;
    delete j;
}

} // namespace
} // namespace folha_teste
