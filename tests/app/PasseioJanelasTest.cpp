// Every registered window and menu key walked as a user of the all-rights login on a 1366×768
// screen. Every menu key opens its window (the few that cannot open here are in one table, each with its
// reason): an exception, a refusal or a window closed at once fails naming the key. Then every
// page is walked: each tab of its tab bars clicked and each tick box that shows a panel ticked,
// and on every page so reached:
// - the window fits the screen (or is maximised);
// - no two visible buttons share an Alt letter;
// - Tab from the first input reaches every input, one Tab leaves each of them, it never stops
//   on a read-only edit or a list's button, and one field only is highlighted at a time; Enter
//   never stops on a read-only edit or a list's button either;
// - a click on each section of a date (day, month, year, past its text) and 01122026 give
//   01/12/2026, and one Tab leaves the date;
// - a click after the value of each amount (an edit showing 0,00), 150 and Tab leave 150;
// - Tab, Shift+Tab and Enter in each editable grid stop only on editable columns;
// - a click in each lookup's code, then on its button, opens one list, whose choice fills only
//   its own fields; the code chosen, left with Tab, and typed again and left, opens no list;
// - a click on a mark column's first mark leaves that row current, Space flips it once and
//   keeps row and column, Down and Space flip the next row alone, a double click flips a row
//   once, no editor opens, and its title marks every row;
// - every list title reads as a caption: no UTF-8 read as Latin-1 ("CÃ³digo"), no raw or folded
//   column name ("check", "Tdvnf id");
// - every dialog the walk reaches (opened by its steps, or by a settings, options or details
//   button it clicks) is keyed too: its lists' titles, one Alt letter per button, each reaching
//   its button alone, and Return on its focused Fechar or Cancelar closing it.
// A register window (Novo on its toolbar) then gets Novo and a typed value: Esc asks to give up,
// Sair asks to save, and "Não" leaves every table as it was. Every window is closed as a user
// closes it, its questions answered by their captions. The keys are walked in parts, each
// its own test, so the parts run side by side.
#include "ProgramaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/LetrasAlt.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/grid/NavegacaoGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/ComportamentoEntrada.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FormPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/AtalhoBotao.h"
#include "support/EscolhaPesquisa.h"
#include "support/Usuario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <stdexcept>
#include <string_view>

namespace {

// The users' screen: a laptop's.
constexpr int kLarguraTela = 1366, kAlturaTela = 768;
// The keys are walked in this many parts, each a test of its own.
constexpr int kPartesPasseio = 8;
// Pages (tab and tick states) walked at most in one window.
constexpr int kLimitePaginasPasseio = 60;

// The keys that cannot open a window here, and why. Nothing else may fail to open.
const QMap<QString, QString> &ChavesQueNaoAbremPasseio()
{
    static const QMap<QString, QString> t{
        {QStringLiteral("atualizazorvane"), QStringLiteral("starts the sibling program atualizazorvane")},
        {QStringLiteral("boletolaser"), QStringLiteral("starts the sibling program BoletoLaser")},
        {QStringLiteral("contmovimentacao"), QStringLiteral("starts the sibling program movimentacoes")},
        {QStringLiteral("exportcontabil"), QStringLiteral("starts the accounting export program named in the company's settings")},
        {QStringLiteral("fincpsispag"), QStringLiteral("starts the sibling program sispag")},
        {QStringLiteral("fluxocaixa"), QStringLiteral("starts the sibling program fluxocaixa")},
        {QStringLiteral("formmeta"), QStringLiteral("its window belongs to a subsystem not built yet (the program's list of keys still to come)")},
        {QStringLiteral("formsped"), QStringLiteral("starts the sibling program spedfiscal")},
        {QStringLiteral("nfe40"), QStringLiteral("starts the sibling program nfe40")},
        {QStringLiteral("quorda"), QStringLiteral("starts the sibling program exportaquorda")},
        {QStringLiteral("tribprodutos"), QStringLiteral("writes the tax-group worksheet on the desktop, no window")},
        {QStringLiteral("webtalvik"), QStringLiteral("opens the web module in the browser")},
    };
    return t;
}

// Windows whose own rule differs from what a check asks of every window, each with the rule:
// what the check sees there is the window's rule, not a fault. An entry that no longer shows
// it fails the run (the window changed: look again and take it off or mend it).
struct FalhaConhecidaPasseio {
    const char *verificacao;
    const char *chave;
    const char *defeito;
};

const QList<FalhaConhecidaPasseio> &FalhasConhecidasPasseio()
{
    // check, key, the window's rule
    static const QList<FalhaConhecidaPasseio> t{
        {"cadastro-dados", "formlancconfcega", "the conference header is stored at Novo and stays after a give-up (the items already stored too)"},
        {"cadastro-dados", "formpv", "the order exists in pv from Novo; giving it up marks the stored row EX"},
        {"cadastro-dados", "formpvadmin", "the order window: the order exists in pv from Novo; giving it up marks the stored row EX"},
        {"cadastro-dados", "formpvbalcao", "the counter order is stored at Novo; an order given up is excluded (EX)"},
        {"cadastro-dados", "formpvtl", "the order window: the order exists in pv from Novo; giving it up marks the stored row EX"},
        {"cadastro-dados", "formpvtlpassivo", "the order window: the order exists in pv from Novo; giving it up marks the stored row EX"},
        {"cadastro-esc", "formdivcarregamento", "Novo only picks a loading to view; editing starts at Alterar, and Esc while viewing closes"},
        {"cadastro-esc", "formdivped", "Novo only picks a loading to view; editing starts at Alterar, and Esc while viewing closes"},
        {"cadastro-esc", "formdivpv", "Novo only picks a loading to view; editing starts at Alterar, and Esc while viewing closes"},
        {"titulo-lista", "formcarnf", "its invoice grid's titles are its own small-letter captions (\"número\", \"série\", \"cliente\", \"descrição\")"},
        {"titulo-lista", "formpagdoc", "its document grids title the paid value and the status, settlement and employee columns by their names"},
        {"titulo-lista", "frmctrlcontagemest", "the stock snapshot columns of its products grid carry their names"},
        {"titulo-lista", "frmrelprecmedio", "its operation-type column is titled \"tipo\", its own caption"},
    };
    return t;
}

// One failure of the walk: the check that failed, the key and what was seen.
struct FalhaPasseio {
    QString verificacao;
    QString chave;
    QString texto;
    QString semPagina;   // the text without the page it was seen on
};

class FalhasPasseio {
public:
    // A failure seen again on another page of the window is told once.
    void falhar(const char *verificacao, const QString &chave, const QString &texto, const QString &pagina = QString())
    {
        for (const FalhaPasseio &f : m_falhas)
            if (f.verificacao == QLatin1String(verificacao) && f.chave == chave && f.semPagina == texto) return;
        falharEm(verificacao, chave, texto, pagina.isEmpty() ? texto : pagina + QStringLiteral(": ") + texto);
    }
    void falharEm(const char *verificacao, const QString &chave, const QString &semPagina, const QString &texto)
    {
        m_falhas.append({QString::fromLatin1(verificacao), chave, texto, semPagina});
        std::printf("[passeio-falha] %s %s: %s\n", verificacao, qPrintable(chave), qPrintable(QString(texto).replace(u'\n', QStringLiteral(" / "))));
        std::fflush(stdout);
    }
    bool vazio() const { return m_falhas.isEmpty(); }
    // What the windows of the table show by their own rule taken out (printed with the rule); an
    // entry for one of the keys walked that no longer shows it fails.
    void separarConhecidas(const QList<FalhaConhecidaPasseio> &conhecidas, const QStringList &chavesPercorridas)
    {
        for (const FalhaConhecidaPasseio &k : conhecidas) {
            const QString chave = QString::fromLatin1(k.chave);
            if (!chavesPercorridas.contains(chave)) continue;
            bool viu = false;
            for (qsizetype i = m_falhas.size() - 1; i >= 0; --i)
                if (m_falhas.at(i).verificacao == QLatin1String(k.verificacao) && m_falhas.at(i).chave == chave) {
                    viu = true;
                    std::printf("[passeio] the window's own rule: %s %s: %s\n", k.verificacao, k.chave, k.defeito);
                    m_falhas.removeAt(i);
                }
            if (!viu)
                falhar(k.verificacao, chave,
                       QStringLiteral("listed as behaving by its own rule (%1), but the walk no longer sees it").arg(QString::fromUtf8(k.defeito)));
        }
    }
    bool contem(const QString &chave) const
    {
        for (const FalhaPasseio &f : m_falhas)
            if (f.chave == chave) return true;
        return false;
    }
    // Per check, the keys that failed it; then every failure.
    QString relatorio() const
    {
        QMap<QString, QStringList> porVerificacao;
        for (const FalhaPasseio &f : m_falhas)
            if (!porVerificacao[f.verificacao].contains(f.chave)) porVerificacao[f.verificacao] << f.chave;
        QString r;
        for (auto it = porVerificacao.cbegin(); it != porVerificacao.cend(); ++it)
            r += it.key() + QStringLiteral(": ") + it.value().join(u' ') + u'\n';
        r += u'\n';
        for (const FalhaPasseio &f : m_falhas) r += f.verificacao + u' ' + f.chave + QStringLiteral(": ") + f.texto + u'\n';
        return r;
    }

private:
    QList<FalhaPasseio> m_falhas;
};

QString NomePasseio(const QWidget *w)
{
    if (!w) return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool PareceErro(const QString &texto)
{
    const QString t = texto.toLower();
    for (const char *s : {"tela não encontrada", "exception", "exceção", "erro", "falhou", "falha ao", "sem permissão"})
        if (t.contains(QString::fromUtf8(s))) return true;
    return false;
}

// The edit inside a date, spin or combo box is that box's.
bool InternoPasseio(const QWidget *w)
{
    return w && (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()));
}

// The control the user works in: a spin, date or combo box rather than the edit inside it.
QWidget *FocoPasseio()
{
    QWidget *f = QApplication::focusWidget();
    if (f && InternoPasseio(f)) return f->parentWidget();
    return f;
}

// An input a user types or chooses in.
bool EntradaPasseio(QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (InternoPasseio(w)) return false;
    if (auto *e = qobject_cast<QLineEdit *>(w)) return !e->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return !s->isReadOnly();
    if (qobject_cast<QComboBox *>(w)) return true;
    return false;
}

// A field that can show the highlight of the focused field.
bool CampoDestacavelPasseio(QWidget *w)
{
    if (!w->isVisible() || InternoPasseio(w)) return false;
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
           || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
}

bool MensagemPasseio(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) || qobject_cast<const QInputDialog *>(w)
           || QLatin1String(w->metaObject()->className()) == QLatin1String("TFormMens");
}

// Records every top-level window shown while it lives: the windows a routine opens as dialogs.
class ObservadorJanelasPasseio : public QObject {
public:
    ObservadorJanelasPasseio() { qApp->installEventFilter(this); }
    ~ObservadorJanelasPasseio() override { qApp->removeEventFilter(this); }
    QStringList dialogos;   // class names of the dialogs shown that were not messages

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && (qobject_cast<QDialog *>(w) || w->isModal()) && !MensagemPasseio(w)
                && !qobject_cast<TFormPesquisa *>(w))
                dialogos << QString::fromLatin1(w->metaObject()->className());
        }
        return QObject::eventFilter(o, e);
    }
};

// The walk's opening of one key: opened through the dispatcher as the menu opens it, every
// dialog it raises given up. The window it showed, or nullptr; a failure naming the key when
// the key should open and did not.
struct AberturaPasseio {
    QPointer<QWidget> janela;
    QString falha;          // empty when the key behaved
    QString semJanela;      // why no window is walked (a key of the table, a routine that is a dialog)
    QStringList dialogos;
};

