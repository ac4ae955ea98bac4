/*
 * Runs the cycle of one child panel: a key is checked, its row is loaded, removed or left alone,
 * and the inputs are written back through steps that a subclass supplies. Two lists drive the
 * controls: m_entradas is enabled or disabled with the customer's state, and m_limpar is emptied
 * by Limpar. The key's text on entry is remembered, so only a changed key starts a check when
 * focus leaves it. Errors thrown by the subclass steps are caught in VerificarChave and Adicionar,
 * where they become warnings.
 */
#include "registers/parties/customers/GrupoFilhoCliente.h"

#include "framework/data/Campo.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/grid/GradeDados.h"
#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/DataTexto.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoParaValor.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/customers/DMCli.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Brings keys to one form for comparison: "007" becomes "7", while "000" becomes "0" because the
// last character is never removed. Blank text gives an empty string.
QString semZerosAEsquerda(const QString &texto)
{
    QString t = texto.trimmed();
    while (t.size() > 1 && t.startsWith(u'0')) t.remove(0, 1);
    return t;
}
} // namespace

TGrupoFilhoCliente::TGrupoFilhoCliente(const QString &titulo, TDMCli *dm, bool gerencial, QWidget *pai)
    : QGroupBox(titulo, pai), DM(dm), m_gerencial(gerencial)
{
    m_layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_layout->addLayout(m_form);
    connect(&DM->DsPar, &TFonteDados::estadoMudou, this, [this] { AtualizarEstado(); });
    // A null on either side means that focus came from or went to nowhere in the application, as
    // when the user switches programs. The window test keeps the panel filled while a dialog or
    // another window has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // leaving the group for another control of the window empties it
        if (antes && agora && isAncestorOf(antes) && !isAncestorOf(agora) && agora->window() == window()) Limpar();
    });
}

// Focus can still change while the widget is being torn down. Cutting the connection first keeps
// the handler from running on a partly destroyed panel.
TGrupoFilhoCliente::~TGrupoFilhoCliente() { disconnect(qApp, nullptr, this, nullptr); }

TFilhosCliente &TGrupoFilhoCliente::filhos() const { return DM->Filhos; }

// With entrada false the edit joins neither list, so the caller decides whether it is emptied. A
// maximo of 0 leaves Qt's default length in place.
QLineEdit *TGrupoFilhoCliente::criarEdit(const char *nome, int maximo, bool entrada)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0) e->setMaxLength(maximo);
    if (entrada) {
        m_entradas << e;
        m_limpar << e;
    }
    return e;
}

QToolButton *TGrupoFilhoCliente::criarBotaoLista(const char *nome)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Listagem"));
    // Without focus of its own, a click on the button does not take the focus from the key edit
    // and so does not start a key check.
    b->setFocusPolicy(Qt::NoFocus);
    m_entradas << b;
    return b;
}

// Both output pointers are written without a test, so the caller must pass valid addresses. The
// button and the description are created first because the lookup binding receives them.
QLineEdit *TGrupoFilhoCliente::criarCodigo(const char *nome, const char *botao, const char *descricao, const QString &sqlDescricao,
                                            const QString &sqlLista, QToolButton **bb, QLineEdit **des)
{
    QLineEdit *codigo = criarEdit(nome, 9);
    *bb = criarBotaoLista(botao);
    *des = criarDescricao(descricao);
    TCompCtrl::Create(codigo)->SomenteNumeros();
    VincularLookupCodigo(codigo, *bb, sqlDescricao, sqlLista, {*des});
    return codigo;
}

QToolButton *TGrupoFilhoCliente::criarBotaoCadastro(const char *nome, const QString &chaveMenu)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("+"));
    b->setFocusPolicy(Qt::NoFocus);
    // The menu key is captured by value, since the click comes long after this call has ended.
    connect(b, &QToolButton::clicked, this, [chaveMenu] { AbrirRotinaPorChave(chaveMenu); });
    m_entradas << b;
    return b;
}

QHBoxLayout *TGrupoFilhoCliente::linha(std::initializer_list<QWidget *> controles)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    // Line edits share the spare width; buttons and other controls keep their own size.
    for (QWidget *w : controles) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    return l;
}

