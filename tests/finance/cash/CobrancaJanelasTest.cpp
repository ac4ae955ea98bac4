/*
 * Drives the collection windows the way a user would, over a real database: documents are
 * inserted, a window is created, its filters are set, the list is loaded, rows are marked and the
 * window's action is called. Results are then read from three places: the text of the last dialog,
 * the window's own controls and the tables themselves. Answers to dialogs are queued before the
 * action that opens them, because the dialog appears and closes inside that call. Reports are
 * caught by replaceable handlers, which capture locals of the test and so are reset before those
 * locals go away. Most tests end by checking that no unexpected dialog was shown.
 */
#include "BaixaTeste.h"

#include "finance/cash/FormBorDoc.h"
#include "finance/cash/FormContrCob.h"
#include "finance/cash/FormECartaPr.h"
#include "finance/cash/FormEstProtesto.h"
#include "finance/cash/FormGerCartDoc.h"
#include "finance/cash/FormImprBol.h"
#include "finance/cash/FormImprPromissoria.h"
#include "finance/cash/FormProtesta.h"
#include "finance/cash/PinturaSituacao.h"
#include "finance/cash/FormRelFin.h"
#include "framework/forms/AberturaJanelas.h"
#include "finance/cash/FrmRelBol.h"
#include "finance/cash/ServicoBordero.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/FormL2.h"
#include "support/EscolhaPesquisa.h"
#include "framework/db/AcessoServidor.h"
#include "support/LerArquivo.h"
#include "support/DesktopTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <QTextDocument>

namespace baixa_teste {
namespace {

// Fixture shared by the window tests. Its helpers work on the data set behind a window's grid, so
// a row is reached by document code and never by its position on screen.
class CobrancaJanelasTest : public BaseBaixa {
protected:
    // The base set-up runs first, so the rows and the logged user below are added on top of what
    // it prepares.
    void SetUp() override
    {
        BaseBaixa::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
        // Debtor 4211 lets two documents have different debtors, and portfolio 3 is the valid
        // destination used by the protest and portfolio tests. With "on conflict do nothing" a
        // repeated run keeps the rows already there instead of failing on the key.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (4211, 'CLIENTE DOIS') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (3, 'PROTESTO CARTORIO') on conflict do nothing"));
        RegistrarRelatorioBordero();
        RegistrarRelatorioListagemBoletos();
    }
    // Reads a single value, with the document code bound to :0. Trimming keeps blank padding in a
    // column from breaking the comparison with a literal.
    static QString Texto(const QString &sql, int doc) { return ValorTexto(SelecionarValor(sql, doc)).trimmed(); }
    // Makes the document the current row and then marks it, since MarcarLinha works on the current
    // row. ASSERT_TRUE leaves only this helper when the document is not listed: the test records
    // the failure and goes on with the row unmarked.
    static void Marcar(TFormEstornoBaixaBase *w, int doc)
    {
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), doc));
        w->MarcarLinha();
    }
    // Types a value into one cell: locate the row, open the edit, set the field, close the edit.
    // The change stays in the window's list. The table doc gets it only when the window's action
    // runs on a marked row, as the protest reversal test shows with document 6632.
    static void Digitar(TFormEstornoBaixaBase *w, int doc, const char *campo, const QVariant &valor)
    {
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), doc));
        w->Lista.Q.editar();
        w->Lista.Q.campo(QLatin1String(campo)).definirValor(valor);
        w->Lista.Q.gravar();
    }
};

