/*
 * Collects a company, a login and a password in a frameless modal window and ends with OK or
 * cancel; it checks no password itself, so whoever opened it reads the boxes afterwards. The use
 * given at construction decides the rest: the program's login starts from the stored user and
 * company and writes the chosen company back to the session, while the supervisor's use locks the
 * company and changes nothing outside the window. The company list is filled at the first showing,
 * and every way out passes through done(), where the choice is kept.
 */
#include "shell/FormLogin.h"

#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"
#include "shell/BotaoLogin.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TFormLogin::TFormLogin(Uso uso, QWidget *pai) : QDialog(pai), m_uso(uso)
{
    setObjectName(QStringLiteral("FormLogin"));
    setWindowTitle(QStringLiteral("Zorvane"));
    setWindowFlag(Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(420, 300);
    FormLogin = this;

    auto *titulo = new QLabel(QStringLiteral("Zorvane"), this);
    QFont ft(QStringLiteral("Arial"), 20, QFont::Bold);
    titulo->setFont(ft);
    titulo->setStyleSheet(QStringLiteral("color: white"));

    ComboEmp = new QComboBox(this);
    ComboEmp->setObjectName(QStringLiteral("ComboEmp"));
    ComboEmp->setEditable(false);
    EditUsuario = new QLineEdit(this);
    EditUsuario->setObjectName(QStringLiteral("EditUsuario"));
    EditSenha = new QLineEdit(this);
    EditSenha->setObjectName(QStringLiteral("EditSenha"));
    EditSenha->setEchoMode(QLineEdit::Password);

    auto rotulo = [this](const char *texto) {
        auto *l = new QLabel(QString::fromUtf8(texto), this);
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
        return l;
    };
    auto *campos = new QFormLayout;
    campos->addRow(rotulo("Empresa"), ComboEmp);
    campos->addRow(rotulo("Usuário"), EditUsuario);
    campos->addRow(rotulo("Senha"), EditSenha);

    m_caps1 = new QLabel(QStringLiteral("A tecla CAPS LOCK está ativada. Isso pode fazer"), this);
    m_caps2 = new QLabel(QStringLiteral("com que você digite a senha incorretamente"), this);
    for (QLabel *l : {m_caps1, m_caps2}) {
        l->setStyleSheet(QStringLiteral("color: #ffd54f"));
        l->setVisible(false);
    }

    BotaoEntrar = new TBotaoLogin(QStringLiteral("Entrar"), this);
    BotaoSair = new TBotaoLogin(QStringLiteral("Sair"), this);
    auto *suporte = new QToolButton(this);
    suporte->setObjectName(QStringLiteral("ImagemSuporte"));
    suporte->setText(QStringLiteral("?"));
    suporte->setToolTip(QStringLiteral("Suporte Online"));
    suporte->setAutoRaise(true);
    suporte->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    // Without focus the button stays out of the Tab order, and a click on it leaves the cursor in
    // the box being typed in.
    suporte->setFocusPolicy(Qt::NoFocus);
    connect(suporte, &QToolButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(EnderecoSuporteOnline)); });

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(suporte);
    botoes->addStretch();
    botoes->addWidget(BotaoEntrar);
    botoes->addWidget(BotaoSair);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(28, 20, 28, 16);
    principal->addWidget(titulo);
    principal->addStretch();
    principal->addLayout(campos);
    principal->addWidget(m_caps1);
    principal->addWidget(m_caps2);
    principal->addStretch();
    principal->addLayout(botoes);

    connect(BotaoEntrar, &QAbstractButton::clicked, this, [this] { done(mrOk); });
    connect(BotaoSair, &QAbstractButton::clicked, this, [this] { done(mrCancel); });
    // Enter moves from the login to the password, and from the password it accepts the window, the
    // same as the "Entrar" button.
    connect(EditUsuario, &QLineEdit::returnPressed, EditSenha, [this] { EditSenha->setFocus(); });
    connect(EditSenha, &QLineEdit::returnPressed, this, [this] { done(mrOk); });
    // Both boxes send their key events through eventFilter, which works out the Caps Lock state
    // from what is typed.
    EditUsuario->installEventFilter(this);
    EditSenha->installEventFilter(this);

    // the supervisor types his own login; the program's login starts from the last one used
    if (m_uso == usoLogin) EditUsuario->setText(LerRegistroUsuario(QStringLiteral("usuario")));
}

TFormLogin::~TFormLogin()
{
    if (FormLogin == this) FormLogin = nullptr;
}