AberturaPasseio AbrirChavePasseio(const QString &chave)
{
    AberturaPasseio r;
    const auto &tabela = ChavesQueNaoAbremPasseio();
    if (tabela.contains(chave)) {
        r.semJanela = tabela.value(chave);
        return r;
    }
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) antes.insert(w);
    ObservadorJanelasPasseio observador;
    QString erro;
    try {
        if (!AbrirRotinaPorChave(chave)) erro = QStringLiteral("the dispatcher does not know the key");
    } catch (const Excecao &e) {
        erro = QStringLiteral("raised while opening: ") + e.mensagem();
    } catch (const std::exception &e) {
        erro = QStringLiteral("raised while opening: ") + QString::fromUtf8(e.what());
    } catch (...) {
        erro = QStringLiteral("raised an unknown exception while opening");
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    r.dialogos = resp.textos();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w) && !w->isModal() && !qobject_cast<QDialog *>(w)) {
            r.janela = w;
            QApplication::setActiveWindow(w);
            break;
        }
    QStringList erros;
    if (!erro.isEmpty()) erros << erro;
    for (const QString &t : r.dialogos)
        if (PareceErro(t)) erros << QStringLiteral("said \"") + t.left(160) + u'"';
    if (!r.janela && erros.isEmpty()) {
        if (!observador.dialogos.isEmpty()) r.semJanela = QStringLiteral("opened as the dialog ") + observador.dialogos.join(u',');
        else
            erros << QStringLiteral("no window stayed open")
                         + (r.dialogos.isEmpty() ? QString() : QStringLiteral("; it said \"") + r.dialogos.join(u'|').left(200) + u'"');
    }
    if (!erros.isEmpty()) r.falha = chave + QStringLiteral(": ") + erros.join(QStringLiteral("; "));
    resp.limpar();
    return r;
}

// The lookups' buttons of the window: Tab never stops on them.
QSet<QWidget *> BotoesListaPasseio(QWidget *janela)
{
    QSet<QWidget *> r;
    for (TCriadorLookup *l : janela->findChildren<TCriadorLookup *>())
        if (l->Botao) r.insert(l->Botao);
    return r;
}

// What walks one window: its key, the failures, and what was checked already.
struct CtxPasseio {
    CtxPasseio(const QString &k, QWidget *w, FalhasPasseio *f) : chave(k), janela(w), falhas(f) {}
    QString chave;
    QPointer<QWidget> janela;
    FalhasPasseio *falhas;
    QString pagina;   // where the walk is ("tab Itens", "tick Rotativo")
    int paginas = 0, marcas = 0, cadastros = 0, dialogos = 0;
    QSet<QWidget *> datasVistas, gradesVistas, barrasVistas, marcasVistas, valoresVistos, gradesEdicaoVistas;
    QSet<TCriadorLookup *> lookupsVistos;
    QSet<QAbstractButton *> selecionados;

    bool aberta() const { return janela && janela->isVisible(); }
    void falhar(const char *verificacao, const QString &texto)
    {
        falhas->falhar(verificacao, chave, texto, pagina);
    }
};

// The controls found, each guarded: a step of the walk may rebuild a page.
template <class T>
QList<QPointer<T>> GuardadosPasseio(const QList<T *> &controles)
{
    return QList<QPointer<T>>(controles.cbegin(), controles.cend());
}

void ResponderEscPasseio()
{
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
}

// Inside the screen, or maximised: the window with its frame, as the window system draws it,
// within the screen's free area, on a screen no larger than 1366x768.
void CabePasseio(CtxPasseio &c)
{
    QWidget *w = c.janela;
    const QScreen *tela = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela->availableGeometry();
    if (tela->geometry().width() > kLarguraTela || tela->geometry().height() > kAlturaTela) {
        c.falhar("cabe", QStringLiteral("the walk runs on a %1x%2 screen, larger than 1366x768").arg(tela->geometry().width()).arg(tela->geometry().height()));
        return;
    }
    if (w->isMaximized() || w->isFullScreen()) return;
    const QRect q = w->frameGeometry();
    if (q.width() > area.width() || q.height() > area.height())
        c.falhar("cabe", QStringLiteral("%1x%2 does not fit a 1366x768 screen").arg(w->width()).arg(w->height()));
    else if (!area.contains(q))
        c.falhar("cabe", QStringLiteral("%1x%2 at %3,%4 leaves a 1366x768 screen").arg(w->width()).arg(w->height()).arg(q.left()).arg(q.top()));
}

// No two visible, enabled buttons on one Alt letter.
void LetrasAltPasseio(CtxPasseio &c)
{
    QMap<int, QStringList> porLetra;
    for (QAbstractButton *b : c.janela->findChildren<QAbstractButton *>()) {
        if (b->window() != c.janela || !b->isVisible() || !b->isEnabled()) continue;
        const QKeySequence m = QKeySequence::mnemonic(b->text());
        if (m.isEmpty()) continue;
        porLetra[m[0].key()] << b->text().remove(u'&');
    }
    for (auto it = porLetra.cbegin(); it != porLetra.cend(); ++it)
        if (it.value().size() > 1)
            c.falhar("alt", QStringLiteral("Alt+%1 on %2").arg(QKeySequence(it.key()).toString(), it.value().join(QStringLiteral(" and "))));
}

// The fields shown highlighted now.
QStringList DestacadosPasseio(QWidget *janela)
{
    QStringList r;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (w->window() == janela && CampoDestacavelPasseio(w) && DestacadoCampo(w)) r << NomePasseio(w);
    return r;
}

// Tab from the first input of the page: it reaches every input; one Tab leaves each input;
// it never stops on a read-only edit or a list's button; one field only is highlighted.
void TabPasseio(CtxPasseio &c)
{
    QWidget *janela = c.janela;
    QList<QWidget *> entradas;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (w->window() == janela && EntradaPasseio(w)) entradas << w;
    if (entradas.isEmpty()) return;
    // the first input in the focus chain
    QWidget *primeiro = nullptr;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (entradas.contains(w)) {
            primeiro = w;
            break;
        }
    if (!primeiro) primeiro = entradas.first();
    const QSet<QWidget *> botoesLista = BotoesListaPasseio(janela);
    Usuario u(janela);
    primeiro->setFocus(Qt::TabFocusReason);   // the walk starts there
    Usuario::processar();
    QSet<QWidget *> vistos;
    QWidget *anterior = nullptr;
    int parado = 0;
    const int limite = int(entradas.size()) * 3 + 20;
    // the walk goes on until every input was reached: the buttons, boxes and grids Tab passes
    // on the way are no inputs
    const QSet<QWidget *> aAlcancar(entradas.cbegin(), entradas.cend());
    qsizetype alcancadas = 0;
    for (int i = 0; i < limite && alcancadas < aAlcancar.size(); ++i) {
        QWidget *f = FocoPasseio();
        if (!f || f->window() != janela) break;   // a dialog or another window took the focus
        if (aAlcancar.contains(f) && !vistos.contains(f)) ++alcancadas;
        vistos.insert(f);
        if (auto *e = qobject_cast<QLineEdit *>(f); e && e->isReadOnly() && f != anterior)
            c.falhar("tab-somente-leitura", QStringLiteral("Tab stops on the read-only %1").arg(NomePasseio(f)));
        if (botoesLista.contains(f) && f != anterior) c.falhar("tab-botao-lista", QStringLiteral("Tab stops on the list button %1").arg(NomePasseio(f)));
        if (const QStringList d = DestacadosPasseio(janela); d.size() > 1)
            c.falhar("destaque", QStringLiteral("%1 highlighted together").arg(d.join(QStringLiteral(", "))));
        if (f == anterior) {
            // an input gives the focus up on one Tab; a grid or a memo may keep it
            if (aAlcancar.contains(f) && parado == 0) c.falhar("tab-fica", QStringLiteral("one Tab does not leave %1").arg(NomePasseio(f)));
            if (++parado > 2) break;
        } else {
            parado = 0;
        }
        anterior = f;
        ResponderEscPasseio();
        u.tab();
        if (!c.aberta()) return;
    }
    QStringList faltam;
    for (QWidget *w : entradas)
        if (!vistos.contains(w) && EntradaPasseio(w)) faltam << NomePasseio(w);
    if (!faltam.isEmpty()) c.falhar("tab-alcance", QStringLiteral("Tab never reaches ") + faltam.join(u','));
}

// Enter from the first input of the page, as far as it moves on: it never stops on a read-only
// edit or a list's button either.
void EnterPasseio(CtxPasseio &c)
{
    QWidget *janela = c.janela;
    QWidget *primeiro = nullptr;
    int entradas = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (w->window() == janela && EntradaPasseio(w) && qobject_cast<QLineEdit *>(w)) {
            if (!primeiro) primeiro = w;
            ++entradas;
        }
    if (!primeiro) return;
    const QSet<QWidget *> botoesLista = BotoesListaPasseio(janela);
    Usuario u(janela);
    primeiro->setFocus(Qt::TabFocusReason);
    Usuario::processar();
    QSet<QWidget *> vistos;
    for (int i = 0; i < entradas * 2 + 4; ++i) {
        QWidget *f = FocoPasseio();
        if (!f || f->window() != janela || vistos.contains(f)) break;   // Enter stays, or went round
        vistos.insert(f);
        if (auto *e = qobject_cast<QLineEdit *>(f); e && e->isReadOnly())
            c.falhar("enter-somente-leitura", QStringLiteral("Enter stops on the read-only %1").arg(NomePasseio(f)));
        if (botoesLista.contains(f)) c.falhar("enter-botao-lista", QStringLiteral("Enter stops on the list button %1").arg(NomePasseio(f)));
        // Enter on a line edit only; on a button it is the button's click
        if (!qobject_cast<QLineEdit *>(f) && !qobject_cast<QAbstractSpinBox *>(f)) break;
        ResponderEscPasseio();
        u.enter();
        if (!c.aberta()) return;
        if (QApplication::activeModalWidget()) break;
    }
}

// Every date of the page: a click on each section (day, month, year, past the text) and
// 01122026 give 01/12/2026; one Tab leaves it.
void DatasPasseio(CtxPasseio &c)
{
    for (QPointer<QDateTimeEdit> d : GuardadosPasseio(c.janela->findChildren<QDateTimeEdit *>())) {
        if (!c.aberta()) return;
        if (!d) continue;
        if (c.datasVistas.contains(d) || d->window() != c.janela || !d->isVisible() || !d->isEnabled() || d->isReadOnly()) continue;
        c.datasVistas.insert(d);
        QLineEdit *texto = d->findChild<QLineEdit *>();
        if (!texto) continue;
        const QString nome = NomePasseio(d);
        const bool dia = d->displayFormat().startsWith(QLatin1String("dd/MM/yyyy"));
        const QDateTime original = d->dateTime();
        Usuario u(c.janela);
        // the middle of the day's first digit, of the month's, of the year's, and past the text
        const int digito = texto->fontMetrics().horizontalAdvance(u'0');
        const int inicio = texto->contentsRect().left() + 2;
        const struct {
            const char *secao;
            QPoint ponto;
        } cliques[] = {{"day", QPoint(inicio + digito / 2, texto->height() / 2)},
                       {"month", QPoint(inicio + texto->fontMetrics().horizontalAdvance(QStringLiteral("00/")) + digito / 2, texto->height() / 2)},
                       {"year", QPoint(inicio + texto->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + digito / 2, texto->height() / 2)},
                       {"end", QPoint(texto->width() - 4, texto->height() / 2)}};
        for (const auto &clique : cliques) {
            if (!c.aberta() || !d) return;
            ResponderEscPasseio();
            Usuario::clicarEm(texto, clique.ponto);
            if (FocoPasseio() != d) {
                c.falhar("data-clique", QStringLiteral("a click on %1 does not give it the focus").arg(nome));
                break;
            }
            if (!dia) break;
            u.digitar(QStringLiteral("01122026"));
            if (!c.aberta() || !d) return;
            if (!d->text().startsWith(QLatin1String("01/12/2026")))
                c.falhar("data-digitos", QStringLiteral("a click on the %1 of %2 and 01122026 give \"%3\"").arg(QLatin1String(clique.secao), nome, d->text()));
            if (d->dateTime() != original) {
                ResponderEscPasseio();
                d->setDateTime(original);
                Usuario::processar();
                if (!c.aberta() || !d) return;
            }
        }
        if (!c.aberta() || !d) return;
        if (FocoPasseio() == d) {
            u.tab();
            if (c.aberta() && FocoPasseio() == d) c.falhar("data-tab", QStringLiteral("one Tab does not leave %1").arg(nome));
        }
        // the filter as it was, for the walk's next steps
        if (c.aberta() && d && d->dateTime() != original) {
            ResponderEscPasseio();
            d->setDateTime(original);
            Usuario::processar();
            if (!c.aberta()) return;
        }
    }
}

