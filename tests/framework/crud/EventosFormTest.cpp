/*
 * Exercises the shared behaviour of register windows: which buttons are enabled, how a window is
 * prepared for showing, what happens on leaving, how keys are handled and which helper dialog
 * comes to the front. The window under test is a bare widget whose buttons are found by object
 * name, and its dataset reads a small table through a source. Where a routine depends on the
 * dataset state, the test first puts it into browse, edit or insert, then calls the routine and
 * compares buttons, panels or state. Answers to questions are queued before the call that asks
 * them, since the dialogs block.
 */
#include "framework/crud/BarraStatus.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/EventosForm.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A register window as the older registers are: toolbar buttons by name, a status bar.
class JanelaCadastro : public QWidget {
public:
    // With completa false the window lacks tbExcluir and the status bar, to show that the routines
    // tolerate missing parts.
    explicit JanelaCadastro(bool completa = true)
    {
        setObjectName(QStringLiteral("FormTesteCadastro"));
        setWindowTitle(QStringLiteral("Zonas"));
        new QVBoxLayout(this);
        for (const char *n : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir", "tbSair"}) {
            if (!completa && qstrcmp(n, "tbExcluir") == 0) continue;
            auto *b = new QToolButton(this);
            b->setObjectName(QString::fromLatin1(n));
        }
        // tbListagem is an action, not a tool button, so the button helpers have to find both
        // kinds by name.
        auto *listagem = new QAction(this);
        listagem->setObjectName(QStringLiteral("tbListagem"));
        if (completa) CriarBarraStatus(this);
    }
    // Lists the enabled names in a fixed order without their "tb" prefix, so one string comparison
    // covers the whole toolbar: with just tbNovo and tbSair enabled it gives "Novo Sair". A
    // missing button reads the same as a disabled one.
    QString habilitados() const
    {
        QStringList r;
        for (const char *n : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbBuscar", "tbImprimir", "tbListagem", "tbSair"})
            if (BotaoExiste(const_cast<JanelaCadastro *>(this), QString::fromLatin1(n)) &&
                BotaoHabilitado(const_cast<JanelaCadastro *>(this), QString::fromLatin1(n)))
                r << QString::fromLatin1(n).mid(2);
        return r.join(u' ');
    }
};

class EventosFormTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("create table if not exists t_zona (zonacod integer primary key, zonades varchar(40))"));
        ExecutarComando(QStringLiteral("delete from t_zona"));
        ExecutarComando(QStringLiteral("insert into t_zona values (1, 'CENTRO'), (2, 'NORTE')"));
        ds.definirSQL(QStringLiteral("select * from t_zona where zonacod = :0"));
        ds.definirParametros(1);
        ds.abrir();
    }
    // The user, company and Ctrl flag are program-wide, so they are reset here to keep them from
    // leaking into the next test. A dialog that the test did not expect also fails here.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        CtrlPressionado = false;
    }
    TDataSet ds;
    TFonteDados fonte{&ds};
};

