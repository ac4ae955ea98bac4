/*
 * Asks for a password before an action and reports the outcome as a number: 6 when it matches, 7
 * when it does not or "Cancelar" is pressed, 2 when the dialog is dismissed. ConfirmarSenhaUsuario
 * is the entry point: it chooses the statement that reads the stored hashes, runs the window
 * modally and returns the number. Inside the window every way out goes through encerrar.
 */
#include "shell/FormMensSenha.h"

#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "shell/SenhaUsuario.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormMensSenha::TFormMensSenha(const QString &mensagem, const QString &consulta, QWidget *pai)
    : QDialog(pai), Consulta(consulta)
{
    setObjectName(QStringLiteral("FormMensSenha"));
    setWindowTitle(QStringLiteral("Confirmar Ação"));
    // its own taskbar entry: a top-level window of its own
    setWindowFlag(Qt::Window);
    setModal(true);
    FormMensSenha = this;

    MemoMensagem = new QPlainTextEdit(this);
    MemoMensagem->setReadOnly(true);
    MemoMensagem->setPlainText(UsuarioLogado.toUpper() + u'\n' + mensagem);
    // Counts the user's name line too: a message of seven lines makes eight blocks and gets the
    // scroll bar, one of six does not.
    MemoMensagem->setVerticalScrollBarPolicy(MemoMensagem->document()->blockCount() >= 8 ? Qt::ScrollBarAlwaysOn
                                                                                          : Qt::ScrollBarAlwaysOff);
    EditSenha = new QLineEdit(this);
    EditSenha->setEchoMode(QLineEdit::Password);
    EditSenha->installEventFilter(this);
    BotaoOK = new QPushButton(QStringLiteral("OK"), this);
    BotaoOK->setDefault(true);
    BotaoCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto *senha = new QHBoxLayout;
    senha->addWidget(new QLabel(QStringLiteral("Senha"), this));
    senha->addWidget(EditSenha, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BotaoOK);
    botoes->addWidget(BotaoCancelar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(MemoMensagem, 1);
    l->addLayout(senha);
    l->addLayout(botoes);
    resize(420, 240);

    connect(BotaoOK, &QPushButton::clicked, this, &TFormMensSenha::confirmar);
    connect(BotaoCancelar, &QPushButton::clicked, this, [this] { encerrar(7); });
    // the window calls for attention once a second while it waits
    m_piscar = new QTimer(this);
    m_piscar->setInterval(1000);
    connect(m_piscar, &QTimer::timeout, this, [this] { QApplication::alert(this, 500); });
    m_piscar->start();
    EditSenha->setFocus();
}

TFormMensSenha::~TFormMensSenha()
{
    if (FormMensSenha == this) FormMensSenha = nullptr;
}

// One attempt per window: whatever the outcome, it closes.
void TFormMensSenha::confirmar()
{
    bool confere = false;
    try {
        // the typed password is checked here against each stored hash the statement reads
        TConsulta q(Consulta);
        q.abrir();
        // The first column of the statement must be the stored hash. The loop stops at the first
        // match, so a statement returning several users accepts the password of any one of them;
        // no rows means no match.
        for (q.primeiro(); !q.eof() && !confere; q.proximo()) confere = SenhaConfere(EditSenha->text(), q.valor(0).toString());
    } catch (const Excecao &e) {
        // A failed query leaves confere false, so after the message the window ends with 7 and the
        // action is not confirmed.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    encerrar(confere ? 6 : 7);
}

void TFormMensSenha::encerrar(int resultado)
{
    // Stored before done(), because the caller reads resultado() once exec() has returned.
    m_resultado = resultado;
    m_piscar->stop();
    done(resultado);
}

void TFormMensSenha::reject() { encerrar(2); }

bool TFormMensSenha::eventFilter(QObject *objeto, QEvent *evento)
{
    // the shared highlight of the box being typed in
    if (objeto == EditSenha && evento->type() == QEvent::FocusIn) EditSenha->setStyleSheet(QStringLiteral("background: #fff8c4"));
    // An empty style sheet gives the box back its normal look.
    if (objeto == EditSenha && evento->type() == QEvent::FocusOut) EditSenha->setStyleSheet(QString());
    return QDialog::eventFilter(objeto, evento);
}

// Callers must treat 6 alone as permission. An empty consulta means the logged user confirms with
// his own password; otherwise the given statement decides whose passwords are accepted.
int ConfirmarSenhaUsuario(const QString &mensagem, const QString &consulta)
{
    QString sql = consulta;
    if (sql.isEmpty()) {
        // the logged user's own password; the code goes into the text as a number
        sql = QStringLiteral("select ususenha from usu where usufunparcod = ") + QString::number(ParceiroUsuarioLogado);
    }
    int resultado = 2;
    {
        // The inner block destroys the window, and so clears the global pointer, before the
        // warning below appears.
        TFormMensSenha form(mensagem, sql);
        form.exec();
        resultado = form.resultado();
    }
    if (resultado != 6) MostrarMensagem(QStringLiteral("Senha Incorreta!"), tmAdvertencia);
    return resultado;
}
