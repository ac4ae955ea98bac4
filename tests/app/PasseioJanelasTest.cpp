// Every registered window walked as a user of the all-rights login on a 1366×768 screen: it
// opens with no error, fits the screen (or is maximised), Tab from its first control reaches
// every input of the page shown, each lookup's list fills only its own fields, and a click on
// a selection grid's mark column marks. Each window opened is listed on the output; one that
// cannot be opened says why.
#include "ProgramaTeste.h"

#include "framework/search/CriadorLookup.h"
#include "framework/search/FormPesquisa.h"
#include "framework/core/Excecao.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "support/Usuario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <cstdio>

namespace {

// The screen of a laptop less its taskbar.
constexpr int kLarguraTela = 1366, kAlturaUtil = 768 - 40;
// The frame a window system draws around a window (title bar and borders).
constexpr int kMolduraLargura = 8, kMolduraAltura = 34;

QString NomePasseio(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool PareceErro(const QString &texto)
{
    const QString t = texto.toLower();
    for (const char *s : {"tela não encontrada", "exception", "exceção", "erro", "falhou", "falha ao"})
        if (t.contains(QString::fromUtf8(s))) return true;
    return false;
}

// An input a user types or chooses in.
bool EntradaPasseio(QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    // the edit inside a date, spin or combo box is that box's
    if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget())) return false;
    if (auto *e = qobject_cast<QLineEdit *>(w)) return !e->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return !s->isReadOnly();
    if (qobject_cast<QComboBox *>(w)) return true;
    return false;
}

// The walk's opening: the key opened through the dispatcher as the menu opens it, every dialog
// it raises given up and recorded; the window it showed, or nullptr and why.
QWidget *AbrirPasseio(const QString &chave, QString &motivo)
{
    const RotinaRegistrada *r = LocalizarRotinaRegistrada(chave);
    if (!r) {
        motivo = QStringLiteral("not registered");
        return nullptr;
    }
    if (!r->fabrica) {
        motivo = QStringLiteral("a menu handler, no window");
        return nullptr;
    }
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) antes.insert(w);
    try {
        if (!AbrirRotinaPorChave(chave)) {
            motivo = QStringLiteral("the dispatcher does not know the key");
            return nullptr;
        }
    } catch (const Excecao &e) {
        motivo = QStringLiteral("the dispatcher refused: ") + e.mensagem();
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w) && !w->isModal() && !qobject_cast<QDialog *>(w)) {
            QApplication::setActiveWindow(w);
            return w;
        }
    // a window made but closed at once (a refusal, a missing context): the dialogs say why
    motivo = QStringLiteral("no window stayed open");
    return nullptr;
}

// What every edit and combo box of the window shows.
QMap<QWidget *, QString> TextosPasseio(QWidget *janela)
{
    QMap<QWidget *, QString> r;
    for (QLineEdit *e : janela->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(e->parentWidget()) && !qobject_cast<QComboBox *>(e->parentWidget())) r.insert(e, e->text());
    for (QComboBox *c : janela->findChildren<QComboBox *>()) r.insert(c, c->currentText());
    return r;
}

