/*
 * Drives the window that settles advances against a real database: it saves advances through
 * TLancamentoVale, lists them, marks rows and settles them into a cash box. Results are checked
 * twice, in the window (totals label, buttons, dataset) and then in the doc and cxmv tables. Each
 * test follows the same order, because saving works on what was listed and marked before it and
 * needs a box. Dialog answers are queued in the shared RespondedorDialogos, which is why each test
 * clears it first.
 */
#include "FolhaTeste.h"

#include "finance/titles/payroll/FormBaiVale.h"
#include "finance/titles/payroll/LancamentoVale.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace folha_teste {
namespace {

// Built on BaseFolha and not on BaseVale, so each test fills its own TVale; the login is set only
// after the base SetUp has seeded the tables.
class FormBaiValeTest : public ComTodosOsDireitos<BaseFolha> {};

TEST_F(FormBaiValeTest, MarcaEBaixaNoCaixaInformado)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    TVale v;
    v.parceiro = Ana;
    v.conta = ContaVale;
    v.centroCusto = CentroCusto;
    v.valor = D("80");
    v.cobranca = TcVale;
    v.vencimento = SelecionarValor(QStringLiteral("select current_date")).toDate();
    v.caixa = Caixa;
    v.conciliacao = v.vencimento;
    // Saved directly, without the Validar step that BaseVale::Lancar runs first.
    TLancamentoVale().Gravar(v);

    auto *j = new TFormBaiVale;
    // 4799 is the account that the fixture stored in confcontavalecontacod.
    EXPECT_EQ(j->EditConta->text(), QString::number(ContaVale));
    j->CheckQData->setChecked(true);
    j->ToolButton3->click();
    ASSERT_TRUE(j->tbGravar->isEnabled());
    // no box: refused, nothing settled
    resp.responder(QStringLiteral("OK"));
    // click() runs its handler before returning, so the OK for the message has to be queued
    // beforehand.
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o caixa para possíveis baixas."))) << resp.ultimoTexto().toStdString();

    // MarcarLinha takes no row, so the current index has to be set before it is called.
    j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(0, 1));
    j->MarcarLinha();
    EXPECT_TRUE(j->LabelTotais->text().startsWith(QStringLiteral("Qt Documentos selecionados: 1"))) << j->LabelTotais->text().toStdString();
    j->EditCx->setText(QString::number(Caixa));
    j->tbGravar->click();
    // Neither count filters by employee or box, so both rely on the test database holding no other
    // settled advance and no other "C" movement of 80.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CRV' and docsta = 'BA'")), 1) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvtipo = 'C' and cxmvv = 80")), 1);
    EXPECT_FALSE(j->tbGravar->isEnabled());
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

// Finds a column by its exact header text, accents included, so the tests don't depend on column
// order; -1 means that no header matched.
int ColunaBaixa(const QTableView *grade, const QString &titulo)
{
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo) return c;
    return -1;
}