// Two receivables missing value, office and portfolio: one message naming each debtor and
// field, nothing written; filled, they list under "Protestado", "&Estornar" clears them, and the
// letter of the marked ones asks for zb_carta_protesto with their codes.
TEST_F(CobrancaJanelasTest, ProtestoPelaJanela)
{
    Documento(6615, "100");
    Documento(6627, "250");
    // Gives the second document another debtor, so the refusal has to name two different rows:
    // "CLIENTE DOC" for 6615 and "CLIENTE DOIS" for 6627.
    ExecutarComando(QStringLiteral("update doc set docdevparcod = 4211 where doccod = 6627"));
    // Clearing the date makes both documents candidates for protest, and clearing the other three
    // columns makes each of them lack every field the window demands.
    ExecutarComando(QStringLiteral("update doc set docprotestodt = null, doc_valor_protesto = null, doc_orgao_protesto = null, doc_cart_codigo = null"
                                   " where doccod in (6615, 6627)"));
    auto *w = new TFormProtesta;
    // The window is never shown in this test, so isVisible would be false for every child.
    // isVisibleTo asks whether the button would appear if the window did, which is what the
    // situation combo changes.
    EXPECT_FALSE(w->tbCarta->isVisibleTo(w));
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 2);
    EXPECT_EQ(w->tbGravar->text(), QStringLiteral("&Protestar"));
    // The answer has to be queued before Estornar, because the dialog opens during that call and
    // the call returns only after it is answered.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione ao menos um título."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    w->MarcarTodas();
    // The total is the sum of the marked rows, 100 + 250, written with a decimal comma.
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("350,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    const QString recusa = RespondedorDialogos::instancia().ultimoTexto();
    EXPECT_TRUE(recusa.contains(QStringLiteral("* Na linha \"CLIENTE DOC\":"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("* Na linha \"CLIENTE DOIS\":"))) << recusa.toStdString();
    // A count of 2 means the field is reported once for each of the two rows, so the check does
    // not stop at the first incomplete one.
    EXPECT_EQ(recusa.count(QStringLiteral("-informe o campo: Vl.Protesto")), 2);
    EXPECT_EQ(recusa.count(QString::fromUtf8("-informe o campo: Órgão.Protesto")), 2);
    EXPECT_EQ(recusa.count(QString::fromUtf8("-informe o campo: Cód.Carteira")), 2);
    // The refusal must come before any write: not even one of the two documents may have received
    // a value.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (6615, 6627) and doc_valor_protesto is not null")), 0);

    for (int doc : {6615, 6627}) {
        Digitar(w, doc, "doc_valor_protesto", QStringLiteral("100"));
        Digitar(w, doc, "doc_orgao_protesto", QStringLiteral("CARTORIO 1"));
        Digitar(w, doc, "doc_cart_codigo", 3);
        // A valid date with a null QTime gives midnight of that day in Qt, so the protest date
        // carries no time of its own.
        Digitar(w, doc, "docprotestodt", QDateTime(QDate(2026, 12, 1), QTime()));
    }
    // The description was never typed. It has to follow from code 3 alone, through the portfolio
    // row inserted in SetUp.
    EXPECT_EQ(w->Lista.Q.campo(QStringLiteral("cart_descricao")).texto().trimmed(), QStringLiteral("PROTESTO CARTORIO"));
    // Editing the rows must not lose the marks set by MarcarTodas, or the next Estornar would
    // refuse again.
    EXPECT_EQ(w->Lista.Quantidade(), 2);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Número de títulos a protestar: 2. Prosseguir protesto?"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Joining the columns with || checks them in one go: a null in any of them makes the whole
    // text null, so the comparison fails. The user written is the employee of the logged user, and
    // the status stays "LA", since this protest does not change docsta.
    EXPECT_EQ(Texto(QStringLiteral("select doc_orgao_protesto||'/'||doc_cart_codigo||'/'||docprotestousuparcod||'/'||docsta from doc where doccod = :0"), 6627),
              QStringLiteral("CARTORIO 1/3/%1/LA").arg(FuncionarioUsuarioLogado()));
    // After the protest the list is loaded again with the same filter, and documents that now have
    // a protest date no longer belong to it.
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 0);

    // Index 1 turns the window to the documents already protested. The same Estornar method then
    // reverses instead of protesting, and the letter button appears.
    w->CBSituacao->setCurrentIndex(1);
    EXPECT_TRUE(w->tbCarta->isVisibleTo(w));
    w->CheckQualquerProtesto->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 2);
    EXPECT_EQ(w->tbGravar->text(), QStringLiteral("&Estornar"));
    QList<TRelatorioJasper> pedidos;
    // The handler replaces the display of reports and keeps each request in a local list. It
    // captures that list by reference, so it is removed below as soon as the letter has been asked
    // for.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos << r; });
    // The reload left nothing marked, so the letter is refused first and must add no request. That
    // is why exactly one request is expected after the two calls.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->ImprimirCarta();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione ao menos um título."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    Marcar(w, 6615);
    Marcar(w, 6627);
    w->ImprimirCarta();
    DefinirExibidorRelatorio({});
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Relatorio(), QStringLiteral("zb_carta_protesto"));
    // The codes travel as one text: a leading 0 followed by the marked codes, here 6615 and 6627.
    EXPECT_TRUE(pedidos[0].Parametros().contains(qMakePair(QStringLiteral("P_DOCCOD"), QStringLiteral("0,6615,6627"))));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Número de títulos a estornar: 2. Prosseguir com estorno?"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The reversal clears the protest date and value but leaves the portfolio, so code 3 is still
    // expected in both rows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (6615, 6627) and docprotestodt is null and doc_valor_protesto is null"
                                    " and doc_cart_codigo = 3")),
              2);
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 0);
    // The window is deleted before the final check, so a dialog raised while it is destroyed is
    // counted too.
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The portfolio cell of the protest grid: a code that exists is described; one that does not
// opens the list of portfolios, whose choice fills code and description.
TEST_F(CobrancaJanelasTest, ListaDeCarteirasNaGradeDoProtesto)
{
    ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4, 'COBRANCA BANCO') on conflict do nothing"));
    // Code 4698 must not exist for the second half of the test. Portfolio 4 is the row that the
    // list will offer in its place.
    ExecutarComando(QStringLiteral("delete from carteiras where cartcod = 4698"));
    Documento(6661, "100");
    ExecutarComando(QStringLiteral("update doc set docprotestodt = null, doc_valor_protesto = null, doc_cart_codigo = null where doccod = 6661"));
    auto *w = new TFormProtesta;
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6661));
    int coluna = -1;
    const QList<TColunaGrade> colunas = ModeloDaGrade(w->DBGrid1)->colunas();
    // Finds the column by its field name, so the test does not depend on the order of the grid's
    // columns. If the field is missing the index stays -1 and the assertion below stops the test
    // before it is used.
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == QLatin1String("doc_cart_codigo")) coluna = i;
    ASSERT_GE(coluna, 0);
    // A reference into the window, valid only until the window is deleted. The dialog responder is
    // a separate singleton and can still be used afterwards.
    TDataSet &ds = w->Lista.Q;
    auto &r = RespondedorDialogos::instancia();

    ds.editar();
    ds.campo(QStringLiteral("doc_cart_codigo")).definirValor(3);
    // Calls directly what happens when the user leaves the cell. No answer is queued here, so a
    // list opened for the valid code 3 would show up as an unexpected dialog at the end.
    w->LookupCarteira->SairColuna(coluna);
    EXPECT_EQ(ds.campo(QStringLiteral("cart_descricao")).texto().trimmed(), QStringLiteral("PROTESTO CARTORIO"));

    // Leaving the column may or may not have closed the edit, so it is opened again only when
    // needed.
    if (!ds.editando()) ds.editar();
    ds.campo(QStringLiteral("doc_cart_codigo")).definirValor(4698);
    // Queues a choice in the list that is about to open. The row picked by "COBRANCA" is portfolio
    // 4, which must replace the typed 4698 and bring its description.
    r.responderCom(EscolherNaLista(QStringLiteral("COBRANCA")));
    w->LookupCarteira->SairColuna(coluna);
    EXPECT_EQ(ds.campo(QStringLiteral("doc_cart_codigo")).inteiro(), 4);
    EXPECT_EQ(ds.campo(QStringLiteral("cart_descricao")).texto().trimmed(), QStringLiteral("COBRANCA BANCO"));
    // Drops the pending edit before the window goes away, as this test checks only what the cell
    // shows and writes nothing to doc.
    if (ds.editando()) ds.cancelar();
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
}