// An amount: an edit a user types in that shows a value with the decimal comma ("0,00").
bool ValorPasseio(QLineEdit *e)
{
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2,4}$"));
    return EntradaPasseio(e) && e->echoMode() == QLineEdit::Normal && valor.match(e->text().trimmed()).hasMatch();
}

// Every amount of the page: a click after its value, 150 and Tab leave 150 (the click selects the
// value shown, so the digits replace it). A window that answers with a message (a step to take
// first) is not judged.
void ValoresPasseio(CtxPasseio &c)
{
    for (QPointer<QLineEdit> e : GuardadosPasseio(c.janela->findChildren<QLineEdit *>())) {
        if (!c.aberta()) return;
        if (!e || c.valoresVistos.contains(e) || e->window() != c.janela || !e->isVisible() || !ValorPasseio(e)) continue;
        c.valoresVistos.insert(e);
        const QString nome = NomePasseio(e), original = e->text();
        auto &resp = RespondedorDialogos::instancia();
        ResponderEscPasseio();
        Usuario u(c.janela);
        // a click from another field (an amount reached by Tab shows its value selected already)
        if (e->hasFocus()) e->clearFocus();
        Usuario::clicarEm(e, QPoint(e->width() - 4, e->height() / 2));
        if (!c.aberta() || !e) return;
        if (FocoPasseio() != e) continue;   // a click that the window sends elsewhere is another check's
        u.digitar(QStringLiteral("150"));
        if (!c.aberta() || !e) return;
        const QString digitado = e->text();
        u.tab();
        if (!c.aberta() || !e) return;
        const bool disse = !resp.textos().isEmpty();
        if (!disse && TextoParaValor(e->text()) != Decimal(150))
            c.falhar("valor-digitos", QStringLiteral("a click after the %1 of %2, 150 and Tab give \"%3\" (typed: \"%4\")").arg(original, nome, e->text(), digitado));
        if (e->text() != original) {
            ResponderEscPasseio();
            e->setText(original);
            Usuario::processar();
            if (!c.aberta()) return;
        }
    }
}

// Every editable grid of the page with rows: from its first editable cell, Tab, Shift+Tab and
// Enter stop only on editable columns (what is typed next lands in the column reached).
void GradesEdicaoPasseio(CtxPasseio &c)
{
    for (QPointer<QTableView> g : GuardadosPasseio(c.janela->findChildren<QTableView *>())) {
        if (!c.aberta()) return;
        if (!g || c.gradesEdicaoVistas.contains(g) || g->window() != c.janela || !g->isVisible() || !g->isEnabled() || !g->model()
            || g->model()->rowCount() == 0 || g->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        QAbstractItemModel *m = g->model();
        int primeira = -1, ultima = -1, editaveis = 0;
        for (int col = 0; col < m->columnCount(); ++col)
            if (ColunaEditavelGrade(g, m->index(0, col))) {
                if (primeira < 0) primeira = col;
                ultima = col;
                ++editaveis;
            }
        if (primeira < 0) continue;
        c.gradesEdicaoVistas.insert(g);
        const QString nome = NomePasseio(g);
        const struct {
            const char *tecla;
            Qt::Key k;
            Qt::KeyboardModifiers mods;
        } teclas[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier}, {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}, {"Enter", Qt::Key_Return, Qt::NoModifier}};
        for (const auto &t : teclas) {
            if (!c.aberta() || !g || !g->model() || g->model()->rowCount() == 0) return;
            m = g->model();
            // Shift+Tab from the row's last editable cell, the others from its first
            const QModelIndex inicio = m->index(0, t.k == Qt::Key_Backtab ? ultima : primeira);
            g->scrollTo(inicio);
            if (g->visualRect(inicio).isEmpty()) break;
            ResponderEscPasseio();
            Usuario::clicarEm(g->viewport(), g->visualRect(inicio).center());
            if (!c.aberta() || !g) return;
            for (int i = 0; i < std::min(editaveis, 12) + 1; ++i) {
                QWidget *f = QApplication::focusWidget();
                if (!f || (f != g && !g->isAncestorOf(f))) break;   // Tab left the grid, or a dialog took the focus
                ResponderEscPasseio();
                QTest::keyClick(f, t.k, t.mods);
                Usuario::processar();
                if (!c.aberta() || !g || !g->model()) return;
                f = QApplication::focusWidget();
                if (!f || (f != g && !g->isAncestorOf(f))) break;
                const QModelIndex atual = g->currentIndex();
                if (atual.isValid() && !ColunaEditavelGrade(g, atual)) {
                    c.falhar("grade-colunas", QStringLiteral("%1 in %2 stops on the column \"%3\", which takes no typing")
                                                   .arg(QLatin1String(t.tecla), nome, g->model()->headerData(atual.column(), Qt::Horizontal).toString()));
                    break;
                }
            }
        }
    }
}

// The texts of the window's edits and combo boxes.
QMap<QWidget *, QString> TextosPasseio(QWidget *janela)
{
    QMap<QWidget *, QString> r;
    for (QLineEdit *e : janela->findChildren<QLineEdit *>())
        if (!InternoPasseio(e)) r.insert(e, e->text());
    for (QComboBox *c : janela->findChildren<QComboBox *>()) r.insert(c, c->currentText());
    return r;
}

// A list answered as a user picks: its first row chosen with Return; any other dialog given up.
// True when a row was chosen.
bool EscolherPrimeiraPasseio(QWidget *d)
{
    bool escolhido = false;
    auto *f = qobject_cast<TFormPesquisa *>(d);
    if (f && f->DBGridB->model() && f->DBGridB->model()->rowCount() > 0) {
        f->DBGridB->setFocus();
        f->DBGridB->setCurrentIndex(f->DBGridB->model()->index(0, 0));
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        escolhido = true;
    }
    if (d->isVisible()) {
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
        else d->close();
    }
    return escolhido;
}

// The code of a lookup left with Tab as a newcomer leaves it: a click in it, then (when typed)
// its text cleared and the code typed, then Tab. The lists that opened, each given up.
int SairDoCodigoPasseio(CtxPasseio &c, QLineEdit *codigo, const QString &digitar)
{
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
    ContadorListas contador;
    Usuario u(c.janela);
    Usuario::clicarEm(codigo);
    if (!c.aberta() || !codigo) return contador.listas;
    if (!digitar.isEmpty() && QApplication::focusWidget() == codigo) {
        u.apagar();
        u.digitar(digitar);
    }
    if (c.aberta() && QApplication::focusWidget() == codigo) u.tab();
    Usuario::processar();
    return contador.listas;
}

// Each lookup whose button is on the page, as a newcomer tries it: a click in the code, then
// on the button: one list, its first row chosen; only the code, its descriptions and the
// fields it declares its own may change. The code chosen, left with Tab, and typed again
// and left with Tab: it exists, so no list opens.
void LookupsPasseio(CtxPasseio &c)
{
    for (TCriadorLookup *l : c.janela->findChildren<TCriadorLookup *>()) {
        if (!c.aberta()) return;
        if (c.lookupsVistos.contains(l) || !l->Controle || !l->Botao) continue;
        if (!l->Botao->isVisible() || !l->Botao->isEnabled() || !l->Controle->isVisible() || !l->Controle->isEnabled() || l->Controle->isReadOnly())
            continue;
        c.lookupsVistos.insert(l);
        const QPointer<TCriadorLookup> lookup(l);
        const QPointer<QLineEdit> codigo(l->Controle);
        const QString nome = NomePasseio(l->Controle);
        // in the code first, as the user is when he reaches for its button (the window active,
        // as the user's is)
        ResponderEscPasseio();
        { Usuario ativa(c.janela); }
        Usuario::clicarEm(l->Controle);
        if (!c.aberta()) return;
        if (!lookup || !codigo) continue;
        const QMap<QWidget *, QString> antes = TextosPasseio(c.janela);
        QSet<QWidget *> proprios{l->Controle};
        for (QWidget *d : l->Descricoes) proprios.insert(d);
        for (QWidget *d : l->Dependentes) proprios.insert(d);
        bool escolhido = false;
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        resp.responderCom([&escolhido](QWidget *d) { escolhido = EscolherPrimeiraPasseio(d); });
        for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
        int listas = 0;
        {
            ContadorListas contador;
            Usuario::clicarEm(l->Botao);
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            listas = contador.listas;
        }
        if (!c.aberta()) return;
        if (!lookup || !codigo) continue;
        for (const QString &t : resp.textos())
            if (PareceErro(t)) c.falhar("lookup", QStringLiteral("lookup %1 said \"%2\"").arg(nome, t.left(120)));
        if (qEnvironmentVariableIsSet("ZV_PASSEIO_DETALHE"))
            std::printf("[passeio] %s: lookup %s: %d list(s) from its button\n", qPrintable(c.chave), qPrintable(nome), listas);
        if (listas > 1) c.falhar("lookup-duas-listas", QStringLiteral("one click on %1's list button opens %2 lists").arg(nome).arg(listas));
        if (!escolhido) continue;
        // the window's focus on the field filled or a little after it (the window itself is
        // not judged active: offscreen, no window is activated again when a dialog closes)
        {
            QWidget *f = c.janela->focusWidget();
            if (f && InternoPasseio(f)) f = f->parentWidget();
            bool perto = f == l->Controle;
            int passos = 0;
            for (QWidget *w = l->Controle->nextInFocusChain(); !perto && w && w != l->Controle && passos < 2; w = w->nextInFocusChain())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !InternoPasseio(w)) {
                    ++passos;
                    perto = w == f;
                }
            if (qEnvironmentVariableIsSet("ZV_PASSEIO_DETALHE"))
                std::printf("[passeio] %s: lookup %s chosen, focus on %s\n", qPrintable(c.chave), qPrintable(nome), qPrintable(NomePasseio(f)));
            if (!perto)
                c.falhar("lookup-foco", QStringLiteral("after a choice in %1's list the focus is in %2").arg(nome, NomePasseio(f)));
        }
        const QMap<QWidget *, QString> depois = TextosPasseio(c.janela);
        QStringList mudaram;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            if (!proprios.contains(it.key()) && depois.contains(it.key()) && depois.value(it.key()) != it.value())
                mudaram << NomePasseio(it.key());
        if (!mudaram.isEmpty()) c.falhar("lookup", QStringLiteral("lookup %1 changed %2").arg(nome, mudaram.join(u',')));
        // the code chosen exists: left with Tab, and typed again and left, no list opens
        const QString escolhidoTexto = codigo->text().trimmed();
        if (escolhidoTexto.isEmpty() || escolhidoTexto == TextoVarios || !codigo->isVisible() || !codigo->isEnabled() || codigo->isReadOnly())
            continue;
        if (const int n = SairDoCodigoPasseio(c, codigo, QString()); n > 0)
            c.falhar("lookup-reabre", QStringLiteral("the code %1 chosen in %2's list and Tab open %3 list(s) again").arg(escolhidoTexto, nome).arg(n));
        if (!c.aberta()) return;
        if (!codigo || !codigo->isVisible() || !codigo->isEnabled() || codigo->isReadOnly()) continue;
        if (const int n = SairDoCodigoPasseio(c, codigo, escolhidoTexto); n > 0)
            c.falhar("lookup-reabre", QStringLiteral("the existing code %1 typed in %2 and Tab open %3 list(s)").arg(escolhidoTexto, nome).arg(n));
        if (!c.aberta()) return;
    }
    RespondedorDialogos::instancia().limpar();
}

