/*
 * Opens program routines by their menu key and checks which window results, who may open it and
 * what happens on failure. AbrirRotinaPorChave has three outcomes here: true when a window or
 * report was opened, false when the key names nothing, and an exception when the user lacks the
 * right or the factory fails. Factories come from RegistrarRotina, and the fixture's criadas and
 * abertas show how many windows were made and are open. Logged user, registered routines and menu
 * dataset are shared state, so a test sets them up before it opens a key.
 */
#include "BaseMenu.h"

#include "framework/data/DataSet.h"
#include "shell/MenuArvore.h"

namespace {

class DespachoRotinasTest : public BaseMenu {};

TEST_F(DespachoRotinasTest, ChavesQueNaoNomeiamRotina)
{
    // Upper and lower case are interchangeable in a key, but nothing else is forgiven: blanks are
    // not trimmed, and punctuation or accented letters never match. The list is read as UTF-8
    // because of the "ç".
    for (const char *chave : {"formxyz", " tstcli", "tstcli ", "", "tst cli", "form-cli", "tstcli;", "tstçli", "../tstcli"}) {
        SCOPED_TRACE(chave);
        EXPECT_FALSE(AbrirRotinaPorChave(QString::fromUtf8(chave)));
    }
    EXPECT_TRUE(criadas.isEmpty());
    // without a custom-report opener a report key names nothing either
    ExecutarComando(QStringLiteral("insert into relatorio (relatoriocod, relatoriodes) values (5, 'Rel')"));
    // The menu row for rel5 is complete, so the false below comes from the absent opener and not
    // from an unknown key.
    ExecutarComando(QStringLiteral("insert into menurel (menucod, menudes, menuform, menurelatoriocod) values (1, 'Rel', 'rel5', 5)"));
    EXPECT_FALSE(AbrirRotinaPorChave(QStringLiteral("rel5")));
}

TEST_F(DespachoRotinasTest, MesmaChaveDuasVezesUmaJanela)
{
    // Three spellings lead to the one lower-case key, so both counts stay at 1 through the whole
    // loop.
    for (const char *chave : {"tstcli", "TSTCLI", "TstCli"}) {
        SCOPED_TRACE(chave);
        EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 1);
        EXPECT_EQ(abertas(QStringLiteral("tstcli")), 1);
    }
    // Open windows are found by the class name given at registration, not by the menu key.
    QWidget *w = InstanciaFormulario(QStringLiteral("TJanela_tstcli"));
    ASSERT_NE(w, nullptr);
    w->showMinimized();
    ASSERT_TRUE(w->isMinimized());
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstcli")));
    EXPECT_FALSE(w->isMinimized()) << "the open window is restored";
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 1);
    int nos = 0;
    // FormsAbertos is the head of a singly linked list; it is walked to the end so that a
    // duplicate entry would be counted too.
    for (TipoForm *n = FormsAbertos; n; n = n->proximo)
        if (n->nome == QStringLiteral("TJanela_tstcli")) {
            ++nos;
            EXPECT_TRUE(n->aberto);
        }
    EXPECT_EQ(nos, 1) << "the open-window list holds it once";

    // closed (and freed), the slot empties and the next choice makes a new window
    w->close();
    // Closing merely schedules the deletion, and no event loop runs in the test, so the deferred
    // delete is delivered by hand. After this line w points to a freed window and must not be
    // used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(InstanciaFormulario(QStringLiteral("TJanela_tstcli")), nullptr);
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstcli")));
    EXPECT_EQ(criadas.value(QStringLiteral("tstcli")), 2);
}

TEST_F(DespachoRotinasTest, DuasChavesDaMesmaClasseUmaJanela)
{
    int feitas = 0;
    // QPointer turns null once its window is destroyed, so the final loop deletes either a live
    // window or null, never one that is already gone.
    QList<QPointer<QWidget>> proprias;
    QStringList ajustes;
    auto fabrica = [&]() -> QWidget * {
        ++feitas;
        auto *w = new TFormBase;
        proprias << w;
        return w;
    };
    // Both keys share a class name and a factory but have their own adjustment step. As the window
    // from tstusr is still open when tstusu is chosen, neither the factory nor the second
    // adjustment runs.
    RegistrarRotina(QStringLiteral("tstusr"), QStringLiteral("TFormUsrTeste"), fabrica, [&](QWidget *) { ajustes << QStringLiteral("usr"); });
    RegistrarRotina(QStringLiteral("tstusu"), QStringLiteral("TFormUsrTeste"), fabrica, [&](QWidget *) { ajustes << QStringLiteral("usu"); });
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstusr")));
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstusu")));
    EXPECT_EQ(feitas, 1);
    EXPECT_EQ(ajustes, QStringList{QStringLiteral("usr")}) << "an open window keeps the mode it was made with";
    // The registered functions refer to local variables of this test, so they have to be removed
    // before it returns; a later call would touch dead objects.
    RemoverRotinaRegistrada(QStringLiteral("tstusr"));
    RemoverRotinaRegistrada(QStringLiteral("tstusu"));
    for (const QPointer<QWidget> &w : proprias) delete w.data();
}

