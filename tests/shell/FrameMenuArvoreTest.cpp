/*
 * Checks the menu tree window against a test database: which routines a user can reach, how a
 * choice opens a window, and how the access history is written, shown, trimmed and emptied. A test
 * usually sets the logged-in user and rows first, builds TFrameMenuArvore and calls Atualizar,
 * then drives the widgets with keys and clicks. A chosen routine passes through the frame to a
 * created window, which the tests count in criadas, and to a row in hist_acesso, which comes back
 * as a label in the recent list. Replies to dialogs are queued in RespondedorDialogos before the
 * step that raises them.
 */
#include "BaseMenu.h"

#include "framework/data/DataSet.h"
#include "shell/MenuClassico.h"
#include "shell/FormPrincipal.h"
#include "shell/FrameMenuArvore.h"
#include "shell/HistoricoAcesso.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// The helpers turn widgets and tables into plain strings and counts, so that one comparison covers
// content, order and absence together. Where a test makes no logar call, its accesses are found
// under user 2.
class FrameMenuArvoreTest : public BaseMenu {
protected:
    // Flattens the two levels of the tree into one list: a group keeps its text and its entries
    // follow with two leading spaces, such as "CADASTROS" and then "  101-Cadastro de Clientes".
    QStringList textosArvore(const TFrameMenuArvore &f) const
    {
        QStringList r;
        for (int i = 0; i < f.TreeMenu->topLevelItemCount(); ++i) {
            QTreeWidgetItem *g = f.TreeMenu->topLevelItem(i);
            r << g->text(0);
            for (int j = 0; j < g->childCount(); ++j) r << QStringLiteral("  ") + g->child(j)->text(0);
        }
        return r;
    }
    // The filter on the "label_" prefix keeps other labels in the panel out of the result. The
    // list follows the order of the widget's children, not their position on the screen.
    QStringList recentes(const TFrameMenuArvore &f) const
    {
        QStringList r;
        for (QLabel *l : f.Panel_hist_acesso->widget()->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("label_"))) r << l->text();
        return r;
    }
    // Takes the exact text as shown, searches groups and entries alike, and returns the first
    // match or null, so a caller must check before using it.
    QTreeWidgetItem *item(const TFrameMenuArvore &f, const QString &texto) const
    {
        const auto achados = f.TreeMenu->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return achados.isEmpty() ? nullptr : achados.first();
    }
    void historico(int usuario, const QString &chave, const QString &data)
    {
        // The insert names no columns, so the values depend on the table's order: user, routine
        // key, time. The time travels as text and the cast makes it a timestamp.
        ExecutarComando(QStringLiteral("insert into hist_acesso values (:0, :1, cast(:2 as timestamp))"), {usuario, chave, data});
    }
    int linhasHistorico(int usuario) { return contar(QStringLiteral("select count(*) from hist_acesso where ha_usuparcod = :0"), usuario); }
};