// Each item carries the code twice: as item data, which findData() searches, and at the start of
// its text, which empresaSelecionada() reads. Company 3 named "Matriz" becomes "3 Matriz" with
// data 3.
void TFormLogin::preencherEmpresas()
{
    ComboEmp->clear();
    TConsulta q(QStringLiteral("select empparcod,parfan from emp      join par on parcod = empparcod order by empparcod"));
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const int codigo = q.inteiro(QStringLiteral("empparcod"));
        ComboEmp->addItem(QString::number(codigo) + u' ' + q.texto(QStringLiteral("parfan")), codigo);
    }
    // the supervisor authorises inside the logged company: the company is not his to choose
    const int escolhida = m_uso == usoSupervisor ? EmpresaAtual : LerRegistroUsuario(QStringLiteral("empresa")).trimmed().toInt();
    // A stored company that is missing or not a number reads as 0; when no item has that code, the
    // login falls back to the first company of the list.
    int indice = ComboEmp->findData(escolhida);
    if (indice < 0 && m_uso == usoSupervisor) {
        // The logged company is not in the list, so the list is replaced by that single code
        // without a name; falling back to the first item would show the supervisor another
        // company.
        ComboEmp->clear();
        ComboEmp->addItem(QString::number(EmpresaAtual), EmpresaAtual);
        indice = 0;
    }
    ComboEmp->setCurrentIndex(indice >= 0 ? indice : 0);
    ComboEmp->setEnabled(m_uso == usoLogin);
}

int TFormLogin::empresaSelecionada() const
{
    // An empty list has no current index, and 0 stands for "no company".
    if (ComboEmp->currentIndex() < 0) return 0;
    return CodigoDoTexto(ComboEmp->currentText()).toInt();
}

void TFormLogin::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // centred on its screen at every showing: shown again after a refusal, a window without a
    // parent would be placed by the message just closed, at the screen's corner
    if (const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Filled only while empty, so a window shown again after a refusal keeps the company the user
    // had picked.
    if (ComboEmp->count() == 0) preencherEmpresas();
    mostrarAvisoCapsLock();
    // With the login already filled in, the cursor goes straight to the password.
    if (EditUsuario->text().isEmpty()) EditUsuario->setFocus();
    else EditSenha->setFocus();
}

void TFormLogin::done(int resultado)
{
    // leaving the login, for any reason, keeps the company chosen for the next time
    if (m_uso == usoLogin && ComboEmp->count() > 0) {
        // Must run before QDialog::done, which ends the modal loop and returns control to the
        // caller; by then the session already has the company. With an empty list both the session
        // and the stored value stay as they were.
        EmpresaAtual = empresaSelecionada();
        GravarRegistroUsuario(QStringLiteral("empresa"), QString::number(EmpresaAtual));
    }
    QDialog::done(resultado);
}

// Qt sends Esc and the closing of the dialog here; going through done() makes them keep the
// company too, with the same result as "Sair".
void TFormLogin::reject() { done(mrCancel); }

bool TFormLogin::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyRelease || evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const QString t = k->text();
        // Only a single letter that has both cases tells anything; digits, signs and letters
        // without case leave the last known state alone.
        if (t.size() == 1 && t[0].isLetter() && t[0].toUpper() != t[0].toLower()) {
            // an upper-case letter without Shift, or a lower-case one with it: Caps Lock is on
            const bool shift = k->modifiers() & Qt::ShiftModifier;
            // "A" without Shift gives true != false, so Caps Lock is on; "A" with Shift gives true
            // != true, so it is off; "a" with Shift gives false != true, so it is on.
            m_capsLock = t[0].isUpper() != shift;
        } else if (k->key() == Qt::Key_CapsLock && evento->type() == QEvent::KeyPress) {
            // Toggled on the press alone: counting the release as well would flip the state back.
            m_capsLock = !m_capsLock;
        }
        if (evento->type() == QEvent::KeyRelease) mostrarAvisoCapsLock();
    }
    // The event goes on to the box, so watching the keys never swallows what is typed.
    return QDialog::eventFilter(objeto, evento);
}

void TFormLogin::mostrarAvisoCapsLock()
{
    m_caps1->setVisible(m_capsLock);
    m_caps2->setVisible(m_capsLock);
}

void TFormLogin::paintEvent(QPaintEvent *)
{
    // The dark gradient covers the whole client area; the white labels rely on it to be readable.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    g.setColorAt(1, QColor(0x0d, 0x1b, 0x2a));
    p.fillRect(rect(), g);
}
