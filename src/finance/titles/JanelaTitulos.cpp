/*
 * Builds small widgets for the title windows and adds key and focus rules to them through an event
 * filter, an item delegate and signal handlers. Each of these helpers is owned by, or connected in
 * the context of, the control it watches, so the caller keeps no pointer and releases nothing.
 */
#include "finance/titles/JanelaTitulos.h"

#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Runs m_acao on Return or keypad Enter and consumes the key press, so the control does not
// receive it; other events pass through untouched.
class TEnterTitulo : public QObject {
public:
    TEnterTitulo(QWidget *controle, std::function<void()> acao) : QObject(controle), m_acao(std::move(acao)) { controle->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        m_acao();
        return true;
    }

private:
    std::function<void()> m_acao;
};

// The delegate is the cell editor's key filter, so it sees Esc before the editor gives the
// typing up; the question takes the focus for a moment, which must not close the cell.
class TDelegadoRateioTitulo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (m_perguntando && evento->type() == QEvent::FocusOut) return true;
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
            // True only while the question is open, so a focus loss at any other time reaches the
            // base class and ends the edit as usual.
            m_perguntando = true;
            const bool desiste = MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"), tmConfirmacao) == mrYes;
            m_perguntando = false;
            // Without a Yes, Esc is swallowed and the editor gets the focus back with its text
            // intact. After a Yes the key goes on to the base class, which drops the typing.
            if (!desiste) {
                if (auto *editor = qobject_cast<QWidget *>(objeto)) editor->setFocus();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    bool m_perguntando = false;
};

} // namespace

QLabel *CabecalhoJanelaTitulos(QWidget *pai, QBoxLayout *layout, const QString &texto)
{
    auto *cabecalho = new QLabel(texto, pai);
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);
    return cabecalho;
}

QPushButton *BotaoJanelaTitulos(QWidget *pai, QBoxLayout *barra, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    // The name is read as Latin-1 and the caption as UTF-8, so accents belong in the caption.
    b->setObjectName(QString::fromLatin1(nome));
    barra->addWidget(b);
    return b;
}

QLineEdit *EditJanelaTitulos(const QString &nome, QWidget *pai, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}

void VigiarDataEmissaoTitulo(QDateEdit *emissao, const QList<QLineEdit *> &vizinhos, std::function<bool()> inserindo,
                             std::function<QDate()> lancamento)
{
    // which controls changed since they were last left (shared by the handlers below)
    auto alterados = std::make_shared<QList<QWidget *>>();
    // Copied into each handler below; the copies share one list through the pointer, which lives
    // until the last handler is gone.
    const auto sair = [emissao, inserindo, lancamento, alterados](QWidget *controle) {
        // removeAll gives the number removed, so 0 means the control was left unchanged. The mark
        // is cleared before the message, so a second editingFinished caused by the message's focus
        // change stays silent.
        if (!alterados->removeAll(controle)) return;
        const QDate lanc = lancamento();
        // The same day is accepted: with a launch on 10/03, an emission on 10/03 passes and one on
        // 11/03 warns.
        if (!inserindo() || !lanc.isValid() || emissao->date() <= lanc) return;
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        emissao->setFocus();
    };
    // dateChanged also fires when code sets the date, so that marks the emission too; textEdited
    // on the neighbours fires only for the user's edits.
    QObject::connect(emissao, &QDateEdit::dateChanged, emissao, [emissao, alterados] {
        if (!alterados->contains(emissao)) alterados->append(emissao);
    });
    QObject::connect(emissao, &QDateEdit::editingFinished, emissao, [emissao, sair] { sair(emissao); });
    for (QLineEdit *e : vizinhos) {
        QObject::connect(e, &QLineEdit::textEdited, e, [e, alterados] {
            if (!alterados->contains(e)) alterados->append(e);
        });
        QObject::connect(e, &QLineEdit::editingFinished, e, [e, sair] { sair(e); });
    }
}

void AoTeclarEnterTitulo(QWidget *controle, std::function<void()> acao)
{
    new TEnterTitulo(controle, std::move(acao));
    DeclararEnterProprio(controle);
}

// A view does not take ownership of its delegate, so the grid is given as its parent to have it
// deleted along.
void PerguntarEscRateioTitulo(QTableWidget *grade) { grade->setItemDelegate(new TDelegadoRateioTitulo(grade)); }