// A grid's mark column: a check-box column, or a column of "X" marks with an empty or "X"
// title. -1 when the grid has none.
int ColunaMarcaPasseio(QAbstractItemView *g, bool &caixa)
{
    const QAbstractItemModel *m = g->model();
    const int linhas = qMin(m->rowCount(), 200);
    for (int col = 0; col < m->columnCount(); ++col) {
        if (auto *t = qobject_cast<QTableView *>(g); t && t->isColumnHidden(col)) continue;
        if ((m->flags(m->index(0, col)) & Qt::ItemIsUserCheckable) && m->index(0, col).data(Qt::CheckStateRole).isValid()) {
            caixa = true;
            return col;
        }
    }
    for (int col = 0; col < m->columnCount(); ++col) {
        if (auto *t = qobject_cast<QTableView *>(g); t && t->isColumnHidden(col)) continue;
        const QString titulo = m->headerData(col, Qt::Horizontal).toString().trimmed();
        if (!titulo.isEmpty() && titulo != QLatin1String("X")) continue;
        bool so = true, algumX = false;
        for (int l = 0; l < linhas && so; ++l) {
            const QString v = m->index(l, col).data().toString().trimmed();
            if (v == QLatin1String("X")) algumX = true;
            else if (!v.isEmpty()) so = false;
        }
        // an empty column with a title is text; an untitled one of blanks or marks is marks
        if (so && (algumX || titulo.isEmpty())) {
            caixa = false;
            return col;
        }
    }
    return -1;
}

bool MarcadaPasseio(QAbstractItemView *g, int linha, int coluna, bool caixa)
{
    const QModelIndex i = g->model()->index(linha, coluna);
    if (caixa) return i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return i.data().toString().trimmed() == QLatin1String("X");
}

bool EditandoPasseio(QAbstractItemView *g)
{
    // an editor is a control the grid opens over the cell, inside its viewport
    for (QWidget *w : g->viewport()->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)))
            return true;
    return false;
}

// Every mark column of the page, by real clicks and keys: a click on a row's mark (its box, or
// the cell) leaves that row current, Space flips it once and keeps row and column, Down goes
// to the next row, where Space flips that one only; a double click flips a row once; no editor
// opens; a click on the title marks every row.
void MarcasPasseio(CtxPasseio &c)
{
    for (QPointer<QTableView> g : GuardadosPasseio(c.janela->findChildren<QTableView *>())) {
        if (!c.aberta()) return;
        if (!g || c.gradesVistas.contains(g) || g->window() != c.janela || !g->isVisible() || !g->isEnabled()
            || !g->model() || g->model()->rowCount() == 0)
            continue;
        bool caixa = false;
        const int coluna = ColunaMarcaPasseio(g, caixa);
        if (coluna < 0) continue;
        c.gradesVistas.insert(g);
        const QString nome = NomePasseio(g);
        QModelIndex i = g->model()->index(0, coluna);
        g->scrollTo(i);
        // a grid with no room on the page is not marked
        if (g->visualRect(i).isEmpty() || !g->viewport()->rect().intersects(g->visualRect(i))) continue;
        ResponderEscPasseio();
        Usuario u(c.janela);
        const auto vivo = [&c, &g] { return c.aberta() && g && g->model() && g->model()->rowCount() > 0; };
        const auto naLinha = [&g, coluna](int linha) { return g->currentIndex().row() == linha && g->currentIndex().column() == coluna; };
        // an editor the step opened on the mark fails, and is given up; false when the grid is gone
        const auto semEditor = [&](const char *passo) {
            if (EditandoPasseio(g)) {
                c.falhar("marca-editor", QStringLiteral("%1 on %2's mark opens an editor").arg(QString::fromLatin1(passo), nome));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                Usuario::processar();
            }
            return vivo();
        };
        // a click on the first row's mark, as the user reaches for it
        if (caixa) u.clicarMarca(g, i);
        else u.clicarCelula(g, i);
        Usuario::processar();
        if (!vivo()) continue;
        if (!semEditor("a click")) continue;
        const bool cliqueNaLinha = naLinha(0);
        if (!cliqueNaLinha) {
            // the row made current as a click on another of its cells makes it, to go on
            g->setFocus(Qt::MouseFocusReason);
            g->setCurrentIndex(g->model()->index(0, coluna));
            Usuario::processar();
        }
        const bool antes = MarcadaPasseio(g, 0, coluna, caixa);
        QTest::keyClick(g, Qt::Key_Space);
        Usuario::processar();
        if (!vivo()) continue;
        if (!semEditor("Space")) continue;
        const bool aposEspaco = MarcadaPasseio(g, 0, coluna, caixa);
        const bool espacoNaLinha = naLinha(0);
        // Down, then Space on the second row
        int segunda = -1;
        bool baixoNaLinha = true, segundaVirou = true, primeiraFicou = true;
        if (g->model()->rowCount() > 1 && espacoNaLinha && g->hasFocus()) {
            const bool segundaAntes = MarcadaPasseio(g, 1, coluna, caixa);
            QTest::keyClick(g, Qt::Key_Down);
            Usuario::processar();
            if (!vivo()) continue;
            baixoNaLinha = naLinha(1);
            if (baixoNaLinha) {
                segunda = 1;
                QTest::keyClick(g, Qt::Key_Space);
                Usuario::processar();
                if (!vivo()) continue;
                segundaVirou = MarcadaPasseio(g, 1, coluna, caixa) != segundaAntes;
                primeiraFicou = MarcadaPasseio(g, 0, coluna, caixa) == aposEspaco;
                // the second row as it was, for the title's turn
                if (segundaVirou && naLinha(1)) {
                    QTest::keyClick(g, Qt::Key_Space);
                    Usuario::processar();
                    if (!vivo()) continue;
                }
            }
        }
        // a double click flips the first row back
        const bool antesDuplo = MarcadaPasseio(g, 0, coluna, caixa);
        i = g->model()->index(0, coluna);
        if (g->visualRect(i).isEmpty()) continue;
        u.duploClique(g, i);
        if (!vivo()) continue;
        if (!semEditor("a double click")) continue;
        const bool aposDuplo = MarcadaPasseio(g, 0, coluna, caixa);
        // the title marks every row
        QHeaderView *h = g->horizontalHeader();
        int marcadas = -1;
        bool algumaDesmarcada = false;
        if (h && h->isVisible()) {
            const int x = h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2;
            for (int l = 0; l < g->model()->rowCount() && !algumaDesmarcada; ++l) algumaDesmarcada = !MarcadaPasseio(g, l, coluna, caixa);
            QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, h->height() / 2));
            Usuario::processar();
            if (!c.aberta() || !g || !g->model()) continue;
            marcadas = 0;
            for (int l = 0; l < g->model()->rowCount(); ++l) marcadas += MarcadaPasseio(g, l, coluna, caixa) ? 1 : 0;
        }
        const bool tituloMarcou = marcadas > 0 && algumaDesmarcada;
        if (aposEspaco == antes && aposDuplo == antesDuplo && !tituloMarcou) {
            // the window takes no marks now (a register's rows while it only shows them)
            std::printf("[passeio] %s: %s's marks are not taken now\n", qPrintable(c.chave), qPrintable(nome));
            continue;
        }
        ++c.marcas;
        if (!cliqueNaLinha) c.falhar("marca-clique", QStringLiteral("a click on %1's first mark leaves the current row elsewhere").arg(nome));
        if (aposEspaco == antes) c.falhar("marca-espaco", QStringLiteral("Space on %1's mark does not flip it").arg(nome));
        else if (!espacoNaLinha) c.falhar("marca-linha", QStringLiteral("Space on %1's mark flips it and loses the row").arg(nome));
        if (!baixoNaLinha) c.falhar("marca-baixo", QStringLiteral("Down after a mark in %1 does not reach the next row's mark").arg(nome));
        else if (segunda > 0 && (!segundaVirou || !primeiraFicou))
            c.falhar("marca-baixo", QStringLiteral("Down and Space in %1 do not flip the second row alone").arg(nome));
        if (aposDuplo == antesDuplo)
            c.falhar("marca-duplo-clique", QStringLiteral("a double click on %1's mark does not flip it once").arg(nome));
        if (marcadas >= 0 && algumaDesmarcada && marcadas != g->model()->rowCount())
            c.falhar("marca-titulo", QStringLiteral("a click on %1's mark title marks %2 of %3 rows").arg(nome).arg(marcadas).arg(g->model()->rowCount()));
    }
}

// A selection page whose grids are empty until the user selects: its "Selecionar" (or
// "Pesquisar", "Consultar", "Filtrar") clicked once, with the filters as they open, and the
// mark columns of the rows it brings checked.
void SelecionarPasseio(CtxPasseio &c)
{
    bool vazia = false;
    for (QTableView *g : c.janela->findChildren<QTableView *>())
        if (g->window() == c.janela && g->isVisible() && !c.gradesVistas.contains(g) && (!g->model() || g->model()->rowCount() == 0)) vazia = true;
    if (!vazia) return;
    static const QStringList legendas{QStringLiteral("Selecionar"), QStringLiteral("Pesquisar"), QStringLiteral("Consultar"), QStringLiteral("Filtrar")};
    for (QAbstractButton *b : c.janela->findChildren<QAbstractButton *>()) {
        if (b->window() != c.janela || !b->isVisible() || !b->isEnabled() || !legendas.contains(b->text().remove(u'&').trimmed())) continue;
        if (c.selecionados.contains(b)) continue;
        c.selecionados.insert(b);
        ResponderEscPasseio();
        Usuario::clicarEm(b);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (!c.aberta()) return;
        for (const QString &t : RespondedorDialogos::instancia().textos())
            if (PareceErro(t)) c.falhar("selecionar", QStringLiteral("%1 said \"%2\"").arg(b->text().remove(u'&'), t.left(120)));
        if (qEnvironmentVariableIsSet("ZV_PASSEIO_DETALHE"))
            for (QTableView *g : c.janela->findChildren<QTableView *>())
                if (g->isVisible() && g->model())
                    std::printf("[passeio] %s: %s brought %d rows to %s\n", qPrintable(c.chave), qPrintable(b->text()), g->model()->rowCount(), qPrintable(NomePasseio(g)));
        MarcasPasseio(c);
        return;
    }
}

// ---- list titles and the dialogs the walk reaches

// The columns of the database: a title that is one of them, as a column name reads, is raw.
const QSet<QString> &ColunasBancoPasseio()
{
    static const QSet<QString> colunas = [] {
        QSet<QString> r;
        TConsulta q(QStringLiteral("select distinct column_name::text from information_schema.columns where table_schema = 'public'"));
        q.abrir();
        for (; !q.eof(); q.proximo()) r.insert(q.valor(0).toString());
        return r;
    }();
    return colunas;
}

// What is wrong with a column title as the user reads it, or empty: UTF-8 read as Latin-1
// ("CÃ³digo"), a name the server folded or left raw, all small letters ("descrição", "check",
// "cliparcod"), or a raw name dressed up ("Tdvnf id").
QString DefeitoTituloPasseio(const QString &titulo)
{
    const QString t = titulo.trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression trocado(QStringLiteral("[\\x{00C2}\\x{00C3}][\\x{0080}-\\x{00BF}]"));
    if (trocado.match(t).hasMatch()) return QStringLiteral("garbled");
    // small letters, digits and "_": a name, not a caption ("e-mail", "dt.Fim" and a day "12" are)
    static const QRegularExpression nome(QStringLiteral("^(?=.*[[:lower:]])[[:lower:][:digit:]_]+$"));
    if (nome.match(t).hasMatch()) return QStringLiteral("raw");
    QString cru = t.toLower();
    cru.replace(u' ', u'_');
    if (t.contains(u' ') && ColunasBancoPasseio().contains(cru)) return QStringLiteral("raw");
    return {};
}

// Every title of the lists shown in the window (its grids, a list dialog's).
void TitulosPasseio(CtxPasseio &c, QWidget *janela, const QString &onde)
{
    for (QAbstractItemView *v : janela->findChildren<QAbstractItemView *>()) {
        if (v->window() != janela || !v->isVisible() || !v->model()) continue;
        QHeaderView *h = nullptr;
        if (auto *t = qobject_cast<QTableView *>(v)) h = t->horizontalHeader();
        else if (auto *t = qobject_cast<QTreeView *>(v)) h = t->header();
        if (!h || h->isHidden()) continue;
        for (int i = 0; i < v->model()->columnCount(v->rootIndex()); ++i) {
            if (h->isSectionHidden(i)) continue;
            const QString titulo = v->model()->headerData(i, Qt::Horizontal).toString();
            if (const QString d = DefeitoTituloPasseio(titulo); !d.isEmpty())
                c.falhar("titulo-lista", QStringLiteral("%1%2 title \"%3\" of %4").arg(onde, d, titulo, NomePasseio(v)));
        }
    }
}

