// The start page's links, clicked as a user clicks them on the main window of the demo: each
// opens the window, handler or program its link names for a login that holds that routine's
// right, and a login without it gets the dispatcher's refusal; with a stock count open the
// telesales order stays closed with the count's message.
#include "estrada/EstradaTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/forms/FormsAbertos.h"
#include "shell/DMConf.h"
#include "shell/FormPrincipal.h"
#include "shell/GuardasMenuClassico.h"
#include "shell/ProgramasTeste.h"
#include "shell/Sessoes.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Clicks the start page's links as a login created for these cases, and looks for the window of
// the expected class or for a noted call of the NF-e program. The fixture writes the rows that
// bring the panels up and restores the company's setting afterwards. One table of links drives two
// passes: with the routine's right granted, and with it revoked between the drawing of the page
// and the click. Rights decide which panels show, so the order is rights, refresh, search for the
// link, click. The last case opens a stock count after the page is drawn and expects the order
// window to stay closed.
const QString kLoginPagina = QStringLiteral("inicio36");
constexpr int kPartePagina = 36401;   // the login's party: a representative with one customer

// The main window's start page, the program folder holding a noting "nfe40", and the rows
// that make every panel of the page show (removed again at the end).
class PaginaInicialTest : public EstradaTeste {
protected:
    // The order counts: the old setting is saved before criarLinhas overwrites it, the login's
    // rows exist before its session row, and the company's configuration is loaded last so that it
    // reads the changed setting.
    void SetUp() override
    {
        EstradaTeste::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // The file takes the NF-e program's name in the program folder, so a click on that link
        // leaves a note that can be counted instead of starting the real program.
        CriarProgramaTeste(m_pasta.filePath(QStringLiteral("nfe40")), kProgramaQueAnota);
        DefinirPastaPrograma(m_pasta.path());
        // A null setting is read as empty text here; removerLinhas turns empty text back into
        // null.
        m_mapeia = Texto(QStringLiteral("select coalesce(confmappv, '') from conf where confempparcod = 1"));
        criarLinhas();
        UsuarioLogado = kLoginPagina;
        ParceiroUsuarioLogado = kPartePagina;
        EnderecoSessao = QStringLiteral("10.0.36.40");
        // The row carries the address set above and the main connection's session, matching the
        // login to the session these cases run in.
        ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip, usuonlinesessao) "
                                       "values (1, :0, :1, :2)"),
                        {kPartePagina, EnderecoSessao, BancoTeste::principal()->sessao()});
        // An ended session would otherwise take the whole test run with it; here it becomes a
        // failure of the case.
        DefinirEncerramentoSessao([] { ADD_FAILURE() << "the session check ended the program"; });
        CarregarConfiguracaoEmpresa(Empresa);
    }
    // The loaded configuration is dropped as well as the row restored, so a later load reads the
    // demo's own setting and not the "S" written here.
    void TearDown() override
    {
        EstradaTeste::TearDown();
        DefinirEncerramentoSessao({});
        LiberarDMConf();
        removerLinhas();
        DefinirPastaPrograma(QString());
        EnderecoSessao.clear();
    }

    // Parties come before the roles, the login and the rights that name them, and the product
    // before its stock. The plain inserts pass over rows already there, such as those of par,
    // which removerLinhas leaves in place for the next case.
    static void criarLinhas()
    {
        // Orders and invoices are copies of existing demo rows, so every column not changed here
        // already holds a usable value. The orders' loop gives 936401 to AP, 936402 to EP, 936403
        // to AA and 936404 to MP; a further status needs a wider range in removerLinhas. The
        // temporary table is dropped on each pass because the next creates it under the same name.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parsit) values (36401, 'VENDEDORA DA PAGINA', 'A'), "
                 "(36410, 'CLIENTE NOVO DA PAGINA', 'A'), (36411, 'CLIENTE SEM VENDA DA PAGINA', 'A') on conflict do nothing",
                 "insert into rca (rcaparcod) values (36401) on conflict do nothing",
                 "insert into cli (cliparcod, clibloq) values (36410, 'N') on conflict do nothing",
                 "insert into cli (cliparcod, clibloq, clircaparcod, climuncodent) "
                 "select 36411, 'N', 36401, min(muncod) from mun on conflict do nothing",
                 "insert into usu (usulogin, ususenha, usufunparcod) values ('inicio36', '', 36401) on conflict do nothing",
                 "insert into privesp (privespusucod, privespacao) values (36401, 'ALTERAR_DADO_GERENCIAL_CLIENTE') on conflict do nothing",
                 "update conf set confmappv = 'S' where confempparcod = 1",
                 // orders pending, waiting, available for separation and in separation
                 "do $$ declare s text; n integer := 936401; begin"
                 " foreach s in array array['AP', 'EP', 'AA', 'MP'] loop"
                 "  create temp table h8_copia_pv as select * from pv where pvempparcod = 1 order by pvcod limit 1;"
                 "  update h8_copia_pv set pvcod = n, pvnumped = n, pvsta = s, pvbloq = 'N', pvsit = 'APROVADO',"
                 "   pvdtprog = current_date, pvcarcod = null;"
                 "  insert into pv select * from h8_copia_pv; drop table h8_copia_pv; n := n + 1;"
                 " end loop; end $$",
                 // an entry to update and an NF-e not sent
                 "do $$ begin"
                 " create temp table h8_copia_nf as select * from nf where nfempparcod = 1 order by nfcod limit 1;"
                 " update h8_copia_nf set nfcod = 936401, nfnum = 936401, nfserie = 'H8', nfsta = 'NA', nfcarcod = null, nfpvcarcod = null,"
                 "  nfopnfcod = (select min(opnfcod) from opnf where opnfnat = 'E' and opnftopnfcod <> 'AJ');"
                 " insert into nf select * from h8_copia_nf;"
                 " update h8_copia_nf set nfcod = 936402, nfnum = 936402, nftipoemissao = 'P',"
                 "  nfopnfcod = (select min(opnfcod) from opnf where opnfesp = 'NF' and opnfsta in ('C', 'GC') and opnftopnfcod <> 'AJ');"
                 " insert into nf select * from h8_copia_nf; drop table h8_copia_nf;"
                 " insert into nfe (nfenfcod) values (936402);"
                 " end $$",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxsta) values (936401, 1, 'CAIXA DA PAGINA', 'A') on conflict do nothing",
                 "insert into pro (procod, prodes, proncm, proref) values (936401, 'PRODUTO DA PAGINA', '10063021', 'H8-936401') "
                 "on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdemin) values (1, 936401, 0, 5) on conflict do nothing",
                 "insert into car (carcod, carempparcod, carsta, car_conf_cega_liberado) values (936401, 1, 'MT', 'S') on conflict do nothing",
             })
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Goes from dependent rows to the ones they name: the NF-e row before its invoice, stock
    // before product, rights and session before the login. The first delete also takes the orders
    // the login itself created by clicking on the new-order button, whose codes are not known
    // beforehand.
    void removerLinhas()
    {
        // Zero means that the case opened no stock count.
        if (m_inventario > 0) ExecutarComando(QStringLiteral("delete from inventario where inv_id = :0"), m_inventario);
        for (const char *sql : {
                 "delete from pv where pvcod between 936401 and 936404 or (pvcadusuparcod = 36401 and pvempparcod = 1)",
                 "delete from nfe where nfenfcod = 936402",
                 "delete from nf where nfcod in (936401, 936402)",
                 "delete from cx where cxcod = 936401",
                 "delete from est where estempparcod = 1 and estprocod = 936401",
                 "delete from pro where procod = 936401",
                 "delete from car where carcod = 936401",
                 "delete from privesp where privespusucod = 36401",
                 "delete from priv where privusulogin = 'inicio36'",
                 "delete from usuonline where usuonlineusuparcod = 36401",
                 "delete from usu where usulogin = 'inicio36'",
                 "delete from cli where cliparcod in (36410, 36411)",
                 "delete from rca where rcaparcod = 36401",
             })
            ExecutarComando(QString::fromUtf8(sql));
        ExecutarComando(QStringLiteral("update conf set confmappv = nullif(:0, '') where confempparcod = 1"), m_mapeia);
    }

    // The login holds exactly these rights.
    static void direitos(const QStringList &chaves)
    {
        // Cleared first, so that the rights given for the previous link do not carry over.
        ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0"), kLoginPagina);
        // A key may come twice in the list, once as the panel's right and once as the link's, as
        // formpvtl does for the pending orders; the conflict clause lets the second pass.
        for (const QString &c : chaves)
            ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', :1) "
                                           "on conflict do nothing"),
                            {kLoginPagina, c});
    }
    // Takes away one right and leaves the panel's others; the page already drawn is not refreshed
    // by it.
    static void revogar(const QString &chave)
    {
        ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {kLoginPagina, chave});
    }

    // The link of that caption: in the panel named, or the main window's own.
    static QLabel *link(TFormPrincipal &principal, const QString &painel, const QString &legenda)
    {
        // The panel is needed because captions repeat: "Clique aqui para acessar Pedidos" stands
        // in three panels and opens a different routine in each.
        QWidget *onde = painel.isEmpty() ? static_cast<QWidget *>(&principal) : principal.painelInicio(painel);
        if (!onde) return nullptr;
        // The caption must fill the text between two tags, so "Clique aqui para acessar Clientes"
        // does not match the longer "Clientes sem venda". It is escaped because the label holds
        // HTML.
        for (QLabel *l : onde->findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(u'>' + legenda.toHtmlEscaped() + u'<')) return l;
        return nullptr;
    }
    // A click on the link's first letters, as the user clicks it.
    static void clicar(QLabel *l)
    {
        // The tags are removed to measure the text as shown; the point then falls about three
        // letters in, at half height, because a click beside a link's letters does not activate
        // it.
        const QString texto = QString(l->text()).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        const QPoint ponto(l->contentsRect().left() + l->fontMetrics().horizontalAdvance(texto.left(3)), l->height() / 2);
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, ponto);
        // Lets the event loop run for a moment, so that work queued by the click is done before
        // the caller looks.
        QTest::qWait(20);
    }
    // The visible top-level window of the class.
    static QWidget *janela(const char *classe)
    {
        // Compares the object's actual class name, so a derived class does not count as a match.
        // Null means that no such window is visible, which the refusal cases expect.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String(classe)) return w;
        return nullptr;
    }
    // Every window the case opened closed; one that keeps itself open (an order still being
    // typed) is taken down, so that the next case starts from the start page alone.
    static void fecharJanelas(TFormPrincipal &principal)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &principal && w->isVisible()) w->close();
        // The list is asked for again because closing may have destroyed some of the windows in
        // the first one. Menus are passed over, being neither routines nor this case's to delete.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &principal && w->isVisible() && !qobject_cast<QMenu *>(w)) {
                w->hide();
                w->deleteLater();
            }
        // deleteLater waits for the event loop; this carries the deletions out now, before the
        // list of forms is released and the next link is clicked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LiberarListaForms();
    }
    // F5 makes the page follow the rights just written. The window is made active first because
    // the previous case may have left the focus elsewhere.
    void atualizar(TFormPrincipal &principal)
    {
        QApplication::setActiveWindow(&principal);
        QTest::keyClick(&principal, Qt::Key_F5);
        QTest::qWait(20);   // the new panels show
    }

    QTemporaryDir m_pasta;
    QString m_mapeia;
    // Set by the stock count case, so that TearDown removes the count even when a check ends the
    // case early.
    int m_inventario = 0;
    // One shared object for the whole run: texts and answers of an earlier step stay in it until
    // limpar.
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

