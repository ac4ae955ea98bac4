// The import proposal window offscreen: a proposal typed through the item panel and the
// expenses page, saved and printed; the refusals of the panel, the expense of 0 and the
// supplier changed with items.
#include "purchasing/orders/importacao/FormPropImportacao.h"
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/FormL2.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// Runs the import proposal window and its item dialog against a test database, typing into their
// fields and calling the handlers a user would trigger. Most window tests start from a helper that
// opens a window, types a header and includes one item; from there they save, print, exclude,
// search or provoke refusals. Results are checked in the in-memory proposal, in the grids and in
// the tables. Dialog answers are queued in order before the call that needs them, and the
// tear-down fails a test that met an unexpected dialog or left an answer unused.
class FormPropImportacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // Suppliers come after their partners, and packaging, stock and supplier links after the
        // product. Only supplier 9510 is linked to product 95001, with a multiplier of 6 that the
        // dialog test expects back, while the packaging's own multiplier is 1.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parpaiscod) values (9500, 'EMPRESA JANELA', 'EMP', 1058), "
                 "(9510, 'NINGBO TOOLS', 'NINGBO', 160), (9511, 'OUTRO EXPORTADOR', 'OUTRO', 160), (9520, 'COMPRADOR', 'C', 1058) "
                 "on conflict do nothing",
                 "insert into forn (forparcod) values (9510), (9511) on conflict do nothing",
                 "insert into emp (empparcod) values (9500) on conflict do nothing",
                 "insert into pro (procod, prodes, proref) values (95001, 'FURADEIRA', 'FD-1') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispentr, uvepesobruto) values "
                 "(950011, 95001, 'CAIXA', 'CX', 1, 'S', 3) on conflict do nothing",
                 "insert into est (estempparcod, estprocod) values (9500, 95001) on conflict do nothing",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) values (9510, 9500, 95001, 6)",
                 "insert into pitop (pitopcod, pitopdes, pitoptipo) values (9501, 'DESPACHANTE', 'OUTROS'), "
                 "(9502, 'TAXA DESTINO', 'TAXA_DEST_BR') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        // These session values reappear in the print request as P_EMP=9500 and P_USU=9520.
        EmpresaAtual = 9500;
        ParceiroUsuarioLogado = 9520;
        UsuarioLogado = QStringLiteral("propimp95");
        DarDireitos(UsuarioLogado, QStringLiteral("formpropimportacao"), true, true, true);
    }
    void TearDown() override
    {
        // Checked before the responder is cleared, since clearing it would lose both counts.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    static TFormPropImportacao *Janela()
    {
        auto *f = new TFormPropImportacao;
        // The same key that was given rights in the set-up, assigned before the window is shown.
        f->definirChaveMenu(QStringLiteral("formpropimportacao"));
        f->show();
        return f;
    }
    // a new proposal of supplier 9510 with its header typed and one item in the panel
    static TFormPropImportacao *NovaComItem()
    {
        TFormPropImportacao *f = Janela();
        f->Novo();
        f->Cabecalho[QStringLiteral("piparcod")]->setText(QStringLiteral("9510"));
        // Called directly in place of the focus leaving the field, so the supplier is settled
        // before any item is typed.
        f->SairFornecedor();
        // The keys are the names of the header fields, and the amounts use a decimal comma, as a
        // user would type them.
        const QList<QPair<const char *, const char *>> cab{{"pivldolar", "5,00"}, {"pivldolarfrete", "5,00"}, {"piptax", "2"},
                                                          {"pitaxafuel", "10"}, {"piadicao", "3"}, {"pivlpro", "1000,00"}};
        for (const auto &c : cab) f->Cabecalho[QString::fromLatin1(c.first)]->setText(QString::fromLatin1(c.second));
        f->EditProCod->setText(QStringLiteral("95001"));
        f->EditUveCod->setText(QStringLiteral("950011"));
        f->EditQtde->setText(QStringLiteral("10"));
        f->EditMult->setText(QStringLiteral("6"));
        f->EditVlTotal->setText(QStringLiteral("1000,00"));
        f->EditFrete->setText(QStringLiteral("100,00"));
        f->Item[QStringLiteral("piiimpvlii")]->setText(QStringLiteral("140,00"));
        // Turns the panel's contents into an item of the proposal. On success the panel is emptied
        // for the next item; a refused item is not added.
        f->IncluirItem();
        return f;
    }
};