// The dialogs the walk reaches while it walks a window (a list, a detail, a question of its
// own), each as a user keys it before it is given up: its lists' titles read; no two buttons on
// one Alt letter, and each letter reaching its button alone; Return on its focused Fechar,
// Cancelar, Sair or Voltar closes it. Messages are answered as before; a list stays for the
// step that opened it.
class DialogosPasseio : public QObject {
public:
    explicit DialogosPasseio(CtxPasseio &c) : m_c(c) { qApp->installEventFilter(this); }
    ~DialogosPasseio() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && w != m_c.janela && (qobject_cast<QDialog *>(w) || w->isModal()) && !MensagemPasseio(w)) {
                // before the answer the walk scripted: it runs once the dialog is shown
                QPointer<QWidget> d(w);
                QTimer::singleShot(0, this, [this, d] {
                    if (d && d->isVisible()) andar(d);
                });
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    void andar(QWidget *d)
    {
        const QString classe = QString::fromLatin1(d->metaObject()->className());
        const QString onde = QStringLiteral("in the dialog %1: ").arg(classe);
        TitulosPasseio(m_c, d, onde);
        if (qobject_cast<TFormPesquisa *>(d) || qobject_cast<QFileDialog *>(d)) return;
        if (m_vistos.contains(classe)) return;
        m_vistos.insert(classe);
        ++m_c.dialogos;
        QMap<QChar, QList<QAbstractButton *>> porLetra;
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->window() == d && b->isVisible() && b->isEnabled() && !LetraAlt(b->text()).isNull()) porLetra[LetraAlt(b->text())] << b;
        for (auto it = porLetra.cbegin(); it != porLetra.cend(); ++it) {
            QStringList nomes;
            for (QAbstractButton *b : it.value()) nomes << b->text().remove(u'&');
            if (nomes.size() > 1) {
                m_c.falhar("dialogo-alt", onde + QStringLiteral("Alt+%1 on %2").arg(it.key().toUpper(), nomes.join(QStringLiteral(" and "))));
                continue;
            }
            const AlvoAtalho alvo = AlvoDoAtalho(d, it.key());
            if (!d->isVisible()) {
                m_c.falhar("dialogo-alt", onde + QStringLiteral("Alt+%1 closed it before its button was reached").arg(it.key().toUpper()));
                return;
            }
            if (alvo.controle.data() != static_cast<QWidget *>(it.value().first()) || alvo.ambiguo)
                m_c.falhar("dialogo-alt", onde + QStringLiteral("Alt+%1 does not reach %2 (%3)")
                                                     .arg(it.key().toUpper(), nomes.first(), alvo.controle ? NomePasseio(alvo.controle) : QStringLiteral("nothing")));
        }
        static const QStringList fechar{QStringLiteral("Fechar"), QStringLiteral("Cancelar"), QStringLiteral("Sair"), QStringLiteral("Voltar")};
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
            if (b->window() != d || !b->isVisible() || !b->isEnabled() || !fechar.contains(b->text().remove(u'&').trimmed())) continue;
            b->setFocus(Qt::TabFocusReason);
            // judged at once: the scripted answer waiting for the dialog would close it next
            QTest::keyClick(b, Qt::Key_Return);
            if (d->isVisible())
                m_c.falhar("dialogo-enter", onde + QStringLiteral("Return on the focused %1 does nothing").arg(b->text().remove(u'&')));
            return;
        }
    }

    CtxPasseio &m_c;
    QSet<QString> m_vistos;
};

// The buttons that only open a dialog to look at (settings, options, details): each clicked
// once, so the dialog is walked and its lists' titles read.
void AbrirDialogosPasseio(CtxPasseio &c)
{
    static const QStringList legendas{QStringLiteral("Config."), QStringLiteral("Configurar"), QStringLiteral("Configurações"),
                                      QStringLiteral("Opções"), QStringLiteral("Detalhes")};
    for (QPointer<QAbstractButton> b : GuardadosPasseio(c.janela->findChildren<QAbstractButton *>())) {
        if (!c.aberta()) return;
        if (!b || b->window() != c.janela || !b->isVisible() || !b->isEnabled() || c.selecionados.contains(b)) continue;
        if (!legendas.contains(b->text().remove(u'&').trimmed())) continue;
        c.selecionados.insert(b);
        QSet<QWidget *> antes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) antes.insert(w);
        ResponderEscPasseio();
        Usuario::clicarEm(b);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        // a window it opened beside (a search window of its own) is not walked here: closed
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !antes.contains(w) && w != c.janela) {
                ResponderEscPasseio();
                w->close();
                Usuario::processar();
            }
        if (c.aberta()) QApplication::setActiveWindow(c.janela);
    }
}

// The checks of the page shown.
void PaginaPasseio(CtxPasseio &c)
{
    if (++c.paginas == kLimitePaginasPasseio) std::printf("[passeio] %s: the walk stops at %d pages\n", qPrintable(c.chave), kLimitePaginasPasseio);
    static const bool detalhe = qEnvironmentVariableIsSet("ZV_PASSEIO_DETALHE");
    if (detalhe)
        std::printf("[passeio] %s: page %s %dx%d\n", qPrintable(c.chave), qPrintable(c.pagina.isEmpty() ? QStringLiteral("(first)") : c.pagina),
                    c.janela->width(), c.janela->height());
    CabePasseio(c);
    LetrasAltPasseio(c);
    if (c.aberta()) TabPasseio(c);
    if (c.aberta()) EnterPasseio(c);
    if (c.aberta()) DatasPasseio(c);
    if (c.aberta()) ValoresPasseio(c);
    if (c.aberta()) LookupsPasseio(c);
    // a field left through a list, a message or a click is no longer highlighted
    if (c.aberta())
        if (const QStringList d = DestacadosPasseio(c.janela); d.size() > 1)
            c.falhar("destaque", QStringLiteral("after the dates and the lists, %1 highlighted together").arg(d.join(QStringLiteral(", "))));
    if (c.aberta()) MarcasPasseio(c);
    if (c.aberta()) SelecionarPasseio(c);
    if (c.aberta()) GradesEdicaoPasseio(c);
    if (c.aberta()) TitulosPasseio(c, c.janela, QString());
    if (c.aberta()) AbrirDialogosPasseio(c);
    ResponderEscPasseio();
}

QSet<QWidget *> VisiveisPasseio(QWidget *janela)
{
    QSet<QWidget *> r;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (w->isVisible()) r.insert(w);
    return r;
}

// The page shown, then every tab of its tab bars and every tick box that shows a panel, each
// walked in turn and put back as it was.
void PaginasPasseio(CtxPasseio &c, QWidget *escopo, int nivel)
{
    PaginaPasseio(c);
    if (!c.aberta() || nivel > 3) return;
    const QString aqui = c.pagina;
    for (QPointer<QTabBar> b : GuardadosPasseio(escopo->findChildren<QTabBar *>())) {
        if (!c.aberta() || c.paginas >= kLimitePaginasPasseio) return;
        if (!b || c.barrasVistas.contains(b) || b->window() != c.janela || !b->isVisible()) continue;
        c.barrasVistas.insert(b);
        const int original = b->currentIndex();
        for (int t = 0; b && t < b->count(); ++t) {
            if (!c.aberta() || !b || !b->isVisible() || c.paginas >= kLimitePaginasPasseio) break;
            if (t == original || !b->isTabEnabled(t) || !b->isTabVisible(t)) continue;
            ResponderEscPasseio();
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->tabRect(t).center());
            Usuario::processar();
            if (!c.aberta() || !b) break;
            if (b->currentIndex() != t) continue;   // the window keeps its page (a step to take first)
            c.pagina = (aqui.isEmpty() ? QString() : aqui + QStringLiteral(" > ")) + QStringLiteral("tab ") + b->tabText(t).remove(u'&');
            // what the tab shows: its tab widget's page, or the window for a bar of its own
            auto *abas = qobject_cast<QTabWidget *>(b->parentWidget());
            QWidget *pagina = abas && abas->widget(t) ? abas->widget(t) : c.janela.data();
            PaginasPasseio(c, pagina, nivel + 1);
            c.pagina = aqui;
        }
        if (c.aberta() && b && b->isVisible() && original >= 0 && b->currentIndex() != original) {
            ResponderEscPasseio();
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->tabRect(original).center());
            Usuario::processar();
        }
    }
    for (QPointer<QCheckBox> x : GuardadosPasseio(escopo->findChildren<QCheckBox *>())) {
        if (!c.aberta() || c.paginas >= kLimitePaginasPasseio) return;
        if (!x || c.marcasVistas.contains(x) || x->window() != c.janela || !x->isVisible() || !x->isEnabled()) continue;
        c.marcasVistas.insert(x);
        const QSet<QWidget *> antes = VisiveisPasseio(c.janela);
        ResponderEscPasseio();
        Usuario::clicarEm(x, QPoint(-1, -1));
        if (!c.aberta() || !x) return;
        bool painel = false;
        for (QWidget *w : VisiveisPasseio(c.janela))
            if (!antes.contains(w) && !InternoPasseio(w)) {
                painel = true;
                break;
            }
        if (painel) {
            c.pagina = (aqui.isEmpty() ? QString() : aqui + QStringLiteral(" > ")) + QStringLiteral("tick ") + x->text().remove(u'&');
            PaginasPasseio(c, c.janela, nivel + 1);
            c.pagina = aqui;
        }
        if (!c.aberta() || !x) return;
        if (x->isVisible() && x->isEnabled()) {
            ResponderEscPasseio();
            Usuario::clicarEm(x, QPoint(-1, -1));
        }
    }
}

// ---- the register's questions and its tables

// Every table of the database records, in passeio_escritas, each row it gains (+1) and
// loses (-1) with the row's values: a row inserted and deleted again, or changed and changed
// back, leaves no net change.
void InstalarRegistroEscritasPasseio()
{
    TConsulta(QStringLiteral("create table if not exists public.passeio_escritas (n bigserial primary key, tabela text not null, sinal integer not null, "
                             "linha text not null)"))
        .executar();
    TConsulta(QStringLiteral("create or replace function public.passeio_registrar_escrita() returns trigger language plpgsql as $f$ begin "
                             "if tg_op in ('UPDATE', 'DELETE') then insert into public.passeio_escritas (tabela, sinal, linha) "
                             "values (tg_table_schema || '.' || tg_table_name, -1, row_to_json(old)::text); end if; "
                             "if tg_op in ('INSERT', 'UPDATE') then insert into public.passeio_escritas (tabela, sinal, linha) "
                             "values (tg_table_schema || '.' || tg_table_name, 1, row_to_json(new)::text); end if; "
                             "return null; end $f$"))
        .executar();
    TConsulta(QStringLiteral(
                  "do $d$ declare t record; begin "
                  "for t in select schemaname, tablename from pg_tables where schemaname not in ('pg_catalog', 'information_schema') "
                  "and tablename <> 'passeio_escritas' and not exists (select 1 from pg_trigger g join pg_class k on k.oid = g.tgrelid "
                  "join pg_namespace n on n.oid = k.relnamespace where g.tgname = 'passeio_escrita' and k.relname = tablename and n.nspname = schemaname) loop "
                  "execute format('create trigger passeio_escrita after insert or update or delete on %I.%I for each row "
                  "execute function public.passeio_registrar_escrita()', t.schemaname, t.tablename); end loop; end $d$"))
        .executar();
}

// The last row change recorded.
int EscritasPasseio() { return Contar(QStringLiteral("select coalesce(max(n), 0) from public.passeio_escritas")); }

// The tables whose rows changed after the change recorded as desde, up to ate (-1: to the end).
QStringList TabelasEscritasPasseio(int desde, int ate)
{
    TConsulta q(QStringLiteral("select distinct tabela from public.passeio_escritas where n > :0 and n <= :1 order by 1"));
    q.definirParametros(QVariantList{desde, ate < 0 ? 2000000000 : ate});
    q.abrir();
    QStringList r;
    for (; !q.eof(); q.proximo()) r << q.texto(QStringLiteral("tabela"));
    return r;
}

// The tables left changed since the change recorded as desde, with their rows changed.
QStringList TabelasAlteradasPasseio(int desde)
{
    TConsulta q(QStringLiteral("select tabela, count(*) as linhas from (select tabela, linha from public.passeio_escritas where n > :0 "
                               "group by tabela, linha having sum(sinal) <> 0) d group by tabela order by tabela"));
    q.definirParametros(desde);
    q.abrir();
    QStringList r;
    for (; !q.eof(); q.proximo()) r << QStringLiteral("%1 (%2 rows)").arg(q.texto(QStringLiteral("tabela"))).arg(q.inteiro(QStringLiteral("linhas")));
    return r;
}