// The right that shows a panel and the right that opens its link are kept apart, as they can
// differ: formnf shows the minimum stock panel, whose links open formsugestao_preco and
// frmrelestpreco.
struct CasoLink {
    const char *painel;      // "" for the main window's own links
    const char *legenda;
    QStringList direitosPainel;
    const char *chave;       // the routine the link opens
    const char *classe;      // its window ("" for the NF-e program)
};

// An empty list of rights means that the panel needs none beyond the link's own. formpvtl and
// formpv both open TFormPV, so for these two the class alone does not tell which routine ran.
const CasoLink kLinks[] = {
    {"Panel_pedidos_pendentes", "Clique aqui para acessar Pedidos", {"formpvtl"}, "formpvtl", "TFormPV"},
    {"PanelCx", "Clique aqui para acessar Fechamento de Caixa", {"formfechcx"}, "formfechcx", "TFormFechCX"},
    {"Panel_estoque_min", "Clique aqui para acessar Sugestão de Preço", {"formnf"}, "formsugestao_preco", "TFormSugestao_Preco"},
    {"Panel_notas_para_atualizar", "Clique aqui para acessar atualização de Entrada", {"formatuentr"}, "formatuentr", "TFormAtuEntr"},
    {"Panel_notas_nao_enviadas", "Clique aqui para acessar Nota Fiscal Eletrônica", {"nfe40"}, "nfe40", ""},
    {"Panel_estoque_min", "Clique aqui para acessar Relatório de Estoque", {"formnf"}, "frmrelestpreco", "TFrmRelEstPreco"},
    {"Panel_clientes_novos", "Clique aqui para acessar Clientes", {}, "formcli", "TFormCli"},
    {"Panel_pedidos_para_separar", "Clique aqui para acessar Pedidos", {"formmapped"}, "formmapped", "TFormMapPed"},
    {"Panel_pedidos_em_separacao", "Clique aqui para acessar Pedidos", {"formmapped"}, "formpv", "TFormPV"},
    {"Panel_clientes_sem_venda", "Clique aqui para acessar Clientes sem venda", {}, "formrelclientesemvenda", "TFormRelClienteSemVenda"},
    {"Panel_faturar_pedido", "Clique aqui para acessar Faturamento por pedido", {"formfatped"}, "formfatped", "TFormFatPed"},
    {"Panel_faturar_caregamento", "Clique aqui para acessar Faturamento por carregamento", {"formfat"}, "formfat", "TFormFat"},
    {"", "Catalogo de Produtos", {}, "formlistaprecoproduto", "TFormListaPrecoProduto"},
    {"", "Acessar Caixa de Entrada", {}, "formmensagem", "TFormMensagem"},
};