// A "PT" document whose "LA" row is of 10/03 ends "LA" dated 10/03 without its "PT" row,
// keeping the time of its entry; a row edited but not marked is not written.
TEST_F(CobrancaJanelasTest, EstornoDeProtestoPelaJanela)
{
    Documento(6631, "100");
    Documento(6632, "200");
    // Sets a known starting point: status "PT", entry on 09/03 at 14:25 and an office named
    // "ORIGINAL". The office later tells a row that was written from one that was only edited.
    ExecutarComando(QStringLiteral("update doc set docsta = 'PT', docdlan = timestamp '2026-03-09 14:25:00', doc_orgao_protesto = 'ORIGINAL'"
                                   " where doccod in (6631, 6632)"));
    // The "LA" history row gets a date different from the entry date, so the test can tell which
    // of the two ends up in docdsta and which in docdlan.
    ExecutarComando(QStringLiteral("update docs set docsd = timestamp '2026-03-10 08:00:00' where docsdoccod in (6631, 6632) and docsdocsta = 'LA'"));
    // The "PT" history row belongs to another employee, Funcionario + 1. When the document returns
    // to Funcionario, that value cannot have been taken from the row being removed.
    for (int doc : {6631, 6632})
        ExecutarComando(QStringLiteral("insert into docs values (:0, :1, 'PT', timestamp '2026-04-01 09:00:00', :2)"), {Empresa, doc, Funcionario + 1});
    auto *w = new TFormEstProtesto;
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 2);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione ao menos um documento."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Document 6632 is edited but never marked; 6631 is edited and marked. Only the second edit
    // may reach the table.
    Digitar(w, 6632, "doc_orgao_protesto", QStringLiteral("EDITADO"));
    Digitar(w, 6631, "doc_orgao_protesto", QStringLiteral("CARTORIO 2"));
    Marcar(w, 6631);
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("100,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Número de documentos a Estornar: 1. Prosseguir com Estorno?"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Read in order: status back to "LA", its date from the "LA" history row (10/03 08:00),
    // employee Funcionario, the entry still at 09/03 14:25, and the office typed in the grid,
    // saved together with the reversal.
    EXPECT_EQ(Texto(QStringLiteral("select docsta||'/'||docdsta||'/'||docfunparcod||'/'||docdlan||'/'||doc_orgao_protesto from doc where doccod = :0"), 6631),
              QStringLiteral("LA/2026-03-10 08:00:00/%1/2026-03-09 14:25:00/CARTORIO 2").arg(Funcionario));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 6631 and docsdocsta = 'PT'")), 0);
    // The unmarked document keeps its status and its old office, and the last part, a boolean
    // joined as text, confirms that it has no payment date.
    EXPECT_EQ(Texto(QStringLiteral("select docsta||'/'||doc_orgao_protesto||'/'||(docdpag is null) from doc where doccod = :0"), 6632),
              QStringLiteral("PT/ORIGINAL/true"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = 6632 and docsdocsta = 'PT'")), 1);
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 1);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// A bordereau of three documents: its code from the sequence, its documents no longer offered,
// the page lists them with the total; cancelled, they are offered again.
TEST_F(CobrancaJanelasTest, BorderoPelaJanela)
{
    for (int d : {6641, 6642, 6643}) Documento(d, "100");
    // The odd cents give a total of 100 + 100 + 12.34 = 212.34, so labels and page cannot pass
    // with a rounded or counted value.
    ExecutarComando(QStringLiteral("update doc set docv = 12.34 where doccod = 6643"));
    auto *w = new TFormBorDoc;
    EXPECT_FALSE(w->bbSelecionar->isEnabled());
    EXPECT_FALSE(w->bbResp->isEnabled());   // the recipients' list only while creating
    // With no bordereau open there is nothing to print, and the window must say so instead of
    // producing an empty page.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Imprimir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    w->Novo();
    EXPECT_TRUE(w->bbSelecionar->isEnabled());
    EXPECT_TRUE(w->bbResp->isEnabled());
    // the button opens the recipients' list (the employee is made a driver)
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (:0) on conflict do nothing"), Funcionario);
    QString aberta;
    // The handler runs while the click is still waiting on the list. It records the class of the
    // window through the meta-object and has to close it, or the click would not return.
    RespondedorDialogos::instancia().responderCom([&aberta](QWidget *d) {
        aberta = QString::fromLatin1(d->metaObject()->className());
        if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
        else d->close();
    });
    w->bbResp->click();
    EXPECT_EQ(aberta, QStringLiteral("TFormL"));   // the list of codes
    w->CheckQualquerData->setChecked(true);
    // The list was dismissed without a choice, so the recipient is filled in by hand before the
    // bordereau is written.
    w->EditRespCod->setText(QString::number(Funcionario));
    w->EditRespDes->setText(QStringLiteral("FUNCIONARIO DOC"));
    w->Selecionar();
    for (int d : {6641, 6642, 6643}) Marcar(w, d);
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("212,34"));
    EXPECT_EQ(w->LabelDocSelecionados->text(), QStringLiteral("Doc selecionados: 3"));
    EXPECT_EQ(w->LabelValorSelecionados->text(), QStringLiteral("Valor Total Doc selecionados: 212,34"));
    EXPECT_EQ(w->LabelValorPagoSelecionados->text(), QStringLiteral("Valor Total Pago Doc selecionados: 212,34"));
    EXPECT_NE(qobject_cast<TPintorSituacao *>(w->DBGrid1->itemDelegate()), nullptr);
    EXPECT_NE(w->findChild<QWidget *>(QStringLiteral("LegendaSituacao")), nullptr);
    // The highest code in use before the creation, or 0 for an empty table. The new code only has
    // to be greater, which holds even if the sequence skips numbers.
    const int antes = Contar(QStringLiteral("select coalesce(max(bordcod), 0) from bordero"));
    // In this window Estornar is the action that writes the bordereau: it creates the row, links
    // the marked documents to it and leaves them listed.
    w->Estornar();
    const int codigo = w->Bordero();
    EXPECT_GT(codigo, antes);
    EXPECT_EQ(w->EditBordCod->text(), QString::number(codigo));
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docbordcod = :0"), codigo), 3);

    // the page: three documents and the total
    const auto pagina = GerarRelatorioRAV(QStringLiteral("BorderoDoc.RAV"),
                                          {QStringLiteral("rcades"), QStringLiteral("fundes"), QStringLiteral("qtdeTitulos"), QStringLiteral("valorTotal"),
                                           QStringLiteral("BORDCOD")},
                                          {QStringLiteral("FUNCIONARIO DOC"), QStringLiteral("X"), QStringLiteral("3"), ValorTotalBorderoTexto(Empresa, codigo),
                                           QString::number(codigo)});
    // Stops here when no page was generated, since the next line dereferences the pointer.
    ASSERT_TRUE(pagina);
    const QString texto = pagina->toPlainText();
    for (const char *t : {"NF6641", "NF6642", "NF6643", "212,34", "FUNCIONARIO DOC"}) EXPECT_TRUE(texto.contains(QLatin1String(t))) << t;

    // no longer offered to a new bordereau
    w->Novo();
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    // localizar returning false means the document is not in the new list: it already belongs to
    // the bordereau just created.
    EXPECT_FALSE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6641));

    // Esc while creating asks; "Não" keeps the creation, "Sim" drops it
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    // Answering "Não" must change nothing, so the selection button stays enabled and the list
    // stays open. The same key with "Sim" below closes the list and brings the code back to 0.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(w->bbSelecionar->isEnabled());
    EXPECT_TRUE(w->Lista.Q.ativo());
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->bbSelecionar->isEnabled());
    EXPECT_FALSE(w->Lista.Q.ativo());
    EXPECT_EQ(w->Bordero(), 0);

    // "&Buscar": the search lists the company's bordereaux; the chosen one is shown
    RespondedorDialogos::instancia().responderCom([codigo](QWidget *d) {
        // The cast gives null for any other dialog, so this also checks that the search opened the
        // expected kind of window.
        auto *f = qobject_cast<TFormL2 *>(d);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->QueryLoc->localizar(QStringLiteral("bordcod"), codigo));
        EXPECT_EQ(f->QueryLoc->campo(QStringLiteral("bordsta")).texto().trimmed(), QStringLiteral("AA"));
        // Return on the grid picks the current row, which localizar has just set. The dialog is
        // rejected only if it is still open, so the click that opened it can return.
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    w->tbBuscar->click();
    ASSERT_EQ(w->Bordero(), codigo);
    EXPECT_EQ(w->EditBordCod->text(), QString::number(codigo));
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    EXPECT_TRUE(w->tbExcluir->isEnabled());
    // Two dialogs appear in a row and the answers are used in the order queued: "Sim" to the
    // confirmation, then "OK" to the success message, whose text is the one read afterwards.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Excluir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Borderô excluido com sucesso!"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Cancelling does not delete the bordereau: its row stays with status "EX", while its
    // documents are released by setting docbordcod to 0, not to null.
    EXPECT_EQ(Texto(QStringLiteral("select bordsta from bordero where bordcod = :0"), codigo), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6641 and 6643 and docbordcod = 0")), 3);
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 0);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Five documents to portfolio 3 through the window; without a destination it refuses.
TEST_F(CobrancaJanelasTest, CarteiraPelaJanela)
{
    for (int d : {6651, 6652, 6653, 6654, 6655}) Documento(d, "10");
    auto *w = new TFormGerCartDoc;
    w->DefinirTipoBaixa(QStringLiteral("RECEBER"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciamento de carteira de contas a Receber"));
    w->CheckQualquerData->setChecked(true);
    // The client filter keeps the list to the documents of this one party, since the date filter
    // has been opened to any date.
    w->EditParCod->setText(QString::number(Cliente));
    w->Selecionar();
    for (int d : {6651, 6652, 6653, 6654, 6655}) Marcar(w, d);
    const int marcados = w->Lista.Quantidade();
    EXPECT_EQ(marcados, 5);
    // Index -1 leaves the combo with no destination. The refusal must come even though five
    // documents are marked.
    w->cbCarteiraDestino->setCurrentIndex(-1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione uma Carteira Destino para os documentos selecionados."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Looks the destination up by portfolio code, not by position in the combo. If code 3 were
    // absent, findData would give -1 and the assertion below would stop the test.
    w->cbCarteiraDestino->setCurrentIndex(w->cbCarteiraDestino->findData(3));
    ASSERT_EQ(w->CarteiraDestino(), 3);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Estornar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6651 and 6655 and doc_cart_codigo = 3")), 5);
    // Ten history rows for five documents: each had one from its entry, and the change of
    // portfolio adds another.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod between 6651 and 6655")), 10);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// "Exportar" of the promissory window: nothing selected warns; otherwise the whole selection,
// marked or not, goes to "Notas promissorias" on the desktop.
TEST_F(CobrancaJanelasTest, PromissoriasExportadas)
{
    for (int d : {6671, 6672, 6673}) Documento(d, "10");
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    auto *w = new TFormImprPromissoria;
    // Nothing has been selected yet, so the export must only warn, without offering the choice of
    // format.
    r.responder(QStringLiteral("OK"));
    w->tbExportar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não há nada a ser exportado"))) << r.ultimoTexto().toStdString();
    w->CheckQData->setChecked(true);
    w->Editpar->setText(QString::number(Cliente));
    w->Selecionar();
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("codigo"), 6672));
    // Marks only the middle document. Finding 6671 and 6673 in the file as well proves that the
    // export ignores the marks.
    w->MarcarLinha();
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Notas promissorias.txt");
    // A file left by an earlier run could satisfy the checks below, so it is removed before
    // exporting.
    QFile::remove(arquivo);
    // Answers the format dialog by the texts on its controls: the text file option is chosen first
    // and only then is "Ok" clicked, since the click ends the dialog.
    r.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    r.responder(QStringLiteral("OK"));
    w->tbExportar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Exportação Concluída!"))) << r.ultimoTexto().toStdString();
    const QString texto = QString::fromUtf8(LerArquivo(arquivo));
    // The semicolons on both sides make the code match a whole field between separators, not a
    // part of a longer number.
    for (const char *codigo : {";6671;", ";6672;", ";6673;"}) EXPECT_TRUE(texto.contains(QLatin1String(codigo))) << codigo << texto.toStdString();
    delete w;
    EXPECT_EQ(r.naoEsperados(), 0);
}

// Rows by status: "AN" blue, "DR" red, "AC" green, the others black; the portfolio window's
// Esc asks first when its list has rows.
TEST_F(CobrancaJanelasTest, SituacaoColoridaEEscDaCarteira)
{
    const struct {
        const char *status;
        // The green is 0, 128, 0, darker than Qt::green, which is 0, 255, 0; comparing with
        // Qt::green would fail.
        QColor cor;
    } cores[] = {{"AN", QColor(Qt::blue)}, {"DR", QColor(Qt::red)}, {"AC", QColor(0, 128, 0)}, {"LA", QColor(Qt::black)}, {"", QColor(Qt::black)}};
    for (const auto &c : cores) EXPECT_EQ(CorSituacaoDocumento(QString::fromLatin1(c.status)), c.cor) << c.status;

    Documento(6681, "10");
    ExecutarComando(QStringLiteral("update doc set docsta = 'AC' where doccod = 6681"));
    auto &r = RespondedorDialogos::instancia();
    auto *w = new TFormGerCartDoc;
    auto *legenda = w->findChild<QLabel *>(QStringLiteral("LegendaSituacaoAN"));
    ASSERT_NE(legenda, nullptr);
    EXPECT_EQ(legenda->text(), QStringLiteral("Antecipados"));
    // This window has to be really shown, because the Esc checks below use isVisible, which is
    // false for a window never opened.
    w->show();
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    // Makes 6681 the current row, so that posicao() gives its row number and the painter is asked
    // for the colour of an "AC" document.
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6681));
    auto *pintor = qobject_cast<TPintorSituacao *>(w->DBGrid1->itemDelegate());
    ASSERT_NE(pintor, nullptr);
    EXPECT_EQ(pintor->CorFonte(w->Lista.Q.posicao()), QColor(0, 128, 0));
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->isVisible());
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The promissory window's header and its Esc question; the bank-slip window stops a print
// on a code field holding a code that does not exist.
TEST_F(CobrancaJanelasTest, PromissoriasEscEBoletoCodigoInexistente)
{
    auto &r = RespondedorDialogos::instancia();
    auto *w = new TFormImprPromissoria;
    EXPECT_EQ(w->PanelTitulo->text(), QStringLiteral("IMPRIMIR PROMISSÓRIAS [v16.07.12.1]"));
    // Shown so that isVisible can tell a cancelled Esc from an accepted one.
    w->show();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar essa operação?"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->isVisible());
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    // Each case names a field, the code typed in it and whether the print must be refused. Three
    // fields get a code that does not exist; the last case repeats the client field with a code
    // that does.
    const struct {
        const char *campo, *codigo;
        bool recusa;
    } casos[] = {{"EditCar", "987654", true}, {"EditCli", "987654", true}, {"EditTCCod", "987", true}, {"EditCli", "4210", false}};
    // Registers 4210 as a client, so that the last case is accepted because of its code and not
    // because the field goes unchecked.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (4210) on conflict do nothing"));
    for (const auto &c : casos) {
        // A new window for each case, so a bad code left in one field cannot cause the refusal
        // expected from another.
        auto *b = new TFormImprBol;
        auto *e = b->findChild<QLineEdit *>(QString::fromLatin1(c.campo));
        ASSERT_NE(e, nullptr) << c.campo;
        e->setText(QString::fromLatin1(c.codigo));
        // The field has the focus when the print is called, as when a user types a code and asks
        // to print without leaving the field.
        e->setFocus();
        // Forgets the text of the previous case. Without this, the accepted code would still find
        // the message of the refusal before it and fail.
        r.limpar();
        if (c.recusa) r.responder(QStringLiteral("OK"));
        b->Imprimir();
        // Compares the outcome with the expected flag, so one line covers both the refused and the
        // accepted codes. The three fields share the same message.
        EXPECT_EQ(r.ultimoTexto().endsWith(QStringLiteral("Código \"Carregamento\" inexistente!")), c.recusa) << c.campo << " " << c.codigo;
        delete b;
    }
    EXPECT_EQ(r.naoEsperados(), 0);
}

// "Layout Jato-Tinta" asks for zb_promissoria with the marked codes; nothing marked refuses.
TEST_F(CobrancaJanelasTest, PromissoriasJatoTinta)
{
    for (int d : {6612, 6615, 6620}) Documento(d, "10");
    // The stored layout has to be set before the window is built, since the combo is checked right
    // after construction.
    ExecutarComando(QStringLiteral("update conf set conflayduplicata = 1 where confempparcod = :0"), Empresa);
    auto *w = new TFormImprPromissoria;
    EXPECT_EQ(w->ComboLay->currentText(), QStringLiteral("Layout Jato-Tinta"));
    w->CheckQData->setChecked(true);
    w->Editpar->setText(QString::number(Cliente));
    w->Selecionar();
    // At least three, because the client may have other documents. The checks that follow depend
    // only on the rows marked.
    ASSERT_GE(w->Lista.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(w->Lista.Quantidade(), 0);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Imprimir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8("Não existe nada a ser impresso."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // in invoice order: 6612, 6615, 6620 marked
    for (int d : {6620, 6612, 6615}) {
        // The rows are marked as 6620, 6612, 6615, out of order on purpose. The parameter must
        // still list them as 6612, 6615, 6620.
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("codigo"), d));
        w->MarcarLinha();
    }
    QList<TRelatorioJasper> pedidos;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos << r; });
    w->Imprimir();
    DefinirExibidorRelatorio({});
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Relatorio(), QStringLiteral("zb_promissoria"));
    EXPECT_TRUE(pedidos[0].Parametros().contains(qMakePair(QStringLiteral("P_CODIGO"), QStringLiteral("0,6612,6615,6620"))));
    // a stored layout the notes lack leaves the text layout chosen
    delete w;
    ExecutarComando(QStringLiteral("update conf set conflayduplicata = 3 where confempparcod = :0"), Empresa);
    w = new TFormImprPromissoria;
    // Value 3 has no matching entry in this window, so the combo stays at index 0, not at the
    // layout chosen by value 1.
    EXPECT_EQ(w->ComboLay->currentIndex(), 0);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The slip listing flags its documents only once the listing was printed: cancelled, none;