// The register toolbar's Novo: a button named tbNovo or tbIncluir, a toolbar's "Novo" or
// "Incluir", or any "Novo" button (an "Incluir" elsewhere adds an item to a list).
QAbstractButton *BotaoNovoPasseio(QWidget *janela)
{
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>()) {
        if (b->window() != janela || !b->isVisible() || !b->isEnabled()) continue;
        const QString legenda = b->text().remove(u'&').trimmed();
        const bool naBarra = qobject_cast<QToolBar *>(b->parentWidget()) || b->objectName().startsWith(QLatin1String("tb"));
        if (b->objectName() == QLatin1String("tbNovo") || b->objectName() == QLatin1String("tbIncluir") || legenda == QLatin1String("Novo")
            || (naBarra && legenda == QLatin1String("Incluir")))
            return b;
    }
    return nullptr;
}

QAbstractButton *BotaoSairPasseio(QWidget *janela)
{
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>())
        if (b->window() == janela && b->isVisible() && b->isEnabled() && b->text().remove(u'&') == QLatin1String("Sair")) return b;
    return nullptr;
}

// A register window (Novo on its toolbar): Novo, a value typed in the first field (and 150 in
// each amount it opens), Esc asks to give up ("Não" keeps the typing), Sair asks to save ("Não" closes), and no table
// was written. Answers whether the window was a register (and is closed now).
bool CadastroPasseio(CtxPasseio &c)
{
    QAbstractButton *novo = BotaoNovoPasseio(c.janela);
    if (!novo) return false;
    // a register saves what Novo starts: it has Gravar (or Salvar) beside it
    bool grava = false;
    for (QAbstractButton *b : c.janela->findChildren<QAbstractButton *>()) {
        const QString legenda = b->text().remove(u'&').trimmed();
        grava = grava || (b->window() == c.janela && !b->isHidden()
                          && (b->objectName() == QLatin1String("tbGravar") || legenda == QLatin1String("Gravar") || legenda == QLatin1String("Salvar")));
    }
    if (!grava) {
        std::printf("[passeio] %s: Novo without Gravar, not walked as a register\n", qPrintable(c.chave));
        return false;
    }
    c.pagina.clear();
    const int escritas = EscritasPasseio();
    // a list Novo opens (the order to enter, the customer) gets its first row chosen
    auto &respNovo = RespondedorDialogos::instancia();
    respNovo.limpar();
    bool escolheu = false;
    for (int i = 0; i < 3; ++i) respNovo.responderCom([&escolheu](QWidget *d) { escolheu = EscolherPrimeiraPasseio(d) || escolheu; });
    Usuario u(c.janela);
    Usuario::clicarEm(novo);
    if (!c.aberta()) return true;
    const int aposNovo = EscritasPasseio();
    // what Novo said (a question given up leaves no insert to ask about)
    const QStringList aoNovo = RespondedorDialogos::instancia().textos();
    if (!aoNovo.isEmpty() && !escolheu) {
        // Novo asks first (a choice, a search): the walk gave it up, so no record was started
        std::printf("[passeio] %s: Novo asks first (\"%s\"), not walked as a register\n", qPrintable(c.chave),
                    qPrintable(aoNovo.join(u'|').replace(u'\n', u' ').left(80)));
        return false;
    }
    // the first field the user can type in: the one Novo focused, or the first of the chain
    QWidget *campo = FocoPasseio();
    if (!campo || campo->window() != c.janela || !qobject_cast<QLineEdit *>(campo) || !EntradaPasseio(campo)) {
        campo = nullptr;
        for (QWidget *w = c.janela->nextInFocusChain(); w && w != c.janela; w = w->nextInFocusChain())
            if (qobject_cast<QLineEdit *>(w) && EntradaPasseio(w)) {
                campo = w;
                break;
            }
    }
    if (!campo) {
        // Novo asked first (a choice given up) or opened another window: not a plain register
        std::printf("[passeio] %s: Novo leaves no field to type in\n", qPrintable(c.chave));
        return false;
    }
    ++c.cadastros;
    const QString nomeCampo = NomePasseio(campo);
    Usuario::clicarEm(campo);
    u.digitar(QStringLiteral("1"));
    const int aposDigitar = EscritasPasseio();
    if (!c.aberta()) return true;
    // the amounts the record being typed opens to typing
    ValoresPasseio(c);
    if (!c.aberta()) return true;
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("Não"));
    for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
    u.esc();
    const QStringList aoEsc = resp.textos();
    bool perguntou = false;
    // "Deseja realmente desistir da operação?", or the window's own words ("cancelar a alteração")
    for (const QString &t : aoEsc)
        perguntou = perguntou || t.contains(QStringLiteral("desistir"), Qt::CaseInsensitive) || t.contains(QStringLiteral("cancelar"), Qt::CaseInsensitive);
    if (!perguntou)
        c.falhar("cadastro-esc", QStringLiteral("Esc after Novo and typing %1 does not ask to give up%2")
                                     .arg(nomeCampo, aoEsc.isEmpty() ? QString() : QStringLiteral(" (it said \"") + aoEsc.join(u'|').left(120) + QStringLiteral("\")")));
    if (!c.aberta()) {
        if (perguntou) c.falhar("cadastro-esc", QStringLiteral("\"Não\" to giving up closed the window"));
    } else {
        resp.limpar();
        resp.responder(QStringLiteral("Não"));
        for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
        if (QAbstractButton *sair = BotaoSairPasseio(c.janela)) Usuario::clicarEm(sair);
        else c.janela->close();
        Usuario::processar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList aoSair = resp.textos();
        bool salvar = false;
        // "Deseja salvar alterações antes de sair?", or the window's own words ("gravar")
        for (const QString &t : aoSair)
            salvar = salvar || t.contains(QStringLiteral("salvar"), Qt::CaseInsensitive) || t.contains(QStringLiteral("gravar"), Qt::CaseInsensitive);
        if (!salvar)
            c.falhar("cadastro-sair", QStringLiteral("Sair after Novo and typing does not ask to save%1")
                                          .arg(aoSair.isEmpty() ? QString() : QStringLiteral(" (it said \"") + aoSair.join(u'|').left(120) + QStringLiteral("\")")));
        if (c.aberta()) c.falhar("cadastro-sair", QStringLiteral("\"Não\" to saving does not close the window"));
    }
    if (qEnvironmentVariableIsSet("ZV_PASSEIO_DETALHE"))
        std::printf("[passeio] %s: register: Novo, %s typed, Esc and Sair asked\n", qPrintable(c.chave), qPrintable(nomeCampo));
    // the tables as they were; when not, which step wrote them
    const QStringList alteradas = TabelasAlteradasPasseio(escritas);
    if (!alteradas.isEmpty()) {
        const QStringList porNovo = TabelasEscritasPasseio(escritas, aposNovo), porDigitar = TabelasEscritasPasseio(aposNovo, aposDigitar),
                          porFechar = TabelasEscritasPasseio(aposDigitar, -1);
        QStringList passos;
        if (!porNovo.isEmpty()) passos << QStringLiteral("Novo wrote ") + porNovo.join(u',');
        if (!porDigitar.isEmpty()) passos << QStringLiteral("typing in the first field wrote ") + porDigitar.join(u',');
        if (!porFechar.isEmpty()) passos << QStringLiteral("Esc, Sair and \"Não\" wrote ") + porFechar.join(u',');
        c.falhar("cadastro-dados", QStringLiteral("after Novo, typing and \"Não\" the tables changed: %1 (%2)").arg(alteradas.join(u','), passos.join(QStringLiteral("; "))));
    }
    resp.limpar();
    return true;
}

// The window closed as a user closes it: its questions answered by their captions (no saving;
// yes to giving up or leaving). A window still open afterwards fails.
void FecharPasseio(CtxPasseio &c)
{
    auto &resp = RespondedorDialogos::instancia();
    const auto responder = [&resp] {
        resp.limpar();
        for (int i = 0; i < 4; ++i)
            resp.responderCom([](QWidget *d) {
                const QString t = RespondedorDialogos::textoVisivel(d).toLower();
                // nothing saved: "Não" to saving, "Sim" to giving up or leaving
                const bool sim = !t.contains(QStringLiteral("salvar")) && !t.contains(QStringLiteral("gravar"))
                                 && (t.contains(QStringLiteral("desistir")) || t.contains(QStringLiteral("cancelar")) || t.contains(QStringLiteral("sair"))
                                     || t.contains(QStringLiteral("fechar")));
                const QString botao = sim ? QStringLiteral("Sim") : QStringLiteral("Não");
                for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                    if (b->isVisible() && b->text().remove(u'&') == botao) {
                        b->click();
                        return;
                    }
                if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
                else d->close();
            });
    };
    if (c.aberta()) {
        responder();
        c.janela->close();
        Usuario::processar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.aberta()) {
            c.pagina.clear();
            c.falhar("fechar", QStringLiteral("close() leaves the window open") +
                                   (resp.textos().isEmpty() ? QString() : QStringLiteral(" (it said \"") + resp.textos().join(u'|').left(120) + QStringLiteral("\")")));
            c.janela->hide();
            delete c.janela.data();
        }
    }
    // a window's helpers left open (lists, detail windows) go with it
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible()) {
            responder();
            t->close();
            Usuario::processar();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarListaForms();
    resp.limpar();
}

// One key walked whole.
struct ContagemPasseio {
    int janelas = 0, paginas = 0, datas = 0, valores = 0, grades = 0, marcas = 0, cadastros = 0, dialogos = 0;
};

void PasseioChave(const QString &chave, FalhasPasseio &falhas, ContagemPasseio &contagem)
{
    AberturaPasseio a = AbrirChavePasseio(chave);
    if (!a.falha.isEmpty()) {
        falhas.falhar("abrir", chave, a.falha.startsWith(chave + QStringLiteral(": ")) ? a.falha.mid(chave.size() + 2) : a.falha);
        CtxPasseio c(chave, a.janela, &falhas);
        FecharPasseio(c);
        return;
    }
    if (!a.janela) {
        std::printf("[passeio] %s: no window walked: %s\n", qPrintable(chave), qPrintable(a.semJanela));
        CtxPasseio c(chave, nullptr, &falhas);
        FecharPasseio(c);
        return;
    }
    ++contagem.janelas;
    QWidget *w = a.janela;
    std::printf("[passeio] %s: opened %s %dx%d%s%s\n", qPrintable(chave), w->metaObject()->className(), w->width(), w->height(),
                w->isMaximized() ? " maximised" : "",
                a.dialogos.isEmpty() ? "" : qPrintable(QStringLiteral(" dialogs: ") + a.dialogos.join(u'|').left(200)));
    std::fflush(stdout);
    CtxPasseio c(chave, a.janela, &falhas);
    auto dialogos = std::make_unique<DialogosPasseio>(c);
    PaginasPasseio(c, c.janela, 0);
    if (c.aberta()) CadastroPasseio(c);
    dialogos.reset();
    contagem.paginas += c.paginas;
    contagem.datas += int(c.datasVistas.size());
    contagem.valores += int(c.valoresVistos.size());
    contagem.grades += int(c.gradesEdicaoVistas.size());
    contagem.marcas += c.marcas;
    contagem.cadastros += c.cadastros;
    contagem.dialogos += c.dialogos;
    FecharPasseio(c);
}

class PasseioJanelasTest : public ProgramaTeste, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ProgramaTeste::SetUp();
        static const bool registro = [] {
            InstalarRegistroEscritasPasseio();
            return true;
        }();
        (void)registro;
    }
};

class PasseioAberturaTest : public ProgramaTeste {};

// The walk over small windows of the test, each with one fault the walk must name.
class PasseioFalhasTest : public PasseioJanelasTest {
protected:
    void SetUp() override
    {
        PasseioJanelasTest::SetUp();
        // the way of typing the program's first window installs (the windows here are plain)
        InstalarComportamentoEntrada();
    }
};