TEST_F(FrameMenuArvoreTest, UsuarioRestritoNaoAlcancaOutraRotinaPorAtalho)
{
    // The login comes before the frame is built, so that the tree is loaded with this user's
    // rights.
    logar(QStringLiteral("restrito"), 7);
    TFrameMenuArvore f;
    f.Atualizar();
    // Comparing the whole list also proves what is missing: 102 is not under CADASTROS, and the
    // VENDAS group, which has nothing for him, does not appear as an empty heading.
    EXPECT_EQ(textosArvore(f), (QStringList{QStringLiteral("CADASTROS"), QStringLiteral("  101-Cadastro de Clientes"),
                                            QStringLiteral("  103-Municípios"), QStringLiteral("UTILITARIOS"),
                                            QStringLiteral("  301-Alterar Senha")}));
    EXPECT_EQ(f.EditLimRotinas->text(), QStringLiteral("5"));

    // a shortcut of an entry outside his rights is not in his tree
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.EditAtalho->setText(QStringLiteral("102"));
    QTest::keyClick(f.EditAtalho, Qt::Key_Return);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Não foi possível encontrar a rotina 102")));
    // Refusal is checked on both sides: no window was created for the routine behind 102, and no
    // access was recorded for user 7.
    EXPECT_EQ(criadas.value(QStringLiteral("tstfun")), 0);
    EXPECT_EQ(linhasHistorico(7), 0);

    // his own shortcut opens the window, records the access and lists it
    f.EditAtalho->setText(QStringLiteral("101"));
    QTest::keyClick(f.EditAtalho, Qt::Key_Return);
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 1);
    EXPECT_TRUE(f.EditAtalho->text().isEmpty());
    EXPECT_EQ(linhasHistorico(7), 1);
    // A recent row joins shortcut, group and name as "101-GROUP => NAME" in capitals, unlike the
    // tree, which shows "101-Cadastro de Clientes".
    EXPECT_EQ(recentes(f), QStringList{QStringLiteral("101-CADASTROS => CADASTRO DE CLIENTES")});
    EXPECT_NE(f.Panel_hist_acesso->widget()->findChild<QWidget *>(QStringLiteral("panel_tstcli")), nullptr);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(FrameMenuArvoreTest, EscolhaNaArvoreRegistraUmaVezPorRotina)
{
    TFrameMenuArvore f;
    f.Atualizar();
    QTreeWidgetItem *ped = item(f, QStringLiteral("201-Pedidos"));
    ASSERT_NE(ped, nullptr);
    f.TreeMenu->setCurrentItem(ped);
    QTest::keyClick(f.TreeMenu, Qt::Key_Return);
    EXPECT_EQ(criadas.value(QStringLiteral("tstped")), 1);
    // Read before the second choice, because that choice updates this same row and the first time
    // would be lost.
    const QDateTime primeira = SelecionarValor(QStringLiteral("select ha_data from hist_acesso where ha_menuform = 'tstped'")).toDateTime();

    // the same routine again: one row with the newer time, one recent row, one window
    emit f.TreeMenu->itemDoubleClicked(item(f, QStringLiteral("201-Pedidos")), 0);
    EXPECT_EQ(criadas.value(QStringLiteral("tstped")), 1);
    EXPECT_EQ(linhasHistorico(2), 1);
    EXPECT_GT(SelecionarValor(QStringLiteral("select ha_data from hist_acesso where ha_menuform = 'tstped'")).toDateTime(), primeira);
    EXPECT_EQ(recentes(f), QStringList{QStringLiteral("201-VENDAS => PEDIDOS")});
    // a group is no routine
    emit f.TreeMenu->itemDoubleClicked(item(f, QStringLiteral("VENDAS")), 0);
    // The count is still 1 after the double click on VENDAS, so a group neither opens nor records
    // anything.
    EXPECT_EQ(linhasHistorico(2), 1);

    // the menu dataset stays on the chosen entry
    EXPECT_EQ(MenuDMConf().campo(QStringLiteral("menuform")).texto(), QStringLiteral("tstped"));

    // a click on a recent row runs it again, from the whole menu even during a search
    f.EditBusca->setText(QStringLiteral("clientes"));
    // The search for "clientes" does not match Pedidos, so the click below cannot depend on the
    // entry being in the filtered tree.
    QTest::keyClick(f.EditBusca, Qt::Key_Return);
    QWidget *rotulo = f.Panel_hist_acesso->widget()->findChild<QWidget *>(QStringLiteral("label_tstped"));
    ASSERT_NE(rotulo, nullptr);
    // The window must really be gone before the click, or the routine would find it open and
    // criadas would stay at 1. close() alone may leave the deletion pending, so the DeferredDelete
    // events are delivered by hand.
    InstanciaFormulario(QStringLiteral("TJanela_tstped"))->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(rotulo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(criadas.value(QStringLiteral("tstped")), 2);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// A double click on a recent row opens that row only: one click opens it, the second press of
// the double click (on the row that moved under the pointer meanwhile, or on the same one)
// and its release open nothing.
TEST_F(FrameMenuArvoreTest, DuploCliqueNaRotinaRecenteAbreUmaSo)
{
    // tstped is one day newer than tstcli, so it is listed first. Opening it does not add a key,
    // and both rows stay available for the two presses.
    historico(2, QStringLiteral("tstcli"), QStringLiteral("2026-01-01 10:00:00"));
    historico(2, QStringLiteral("tstped"), QStringLiteral("2026-01-02 10:00:00"));
    TFrameMenuArvore f;
    f.Atualizar();
    f.show();
    // Looks the label up by name on each call instead of keeping a pointer, since opening a
    // routine may rebuild the list. It gives null when the row is not there.
    auto rotulo = [&f](const char *chave) {
        return f.Panel_hist_acesso->widget()->findChild<QLabel *>(QStringLiteral("label_") + QLatin1String(chave));
    };
    // Closes whichever of the two windows exist and delivers their pending deletion, so the next
    // opening has to create a new window and shows up in the criadas counts.
    auto fecharJanelas = [] {
        for (const char *nome : {"TJanela_tstcli", "TJanela_tstped"})
            if (QWidget *w = InstanciaFormulario(QLatin1String(nome))) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    ASSERT_TRUE(rotulo("tstped") && rotulo("tstcli"));
    // the second press lands on the other row
    QTest::mousePress(rotulo("tstped"), Qt::LeftButton);
    QTest::mouseRelease(rotulo("tstped"), Qt::LeftButton);
    // Lets the opening finish between the two presses, which is when the rows may change under the
    // pointer.
    QApplication::processEvents();
    EXPECT_EQ(criadas.value(QStringLiteral("tstped")), 1);
    QLabel *outro = rotulo("tstcli");
    ASSERT_TRUE(outro);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, outro->rect().center(), outro->mapToGlobal(outro->rect().center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // A posted event would have to be on the heap.
    QApplication::sendEvent(outro, &duplo);
    QTest::mouseRelease(outro, Qt::LeftButton);
    QApplication::processEvents();
    // Zero for tstcli shows that the second press and its release opened nothing. The tstped count
    // staying at 1 shows that the first row was not run twice either.
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 0);
    EXPECT_EQ(criadas.value(QStringLiteral("tstped")), 1);
    fecharJanelas();
    // a double click that comes as its second press alone (as the test library sends it): one window
    ASSERT_TRUE(rotulo("tstcli"));
    QTest::mouseDClick(rotulo("tstcli"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 1);
    fecharJanelas();
    // a later single click opens again
    QTest::mouseClick(rotulo("tstcli"), Qt::LeftButton);
    QApplication::processEvents();
    // The count goes from 1 to 2 because the earlier window was closed. It also shows that
    // ignoring the rest of a double click does not block later clicks.
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 2);
    fecharJanelas();
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(FrameMenuArvoreTest, RotinaSemTelaMostraMensagemENaoRegistra)
{
    TFrameMenuArvore f;
    f.Atualizar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The entry is in the menu, but its key formnaoexiste has no window. The call then reports
    // false and the access must not be recorded, or the recent list would offer a routine that
    // cannot open.
    EXPECT_FALSE(f.ExecutarRotinaMenu(QStringLiteral("Tela inexistente"), QStringLiteral("304")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Tela não encontrada: formnaoexiste")));
    EXPECT_EQ(linhasHistorico(2), 0);
    EXPECT_TRUE(recentes(f).isEmpty());
    // an entry that is not in the tree does nothing
    EXPECT_FALSE(f.ExecutarRotinaMenu(QStringLiteral("Tela inexistente"), QStringLiteral("999")));
    // One dialog in total, the one for 304, so the call with 999 returned false without showing a
    // message.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
}

// A custom report's entry cannot open while no report opener is installed: it is disabled
// and says why; with the opener it is enabled again.
TEST_F(FrameMenuArvoreTest, RelatorioPersonalizadoSemAberturaFicaDesabilitado)
{
    ExecutarComando(QStringLiteral("insert into relatorio (relatoriocod, relatoriodes) values (1, 'Vendas por UF')"));
    ExecutarComando(QStringLiteral("insert into menurel (menucod, menudes, menugrupo, menuatalho, menuform, menurelatoriocod) values"
                                   " (1, 'Vendas por UF', 10, '', 'rel1', 1)"));
    TFrameMenuArvore f;
    f.Atualizar();
    // The entry was inserted with an empty shortcut, and the item text is shortcut, dash and name,
    // which leaves the dash in front.
    QTreeWidgetItem *rel = item(f, QStringLiteral("-Vendas por UF"));
    ASSERT_NE(rel, nullptr);
    EXPECT_FALSE(rel->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(rel->toolTip(0), MotivoRotinaIndisponivel(QStringLiteral("rel1")));
    // An ordinary entry is checked alongside, so that a tree disabled as a whole would not pass.
    QTreeWidgetItem *cli = item(f, QStringLiteral("101-Cadastro de Clientes"));
    ASSERT_NE(cli, nullptr);
    EXPECT_TRUE(cli->flags() & Qt::ItemIsEnabled);

    DefinirAberturaRelatorioPersonalizado([](const QString &, int, const QString &) {});
    // The opener is installed after the tree was filled, and the entry's state is checked after
    // another Atualizar. The item is then looked up again, so nothing depends on the old pointer
    // surviving the refresh.
    f.Atualizar();
    rel = item(f, QStringLiteral("-Vendas por UF"));
    ASSERT_NE(rel, nullptr);
    EXPECT_TRUE(rel->flags() & Qt::ItemIsEnabled);
}

TEST_F(FrameMenuArvoreTest, PesquisaComAspasMostraOTextoENaoFalha)
{
    TFrameMenuArvore f;
    f.Atualizar();
    struct Caso {
        const char *busca;
        int grupos;
        int alturaPainel;
    };
    // Each case gives the text, the groups left in the tree and the height of the information
    // panel: 35 when something is found, 170 when nothing is. "MUNICIPIO" finds "Municípios", so
    // the search ignores case and accents, and quotes are matched as ordinary characters.
    const Caso casos[] = {{"d'água", 1, 35}, {"'", 1, 35}, {"x'; drop table menu; --", 0, 170}, {"MUNICIPIO", 1, 35}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.busca);
        f.EditBusca->setText(QString::fromUtf8(c.busca));
        QTest::keyClick(f.EditBusca, Qt::Key_Return);
        EXPECT_EQ(f.TreeMenu->topLevelItemCount(), c.grupos);
        EXPECT_TRUE(f.PanelInfoPesquisa->isVisibleTo(&f));
        EXPECT_EQ(f.PanelInfoPesquisa->height(), c.alturaPainel);
        EXPECT_TRUE(f.Label_texto_da_pesquisa->text().endsWith(QStringLiteral("\"") + QString::fromUtf8(c.busca) + QStringLiteral("\"")));
        if (c.grupos > 0) {
            EXPECT_TRUE(f.TreeMenu->topLevelItem(0)->isExpanded());
        }
    }
    // All 13 menu rows are still there, so the text with "drop table" was searched for and not run
    // as SQL.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from menu")), 13);
    f.EditBusca->clear();
    QTest::keyClick(f.EditBusca, Qt::Key_Return);
    EXPECT_FALSE(f.PanelInfoPesquisa->isVisibleTo(&f));
    // An empty search brings back the full tree with its three groups and hides the panel.
    EXPECT_EQ(f.TreeMenu->topLevelItemCount(), 3);
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 0);
}

// A name longer than the tree's width reads whole in its tooltip: "key-name" as the item shows it.
TEST_F(FrameMenuArvoreTest, DicaDoItemTrazONomeInteiro)
{
    TFrameMenuArvore f;
    f.resize(180, 500);
    f.show();
    f.Atualizar();
    // visualItemRect gives an empty rectangle for an entry inside a collapsed group, so the groups
    // are opened first.
    f.TreeMenu->expandAll();
    QTest::qWaitForWindowExposed(&f);
    int itens = 0;
    for (int i = 0; i < f.TreeMenu->topLevelItemCount(); ++i) {
        QTreeWidgetItem *g = f.TreeMenu->topLevelItem(i);
        // itens advances in the loop header, so entries skipped by the continue below are counted
        // too.
        for (int j = 0; j < g->childCount(); ++j, ++itens) {
            QTreeWidgetItem *it = g->child(j);
            if (!(it->flags() & Qt::ItemIsEnabled)) continue;
            const QRect r = f.TreeMenu->visualItemRect(it);
            // Tree views answer tooltips through their viewport, so the event goes there, with the
            // position in viewport coordinates and again in screen coordinates.
            QHelpEvent dica(QEvent::ToolTip, r.center(), f.TreeMenu->viewport()->mapToGlobal(r.center()));
            QCoreApplication::sendEvent(f.TreeMenu->viewport(), &dica);
            EXPECT_EQ(QToolTip::text(), it->text(0));
            EXPECT_TRUE(it->text(0).contains(u'-'));
            QToolTip::hideText();
        }
    }
    // Without this check an empty tree would pass, as the loops would have compared nothing.
    EXPECT_GT(itens, 0);
}

TEST_F(FrameMenuArvoreTest, HistoricoGuardaAsDezMaisNovas)
{
    // twelve routines of user 2 (the eleventh and twelfth newest go), and one of another user
    for (int i = 1; i <= 12; ++i)
        historico(2, QStringLiteral("rot%1").arg(i), QStringLiteral("2024-05-01 10:%1:00").arg(i, 2, 10, QLatin1Char('0')));
    historico(9, QStringLiteral("rot1"), QStringLiteral("2020-01-01 00:00:00"));
    LimparHistoricoAcesso();
    const auto q = AbrirConsulta(QStringLiteral("select string_agg(ha_menuform, ',' order by ha_data) from hist_acesso where ha_usuparcod = 2"));
    // Ordered by time, oldest first. Sorting by name would put rot10 before rot3 and hide a wrong
    // choice of rows.
    EXPECT_EQ(q->texto(QStringLiteral("string_agg")), QStringLiteral("rot3,rot4,rot5,rot6,rot7,rot8,rot9,rot10,rot11,rot12"));
    // This row is older than all of user 2's and still stays, so the ten are not counted over the
    // whole table.
    EXPECT_EQ(linhasHistorico(9), 1);
    // A second run finds exactly ten rows and must remove none.
    LimparHistoricoAcesso();
    EXPECT_EQ(linhasHistorico(2), 10);

    // an empty history stays empty
    EsvaziarHistoricoAcesso();
    EXPECT_NO_THROW(LimparHistoricoAcesso());
    EXPECT_EQ(linhasHistorico(2), 0);
}

TEST_F(FrameMenuArvoreTest, FecharAJanelaPrincipalAparaOHistorico)
{
    // Eleven rows, one above the limit, so that exactly the oldest, rot1 at 10:01, has to go.
    for (int i = 1; i <= 11; ++i)
        historico(2, QStringLiteral("rot%1").arg(i), QStringLiteral("2024-05-01 10:%1:00").arg(i, 2, 10, QLatin1Char('0')));
    {
        // The inner block destroys the main window before the counts are read, so closing and
        // destruction are both finished by then.
        TFormPrincipal principal;
        principal.show();
        EXPECT_TRUE(principal.close());
    }
    EXPECT_EQ(linhasHistorico(2), 10);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from hist_acesso where ha_menuform = 'rot1'")), 0);
}

TEST_F(FrameMenuArvoreTest, UltimasRotinasPorDataLimiteEDireitos)
{
    logar(QStringLiteral("restrito"), 7);
    historico(7, QStringLiteral("tstcli"), QStringLiteral("2024-05-01 10:00:00"));
    historico(7, QStringLiteral("tstmun"), QStringLiteral("2024-05-01 11:00:00"));
    historico(7, QStringLiteral("tstsenha"), QStringLiteral("2024-05-01 09:00:00"));
    historico(7, QStringLiteral("tstfun"), QStringLiteral("2024-05-01 12:00:00"));   // no right (any more)
    historico(7, QStringLiteral("tstinativa"), QStringLiteral("2024-05-01 12:30:00"));   // inactive
    TFrameMenuArvore f;
    f.Atualizar();
    // Newest first: 11:00, 10:00, 09:00. The two newest rows of all, at 12:00 and 12:30, are left
    // out because the user may not open them. The text drops accents as well as case: "Municípios"
    // becomes "MUNICIPIOS".
    EXPECT_EQ(recentes(f), (QStringList{QStringLiteral("103-CADASTROS => MUNICIPIOS"), QStringLiteral("101-CADASTROS => CADASTRO DE CLIENTES"),
                                        QStringLiteral("301-UTILITARIOS => ALTERAR SENHA")}));
    // The panel takes 25 for each listed row, so it is 75 high here and the filtered rows leave no
    // gap.
    EXPECT_EQ(f.Panel_hist_acesso->height(), 3 * 25);

    f.EditLimRotinas->setText(QStringLiteral("2"));
    QTest::keyClick(f.EditLimRotinas, Qt::Key_Return);
    EXPECT_EQ(recentes(f).size(), 2);
    f.EditLimRotinas->setText(QStringLiteral("0"));
    // Zero is a valid limit that shows no rows. It is not treated like an empty field.
    QTest::keyClick(f.EditLimRotinas, Qt::Key_Return);
    EXPECT_TRUE(recentes(f).isEmpty());
    EXPECT_EQ(LimiteRotinasRecentes(QString()), 5);
    // This number does not fit in a 32-bit int, and like the empty text above it falls back to 5.
    EXPECT_EQ(LimiteRotinasRecentes(QStringLiteral("99999999999999")), 5);

    // emptying the history asks first
    f.EditLimRotinas->setText(QStringLiteral("5"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    f.EsvaziarHistorico();
    // After "Não" all five rows are still stored, including the two that the list does not show.
    EXPECT_EQ(linhasHistorico(7), 5);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::mouseClick(f.LabelLimparHistorico, Qt::LeftButton);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?")));
    // Emptying removes the unlisted rows too, not just the three on the screen.
    EXPECT_EQ(linhasHistorico(7), 0);
    EXPECT_TRUE(recentes(f).isEmpty());
}

} // namespace