TEST_F(PaginaInicialTest, CadaLinkAbreSuaRotinaComODireitoDelaEsoComEle)
{
    TFormPrincipal principal;
    principal.resize(1366, 768);
    principal.show();
    QApplication::setActiveWindow(&principal);
    // The refresh is a key press, so the window must really be active before the first one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));

    // with the right: the routine opens, and never "Tela não encontrada"
    for (const CasoLink &c : kLinks) {
        const QString legenda = QString::fromUtf8(c.legenda), chave = QString::fromLatin1(c.chave);
        SCOPED_TRACE(legenda.toStdString() + " -> " + c.chave);
        direitos(c.direitosPainel + QStringList{chave});
        atualizar(principal);
        // Looked up again for each link, after the refresh, rather than kept from an earlier
        // drawing of the page.
        QLabel *l = link(principal, QString::fromLatin1(c.painel), legenda);
        ASSERT_NE(l, nullptr) << "panel shown: " << principal.paineisInicio().join(u' ').toStdString();
        resp.limpar();
        // Taken before the click, since the notes pile up over the whole case; what counts is one
        // more than before.
        const int chamadas = ChamadasPasta(m_pasta.path()).size();
        clicar(l);
        for (const QString &t : resp.textos()) EXPECT_FALSE(t.contains(QStringLiteral("Tela não encontrada"))) << t.toStdString();
        if (*c.classe) {
            QWidget *w = janela(c.classe);
            ASSERT_NE(w, nullptr) << "opened; dialogs: " << resp.textos().join(u'|').toStdString();
            // Here the class does not settle it, so a new order is made and its channel read back:
            // the login's newest order must be "TL".
            if (chave == QLatin1String("formpvtl")) {
                // the telesales order: a new order is a "TL" one
                auto *novo = w->findChild<QToolButton *>(QStringLiteral("tbNovo"));
                ASSERT_NE(novo, nullptr);
                resp.limpar();
                novo->click();
                EXPECT_EQ(Texto(QStringLiteral("select pvcanal from pv where pvcadusuparcod = :0 and pvempparcod = 1 order by pvcod desc limit 1"),
                                kPartePagina),
                          QStringLiteral("TL"));
            }
        } else {
            // The program is a separate process and writes its note some time after the click, so
            // the case waits for it.
            EXPECT_TRUE(EsperarChamadasPasta(m_pasta.path(), chamadas + 1)) << "the NF-e program started";
        }
        resp.limpar();
        // Windows may ask before closing, an order being typed for one. Four answers are a
        // reserve, not an expected number; the unused ones are cleared after the windows are gone.
        for (int i = 0; i < 4; ++i) resp.responder(QStringLiteral("Sim"));
        fecharJanelas(principal);
        resp.limpar();
    }

    // without it: the dispatcher's refusal, nothing opened
    for (const CasoLink &c : kLinks) {
        const QString legenda = QString::fromUtf8(c.legenda), chave = QString::fromLatin1(c.chave);
        SCOPED_TRACE(legenda.toStdString() + " without " + c.chave);
        // The right is granted at first even here: for links such as formfechcx it is also what
        // makes the panel show, and without it there would be no link to click.
        direitos(c.direitosPainel + QStringList{chave});
        atualizar(principal);
        QLabel *l = link(principal, QString::fromLatin1(c.painel), legenda);
        ASSERT_NE(l, nullptr);
        // Revoked after the page is drawn, so the refusal has to come from the check made at the
        // click and not from a hidden panel.
        revogar(chave);
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        const int chamadas = ChamadasPasta(m_pasta.path()).size();
        clicar(l);
        // Exactly one dialog: none would mean a silent refusal, and two that something else spoke
        // up too. The assert also guards the index on the next line.
        ASSERT_EQ(resp.textos().size(), 1);
        EXPECT_TRUE(resp.textos()[0].contains(QStringLiteral("Usuário sem permissão de acesso à rotina: ") + chave)) << resp.textos()[0].toStdString();
        // The refusal must also have stopped the routine: no window of the class, or for the NF-e
        // program no further noted call.
        if (*c.classe) EXPECT_EQ(janela(c.classe), nullptr);
        else EXPECT_EQ(ChamadasPasta(m_pasta.path()).size(), chamadas);
        fecharJanelas(principal);
    }
}