// printed, exactly the marked ones.
TEST_F(CobrancaJanelasTest, ListagemDeBoletosSoMarcaOQueSaiu)
{
    for (int d : {6661, 6662, 6663}) Documento(d, "10", 30, QStringLiteral("CRC"), TcBoleto);
    // Starts all three documents as not printed, so any "S" found later was written by this
    // listing.
    ExecutarComando(QStringLiteral("update doc set docimpresso = 'N' where doccod between 6661 and 6663"));
    auto *w = new TFrmRelBol;
    w->EditDev->setText(QString::number(Cliente));
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), 6662));
    // Rows arrive marked in this window, so this call takes the mark off 6662. That is why the
    // page has 6661 and lacks 6662.
    w->MarcarLinha();
    // Captured by reference in the handler below, so changing it between the two calls turns the
    // same handler from a cancelled print into a completed one.
    bool imprimir = false;
    QString pagina;
    // Stands in for the print step: it keeps the text of the page and returns whether it was
    // printed. The flagging of documents depends on that returned value.
    DefinirExecutorRAVConfirmado([&](QTextDocument &doc, const QString &, QPageLayout::Orientation) {
        pagina = doc.toPlainText();
        return imprimir;
    });
    w->Imprimir();
    EXPECT_TRUE(pagina.contains(QStringLiteral("6661")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("6662")));
    // The page was generated but the handler returned false, so no document may be flagged, marked
    // or not.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod between 6661 and 6663 and docimpresso = 'S'")), 0);
    imprimir = true;
    w->Imprimir();
    DefinirExecutorRAVConfirmado({});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (6661, 6663) and docimpresso = 'S'")), 2);
    EXPECT_EQ(Texto(QStringLiteral("select docimpresso from doc where doccod = :0"), 6662), QStringLiteral("N"));
    // Here this call leaves nothing marked, as the refusal below shows, while in the protest test
    // it marked rows that started unmarked.
    w->MarcarTodas();
    EXPECT_EQ(FormAguarde, nullptr);   // the wait box of marking every row is gone
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Imprimir();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8("Nestas condições não há o que ser impresso."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// "&Gerar" asks for the side's report with the typed filters as P_ parameters.
TEST_F(CobrancaJanelasTest, RelatorioFinanceiroPorLado)
{
    auto *w = new TFormRelFin;
    w->DefinirTipoRelatorio(QStringLiteral("PAGAR"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatório Financeiro - Contas A Pagar"));
    EXPECT_EQ(w->tbAjuda->text(), QStringLiteral("A&juda"));
    EXPECT_EQ(w->topicoAjudaJanela(), 108);
    EXPECT_EQ(w->ComboBoxParceiro->currentText(), QStringLiteral("Todos"));
    // The text goes into P_DOC as typed, with its comma, while the note below is sent in upper
    // case: "urgente" becomes "URGENTE".
    w->EditDocAb->setText(QStringLiteral("12,5"));
    w->EditObsAb->setText(QStringLiteral("urgente"));
    w->ComboFlagVNF->setCurrentIndex(2);
    w->Edit4->setText(QStringLiteral("10"));
    w->Edit5->setText(QStringLiteral("20"));
    // Index 1 gives "formato=pdf". Later in the test index 3 gives "formato=txt".
    w->RGFormato->setCurrentIndex(1);
    // "&Gerar" opens the report viewer on the web report server's text
    QStringList pedidos;
    // Builds the address as report name, "?" and parameters, so one text shows both what was asked
    // for and with which filters.
    DefinirEnderecoRelatorioWeb([](const QString &relatorio, const QString &parametros) { return relatorio + u'?' + parametros; });
    // Records the address instead of opening a viewer. A widget has to be returned, and the window
    // itself serves.
    DefinirAberturaVisualizadorRelatorio([&](const QString &endereco) -> QWidget * {
        pedidos << endereco;
        return w;
    });
    w->tbImprimirClick();
    DefinirEnderecoRelatorioWeb({});
    DefinirAberturaVisualizadorRelatorio({});
    ASSERT_EQ(pedidos.size(), 1);
    const QString esperado = QStringLiteral("zb_relatorio_contas_pagar?formato=pdf&");
    EXPECT_TRUE(pedidos[0].startsWith(esperado)) << pedidos[0].toStdString();
    // The & on both sides makes each pair match whole: "&P_VNF1=10&" would not be found in a text
    // with P_VNF1=100.
    for (const char *par : {"&P_EMP=4201&", "&P_DOC=12,5&", "&P_OBS=URGENTE&", "&P_FLAGVNF=2&", "&P_VNF1=10&", "&P_VNF2=20&", "&P_TIPOPAR=0&"})
        EXPECT_TRUE(pedidos[0].contains(QString::fromLatin1(par))) << par << " in " << pedidos[0].toStdString();
    const TRelatorioJasper r = w->Requisicao();
    EXPECT_EQ(r.Relatorio(), QStringLiteral("zb_relatorio_contas_pagar"));
    // P_USU is the trade name of the user's party, encoded; a party without one sends none
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (91291, 'USUARIO A', 'ANA & CIA'), (91292, 'USUARIO B', '')"
                                   " on conflict (parcod) do update set parfan = excluded.parfan"));
    // The party of the logged user is a global that other tests share, so its value is kept here
    // and put back before the window is deleted.
    const int parceiro = ParceiroUsuarioLogado;
    ParceiroUsuarioLogado = 91291;
    // "ANA & CIA" becomes "ANA%20%26%20CIA". A bare & would end P_USU early and start another
    // parameter.
    EXPECT_TRUE(w->TextoParametros().startsWith(QStringLiteral("formato=pdf&P_USU=ANA%20%26%20CIA&P_EMP=4201&"))) << w->TextoParametros().toStdString();
    ParceiroUsuarioLogado = 91292;
    // With an empty trade name P_USU is left out altogether, so P_EMP comes straight after the
    // format.
    EXPECT_TRUE(w->TextoParametros().startsWith(QStringLiteral("formato=pdf&P_EMP=4201&"))) << w->TextoParametros().toStdString();
    w->RGFormato->setCurrentIndex(3);
    EXPECT_TRUE(w->TextoParametros().startsWith(QStringLiteral("formato=txt&"))) << w->TextoParametros().toStdString();
    ParceiroUsuarioLogado = parceiro;
    delete w;
    auto *receber = new TFormRelFin;
    receber->DefinirTipoRelatorio(QStringLiteral("RECEBER"));
    EXPECT_EQ(receber->ComboBoxParceiro->currentText(), QStringLiteral("Clientes"));
    EXPECT_EQ(receber->Requisicao().Relatorio(), QStringLiteral("zb_relatorio_contas_receber"));
    delete receber;
}

// The contract code goes into the marked invoices only; an empty code is refused.
TEST_F(CobrancaJanelasTest, ContratoDeCobrancaPelaJanela)
{
    // The invoices are deleted first because their insert below has no conflict clause and would
    // fail on a second run. The operation can simply be kept if it exists.
    for (const char *sql : {"insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values (9952, 'VENDA COBRANCA', 'S', 'VE', 'A', 'NF')"
                            " on conflict do nothing",
                            "delete from nf where nfcod in (66701, 66702, 66703)"})
        ExecutarComando(QString::fromLatin1(sql));
    // Code and number of each invoice are the same, so the rows can be located by nfnum and
    // checked in the table by nfcod.
    for (int nf : {66701, 66702, 66703})
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvc, nfdlan)"
                                       " values (:0, :1, :2, :3, '1', 'A', 9952, 100, current_date)"),
                        {nf, Empresa, Cliente, nf});
    auto *w = new TFormContrCob;
    w->RGNatureza->setCurrentIndex(1);
    w->EditParCod->setText(QString::number(Cliente));
    w->Selecionar();
    ASSERT_EQ(w->Lista.Q.quantidadeRegistros(), 3);
    for (int nf : {66701, 66703}) {
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("nfnum"), nf));
        w->MarcarLinha();
    }
    // Two invoices are marked, so this refusal can come only from the empty contract code.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Gravar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8("Insira o código do contrato.")));
    w->EditContrato->setText(QStringLiteral("CT-2026/01"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->Gravar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8("Número de notas fiscais a contratar: 2. Deseja Prosseguir?")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod in (66701, 66703) and nf_numcontrato = 'CT-2026/01'")), 2);
    // Invoice 66702 was listed but not marked, and must stay without a contract.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod = 66702 and nf_numcontrato is null")), 1);
    // With the same client and nature, this situation leaves one row of the three, which matches
    // the single invoice still without a contract.
    w->cbSituacaoContrato->setCurrentIndex(2);
    w->Selecionar();
    EXPECT_EQ(w->Lista.Q.quantidadeRegistros(), 1);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The letters of the purchase invoices prorogated in the period: one per invoice, each with the
// open instalments that replaced earlier ones (earlier and new due dates), the company's phone.
TEST_F(CobrancaJanelasTest, CartasDeProrrogacaoDoPeriodo)
{
    // Clears the rows of earlier runs, instalments before the purchase they belong to, and sets
    // the phone that the letter must print.
    for (const char *sql : {"insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values (1952, 'COMPRA COBRANCA', 'E', 'CO', 'A', 'NF')"
                            " on conflict do nothing",
                            "delete from cprpg where cprpgcprempparcod = 4201 and cprpgcprcod = 66801",
                            "delete from cpr where cprempparcod = 4201 and cprcod = 66801", "delete from nf where nfcod in (66801, 66802)",
                            "update par set parfone = '6533221100' where parcod = 4201"})
        ExecutarComando(QString::fromLatin1(sql));
    // 66801 prorogated 10 days, 66802 not prorogated: only the first has a letter
    for (const auto &[nf, dias] : {std::pair{66801, 10}, std::pair{66802, 0}})
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdemi, nfdsai, nfdlan, nfqtdediasp)"
                                       " values (:0, :1, :2, :3, '1', 'A', 1952, date '2026-12-01', date '2026-12-02', current_date, :4)"),
                        {nf, Empresa, Cliente, nf, dias});
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprsta, cprnat)"
                                   " values (:0, 66801, 'CPF', :1, :2, 66801, '1', 'A', 'D')"),
                    {Empresa, Cliente, Cliente});
    // Instalment 1, due 05/01, is closed with status "D"; instalment 11 names it in cprpgcodo and
    // replaces it, due 15/01, ten days later. The amounts differ, 400 against 400.5, so the letter
    // shows which of the two it used.
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgcodo, cprpgdvenc, cprpgv, cprpgsta) values"
                                   " (:0, 66801, 1, null, date '2027-01-05', 400, 'D'), (:1, 66801, 11, 1, date '2027-01-15', 400.5, 'A')"),
                    {Empresa, Empresa});
    auto *w = new TFormECartaPr;
    // The list is already filled by the constructor: Selecionar has not been called at this point.
    ASSERT_EQ(w->QueryProrr.quantidadeRegistros(), 1);
    EXPECT_EQ(w->QueryProrr.campo(QStringLiteral("nfnum")).inteiro(), 66801);
    EXPECT_TRUE(w->tbImprimir->isEnabled());
    // The letters come as Latin-1 bytes, so they are converted as such before the text is
    // searched.
    const QString texto = QString::fromLatin1(w->TextoCartas());
    // Earlier due date first, then the new one, on the same line. The amount checked next, 400,50,
    // is that of the open instalment, not the 400 of the replaced one.
    EXPECT_TRUE(texto.contains(QStringLiteral("05/01/2027  15/01/2027"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("400,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("fone : 6533221100.")));
    // a formula of other numbers lists nothing; an empty one is refused
    w->RGImprimir->setCurrentIndex(1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Selecionar returns false when the interval is missing. With "1-100" it returns true and an
    // empty list, since 66801 is outside the range: finding nothing is not a refusal and shows no
    // message.
    EXPECT_FALSE(w->Selecionar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe o intervalo das notas.")));
    w->EditFormula->setText(QStringLiteral("1-100"));
    EXPECT_TRUE(w->Selecionar());
    EXPECT_EQ(w->QueryProrr.quantidadeRegistros(), 0);
    delete w;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
} // namespace baixa_teste