// A window of the test: a column of controls.
QWidget *JanelaTestePasseio(const std::function<void(QWidget *, QVBoxLayout *)> &montar)
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(w);
    montar(w, l);
    w->resize(400, 300);
    return w;
}

// The issue date of a test window: 18/06/2026.
QDateEdit *DataTestePasseio(QWidget *w)
{
    auto *d = new QDateEdit(QDate(2026, 6, 18), w);
    d->setObjectName(QStringLiteral("DataEmissao"));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

// Items: a code, its read-only name, a quantity; two rows.
QTableWidget *GradeItensPasseio(QWidget *w)
{
    auto *g = new QTableWidget(2, 3, w);
    g->setObjectName(QStringLiteral("GradeItens"));
    g->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtde")});
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col) {
            auto *item = new QTableWidgetItem(col == 1 ? QStringLiteral("ARROZ") : QString::number(10 + r));
            if (col == 1) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, col, item);
        }
    return g;
}

QLineEdit *EditTestePasseio(QWidget *w, QVBoxLayout *l, const char *nome)
{
    auto *e = new QLineEdit(w);
    e->setObjectName(QString::fromLatin1(nome));
    l->addWidget(e);
    return e;
}

// A window whose "Opções" opens a dialog of the test, as a window opens its settings.
QWidget *JanelaDialogoPasseio(const std::function<void(QDialog *, QVBoxLayout *)> &montar)
{
    return JanelaTestePasseio([montar](QWidget *w, QVBoxLayout *l) {
        EditTestePasseio(w, l, "EditCodigo");
        auto *opcoes = new QPushButton(QStringLiteral("&Opções"), w);
        QObject::connect(opcoes, &QPushButton::clicked, w, [w, montar] {
            QDialog d(w);
            d.setObjectName(QStringLiteral("DialogoOpcoes"));
            auto *l = new QVBoxLayout(&d);
            montar(&d, l);
            d.exec();
        });
        l->addWidget(opcoes);
    });
}

// A charge type's code, its list button and its read-only name (the demo's tc).
constexpr const char *kListaTestePasseio = "select tccod as Codigo, tcdes as Descricao from tc where tcdes like :0 order by tcdes";

std::tuple<QLineEdit *, QPushButton *, QLineEdit *> LookupTestePasseio(QWidget *w, QVBoxLayout *l)
{
    QLineEdit *codigo = EditTestePasseio(w, l, "EditTCCod");
    auto *botao = new QPushButton(QStringLiteral("..."), w);
    botao->setObjectName(QStringLiteral("bbTC"));
    l->addWidget(botao);
    QLineEdit *nome = EditTestePasseio(w, l, "EditTCDes");
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::ClickFocus);   // as the framework's windows pass it by
    EditTestePasseio(w, l, "EditValor");
    return {codigo, botao, nome};
}

TEventoSQLLookup ProvedorTestePasseio()
{
    return [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select tcdes from tc where tccod = :0");
        else if (tipo == slLista) sql = QString::fromLatin1(kListaTestePasseio);
    };
}

// Three rows of a mark column of "X" (no editor) beside a number.
QTableWidget *GradeMarcasTestePasseio(QWidget *w, QVBoxLayout *l)
{
    auto *g = new QTableWidget(3, 2, w);
    g->setObjectName(QStringLiteral("GradeNotas"));
    g->setHorizontalHeaderLabels({QString(), QStringLiteral("Nota")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 3; ++r) {
        g->setItem(r, 0, new QTableWidgetItem(QString()));
        g->setItem(r, 1, new QTableWidgetItem(QString::number(100 + r)));
    }
    l->addWidget(g);
    return g;
}

void VirarMarcaTestePasseio(QTableWidget *g, int r)
{
    if (QTableWidgetItem *m = g->item(r, 0)) m->setText(m->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
}

// Runs its routine whenever its control loses the focus, for whatever reason.
class SaidaTestePasseio : public QObject {
public:
    SaidaTestePasseio(QWidget *controle, std::function<void()> rotina) : QObject(controle), m_rotina(std::move(rotina)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && o->isWidgetType() && static_cast<QWidget *>(o)->isVisible()) m_rotina();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_rotina;
};

// Takes the focus back to its control as soon as the control loses it.
class RetomaFocoPasseio : public QObject {
public:
    explicit RetomaFocoPasseio(QWidget *controle) : QObject(controle), m_controle(controle) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_controle && e->type() == QEvent::FocusOut) m_controle->setFocus(Qt::OtherFocusReason);
        return QObject::eventFilter(o, e);
    }

private:
    QWidget *m_controle;
};

// Sends the focus to another control whenever its control is left, once the focus has moved.
class MandaFocoPasseio : public QObject {
public:
    MandaFocoPasseio(QWidget *controle, QWidget *destino) : QObject(controle), m_controle(controle), m_destino(destino) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_controle && e->type() == QEvent::FocusOut)
            QTimer::singleShot(0, m_destino, [d = m_destino] { d->setFocus(Qt::OtherFocusReason); });
        return QObject::eventFilter(o, e);
    }

private:
    QWidget *m_controle;
    QWidget *m_destino;
};

// Whenever an event of the type reaches its object, runs the action once the event is done: a
// window's own handler (a date selecting the section clicked, an edit sending its cursor to the
// end when entered).
class DepoisDoEventoPasseio : public QObject {
public:
    DepoisDoEventoPasseio(QObject *alvo, QEvent::Type tipo, std::function<void()> acao) : QObject(alvo), m_tipo(tipo), m_acao(std::move(acao))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_tipo) QTimer::singleShot(0, this, m_acao);
        return false;
    }

private:
    QEvent::Type m_tipo;
    std::function<void()> m_acao;
};

// A window that refuses to close.
class JanelaQueNaoFechaPasseio : public QWidget {
protected:
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

// A window that closes itself as soon as it is shown.
class JanelaQueFechaPasseio : public QWidget {
protected:
    void showEvent(QShowEvent *) override
    {
        QTimer::singleShot(0, this, [this] { close(); });
    }
};

} // namespace

// The keys walked: every routine registered and every key of an active menu entry.
QStringList ChavesPasseio()
{
    QStringList chaves = ChavesRotinasRegistradas();
    TConsulta q(QStringLiteral("select distinct menuform from menu where menuform <> '' and menuativo = 'S'"));
    q.abrir();
    for (; !q.eof(); q.proximo())
        if (const QString k = NormalizarChaveMenu(q.texto(QStringLiteral("menuform"))); !k.isEmpty() && !chaves.contains(k)) chaves << k;
    chaves.sort();
    return chaves;
}

TEST_P(PasseioJanelasTest, CadaChaveAbreECadaPaginaAtendeAoUsuario)
{
    const QStringList chaves = ChavesPasseio();
    const int parte = GetParam();
    const qsizetype inicio = chaves.size() * parte / kPartesPasseio, fim = chaves.size() * (parte + 1) / kPartesPasseio;
    FalhasPasseio falhas;
    ContagemPasseio n;
    for (qsizetype k = inicio; k < fim; ++k) PasseioChave(chaves.at(k), falhas, n);
    falhas.separarConhecidas(FalhasConhecidasPasseio(), chaves.mid(inicio, fim - inicio));
    // a key of the table that no longer exists
    if (parte == 0)
        for (auto it = ChavesQueNaoAbremPasseio().cbegin(); it != ChavesQueNaoAbremPasseio().cend(); ++it)
            if (!chaves.contains(it.key()))
                falhas.falhar("abrir", it.key(), QStringLiteral("listed as not opening here, but neither registered nor in the menu"));
    std::printf("[passeio] part %d: keys %d to %d: %d windows, %d pages, %d dates, %d amounts, %d editable grids, %d mark columns, "
                "%d registers, %d dialogs walked\n",
                parte, int(inicio), int(fim - 1), n.janelas, n.paginas, n.datas, n.valores, n.grades, n.marcas, n.cadastros, n.dialogos);
    EXPECT_GT(n.janelas, 0);
    EXPECT_TRUE(falhas.vazio()) << falhas.relatorio().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Partes, PasseioJanelasTest, ::testing::Range(0, kPartesPasseio));

// The walk's opening fails naming the key of a routine that throws, refuses or closes at once;
// a routine that opens passes.
TEST_F(PasseioAberturaTest, FalhaNomeandoAChaveQueNaoAbre)
{
    struct Caso {
        const char *chave;
        FabricaJanela fabrica;
        bool falha;
    };
    const Caso casos[] = {
        {"passeio_lanca_excecao", []() -> QWidget * { throw Excecao(QStringLiteral("Falha ao abrir a tela de teste.")); }, true},
        {"passeio_lanca_padrao", []() -> QWidget * { throw std::runtime_error("bad state"); }, true},
        {"passeio_fecha_logo", []() -> QWidget * { return new JanelaQueFechaPasseio; }, true},
        {"passeio_recusa",
         []() -> QWidget * {
             auto *w = new QWidget;
             w->setAttribute(Qt::WA_DeleteOnClose);
             QTimer::singleShot(0, w, [w] {
                 MostrarMensagem(QStringLiteral("Usuário sem permissão para esta rotina."), tmInformacao);
                 w->close();
             });
             return w;
         },
         true},
        {"passeio_abre", []() -> QWidget * { return new QWidget; }, false},
    };
    for (const Caso &caso : casos) {
        const QString chave = QString::fromLatin1(caso.chave);
        SCOPED_TRACE(caso.chave);
        RegistrarRotina(chave, caso.fabrica);
        AberturaPasseio a = AbrirChavePasseio(chave);
        if (caso.falha) {
            EXPECT_TRUE(a.falha.contains(chave)) << a.falha.toStdString();
        } else {
            EXPECT_TRUE(a.falha.isEmpty()) << a.falha.toStdString();
            EXPECT_TRUE(a.janela);
        }
        FalhasPasseio falhas;
        CtxPasseio c(chave, a.janela, &falhas);
        FecharPasseio(c);
        RemoverRotinaRegistrada(chave);
    }
}