QVariant TGrupoFilhoCliente::lerData(const QLineEdit *edit, TCampo &campo)
{
    // Text without a digit, such as an empty date mask, counts as no date and gives a null value.
    // "31/02/2024" has digits but is no real date, so it throws with the field attached, which
    // lets Adicionar find the control to focus.
    if (ApenasNumeros(edit->text()).isEmpty()) return {};
    const QDate d = QDate::fromString(NormalizarDataTexto(edit->text().trimmed()), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ErroDataSet(QStringLiteral("A data está incorreta."), &campo);
    return d;
}

QVariant TGrupoFilhoCliente::lerValor(const QLineEdit *edit)
{
    if (edit->text().trimmed().isEmpty()) return {};
    return QVariant::fromValue(TextoParaValor(edit->text()));
}

QLineEdit *TGrupoFilhoCliente::criarDescricao(const char *nome)
{
    QLineEdit *e = criarEdit(nome, 0, false);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // Listed for emptying but not as an input, so a change of state clears the description without
    // enabling or disabling it.
    m_limpar << e;
    return e;
}

void TGrupoFilhoCliente::definirChave(QLineEdit *chave)
{
    EditChave = chave;
    chave->installEventFilter(this);
}

void TGrupoFilhoCliente::definirUltimo(QWidget *ultimo)
{
    DeclararEnterProprio(ultimo);
    InstalarRotinaTecla(ultimo, [this](QChar &t) {
        if (t != u'\r' && t != u'\n') return;
        t = QChar();
        Adicionar();
    });
}

void TGrupoFilhoCliente::definirGrade(TFonteDados *fonte, const QStringList &nomes)
{
    QList<TColunaGrade> colunas;
    // "campo|Título" splits into the field "campo" and the heading "Título"; a name without the
    // bar leaves the heading empty.
    for (const QString &n : nomes) colunas << TColunaGrade{n.section(u'|', 0, 0), n.section(u'|', 1), 0, {}, false};
    Grade = new QTableView(this);
    // The grid's name is built from the panel's, so the panel's object name has to be set before
    // this call.
    Grade->setObjectName(objectName() + QStringLiteral("Grid"));
    m_layout->addWidget(Grade, 1);
    VincularGrade(Grade, fonte, colunas);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->verticalHeader()->hide();
    connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        // Without a row there is no key to fetch, and a disabled key edit means the panel is not
        // open for changes.
        if (!EditChave || !EditChave->isEnabled() || !Grade->model() || Grade->model()->rowCount() == 0) return;
        EditChave->setText(chaveDaLinha());
        m_chaveAoEntrar.clear();
        // Text set by code causes no focus change, so the check has to be called directly.
        VerificarChave();
    });
}

void TGrupoFilhoCliente::abrirEmailAoClicar(QLineEdit *edit)
{
    edit->setProperty("abrirEmail", true);
    edit->installEventFilter(this);
}

QWidget *TGrupoFilhoCliente::controleDoCampo(const TCampo *campo) const
{
    // Gives null for a missing field as well as for one that was never linked to a control.
    return campo ? m_controles.value(campo->nome()) : nullptr;
}

bool TGrupoFilhoCliente::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditChave && evento->type() == QEvent::FocusIn) {
        // Stored without leading zeros, so entering on "7" and leaving with "007" counts as
        // unchanged.
        m_chaveAoEntrar = semZerosAEsquerda(EditChave->text());
    } else if (objeto == EditChave && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent *>(evento)->reason();
        // Switching windows or opening a popup also takes the focus, but the user has not left the
        // key, so neither starts a check.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason && semZerosAEsquerda(EditChave->text()) != m_chaveAoEntrar)
            VerificarChave();
    } else if (evento->type() == QEvent::MouseButtonDblClick && objeto->property("abrirEmail").toBool()) {
        // The cast relies on the property being set only by abrirEmailAoClicar, which accepts line
        // edits.
        const QString endereco = static_cast<QLineEdit *>(objeto)->text().trimmed();
        if (!endereco.isEmpty()) AbrirEnderecoWeb(endereco, QStringLiteral("E"));
        return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

void TGrupoFilhoCliente::AtualizarEstado()
{
    const bool editando = DM->Editando();
    // A managerial panel needs both conditions: the customer in edit and the user's permission.
    const bool habilitar = editando && (!m_gerencial || DM->PodeAlterarDadosGerenciais);
    for (QWidget *w : std::as_const(m_entradas)) w->setEnabled(habilitar);
    Limpar();
}

void TGrupoFilhoCliente::Limpar()
{
    for (QWidget *w : std::as_const(m_limpar)) DefinirTextoControle(w, QString());
    // Forgetting the remembered key makes the next one count as changed, even if it is the same
    // key as before.
    m_chaveAoEntrar.clear();
}

void TGrupoFilhoCliente::excluir()
{
    // the default: the row the key found goes from the cache
    TModeloDataSet *m = Grade ? ModeloDaGrade(Grade) : nullptr;
    // Does nothing when there is no grid, model or dataset. The row removed is the dataset's
    // current one, so localizar must have positioned it first.
    if (m && m->fonte() && m->fonte()->dataSet()) m->fonte()->dataSet()->excluir();
}

void TGrupoFilhoCliente::VerificarChave()
{
    // The question can move the focus and so trigger this method again from the event filter; the
    // flag stops that second run.
    if (m_verificando || !EditChave) return;
    const QString chave = semZerosAEsquerda(EditChave->text());
    if (chave.isEmpty()) return;
    m_verificando = true;
    try {
        if (localizar(chave)) {
            const QString resposta = PerguntarRegistroExistente();
            if (resposta == QLatin1String("mrAlterar")) {
                carregar();
            } else {
                // Any answer other than change or delete only empties the panel.
                if (resposta == QLatin1String("mrExcluir")) excluir();
                Limpar();
            }
        }
        // Remembers the key just handled, so leaving the edit again without a change does not
        // repeat the question. When no row was found, the inputs stay as they are for a new entry.
        m_chaveAoEntrar = semZerosAEsquerda(EditChave->text());
    } catch (const Abortar &) {
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    m_verificando = false;
}

void TGrupoFilhoCliente::Adicionar()
{
    try {
        // If gravar throws, the lines after it are skipped, so what was typed stays on screen for
        // correction.
        gravar();
        Limpar();
        if (EditChave && EditChave->isEnabled()) EditChave->setFocus(Qt::OtherFocusReason);
    } catch (const Abortar &) {
    } catch (const ErroDataSet &e) {
        // This error can name its field, so the linked control gets the focus before the warning
        // appears; with no linked control the focus stays where it is.
        if (QWidget *w = controleDoCampo(e.campo())) w->setFocus(Qt::OtherFocusReason);
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
