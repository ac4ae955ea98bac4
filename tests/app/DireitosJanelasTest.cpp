// Rights on every window: a login holding only the right to open a key's window never writes
// through it, whatever it clicks; the built-in login's actions are not held back; a window
// opened from another follows its own key, or its opener's.
#include "ProgramaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/AcoesProtegidas.h"
#include "framework/forms/FormBase.h"
#include "framework/session/DireitosMenu.h"
#include "framework/text/Acentos.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/DireitosTeste.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The login whose rights the tests rewrite. Tests that act as it assign it to the shared
// UsuarioLogado and put the other login back on their last line, so that the tests after them do
// not run with the reduced rights.
const QString kLogin = QStringLiteral("demo");

// Captions that name a write: a button or action whose caption begins so must be protected by
// a right, or declared by its window as writing nothing.
const char *const kVerbosGravacao[] = {"novo",     "nova",     "incluir", "alterar",  "gravar",    "salvar",   "excluir",
                                       "renumerar", "estornar", "efetivar", "faturar", "aprovar",   "autorizar", "lancar",
                                       "baixar",   "gerar",    "transmitir", "cancelar nf", "cancelar nota", "reabrir",
                                       "processar", "importar", "confirmar", "transferir", "antecipar", "renegociar", "conciliar"};

// Brings a caption to the form of the verb list: "&Lançar" loses the mnemonic mark, the accent and
// the capital and becomes "lancar". An object that is neither a button nor an action gives an
// empty text, which matches no verb.
QString Legenda(const QObject *o)
{
    QString t;
    // Must come before the next test, because check boxes and radio buttons are QAbstractButton
    // too and would otherwise return their text.
    if (qobject_cast<const QCheckBox *>(o) || qobject_cast<const QRadioButton *>(o)) return QString();   // fields, not actions
    if (auto *b = qobject_cast<const QAbstractButton *>(o)) t = b->text();
    else if (auto *a = qobject_cast<const QAction *>(o)) t = a->text();
    return RemoverAcentos(t.remove(u'&')).trimmed().toLower();
}

// Only the beginning of the caption counts: "Gravar e sair" matches "gravar", while "Não gravar"
// does not. The two-word entries keep a plain "Cancelar" out, since "cancelar" does not start with
// "cancelar nf".
bool PareceGravacao(const QObject *o)
{
    const QString legenda = Legenda(o);
    for (const char *v : kVerbosGravacao)
        if (legenda.startsWith(QLatin1String(v))) return true;
    return false;
}

// Label for the failure messages, object name and then normalised caption, as in tbGravar"gravar";
// an object without a name shows as "?".
QString Nome(const QObject *o)
{
    const QString legenda = Legenda(o);
    return (o->objectName().isEmpty() ? QStringLiteral("?") : o->objectName()) + u'"' + legenda + u'"';
}

// Writes of this connection's tables since the statistics were last flushed: the rows
// inserted, updated and deleted, as the server counts them.
qint64 EscritasRegistradas()
{
    // PostgreSQL holds back a session's table statistics for a while; forcing the next flush makes
    // the writes just done show in the sum below instead of being charged to a later action.
    ExecutarComando(QStringLiteral("select pg_stat_force_next_flush()"));
    QTest::qWait(5);
    // Drops the statistics this session may have cached, so that the sum is read anew.
    ExecutarComando(QStringLiteral("select pg_stat_clear_snapshot()"));
    // A running total over the user tables, meaningful only as the difference between two
    // readings. It also moves on an update, which leaves the number of rows as it was.
    return SelecionarValor(QStringLiteral("select coalesce(sum(n_tup_ins + n_tup_upd + n_tup_del), 0) from pg_stat_user_tables"))
        .toLongLong();
}

// Rows of every table of the database, by table.
QMap<QString, qint64> ContagemLinhas()
{
    QMap<QString, qint64> r;
    // A table name cannot be a bound value, so each count is built as text with the names quoted
    // by %I, run through query_to_xml and taken out of the XML as a number. The counts are exact,
    // and cover the ordinary tables of the public schema.
    TConsulta q(QStringLiteral(
        "select c.relname, (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %I.%I', n.nspname, c.relname), "
        "false, true, '')))[1]::text::bigint from pg_class c join pg_namespace n on n.oid = c.relnamespace "
        "where c.relkind = 'r' and n.nspname = 'public' order by 1"));
    q.abrir();
    for (; !q.eof(); q.proximo()) r.insert(q.valor(0).toString(), q.valor(1).toLongLong());
    return r;
}