TEST_F(FormPropImportacaoTest, PropostaDigitadaGravadaEImpressa)
{
    TFormPropImportacao *f = NovaComItem();
    ASSERT_EQ(f->proposta().itens.size(), 1);
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    EXPECT_EQ(f->GridItens->item(0, 3)->text(), QStringLiteral("FURADEIRA"));
    // The typed total of 1000,00 plus the freight of 100,00 gives 1.100,00.
    EXPECT_EQ(f->Totais[QStringLiteral("valorAduaneiro")]->text(), QStringLiteral("1.100,00"));
    EXPECT_TRUE(f->EditProCod->text().isEmpty());

    // an expense of 0 is refused; one of a kind already present replaces it
    f->EditTopCod->setText(QStringLiteral("9501"));
    f->EditValorDesp->setText(QStringLiteral("0"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->IncluirDespesa();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O valor desta despesa deve ser maior que zero!"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(f->proposta().despesas.isEmpty());
    // Both rounds use kind 9501, so the second replaces the first: one row and a total of 90,00,
    // where adding them would give two rows and 170,00.
    for (const char *valor : {"80,00", "90,00"}) {
        f->EditTopCod->setText(QStringLiteral("9501"));
        f->EditValorDesp->setText(QString::fromLatin1(valor));
        f->IncluirDespesa();
    }
    EXPECT_EQ(f->GridDespesas->rowCount(), 1);
    EXPECT_EQ(f->LabelTotalDespesas->text(), QStringLiteral("Total Despesas: 90,00"));

    f->MemoObs->setPlainText(QStringLiteral("VIA SANTOS"));
    // Saving asks for confirmation, so the answer is queued before the call.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(f->Gravar());
    // Read only after the save, when the proposal has received its code.
    const int codigo = f->proposta().codigo;
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(f->estado(), TFormPropImportacao::Consulta);
    // The stored 5.10 agrees with the dollar of 5,00 raised by the typed 2 per cent: 5.00 x 1.02.
    // The cast fixes two decimals so that the text comparison is stable.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', pista, piobs, piparcod, pidolarptax::numeric(15,2)) "
                                                        "from pi where picod = :0"),
                                         codigo)),
              QStringLiteral("AA;VIA SANTOS;9510;5.10"));
    // The proposal has a single item, so it carries the whole expense of 90.00. The two conditions
    // come back as the text "t", which checks that cost and insurance were filled in without
    // fixing their amounts.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', piivloutrasdesp, piicustocompra is not null, "
                                                        "piivlseguro > 0) from pii where piipicod = :0"),
                                         codigo)),
              QStringLiteral("90.00;t;t"));

    // Only the print request is built and inspected, so no report has to be run. Joining the pairs
    // checks names, values and order in one comparison.
    const TRelatorioVisualizador r = f->PedidoImpressao();
    EXPECT_EQ(r.Relatorio(), QStringLiteral("zb_proposta_importacao"));
    QStringList pares;
    for (const auto &p : r.Parametros()) pares << p.first + QLatin1Char('=') + p.second;
    EXPECT_EQ(pares.join(QLatin1Char(' ')), QStringLiteral("P_EMP=9500 P_USU=9520 P_PICOD=%1").arg(codigo));

    // exclusion: "EX" once, then refused
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    EXPECT_TRUE(f->Excluir());
    // Exclusion marks the row and keeps it, so the proposal can still be read by its code.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pista from pi where picod = :0"), codigo)), QStringLiteral("EX"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // The second attempt asks for confirmation again before it refuses, so it uses up two answers:
    // "Sim" for the question and "OK" for the message.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Excluir());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Esta proposta já está excluída.")));
    f->close();
}