// Tab from the first input of the page shown: the inputs it never reached.
QStringList TabPasseio(QWidget *janela)
{
    QList<QWidget *> entradas;
    for (QWidget *w : janela->findChildren<QWidget *>())
        if (EntradaPasseio(w) && w->window() == janela) entradas << w;
    if (entradas.isEmpty()) return {};
    // the first input in the focus chain
    QWidget *primeiro = nullptr;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        if (entradas.contains(w)) {
            primeiro = w;
            break;
        }
    if (!primeiro) primeiro = entradas.first();
    Usuario u(janela);
    primeiro->setFocus(Qt::TabFocusReason);   // the walk starts there
    Usuario::processar();
    QSet<QWidget *> vistos;
    QWidget *anterior = nullptr;
    int parado = 0;
    const int limite = int(entradas.size()) * 3 + 20;
    // the walk goes on until every input was reached: the buttons, boxes and read-only edits
    // Tab passes on the way are no inputs
    const QSet<QWidget *> aAlcancar(entradas.cbegin(), entradas.cend());
    qsizetype alcancadas = 0;
    for (int i = 0; i < limite && alcancadas < aAlcancar.size(); ++i) {
        QWidget *f = QApplication::focusWidget();
        if (!f || f->window() != janela) break;   // a dialog or another window took the focus
        if (auto *c = qobject_cast<QComboBox *>(f->parentWidget()); c && c->lineEdit() == f) f = c;
        if (auto *s = qobject_cast<QAbstractSpinBox *>(f->parentWidget())) f = s;
        if (aAlcancar.contains(f) && !vistos.contains(f)) ++alcancadas;
        vistos.insert(f);
        if (f == anterior && ++parado > 2) break;   // the control keeps Tab (a grid or a memo)
        if (f != anterior) parado = 0;
        anterior = f;
        u.tab();
        if (!janela->isVisible()) break;
    }
    QStringList faltam;
    for (QWidget *w : entradas)
        if (!vistos.contains(w) && EntradaPasseio(w)) faltam << NomePasseio(w);
    return faltam;
}

// Each lookup whose button is on the page shown: the list opened by the button, its first row
// chosen; only the code, its descriptions and the fields it declares its own may change.
QStringList LookupsPasseio(QWidget *janela)
{
    QStringList falhas;
    for (TCriadorLookup *l : janela->findChildren<TCriadorLookup *>()) {
        if (!l->Controle || !l->Botao || !janela) continue;
        if (!l->Botao->isVisible() || !l->Botao->isEnabled() || !l->Controle->isVisible() || !l->Controle->isEnabled() || l->Controle->isReadOnly())
            continue;
        const QString nome = NomePasseio(l->Controle);
        const QMap<QWidget *, QString> antes = TextosPasseio(janela);
        QSet<QWidget *> proprios{l->Controle};
        for (QWidget *d : l->Descricoes) proprios.insert(d);
        for (QWidget *d : l->Dependentes) proprios.insert(d);
        bool escolhido = false;
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        resp.responderCom([&escolhido](QWidget *d) {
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
        });
        for (int i = 0; i < 4; ++i) resp.responderTecla(Qt::Key_Escape);
        Usuario::clicarEm(l->Botao);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (!janela || !janela->isVisible()) break;
        for (const QString &t : resp.textos())
            if (PareceErro(t)) falhas << QStringLiteral("lookup %1 said \"%2\"").arg(nome, t.left(120));
        if (!escolhido) continue;
        const QMap<QWidget *, QString> depois = TextosPasseio(janela);
        QStringList mudaram;
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            if (!proprios.contains(it.key()) && depois.contains(it.key()) && depois.value(it.key()) != it.value())
                mudaram << NomePasseio(it.key());
        if (!mudaram.isEmpty()) falhas << QStringLiteral("lookup %1 changed %2").arg(nome, mudaram.join(u','));
    }
    RespondedorDialogos::instancia().limpar();
    return falhas;
}