// The login holds only the right to open every registered key.
void SomenteAbrir()
{
    // Clears the login's rows first, so rights left by another test do not add to the ones given
    // here.
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0"), {kLogin});
    // The key list travels as one array, and unnest makes a row of each key, with 'N' in the three
    // action flags.
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) "
                                   "select :0, 'N', 'N', 'N', k from unnest(cast(:1 as varchar[])) k"),
                    {kLogin, ArrayTextosSQL(ChavesRotinasRegistradas())});
}

// Opens the key's window as the dispatcher makes it; nullptr for handlers.
TFormBase *Abrir(const QString &chave)
{
    // Gives nullptr for an unregistered key, a key without a factory, a factory that makes nothing
    // and a window that is not a TFormBase. A window returned belongs to the caller, who ends it
    // with Fechar.
    const RotinaRegistrada *r = LocalizarRotinaRegistrada(chave);
    if (!r || !r->fabrica) return nullptr;
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // Queued before the factory runs, so that dialogs raised while the window is made or shown are
    // dismissed instead of waiting for a user.
    for (int i = 0; i < 8; ++i) resp.responderTecla(Qt::Key_Escape);
    QWidget *w = r->fabrica();
    if (!w) return nullptr;
    w->show();
    QCoreApplication::processEvents();
    auto *f = qobject_cast<TFormBase *>(w);
    // The caller never sees this widget, so it has to be destroyed here.
    if (!f) delete w;
    return f;
}

// Accepts a window that is null or already gone. Questions raised while it closes are answered
// "Não", objects waiting on deleteLater are destroyed at once, and unused answers are dropped so
// they do not reach the next window.
void Fechar(QPointer<TFormBase> f)
{
    if (!f) return;
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    for (int i = 0; i < 4; ++i) resp.responder(QStringLiteral("Não"));
    f->hide();
    delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resp.limpar();
}

// The argument must be a widget or a QAction, since whatever is not a widget is cast without a
// check. A widget also counts as disabled when a parent of it is.
bool Desabilitada(const QObject *o)
{
    if (auto *w = qobject_cast<const QWidget *>(o)) return w->testAttribute(Qt::WA_Disabled);
    return !static_cast<const QAction *>(o)->isEnabled();
}

class DireitosJanelasTest : public ProgramaTeste {};

// Offenders are gathered in lists over all the windows and asserted only at the end, so one run
// names every one of them instead of stopping at the first.
TEST_F(DireitosJanelasTest, QuemSoAbreAJanelaNuncaGravaPorEla)
{
    SomenteAbrir();
    UsuarioLogado = kLogin;
    QStringList mudaram, habilitadas, semRecusa, gravaram, semProtecao;
    int comAcoes = 0;
    for (const QString &chave : ChavesRotinasRegistradas()) {
        qint64 escritas = EscritasRegistradas();
        QPointer<TFormBase> f = Abrir(chave);
        if (!f) continue;
        // opening itself may write (an access log, a default row): only what the actions do counts
        escritas = EscritasRegistradas();
        const auto acoes = f->acoesProtegidas()->acoes();
        // Counting every table is done only for windows with protected actions; the second count
        // below is under the same condition.
        const QMap<QString, qint64> linhasAntes = acoes.isEmpty() ? QMap<QString, qint64>() : ContagemLinhas();
        if (!acoes.isEmpty()) ++comAcoes;
        for (QObject *o : f->findChildren<QObject *>()) {
            if (!qobject_cast<QAbstractButton *>(o) && !qobject_cast<QAction *>(o)) continue;
            // A caption that reads as a write is reported only if the window has neither protected
            // the object nor declared it as writing nothing.
            if (PareceGravacao(o) && !f->acoesProtegidas()->protegida(o) && !f->acoesProtegidas()->semGravacao(o))
                semProtecao << chave + u':' + Nome(o);
        }
        for (const auto &a : acoes) {
            // An action called earlier in this loop may have destroyed the window, which turns f
            // null; acoes is a copy, so walking it stays valid.
            if (!a.objeto || !f) continue;
            const QString nome = chave + u':' + Nome(a.objeto);
            if (!Desabilitada(a.objeto) || SeguraHabilitada(a.objeto)) habilitadas << nome;
            auto &resp = RespondedorDialogos::instancia();
            resp.limpar();
            for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
            ChamarAcao(a.objeto);
            if (!RecusaDeDireito(resp.textos())) semRecusa << nome;
            const qint64 depois = EscritasRegistradas();
            if (depois != escritas) gravaram << nome;
            // Moves the baseline so a write is charged to the action that made it: with readings
            // 100, 100 and 103, only the second action is listed, and later ones are not blamed
            // for its 3 rows.
            escritas = depois;
        }
        if (!acoes.isEmpty()) {
            const QMap<QString, qint64> linhasDepois = ContagemLinhas();
            // Compares table by table to name the ones that grew or shrank, which the single total
            // above cannot tell.
            for (auto it = linhasAntes.cbegin(); it != linhasAntes.cend(); ++it)
                if (linhasDepois.value(it.key()) != it.value()) mudaram << chave + u':' + it.key();
        }
        Fechar(f);
    }
    UsuarioLogado = QStringLiteral("zorvane");
    // Without a minimum, a run in which no window had protected actions would leave the lists
    // empty and pass.
    EXPECT_GT(comAcoes, 20);
    EXPECT_TRUE(semProtecao.isEmpty()) << "write actions with no right: " << semProtecao.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(habilitadas.isEmpty()) << "enabled without the right: " << habilitadas.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(semRecusa.isEmpty()) << "handlers that do not refuse: " << semRecusa.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(gravaram.isEmpty()) << "actions that wrote: " << gravaram.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(mudaram.isEmpty()) << "tables whose rows changed: " << mudaram.join(u' ').toStdString();
}