TEST_F(FormPropImportacaoTest, RecusasDoPainelEDoFornecedor)
{
    TFormPropImportacao *f = NovaComItem();
    // the supplier of a new proposal with items stays
    f->Cabecalho[QStringLiteral("piparcod")]->setFocus();
    QCoreApplication::processEvents();
    f->Cabecalho[QStringLiteral("piparcod")]->setText(QStringLiteral("9511"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->SairFornecedor();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(f->Cabecalho[QStringLiteral("piparcod")]->text(), QStringLiteral("9510"));

    // Each case sets one field to zero and keeps the other two valid, so the message shows which
    // check refused the item.
    const struct {
        const char *qtde, *mult, *total, *mensagem;
    } casos[] = {
        {"0", "1", "10", "A quantidade do item deve ser maior que zero!"},
        {"1", "0", "10", "O multiplicador do item deve ser maior que zero!"},
        {"1", "1", "0", "O valor total do item deve ser maior que zero!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // All the fields are typed again in every round, so that no case depends on what the
        // previous refusal left in the panel.
        f->EditProCod->setText(QStringLiteral("95001"));
        f->EditUveCod->setText(QStringLiteral("950011"));
        f->EditQtde->setText(QString::fromLatin1(c.qtde));
        f->EditMult->setText(QString::fromLatin1(c.mult));
        f->EditVlTotal->setText(QString::fromLatin1(c.total));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f->IncluirItem();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    // Still the single item included by the helper; none of the three refused ones was added.
    EXPECT_EQ(f->proposta().itens.size(), 1);
    // the item of the list: the question, "Alterar" loads it into the panel, "Excluir" removes it
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    // The argument is the zero-based row of the list. The answer queued above picks what happens
    // to that item.
    f->ItemDaLista(0);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(f->EditProCod->text(), QStringLiteral("95001"));
    // The panel gets the amount back without a thousands separator, unlike the totals, which show
    // 1.100,00.
    EXPECT_EQ(f->EditVlTotal->text(), QStringLiteral("1000,00"));
    EXPECT_EQ(f->Item[QStringLiteral("piiimpvlii")]->text(), QStringLiteral("140,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Excluir"));
    // Removal takes a second answer, because a confirmation follows the choice of "Excluir".
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    f->ItemDaLista(0);
    EXPECT_TRUE(f->proposta().itens.isEmpty());
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    // a save without items is refused and writes nothing
    TFormPropImportacao *g = Janela();
    g->Novo();
    g->Cabecalho[QStringLiteral("piparcod")]->setText(QStringLiteral("9510"));
    g->SairFornecedor();
    // Supplier and both dollar rates are filled in, so that the refusal comes from the missing
    // items and not from an incomplete header.
    g->Cabecalho[QStringLiteral("pivldolar")]->setText(QStringLiteral("5"));
    g->Cabecalho[QStringLiteral("pivldolarfrete")]->setText(QStringLiteral("5"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(g->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe os itens da proposta."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The other window was never saved either, so the count for the whole company has to be zero.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pi where piempparcod = 9500")), 0);
    // both still being typed: closing asks to save; "Não" leaves without it
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    f->close();
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    g->close();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
}

// The search reopens a saved proposal of the company; entering the item panel checks the
// header; leaving the panels clears them ("Taxa Fornecedor" stays); Esc gives up the changes.
TEST_F(FormPropImportacaoTest, BuscaPainelEDesistencia)
{
    TFormPropImportacao *f = NovaComItem();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(f->Gravar());
    const int codigo = f->proposta().codigo;
    // Takes the window off the proposal just saved, so that the code checked after the search can
    // only come from the search.
    f->Carregar(0);
    // The callback runs on the search dialog once it opens and gets it as a plain widget, hence
    // the cast. EscolherNaLista returns another callback, which is called at once on the same
    // dialog to make the choice.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *l = qobject_cast<TFormL2 *>(d);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->QueryLoc->quantidadeRegistros(), 1);   // the company's proposals only
        EscolherNaLista(QStringLiteral("NINGBO"), 4)(d);
    });
    f->Buscar();
    EXPECT_EQ(f->proposta().codigo, codigo);
    EXPECT_EQ(f->GridItens->rowCount(), 1);

    TFormPropImportacao *g = Janela();
    QApplication::setActiveWindow(g);
    // The panel checks hang on focus changes, which need an active window; going on earlier would
    // make the steps below unreliable.
    ASSERT_TRUE(QTest::qWaitForWindowActive(g));
    g->Novo();
    // no supplier: entering any field of the item panel is refused (the general error handler
    // shows it) and the supplier focused
    g->EditQtde->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(g->focusWidget(), g->Cabecalho[QStringLiteral("piparcod")]);
    // with the header typed the panel is entered; leaving it clears all but the supplier fee
    g->Cabecalho[QStringLiteral("piparcod")]->setText(QStringLiteral("9510"));
    g->SairFornecedor();
    const QList<QPair<const char *, const char *>> cab{{"pivldolar", "5,00"}, {"pivldolarfrete", "5,00"}, {"piptax", "2"},
                                                      {"pitaxafuel", "10"}, {"piadicao", "3"}, {"pivlpro", "1000,00"}};
    for (const auto &c : cab) g->Cabecalho[QString::fromLatin1(c.first)]->setText(QString::fromLatin1(c.second));
    // The same step that was refused above. It is now accepted because supplier and header are
    // filled in.
    g->EditQtde->setFocus();
    QCoreApplication::processEvents();
    g->EditQtde->setText(QStringLiteral("7"));
    g->Item[QStringLiteral("piitaxaforn")]->setText(QStringLiteral("12,00"));
    // The memo lies outside the item panel, so moving the focus there counts as leaving it. The
    // typed 7 is dropped while the 12,00 of the supplier fee stays.
    g->MemoObs->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g->EditQtde->text().isEmpty());
    EXPECT_EQ(g->Item[QStringLiteral("piitaxaforn")]->text(), QStringLiteral("12,00"));
    // the expense panel too
    g->PageControl->setCurrentIndex(1);
    // The page is switched first, because a field on a hidden page cannot take the focus.
    g->EditCambioDesp->setFocus();
    QCoreApplication::processEvents();
    g->EditCambioDesp->setText(QStringLiteral("5"));
    g->GridDespesas->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g->EditCambioDesp->text().isEmpty());
    // Esc asks before giving up; "Sim" leaves the new proposal
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // Sent to the focused widget, where a real key press would arrive.
    QTest::keyClick(g->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // Back in Consulta there is nothing left to save, so both windows close below with no answer
    // queued.
    EXPECT_EQ(g->estado(), TFormPropImportacao::Consulta);
    g->close();
    f->close();
}

TEST_F(FormPropImportacaoTest, DialogoDoItemComFiscalDaUltimaImportacao)
{
    // An earlier import invoice of the same supplier and company, dated today, whose item holds
    // the product and packaging used below. The operation comes before the invoice, and the
    // invoice before its item.
    for (const char *sql : {
             "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (9501, 'IMPORTACAO', 'IM', 'E') on conflict do nothing",
             "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfdtemi) values (95101, 9500, 9510, 9501, 'NA', current_date)",
             "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nficfopcod, nficstcod) values (95101, 95001, 950011, 3102, '100')"})
        ExecutarComando(QString::fromUtf8(sql));
    TFormPropImportacaoIncluiItem d(9510, 9500, TDeclaracao{QStringLiteral("EXP-1"), QStringLiteral("SP"), QStringLiteral("SANTOS"),
                                                            QStringLiteral("10/12/2026"), {}, {}});
    // the last confirmed declaration comes back
    EXPECT_EQ(d.ComboUF->currentText(), QStringLiteral("SP"));
    EXPECT_EQ(d.EditCodExport->text(), QStringLiteral("EXP-1"));
    d.EditProCod->setText(QStringLiteral("95001"));
    // Leaving the product field fills in the packaging, the multiplier and the fiscal codes, so
    // only the product code had to be typed.
    d.SairProduto();
    EXPECT_EQ(d.EditUveCod->text(), QStringLiteral("950011"));
    // The 6 comes from the supplier's link to the product (fpemult), not from the packaging, whose
    // multiplier is 1.
    EXPECT_EQ(d.EditMult->text(), QStringLiteral("6"));
    // CFOP and CST come from the invoice item inserted above, 3102 and 100.
    EXPECT_EQ(d.EditCFOP->text(), QStringLiteral("3102"));
    EXPECT_EQ(d.EditCST->text(), QStringLiteral("100"));
    // The invoice item gave no values for these two codes. They are typed so that the UF is the
    // only thing missing when the dialog is confirmed.
    d.EditCSTIPI->setText(QStringLiteral("49"));
    d.EditCSTPisCofins->setText(QStringLiteral("50"));
    // Index -1 means that nothing is selected in the combo.
    d.ComboUF->setCurrentIndex(-1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(d.Confirmar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe a UF de desembaraço aduaneiro")));
    // The position in the list is used as the combo's index, so both must keep the same order with
    // no extra entry in front. The check of "PR" below would show a shift.
    d.ComboUF->setCurrentIndex(int(UFsDesembaraco().indexOf(QStringLiteral("PR"))));
    EXPECT_TRUE(d.Confirmar());
    EXPECT_EQ(d.declaracao().uf, QStringLiteral("PR"));
    EXPECT_EQ(UFsDesembaraco().size(), 27);
}

// The dialog's search mode cycles and finds by reference; a product already in the proposal
// asks before its data is brought back; four fields take capitals without accents.
TEST_F(FormPropImportacaoTest, DialogoModoProdutoJaInseridoEMaiusculas)
{
    // An item as the proposal would already hold it. Its values keep their own types, such as an
    // integer CFOP and a QDate, and the dialog has to turn them into text.
    TItemPropostaImportacao existente;
    existente.produto = 95001;
    existente.embalagem = 950011;
    existente.valores[QStringLiteral("piicstcod")] = QStringLiteral("100");
    existente.valores[QStringLiteral("piicfopcod")] = 3102;
    existente.valores[QStringLiteral("piicstipicod")] = QStringLiteral("49");
    existente.valores[QStringLiteral("piicstpiscofinscod")] = QStringLiteral("70");
    existente.valores[QStringLiteral("piiimpcodexportador")] = QStringLiteral("EXP-9");
    existente.valores[QStringLiteral("piiimpufdesembaraco")] = QStringLiteral("RJ");
    existente.valores[QStringLiteral("piiimplocaldesembaraco")] = QStringLiteral("RIO");
    existente.valores[QStringLiteral("piiimpdtdesembaraco")] = QDate(2026, 3, 4);
    // The declaration is empty, so the exporter, UF and place seen later can only come from the
    // existing item.
    TFormPropImportacaoIncluiItem d(9510, 9500, TDeclaracao{});
    // Filled before the product field is left, since that is when the dialog looks for the product
    // among the proposal's items.
    d.ItensProposta = {existente};
    EXPECT_EQ(d.bbPro->text(), QStringLiteral("Pro."));
    // The mode starts at "Pro." and comes round after three clicks. The fourth leaves it on
    // "Ref.", which the steps below rely on: FD-1 is the reference of product 95001, not its code.
    for (const char *legenda : {"Ref.", "C.B.", "Pro.", "Ref."}) {
        d.bbseta->click();
        EXPECT_EQ(d.bbPro->text(), QString::fromLatin1(legenda));
    }
    // by reference; "Não" clears the product and leaves the item alone
    d.EditProCod->setText(QStringLiteral("FD-1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    d.SairProduto();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("produto já inserido, deseja alterar?")));
    EXPECT_TRUE(d.EditProCod->text().isEmpty());
    EXPECT_TRUE(d.EditMult->text().isEmpty());
    // With -1 no item of the proposal is being altered; after "Sim" the field holds the item's
    // index in ItensProposta, here 0.
    EXPECT_EQ(d.ItemExistente, -1);
    // "Sim" brings its fiscal and declaration data back
    d.EditProCod->setText(QStringLiteral("FD-1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    d.SairProduto();
    // The typed reference is replaced by the product's code, even though the mode is still by
    // reference.
    EXPECT_EQ(d.EditProCod->text(), QStringLiteral("95001"));
    EXPECT_EQ(d.ItemExistente, 0);
    // The eight fields are joined so that one comparison shows them all. The stored date of 4
    // March 2026 appears as 04/03/2026.
    EXPECT_EQ(QStringList({d.EditCST->text(), d.EditCFOP->text(), d.EditCSTIPI->text(), d.EditCSTPisCofins->text(), d.EditCodExport->text(),
                           d.ComboUF->currentText(), d.EditLocal->text(), d.EditData->text()})
                  .join(u';'),
              QStringLiteral("100;3102;49;70;EXP-9;RJ;RIO;04/03/2026"));
    // capitals without accents, typed key by key
    const auto digitar = [](QLineEdit *e, const QString &texto) {
        e->clear();
        for (const QChar c : texto) {
            // Each character goes in as its own key press, because setText would bypass the
            // handling of typed keys. The key code is 0, so the character is carried by the
            // event's text alone.
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &tecla);
        }
    };
    // Covers the accent, the change to capitals and a space that has to be kept.
    digitar(d.EditLocal, QStringLiteral("são paulo"));
    EXPECT_EQ(d.EditLocal->text(), QStringLiteral("SAO PAULO"));
    // The cedilla is reduced to a plain C, while the hyphen passes through unchanged.
    digitar(d.EditCodExport, QStringLiteral("exp-ç"));
    EXPECT_EQ(d.EditCodExport->text(), QStringLiteral("EXP-C"));
}

} // namespace