TEST_F(PaginaInicialTest, PedidosFicamFechadosComContagemDeEstoqueAberta)
{
    TFormPrincipal principal;
    principal.resize(1366, 768);
    principal.show();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    // The login holds the right, so a closed window can be put down to the stock count and not to
    // a missing permission.
    direitos({QStringLiteral("formpvtl")});
    atualizar(principal);
    QLabel *l = link(principal, QStringLiteral("Panel_pedidos_pendentes"), QStringLiteral("Clique aqui para acessar Pedidos"));
    ASSERT_NE(l, nullptr);
    // Checked before the count is inserted; one already open would make the refusal prove nothing
    // about the row added here.
    ASSERT_FALSE(ContagemEstoqueAberta(Empresa, false)) << "the demo has no open count";
    // The insert returns the new row's id, kept in the fixture for removerLinhas. The link was
    // found before this, so the count opens behind a page already drawn.
    m_inventario = Contar(QStringLiteral("insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (1, 'N', 'AB') returning inv_id"));
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    clicar(l);
    ASSERT_EQ(resp.textos().size(), 1);
    // Just the end of the text is compared, which leaves room for whatever the dialog puts before
    // the message.
    EXPECT_TRUE(resp.textos()[0].endsWith(QStringLiteral("Esta tela não pode ser aberta!\nEnquanto estiver aberto o processo de contagem de estoque.")))
        << resp.textos()[0].toStdString();
    EXPECT_EQ(janela("TFormPV"), nullptr);
}

} // namespace