// Selection grids with rows on opening: a click on the first row's check box marks it.
QStringList MarcasPasseio(QWidget *janela)
{
    QStringList falhas;
    for (QAbstractItemView *g : janela->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QHeaderView *>(g) || !g->isVisible() || !g->isEnabled() || !g->model() || g->model()->rowCount() == 0) continue;
        const QAbstractItemModel *m = g->model();
        int coluna = -1;
        for (int c = 0; c < m->columnCount() && coluna < 0; ++c)
            if ((m->flags(m->index(0, c)) & Qt::ItemIsUserCheckable) && m->index(0, c).data(Qt::CheckStateRole).isValid()) coluna = c;
        if (coluna < 0) continue;
        const QModelIndex i = m->index(0, coluna);
        const QVariant antes = i.data(Qt::CheckStateRole);
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        for (int k = 0; k < 4; ++k) resp.responderTecla(Qt::Key_Escape);
        g->scrollTo(i);
        // a mark column the window hides, or a grid with no room on the page, is not clicked
        if (g->visualRect(i).isEmpty() || !g->viewport()->rect().intersects(g->visualRect(i))) continue;
        Usuario u(janela);
        u.clicarMarca(g, i);
        QCoreApplication::processEvents();
        if (!janela->isVisible() || !g->model() || g->model()->rowCount() == 0) continue;
        if (g->model()->index(0, coluna).data(Qt::CheckStateRole) == antes) falhas << QStringLiteral("a click on %1's mark did not mark").arg(NomePasseio(g));
        resp.limpar();
    }
    return falhas;
}

void FecharPasseio(QPointer<QWidget> w)
{
    if (!w) return;
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    for (int i = 0; i < 4; ++i) resp.responder(QStringLiteral("Não"));
    w->hide();
    delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // a window's helpers left open (lists, detail windows) go with it
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible()) t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarListaForms();
    resp.limpar();
}

class PasseioJanelasTest : public ProgramaTeste {};

} // namespace

TEST_F(PasseioJanelasTest, CadaJanelaAbreCabeNaTelaETabLookupsEMarcasFuncionam)
{
    QStringList falhas, abertas;
    int janelas = 0;
    for (const QString &chave : ChavesRotinasRegistradas()) {
        auto &resp = RespondedorDialogos::instancia();
        resp.limpar();
        for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
        QString motivo;
        QPointer<QWidget> w = AbrirPasseio(chave, motivo);
        const QStringList dialogos = resp.textos();
        if (!w) {
            std::printf("[passeio] %s: not opened: %s%s\n", qPrintable(chave), qPrintable(motivo),
                        dialogos.isEmpty() ? "" : qPrintable(QStringLiteral("; dialogs: ") + dialogos.join(u'|').left(200)));
            for (const QString &t : dialogos)
                if (PareceErro(t)) falhas << chave + QStringLiteral(": error on opening: ") + t.left(160);
            FecharPasseio(w);
            continue;
        }
        ++janelas;
        std::printf("[passeio] %s: opened %s %dx%d%s%s\n", qPrintable(chave), w->metaObject()->className(), w->width(), w->height(),
                    w->isMaximized() ? " maximised" : "",
                    dialogos.isEmpty() ? "" : qPrintable(QStringLiteral(" dialogs: ") + dialogos.join(u'|').left(200)));
        std::fflush(stdout);
        abertas << chave;
        for (const QString &t : dialogos)
            if (PareceErro(t)) falhas << chave + QStringLiteral(": error on opening: ") + t.left(160);

        // inside the screen, or maximised
        const bool maximizada = w->isMaximized();
        const bool cabe = w->width() + kMolduraLargura <= kLarguraTela && w->height() + kMolduraAltura <= kAlturaUtil;
        if (!maximizada && !cabe)
            falhas << QStringLiteral("%1: %2x%3 does not fit a 1366x768 screen").arg(chave).arg(w->width()).arg(w->height());

        {
            const QStringList faltam = TabPasseio(w);
            if (!faltam.isEmpty()) falhas << chave + QStringLiteral(": Tab never reaches ") + faltam.join(u',');
        }
        resp.limpar();
        if (w && w->isVisible())
            for (const QString &f : LookupsPasseio(w)) falhas << chave + QStringLiteral(": ") + f;
        if (w && w->isVisible())
            for (const QString &f : MarcasPasseio(w)) falhas << chave + QStringLiteral(": ") + f;
        FecharPasseio(w);
    }
    std::printf("[passeio] %d windows opened\n", janelas);
    EXPECT_GT(janelas, 100);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " failures:\n" << falhas.join(u'\n').toStdString();
}