// Each window of the table has one fault; the walk names it under its key. A sound window
// passes.
TEST_F(PasseioFalhasTest, NomeiaAFalhaDeCadaJanela)
{
    struct Caso {
        const char *chave;
        const char *verificacao;   // nullptr: the window is sound
        FabricaJanela fabrica;
    };
    const Caso casos[] = {
        {"passeio_sa", nullptr,
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 EditTestePasseio(w, l, "EditNome");
                 // a date, an amount of the system's and a grid of items with a read-only name
                 QDateEdit *d = DataTestePasseio(w);
                 l->addWidget(d);
                 QLineEdit *valor = EditTestePasseio(w, l, "EditValor");
                 valor->setText(QStringLiteral("0,00"));
                 TCompCtrl::Create(valor)->SomenteValorDecimal(2);
                 l->addWidget(GradeItensPasseio(w));
                 auto *b = new QPushButton(QStringLiteral("&Fechar"), w);
                 QObject::connect(b, &QPushButton::clicked, w, &QWidget::close);
                 l->addWidget(b);
             });
         }},
        {"passeio_dialogo_sao", nullptr,
         [] {
             // its options dialog shares letters the framework parts and closes on Return
             return JanelaDialogoPasseio([](QDialog *d, QVBoxLayout *l) {
                 for (const char *t : {"&Config.", "&Consultar", "&Cancelar"}) {
                     auto *b = new QPushButton(QString::fromUtf8(t), d);
                     b->setAutoDefault(false);
                     l->addWidget(b);
                     if (std::string_view(t) == "&Cancelar") QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
                 }
             });
         }},
        {"passeio_data_tab", "data-tab",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 // a date that takes the focus back when left, as one that keeps Tab
                 QDateEdit *d = DataTestePasseio(w);
                 d->installEventFilter(new RetomaFocoPasseio(d));
                 l->addWidget(d);
                 EditTestePasseio(w, l, "EditValor");
             });
         }},
        {"passeio_data_digitos", "data-digitos",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 // a date that drops what is typed
                 QDateEdit *d = DataTestePasseio(w);
                 QObject::connect(d, &QDateEdit::dateChanged, d, [d](const QDate &data) {
                     if (data != QDate(2026, 6, 18)) d->setDate(QDate(2026, 6, 18));
                 });
                 l->addWidget(d);
                 EditTestePasseio(w, l, "EditValor");
             });
         }},
        {"passeio_data_mes", "data-digitos",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 // a date that fills from the section clicked: its month takes 01, its year 1220
                 QDateEdit *d = DataTestePasseio(w);
                 new DepoisDoEventoPasseio(d->findChild<QLineEdit *>(), QEvent::MouseButtonRelease, [d] { d->setSelectedSection(d->currentSection()); });
                 l->addWidget(d);
             });
         }},
        {"passeio_valor", "valor-digitos",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 // an edit of 0,00 that sends the cursor to the end of its text when entered
                 // (as a window sending End does) and rounds to two decimals when left: a click
                 // after the value and 150 give 0,00150, then 0,00
                 QLineEdit *valor = EditTestePasseio(w, l, "EditValorServico");
                 valor->setText(QStringLiteral("0,00"));
                 new DepoisDoEventoPasseio(valor, QEvent::FocusIn, [valor] { valor->end(false); });
                 QObject::connect(valor, &QLineEdit::editingFinished, valor,
                                  [valor] { valor->setText(TextoParaValor(valor->text()).arredondado(2).paraTextoBR(2)); });
             });
         }},
        {"passeio_grade", "grade-colunas",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 EditTestePasseio(w, l, "EditCodigo");
                 // a grid that puts the user back on the read-only name beside the code
                 QTableWidget *g = GradeItensPasseio(w);
                 QObject::connect(g, &QTableWidget::currentCellChanged, g, [g](int linha, int coluna, int, int anterior) {
                     if (coluna == 2 && anterior == 0) QTimer::singleShot(0, g, [g, linha] { g->setCurrentCell(linha, 1); });
                 });
                 l->addWidget(g);
             });
         }},
        {"passeio_somente_leitura", "tab-somente-leitura",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // the code, once left, sends the focus to its read-only name
                 QLineEdit *codigo = EditTestePasseio(w, l, "EditCodigo");
                 QLineEdit *nome = EditTestePasseio(w, l, "EditNome");
                 nome->setReadOnly(true);
                 EditTestePasseio(w, l, "EditValor");
                 codigo->installEventFilter(new MandaFocoPasseio(codigo, nome));
             });
         }},
        {"passeio_destaque", "destaque",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 AplicarAparenciaDestaque(EditTestePasseio(w, l, "EditCodigo"));
                 AplicarAparenciaDestaque(EditTestePasseio(w, l, "EditNome"));
             });
         }},
        {"passeio_alt", "alt",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // a caption with no other letter to take: the two stay on one letter
                 l->addWidget(new QPushButton(QStringLiteral("&S"), w));
                 l->addWidget(new QPushButton(QStringLiteral("&Sair"), w));
             });
         }},
        {"passeio_marca", "marca-editor",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // marks typed in editable cells, as a window marks by its own code
                 auto *g = new QTableWidget(3, 2, w);
                 g->setObjectName(QStringLiteral("GradeNotas"));
                 g->setHorizontalHeaderLabels({QString(), QStringLiteral("Nota")});
                 for (int r = 0; r < 3; ++r) {
                     g->setItem(r, 0, new QTableWidgetItem(QString()));
                     g->setItem(r, 1, new QTableWidgetItem(QString::number(100 + r)));
                 }
                 l->addWidget(g);
             });
         }},
        {"passeio_dialogo_alt", "dialogo-alt",
         [] {
             // its options dialog has two buttons on one letter no other letter can take
             return JanelaDialogoPasseio([](QDialog *d, QVBoxLayout *l) {
                 l->addWidget(new QPushButton(QStringLiteral("&X"), d));
                 l->addWidget(new QPushButton(QStringLiteral("&X"), d));
                 auto *fechar = new QPushButton(QStringLiteral("&Fechar"), d);
                 QObject::connect(fechar, &QPushButton::clicked, d, &QDialog::reject);
                 l->addWidget(fechar);
             });
         }},
        {"passeio_dialogo_enter", "dialogo-enter",
         [] {
             // its options dialog's Fechar keeps Return for itself and does nothing with it
             return JanelaDialogoPasseio([](QDialog *d, QVBoxLayout *l) {
                 auto *fechar = new QPushButton(QStringLiteral("&Fechar"), d);
                 fechar->setAutoDefault(false);
                 DeclararEnterProprio(fechar);
                 QObject::connect(fechar, &QPushButton::clicked, d, &QDialog::reject);
                 l->addWidget(fechar);
             });
         }},
        {"passeio_titulo", "titulo-lista",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // a title read as Latin-1 and a raw column name dressed up
                 auto *g = new QTableWidget(1, 3, w);
                 g->setObjectName(QStringLiteral("GradeMotivos"));
                 g->setHorizontalHeaderLabels({QStringLiteral("C\u00C3\u00B3digo"), QStringLiteral("Tdvnf penalidade"), QStringLiteral("Descrição")});
                 l->addWidget(g);
             });
         }},
        {"passeio_lookup_marca_sa", nullptr,
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // a charge type's code, its list and name, and a grid of marks, as the framework binds them
                 auto [codigo, botao, nome] = LookupTestePasseio(w, l);
                 TCriadorLookup::Create(codigo, {nome}, botao, ProvedorTestePasseio());
                 QTableWidget *g = GradeMarcasTestePasseio(w, l);
                 TGridCustomizado::DaGrade(g)->DefinirColunaMarcacao(0, [g](int r) { VirarMarcaTestePasseio(g, r); });
             });
         }},
        {"passeio_lookup_reabre", "lookup-reabre",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // the button's own handler lists whatever the code: the code's exit runs it
                 auto [codigo, botao, nome] = LookupTestePasseio(w, l);
                 QObject::connect(botao, &QAbstractButton::clicked, w, [codigo = codigo, nome = nome] {
                     PesquisarCodigo(nullptr, {codigo}, {nome}, QString::fromLatin1(kListaTestePasseio), true, true, true);
                 });
                 TCriadorLookup::Create(codigo, {nome}, botao, ProvedorTestePasseio());
             });
         }},
        {"passeio_lookup_duas", "lookup-duas-listas",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // the code's own exit (any focus lost) lists a code not found, and the button
                 // empties the code and runs that exit while the code keeps the focus: the list
                 // taking the focus is an exit too
                 auto [codigo, botao, nome] = LookupTestePasseio(w, l);
                 codigo->setText(QStringLiteral("0"));   // a new record's code
                 const auto sair = [codigo = codigo, nome = nome] {
                     const QString d = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), codigo->text().toInt()));
                     if (!d.isEmpty()) nome->setText(d);
                     else PesquisarCodigo(nullptr, {codigo}, {nome}, QString::fromLatin1(kListaTestePasseio), true, true, true);
                 };
                 codigo->installEventFilter(new SaidaTestePasseio(codigo, sair));
                 QObject::connect(botao, &QAbstractButton::clicked, w, [codigo = codigo, sair] {
                     codigo->clear();
                     sair();
                 });
                 TCriadorLookup::Create(codigo, {nome}, botao, ProvedorTestePasseio());
             });
         }},
        {"passeio_marca_espaco", "marca-espaco",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // marks by the window's own double click only
                 QTableWidget *g = GradeMarcasTestePasseio(w, l);
                 QObject::connect(g, &QTableWidget::cellDoubleClicked, g, [g](int r, int) { VirarMarcaTestePasseio(g, r); });
             });
         }},
        {"passeio_marca_clique", "marca-clique",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // boxes whose every flip shows the rows anew: the current row is lost
                 auto *g = new QTableWidget(3, 2, w);
                 g->setObjectName(QStringLiteral("GradeFuncionarios"));
                 g->setHorizontalHeaderLabels({QString(), QStringLiteral("Funcionário")});
                 auto mostrar = std::make_shared<std::function<void(QList<bool>)>>();
                 *mostrar = [g](const QList<bool> &marcas) {
                     const QSignalBlocker bloqueio(g);
                     g->clear();
                     g->setRowCount(int(marcas.size()));
                     g->setColumnCount(2);
                     for (int r = 0; r < marcas.size(); ++r) {
                         auto *m = new QTableWidgetItem;
                         m->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                         m->setCheckState(marcas[r] ? Qt::Checked : Qt::Unchecked);
                         g->setItem(r, 0, m);
                         auto *n = new QTableWidgetItem(QString::number(2701 + r));
                         n->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                         g->setItem(r, 1, n);
                     }
                 };
                 (*mostrar)({true, true, true});
                 QObject::connect(g, &QTableWidget::itemChanged, g, [g, mostrar] {
                     QList<bool> marcas;
                     for (int r = 0; r < g->rowCount(); ++r) marcas << (g->item(r, 0)->checkState() == Qt::Checked);
                     QTimer::singleShot(0, g, [mostrar, marcas] { (*mostrar)(marcas); });
                 });
                 l->addWidget(g);
             });
         }},
        {"passeio_grande", "cabe",
         [] {
             QWidget *w = JanelaTestePasseio([](QWidget *, QVBoxLayout *) {});
             w->setMinimumSize(1500, 900);
             return w;
         }},
        {"passeio_nao_fecha", "fechar", [] { return new JanelaQueNaoFechaPasseio; }},
        {"passeio_cadastro", "cadastro-esc",
         [] {
             return JanelaTestePasseio([](QWidget *w, QVBoxLayout *l) {
                 // Novo on a register toolbar; Esc and Sair ask nothing, and Novo writes a table
                 auto *barra = new QToolBar(w);
                 auto *novo = new QToolButton(barra);
                 novo->setText(QStringLiteral("&Novo"));
                 barra->addWidget(novo);
                 auto *gravar = new QToolButton(barra);
                 gravar->setText(QStringLiteral("&Gravar"));
                 barra->addWidget(gravar);
                 auto *sair = new QToolButton(barra);
                 sair->setText(QStringLiteral("&Sair"));
                 barra->addWidget(sair);
                 l->addWidget(barra);
                 QLineEdit *e = EditTestePasseio(w, l, "EditDescricao");
                 QObject::connect(novo, &QToolButton::clicked, w, [e] {
                     // a holiday of a year long gone, taken away again by the test
                     TConsulta(QStringLiteral("insert into feriados (fer_desc, fer_dia, fer_mes, fer_fixo, fer_ano) values ('PASSEIO', '1', '1', 'N', '1901')")).executar();
                     e->setFocus();
                 });
                 QObject::connect(sair, &QToolButton::clicked, w, &QWidget::close);
             });
         }},
    };
    for (const Caso &caso : casos) {
        const QString chave = QString::fromLatin1(caso.chave);
        SCOPED_TRACE(caso.chave);
        RegistrarRotina(chave, caso.fabrica);
        FalhasPasseio falhas;
        ContagemPasseio n;
        PasseioChave(chave, falhas, n);
        RemoverRotinaRegistrada(chave);
        TConsulta(QStringLiteral("delete from feriados where fer_desc = 'PASSEIO'")).executar();
        EXPECT_EQ(n.janelas, 1);
        if (!caso.verificacao) {
            EXPECT_TRUE(falhas.vazio()) << falhas.relatorio().toStdString();
        } else {
            EXPECT_TRUE(falhas.relatorio().contains(QString::fromLatin1(caso.verificacao) + QStringLiteral(": ") + chave))
                << falhas.relatorio().toStdString();
        }
        // the dialog the options button opens is walked, once
        if (std::string_view(caso.chave).starts_with("passeio_dialogo")) EXPECT_EQ(n.dialogos, 1);
        if (caso.chave == std::string_view("passeio_titulo")) {
            EXPECT_TRUE(falhas.relatorio().contains(QStringLiteral("garbled title"))) << falhas.relatorio().toStdString();
            EXPECT_TRUE(falhas.relatorio().contains(QStringLiteral("raw title \"Tdvnf penalidade\""))) << falhas.relatorio().toStdString();
            EXPECT_FALSE(falhas.relatorio().contains(QStringLiteral("Descrição"))) << falhas.relatorio().toStdString();
        }
        if (caso.chave == std::string_view("passeio_cadastro")) {
            EXPECT_TRUE(falhas.relatorio().contains(QStringLiteral("cadastro-sair: ") + chave)) << falhas.relatorio().toStdString();
            EXPECT_TRUE(falhas.relatorio().contains(QStringLiteral("cadastro-dados: ") + chave)) << falhas.relatorio().toStdString();
        }
    }
}