TEST_F(EventosFormTest, BotoesPorEstadoEDireitos)
{
    JanelaCadastro janela;
    struct Caso {
        const char *nome;
        const char *preparar; // "vazio", "registro", "edicao", "insercao"
        bool incluir, alterar, excluir;
        const char *habilitados;
        const char *estado;
    };
    // While browsing, a right counts just when there is a record to act on: without one, Alterar,
    // Excluir and Imprimir stay off even with all rights granted. In edit or insert Gravar is
    // enabled, and the granted rights enable nothing else.
    const Caso casos[] = {
        // the listing button is not this routine's: it keeps its state
        {"sem registro", "vazio", true, true, true, "Novo Buscar Listagem Sair", "Consultando"},
        {"com registro", "registro", true, true, true, "Novo Alterar Excluir Buscar Imprimir Listagem Sair", "Consultando"},
        {"sem direito de alterar", "registro", true, false, true, "Novo Excluir Buscar Imprimir Listagem Sair", "Consultando"},
        {"alterando", "edicao", true, false, false, "Gravar Listagem", "Alterando"},
        {"incluindo sem direito de alterar", "insercao", true, false, true, "Gravar Listagem", "Incluindo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ds.cancelar();
        ds.fechar();
        // Key 0 matches neither of the two rows, which gives the empty state; key 1 gives CENTRO.
        ds.definirParametros(qstrcmp(c.preparar, "vazio") == 0 ? 0 : 1);
        ds.abrir();
        if (qstrcmp(c.preparar, "edicao") == 0) ds.editar();
        if (qstrcmp(c.preparar, "insercao") == 0) ds.inserir();
        // The message is set anew for each row because updating the buttons in edit or insert must
        // clear panel 0, while browsing must keep it.
        DefinirTextoPainel(&janela, 0, QStringLiteral("mensagem"));
        AtualizarBotoesCadastro(&fonte, &janela, c.incluir, c.alterar, c.excluir);
        EXPECT_EQ(janela.habilitados(), QString::fromLatin1(c.habilitados));
        EXPECT_EQ(TextoPainel(&janela, 1), QString::fromLatin1(c.estado));
        EXPECT_EQ(TextoPainel(&janela, 0).isEmpty(), qstrcmp(c.preparar, "edicao") == 0 || qstrcmp(c.preparar, "insercao") == 0);
    }
    ds.cancelar();

    // a window without the delete button and without a status bar works
    JanelaCadastro incompleta(false);
    AtualizarBotoesCadastro(&fonte, &incompleta, true, true, true);
    MostrarEstadoBarra(&fonte, &incompleta);
    AtualizarBotoesCadastro(&fonte, nullptr, true, true, true);

    // program-wide rights, and the listing button follows the state
    PodeIncluirGlobal = false;
    PodeAlterarGlobal = true;
    PodeExcluirGlobal = false;
    AtualizarBotoesPermissaoGlobal(&fonte, &janela);
    EXPECT_EQ(janela.habilitados(), QStringLiteral("Alterar Buscar Imprimir Listagem Sair"));
    ds.editar();
    AtualizarBotoesPermissaoGlobal(&fonte, &janela);
    EXPECT_EQ(janela.habilitados(), QStringLiteral("Gravar"));
    ds.cancelar();
}

TEST_F(EventosFormTest, ExibicaoDaJanela)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (9001, 'EMPRESA TESTE LTDA', 'TESTE')"
                                   " on conflict (parcod) do nothing"));
    EmpresaAtual = 9001;
    UsuarioLogado = QStringLiteral("joao");
    // Set to the opposite of the expected result, so the true checked below must come from the
    // preparation.
    PodeMemorizar = false;
    JanelaCadastro janela;
    DefinirTextoPainel(&janela, 0, QStringLiteral("antigo"));
    // The dataset was opened on key 1 in SetUp; preparing the window reopens it with key 0, which
    // matches no row. The title gains the user name in capitals and the company's parfan, TESTE,
    // rather than its pardes.
    PrepararExibicaoForm(&janela, &fonte);
    EXPECT_TRUE(ds.ativo());
    EXPECT_TRUE(ds.vazio()) << "the register opens with no record";
    EXPECT_EQ(ds.parametro(0).toInt(), 0);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Zonas - [JOAO] - [TESTE]"));
    EXPECT_TRUE(PodeMemorizar);
    EXPECT_EQ(TextoPainel(&janela, 0), QString());
    PrepararExibicaoForm(&janela, &fonte);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Zonas - [JOAO] - [TESTE]")) << "shown again, one suffix";
    PrepararExibicaoForm(&janela, nullptr);
}

TEST_F(EventosFormTest, PerguntaAoSair)
{
    auto &resp = RespondedorDialogos::instancia();
    JanelaCadastro janela;
    bool gravacaoFalha = false;
    // The save on exit goes through this button, and the handler swallows the error, so
    // ConfirmarSaidaForm can learn of a failed save just from the dataset still being in edit.
    // That is why the failing row expects the window to stay.
    QObject::connect(janela.findChild<QToolButton *>(QStringLiteral("tbGravar")), &QToolButton::clicked, [&] {
        try {
            if (gravacaoFalha) throw Excecao(QStringLiteral("falhou"));
            ds.gravar();
        } catch (const Excecao &) {
            // the register's save handler shows the error and stays editing
        }
    });
    RegistrarFormAberto(&janela);

    struct Caso {
        const char *nome;
        bool editar;
        const char *resposta; // nullptr: no question expected
        bool falha;
        bool podeFechar;
        bool continuaEditando;
    };
    const Caso casos[] = {
        {"consultando fecha sem perguntar", false, nullptr, false, true, false},
        {"cancelar mantém a janela", true, "Cancelar", false, false, true},
        {"não descarta", true, "Não", false, true, false},
        {"sim grava", true, "Sim", false, true, false},
        {"sim com gravação falha mantém a janela", true, "Sim", true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        ds.cancelar();
        ds.reabrir();
        gravacaoFalha = c.falha;
        if (c.editar) {
            ds.editar();
            ds.campo(QStringLiteral("zonades")).definirValor(QStringLiteral("GRAVADO"));
            // A disabled QToolButton ignores click(), so the save path needs it enabled.
            janela.findChild<QToolButton *>(QStringLiteral("tbGravar"))->setEnabled(true);
        }
        if (c.resposta) resp.responder(QString::fromUtf8(c.resposta));
        // An accepted exit marks the form's entry as closed, so the form is registered again for
        // each row.
        RegistrarFormAberto(&janela);
        const bool pode = ConfirmarSaidaForm(&janela, &ds);
        EXPECT_EQ(pode, c.podeFechar);
        EXPECT_EQ(ds.editando(), c.continuaEditando);
        EXPECT_EQ(resp.textos().size(), c.resposta ? 1 : 0);
        if (c.resposta) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
        }
        EXPECT_EQ(ds.ativo(), !c.podeFechar) << "the dataset is closed when the window goes";
        EXPECT_EQ(LocalizarFormAberto(&janela)->aberto, !c.podeFechar);
        if (!pode) ds.cancelar();
        // Reopening reads the table again: gravar alone left GRAVADO among the dataset's pending
        // changes, so CENTRO must come back in the "Sim" row too.
        ds.fechar();
        ds.abrir();
        EXPECT_EQ(ds.campo(QStringLiteral("zonades")).texto(), QStringLiteral("CENTRO")) << "nothing reaches the database here";
    }
    RegistrarFormFechado(&janela);
}