// Two open advances, one on an account and one on none (account 0): the mark title marks only
// the first, paid now (date and time); F9 on "Observação" writes into the marked row only; a
// discount typed lowers "Valor Pag" and the paid total; the settlement writes "BA" with that
// discount and a "C" movement into the box. Esc with rows listed asks first.
TEST_F(FormBaiValeTest, GradeEditavelMarcaTodosMesmoValorEDesconto)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // Account 0 has to exist before Bruno's document is pointed at it below; a row already there
    // is left as it is.
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                                   " values (0, 'SEM CONTA', '0', 'D', 'A', 'A', 0) on conflict do nothing"));
    TVale v;
    v.parceiro = Ana;
    v.conta = ContaVale;
    v.centroCusto = CentroCusto;
    v.valor = D("200");
    v.cobranca = TcVale;
    v.vencimento = SelecionarValor(QStringLiteral("select current_date")).toDate();
    v.caixa = Caixa;
    v.conciliacao = v.vencimento;
    TLancamentoVale().Gravar(v);
    // The same TVale is reused, so Bruno's advance differs from Ana's only in partner and value.
    v.parceiro = Bruno;
    v.valor = D("50");
    TLancamentoVale().Gravar(v);
    ExecutarComando(QStringLiteral("update doc set doc_conta_id = 0 where doctipo = 'CRV' and docdevparcod = :0"), Bruno);

    auto *j = new TFormBaiVale;
    j->show();
    j->activateWindow();
    // Key events and QApplication::focusWidget() further down depend on this window being the
    // active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(j));
    j->CheckQData->setChecked(true);
    j->ToolButton3->click();
    // A reference to the window's own dataset: the loops below move its current record, and it
    // must not be used after the window is deleted.
    TDataSet &q = *j->QueryDoc;
    ASSERT_EQ(q.quantidadeRegistros(), 2);
    for (QToolButton *b : {j->bbTC, j->bbDev, j->bbCx, j->bbConta}) ASSERT_TRUE(b);

    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    j->CliqueTitulo(0);
    QStringList marcas;
    for (q.primeiro(); !q.eof(); q.proximo()) {
        // Rows are told apart by employee, not by position, so the listing order doesn't matter.
        // Ana (4711) must carry the mark and a payment date, Bruno (4712) neither.
        const bool ana = q.campo(QStringLiteral("docdevparcod")).inteiro() == Ana;
        EXPECT_EQ(q.campo(QStringLiteral("check")).texto() == QLatin1String("X"), ana) << ana;
        const QVariant pago = q.campo(QStringLiteral("docdpag")).valor();
        if (ana) EXPECT_EQ(pago.toDateTime().date(), hoje);
        else EXPECT_FALSE(pago.isValid());
    }
    // 200,00 and not 250,00: Bruno's unmarked 50 stays out of the total.
    EXPECT_TRUE(j->LabelTotais->text().contains(QStringLiteral("Valor Total Pago Documentos selecionados: 200,00"))) << j->LabelTotais->text().toStdString();

    // F9's hint is on the status bar; the same value goes into the marked row only
    j->AtribuirMesmoValor(ColunaBaixa(j->DBGrid1, QStringLiteral("Observação")), QStringLiteral("DEVOLVIDO"));
    // Comparing two conditions checks both sides at once: Ana's row has the text and Bruno's
    // doesn't.
    for (q.primeiro(); !q.eof(); q.proximo())
        EXPECT_EQ(q.campo(QStringLiteral("docobs")).texto() == QLatin1String("DEVOLVIDO"), q.campo(QStringLiteral("docdevparcod")).inteiro() == Ana);

    // a discount typed in Ana's row
    ASSERT_TRUE(q.localizar(QStringLiteral("docdevparcod"), Ana));
    // The dataset position serves as the grid row, so it is read right after localizar; the loop
    // above left the cursor at the end.
    const int linha = q.posicao();
    const QModelIndex desconto = j->DBGrid1->model()->index(linha, ColunaBaixa(j->DBGrid1, QStringLiteral("Desconto")));
    ASSERT_TRUE(j->DBGrid1->model()->flags(desconto) & Qt::ItemIsEditable);
    EXPECT_FALSE(j->DBGrid1->model()->flags(j->DBGrid1->model()->index(linha, ColunaBaixa(j->DBGrid1, QStringLiteral("Valor")))) & Qt::ItemIsEditable);
    j->DBGrid1->setFocus();
    j->DBGrid1->setCurrentIndex(desconto);
    j->DBGrid1->edit(desconto);
    // The cell editor is reached through the keyboard focus, which edit() hands to it; selecting
    // its text first makes the typed value replace the old one.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("10,00"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);   // the editor's commit is queued
    EXPECT_FALSE(q.editando());
    ASSERT_TRUE(q.localizar(QStringLiteral("docdevparcod"), Ana));
    // 200 less the discount of 10 gives 190, and the label must follow the same figure.
    EXPECT_EQ(q.campo(QStringLiteral("valor_pag")).decimal(), D("190"));
    EXPECT_TRUE(j->LabelTotais->text().contains(QStringLiteral("Valor Total Pago Documentos selecionados: 190,00"))) << j->LabelTotais->text().toStdString();

    // Esc with rows: asked, No keeps the window
    resp.responder(QStringLiteral("Não"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_TRUE(j->isVisible());

    // Continues in the window that the refused Esc left open, so the settlement also shows that
    // the mark and the discount survived the question.
    j->EditCx->setText(QString::number(Caixa));
    j->tbGravar->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CRV' and docsta = 'BA' and docdescb = 10 and docdevparcod = :0"), Ana), 1)
        << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doctipo = 'CRV' and docsta = 'LA' and docdevparcod = :0"), Bruno), 1);
    // The box receives the net 190, not the 200 of the document.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvtipo = 'C' and cxmvcxcod = :0 and cxmvv = 190"), Caixa), 1);
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

} // namespace
} // namespace folha_teste