// The register, letter, invoice-maintenance, payroll and advance windows, one by one: a login
// holding only the view right finds each named write button disabled, and its handler called
// past the button refuses and writes nothing.
TEST_F(DireitosJanelasTest, SoVerNasJanelasDeDocumentosFolhaEVales)
{
    struct Caso {
        const char *chave;
        QStringList botoes;   // object names
    };
    const Caso casos[] = {
        {"formcte", {"tbNovo", "tbAlterar", "tbGravar"}},
        {"formnfcce", {"tbNovo", "tbGravar"}},
        {"formnfcceserv", {"tbNovo", "tbGravar"}},
        {"formmannfsai", {"tbAlterar", "tbGravar"}},
        {"formfolhapagamento", {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbGerar"}},
        {"formfolhapagcompleta", {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbGerar"}},
        {"formvale", {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir"}},
        {"formbaivale", {"tbGravar"}},
    };
    SomenteAbrir();
    UsuarioLogado = kLogin;
    for (const Caso &c : casos) {
        const QString chave = QString::fromLatin1(c.chave);
        SCOPED_TRACE(c.chave);
        QPointer<TFormBase> f = Abrir(chave);
        // These keys must open a window: a null here fails the test, where the walk over all keys
        // just skips it.
        ASSERT_FALSE(f.isNull());
        const QMap<QString, qint64> antes = ContagemLinhas();
        for (const QString &nome : c.botoes) {
            SCOPED_TRACE(nome.toStdString());
            QObject *o = f->findChild<QObject *>(nome);
            ASSERT_TRUE(o);
            EXPECT_TRUE(f->acoesProtegidas()->protegida(o));
            EXPECT_TRUE(Desabilitada(o));
            EXPECT_FALSE(SeguraHabilitada(o));
            auto &resp = RespondedorDialogos::instancia();
            resp.limpar();
            for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
            ChamarAcao(o);
            EXPECT_TRUE(RecusaDeDireito(resp.textos())) << resp.textos().join(u'|').toStdString();
        }
        // One comparison after all the buttons of the window, over every table and not only those
        // the window is about.
        EXPECT_EQ(ContagemLinhas(), antes);
        Fechar(f);
    }
    UsuarioLogado = QStringLiteral("zorvane");
}

// Sets no login of its own and calls no action; it only checks that each right is granted and each
// protected object is left enabled.
TEST_F(DireitosJanelasTest, OLoginComTodosOsDireitosTemAsAcoesLivres)
{
    QStringList presas;
    int acoes = 0;
    for (const QString &chave : ChavesRotinasRegistradas()) {
        QPointer<TFormBase> f = Abrir(chave);
        if (!f) continue;
        for (const auto &a : f->acoesProtegidas()->acoes()) {
            ++acoes;
            EXPECT_TRUE(f->permiteAcao(a.direito)) << chave.toStdString();
            if (!SeguraHabilitada(a.objeto)) presas << chave + u':' + Nome(a.objeto);
        }
        Fechar(f);
    }
    EXPECT_GT(acoes, 40);
    EXPECT_TRUE(presas.isEmpty()) << "held back from the built-in login: " << presas.join(QStringLiteral("; ")).toStdString();
}

TEST_F(DireitosJanelasTest, CadaAcaoSegueOSeuDireito)
{
    struct Caso {
        const char *chave;
        bool incluir, alterar, excluir;
    };
    // formban is tried with each right alone, so an action tied to the wrong right shows up;
    // formreg holds two rights together.
    const Caso casos[] = {
        {"formban", true, false, false}, {"formban", false, true, false}, {"formban", false, false, true},
        {"formcte", true, false, false}, {"formcte", false, true, false}, {"formreg", true, true, false},
    };
    UsuarioLogado = kLogin;
    for (const Caso &c : casos) {
        const QString chave = QString::fromLatin1(c.chave);
        SCOPED_TRACE(QStringLiteral("%1 i%2 a%3 e%4").arg(chave).arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        DarDireitos(kLogin, chave, c.incluir, c.alterar, c.excluir);
        QPointer<TFormBase> f = Abrir(chave);
        ASSERT_FALSE(f.isNull());
        // Filled by position, so the order must stay include, alter, delete.
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        int vistas = 0;
        for (const auto &a : f->acoesProtegidas()->acoes()) {
            ++vistas;
            // Checks both directions: with only the include right, an action protected by Incluir
            // must be enabled and one protected by Alterar must be held back.
            EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << Nome(a.objeto).toStdString();
        }
        // A window without protected actions would otherwise pass with nothing compared.
        EXPECT_GT(vistas, 0);
        Fechar(f);
    }
    UsuarioLogado = QStringLiteral("zorvane");
}

TEST_F(DireitosJanelasTest, JanelaAbertaDeOutraSegueSuaChaveOuADaQueAAbriu)
{
    UsuarioLogado = kLogin;
    // The two keys get opposite rights, so each check below tells which key is being followed.
    DarDireitos(kLogin, QStringLiteral("formban"), true, false, false);
    DarDireitos(kLogin, QStringLiteral("formreg"), false, true, true);

    // a detail window made by another, with no key of its own: its opener's rights
    QPointer<TFormBase> abridora = Abrir(QStringLiteral("formban"));
    ASSERT_FALSE(abridora.isNull());
    auto *detalhe = new TFormBase(abridora);
    auto *botaoInclui = new QPushButton(QStringLiteral("Incluir"), detalhe->corpo());
    detalhe->protegerAcao(botaoInclui, TDireito::Incluir);
    auto *botaoAltera = new QPushButton(QStringLiteral("Alterar"), detalhe->corpo());
    detalhe->protegerAcao(botaoAltera, TDireito::Alterar);
    detalhe->show();
    EXPECT_EQ(detalhe->chaveMenuJanela(), QStringLiteral("formban"));
    EXPECT_TRUE(SeguraHabilitada(botaoInclui));
    EXPECT_FALSE(SeguraHabilitada(botaoAltera));

    // the same window given a key of its own follows that key
    detalhe->definirChaveMenu(QStringLiteral("formreg"));
    // The buttons were protected under the opener's key; both results turn round, which shows that
    // changing the key re-evaluates actions already protected.
    EXPECT_FALSE(SeguraHabilitada(botaoInclui));
    EXPECT_TRUE(SeguraHabilitada(botaoAltera));
    delete detalhe;

    // a window opened through the dispatcher from another ("+" buttons) takes its own key
    QApplication::setActiveWindow(abridora);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formreg")));
    auto *aberta = qobject_cast<TFormBase *>(InstanciaFormulario(QStringLiteral("TFormReg")));
    // When the lookup by class name finds nothing, any other visible TFormBase is taken as the
    // window just opened.
    if (!aberta)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TFormBase *>(w); f && f->isVisible() && f != abridora) aberta = f;
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->chaveMenuJanela(), QStringLiteral("formreg"));
    // The opener holds the include right and lacks the delete one, so these two results could not
    // come from its key.
    EXPECT_FALSE(aberta->permiteAcao(TDireito::Incluir));
    EXPECT_TRUE(aberta->permiteAcao(TDireito::Excluir));
    // Closed before its opener, because aberta is a plain pointer and would dangle if the opener's
    // destruction took the window with it.
    Fechar(aberta);
    Fechar(abridora);
    UsuarioLogado = QStringLiteral("zorvane");
}

} // namespace