TEST_F(EventosFormTest, TeclasDaJanela)
{
    auto &resp = RespondedorDialogos::instancia();
    JanelaCadastro janela;
    auto *abas = new QTabWidget(&janela);
    for (int i = 0; i < 3; ++i) abas->addTab(new QWidget, QStringLiteral("Aba %1").arg(i));
    int rolagens = 0;
    ds.aposRolar = [&rolagens](TDataSet &) { ++rolagens; };
    int topico = 0;
    DefinirExibidorAjuda([&topico](int t) { topico = t; });

    // Ctrl with the arrows walks the tabs round; without Ctrl nothing happens
    abas->setCurrentIndex(2);
    TratarTeclasForm(&fonte, Qt::Key_Right, 54, &janela, abas);
    EXPECT_EQ(abas->currentIndex(), 2);
    // Ctrl is remembered from one call to the next until SoltarTeclaCtrl clears it, so this press
    // applies to the arrows that follow. With three tabs, Right from index 2 wraps to 0 and Left
    // from 0 wraps to 2.
    TratarTeclasForm(&fonte, Qt::Key_Control, 54, &janela, abas);
    TratarTeclasForm(&fonte, Qt::Key_Right, 54, &janela, abas);
    EXPECT_EQ(abas->currentIndex(), 0) << "from the last tab to the first";
    TratarTeclasForm(&fonte, Qt::Key_Left, 54, &janela, abas);
    EXPECT_EQ(abas->currentIndex(), 2) << "from the first tab to the last";
    SoltarTeclaCtrl(Qt::Key_Control);
    TratarTeclasForm(&fonte, Qt::Key_Left, 54, &janela, abas);
    EXPECT_EQ(abas->currentIndex(), 2);

    TratarTeclasForm(&fonte, Qt::Key_F1, 54, &janela, abas);
    EXPECT_EQ(topico, 54);
    // The handler writes to the local topico, so it is removed before that variable goes out of
    // scope.
    DefinirExibidorAjuda(nullptr);

    // Esc while editing asks; No keeps the edit, Yes gives it up and refreshes
    janela.show();
    ds.editar();
    resp.responder(QStringLiteral("Não"));
    TratarTeclasForm(&fonte, Qt::Key_Escape, 54, &janela, nullptr);
    EXPECT_TRUE(ds.editando());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    resp.responder(QStringLiteral("Sim"));
    rolagens = 0;
    TratarTeclasForm(&fonte, Qt::Key_Escape, 54, &janela, nullptr);
    EXPECT_FALSE(ds.editando());
    EXPECT_EQ(rolagens, 1) << "after an edit the descriptions are refreshed";
    EXPECT_TRUE(janela.isVisible());
    ds.inserir();
    rolagens = 0;
    resp.responder(QStringLiteral("Sim"));
    TratarTeclasForm(&fonte, Qt::Key_Escape, 54, &janela, nullptr);
    EXPECT_FALSE(ds.editando());
    EXPECT_EQ(rolagens, 0) << "giving up an insert does not";
    // Esc while browsing closes the window
    TratarTeclasForm(&fonte, Qt::Key_Escape, 54, &janela, nullptr);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(EventosFormTest, DialogoAuxiliarVemParaFrente)
{
    JanelaCadastro janela;
    janela.show();
    QWidget aguarde, exclusao, outro;
    // The helper dialogs are recognised by object name; FormQualquer is a visible window that must
    // not be chosen.
    aguarde.setObjectName(QStringLiteral("FormAguarde"));
    exclusao.setObjectName(QStringLiteral("FormExc"));
    outro.setObjectName(QStringLiteral("FormQualquer"));
    for (QWidget *w : {&outro, &aguarde, &exclusao}) w->show();
    janela.activateWindow();
    // Activation arrives asynchronously from the window system, so the test waits for it; without
    // an active register window the later checks would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    TrazerDialogoFrente(&janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&exclusao)) << "the exclusion dialog comes before the wait window";
    exclusao.hide();
    TrazerDialogoFrente(&janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&aguarde));
    aguarde.hide();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    TrazerDialogoFrente(&janela);
    EXPECT_EQ(QApplication::activeWindow(), &janela) << "no auxiliary window: nothing changes";
}

} // namespace