TEST_F(DespachoRotinasTest, UsuarioSoAlcancaAsChavesDeSeusDireitos)
{
    logar(QStringLiteral("restrito"), 7);
    struct Caso {
        const char *chave;
        bool permitida;
    };
    const Caso casos[] = {
        {"tstcli", true}, {"TSTMUN", true}, {"tstsenha", true},                      // his three keys
        {"tstfun", false}, {"tstped", false}, {"tstagua", false}, {"tstinativa", false},
        {"tstsecreta", false},
    };
    // Neither row may open anything: the one for tstfun belongs to another login, and tstsecreta
    // stays refused even though restrito now has a row for it.
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('restrito', 'tstsecreta'), ('outro', 'tstfun')"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        // Counters and the refusal message use the lower-case key, whatever spelling was asked
        // for; TSTMUN is counted under tstmun.
        const QString chave = QString::fromLatin1(c.chave).toLower();
        if (c.permitida) {
            EXPECT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(c.chave)));
            EXPECT_EQ(criadas.value(chave), 1);
        } else {
            try {
                AbrirRotinaPorChave(QString::fromLatin1(c.chave));
                ADD_FAILURE() << "a key without rights was opened";
            } catch (const ErroPermissaoRotina &e) {
                EXPECT_EQ(e.mensagem(), QStringLiteral("Usuário sem permissão de acesso à rotina: ") + chave);
            }
            // The right is checked before the factory runs, so a refused key leaves no window
            // behind.
            EXPECT_EQ(criadas.value(chave), 0);
        }
    }
    // a sibling program is refused before anything is looked for
    EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("formsped")), ErroPermissaoRotina);
    // no login, no rights
    logar(QString(), 0);
    // tstcli is a key restrito was allowed above, so the refusal here comes from the empty login.
    EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("tstcli")), ErroPermissaoRotina);
}

TEST_F(DespachoRotinasTest, JanelaLeOsDireitosDaPropriaChave)
{
    logar(QStringLiteral("restrito"), 7);
    TDataSet &menu = ObterDMConf()->QMenu;
    AbrirMenuArvore(menu, UsuarioLogado);
    ASSERT_EQ(MenuPermissoes(), &menu);
    // Puts the dataset on a different row on purpose. If opening tstmun did not move it, the
    // factory would read this row's rights and report excluir as true.
    ASSERT_TRUE(LocalizarRotinaMenu(menu, QStringLiteral("Alterar Senha"), QStringLiteral("301")));   // prive only
    // a "+" button opens another key: the menu dataset follows the key being opened
    bool incluir = false, alterar = false, excluir = false;
    // The rights are read inside the factory, while the window is being built, which is when a
    // real window would ask for them.
    RegistrarRotina(QStringLiteral("tstmun"), QStringLiteral("TJanela_tstmun"), [&]() -> QWidget * {
        LerPermissoesMenu(incluir, alterar, excluir);
        auto *w = new TFormBase;
        janelas << w;
        return w;
    });
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("tstmun")));
    EXPECT_TRUE(incluir);
    EXPECT_FALSE(alterar);
    EXPECT_FALSE(excluir);
    // and by its own key, whatever row is current
    menu.primeiro();
    LerPermissoesMenu(incluir, alterar, excluir, QString(), QStringLiteral("tstmun"));
    EXPECT_TRUE(incluir);
    EXPECT_FALSE(alterar);
}

TEST_F(DespachoRotinasTest, RelatorioPersonalizadoPelaChave)
{
    ExecutarComando(QStringLiteral("insert into relatorio (relatoriocod, relatoriodes) values (5, 'Vendas por UF')"));
    ExecutarComando(QStringLiteral("insert into menurel (menucod, menudes, menuform, menurelatoriocod) values (1, 'Vendas por UF', 'rel5', 5)"));
    QStringList abertos;
    // The opener receives the key in lower case, the report code and its description; asking for
    // REL5 therefore records "rel5|5|Vendas por UF".
    DefinirAberturaRelatorioPersonalizado([&](const QString &chave, int codigo, const QString &descricao) {
        abertos << chave + QStringLiteral("|") + QString::number(codigo) + QStringLiteral("|") + descricao;
    });
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("REL5")));
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("rel5")));
    EXPECT_EQ(abertos, (QStringList{QStringLiteral("rel5|5|Vendas por UF"), QStringLiteral("rel5|5|Vendas por UF")}))
        << "a new filter window each time";
    EXPECT_FALSE(AbrirRotinaPorChave(QStringLiteral("rel6")));

    logar(QStringLiteral("restrito"), 7);
    // A known report without the right throws, whereas the unknown rel6 returned false. The final
    // size of 3 shows that the refused call never reached the opener.
    EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("rel5")), ErroPermissaoRotina);
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('restrito', 'rel5')"));
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("rel5")));
    EXPECT_EQ(abertos.size(), 3);
}

TEST_F(DespachoRotinasTest, ErroDaJanelaChegaAoChamador)
{
    RegistrarRotina(QStringLiteral("tstfalha"), []() -> QWidget * { throw Excecao(QStringLiteral("falhou ao criar")); });
    EXPECT_THROW(AbrirRotinaPorChave(QStringLiteral("tstfalha")), Excecao);
    // A factory that throws leaves no entry behind, so the failed window is not taken for an open
    // one.
    EXPECT_EQ(InstanciaFormulario(QStringLiteral("tstfalha")), nullptr);
    RemoverRotinaRegistrada(QStringLiteral("tstfalha"));
    // A key containing a blank is already refused at registration; its factory is never called.
    EXPECT_THROW(RegistrarRotina(QStringLiteral("tst falha"), []() -> QWidget * { return nullptr; }), Excecao);
}

} // namespace
