#include "framework/input/CompCtrl.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>

namespace {
bool controleDeEntrada(const QWidget *c)
{
    return qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c) || qobject_cast<const QPlainTextEdit *>(c)
           || qobject_cast<const QTextEdit *>(c) || qobject_cast<const QAbstractSpinBox *>(c);
}

constexpr char kNomeSelecaoAoClicar[] = "zv_selecao_ao_clicar";

// A text that is an amount as the system shows one: digits with the decimal comma ("0,00",
// "1.234,56", "-2,5").
bool TextoDeValor(const QString &texto)
{
    static const QRegularExpression valor(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+),\\d+$"));
    return valor.match(texto.trimmed()).hasMatch();
}

// A click that gives the edit the focus selects its whole text once the button is released (the
// press put the cursor where it fell); a click in an edit that has the focus places the cursor.
// Always for an amount edit (SomenteValorDecimal); for any other edit only while it shows an
// amount.
class TSelecaoAoClicar : public QObject {
public:
    explicit TSelecaoAoClicar(QLineEdit *edit, bool sempre) : QObject(edit), m_edit(edit), m_sempre(sempre)
    {
        setObjectName(QLatin1String(kNomeSelecaoAoClicar));
        edit->installEventFilter(this);
    }
    void definirSempre() { m_sempre = true; }
    bool sempre() const { return m_sempre; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_edit) return false;
        switch (evento->type()) {
        case QEvent::FocusIn: m_clique = static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason; break;
        case QEvent::FocusOut: m_clique = false; break;
        case QEvent::MouseButtonRelease:
            if (m_clique && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
                m_clique = false;
                // a drag over part of the text keeps the part chosen
                if (!m_edit->hasSelectedText() && !m_edit->isReadOnly() && (m_sempre || TextoDeValor(m_edit->text()))) m_edit->selectAll();
            }
            break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit *m_edit;
    bool m_sempre;
    bool m_clique = false;
};

TSelecaoAoClicar *SelecaoAoClicar(const QLineEdit *edit)
{
    return edit ? edit->findChild<TSelecaoAoClicar *>(QLatin1String(kNomeSelecaoAoClicar), Qt::FindDirectChildrenOnly) : nullptr;
}

// The window already gave the edit a key routine of its own.
bool possuiRotinaTecla(const QWidget *edit)
{
    for (QObject *filho : edit->children())
        if (dynamic_cast<TRotinaTecla *>(filho)) return true;
    return false;
}
} // namespace

TCompCtrl::TCompCtrl(QWidget *controle) : QObject(controle), m_controle(controle) {}

TCompCtrl *TCompCtrl::Create(QWidget *controle)
{
    if (!controle) return nullptr;
    auto *c = new TCompCtrl(controle);
    if (controleDeEntrada(controle)) {
        if (!PossuiRotinaEntrada(controle)) InstalarRotinaEntrada(controle, DestacarCampo);
        if (!PossuiRotinaSaida(controle)) InstalarRotinaSaida(controle, RestaurarCorCampo);
    }
    return c;
}

TCompCtrl *TCompCtrl::ligar(bool &comportamento)
{
    comportamento = true;
    auto *edit = qobject_cast<QLineEdit *>(m_controle.data());
    if (edit && !m_teclaInstalada && !possuiRotinaTecla(edit)) {
        InstalarRotinaTecla(edit, [this](QChar &tecla) { filtrarTecla(tecla); });
        m_teclaInstalada = true;
    }
    return this;
}

TCompCtrl *TCompCtrl::SomenteValorDecimal(int casas)
{
    m_casas = std::max(0, casas);
    if (auto *edit = qobject_cast<QLineEdit *>(m_controle.data())) SelecionarTudoAoClicar(edit);
    return ligar(m_valorDecimal);
}
TCompCtrl *TCompCtrl::SomenteNumeros() { return ligar(m_somenteNumeros); }
TCompCtrl *TCompCtrl::MaiusculasSemAcento() { return ligar(m_maiusculasSemAcento); }
TCompCtrl *TCompCtrl::SomenteLetras() { return ligar(m_somenteLetras); }

void TCompCtrl::filtrarTecla(QChar &tecla) const
{
    // Esc, Tab and the Ctrl shortcuts are no typing: they keep their meaning in every field
    if (tecla.unicode() < 0x20 && tecla != QChar(Tecla::Retrocesso) && tecla != QChar(Tecla::Enter)) return;
    if (m_valorDecimal && !tecla.isNull()) {
        auto *edit = qobject_cast<QLineEdit *>(m_controle.data());
        // the comma is judged against the text the key leaves: a selected part is replaced
        QString restante = edit ? edit->text() : QString();
        if (edit && edit->hasSelectedText()) restante.remove(edit->selectionStart(), edit->selectedText().size());
        FiltrarTeclaValor(tecla, restante, false, false);
        // a digit beyond the decimals the amount holds
        if (m_casas > 0 && edit && tecla.isDigit()) {
            const int posicao = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const qsizetype virgula = restante.indexOf(u',');
            if (virgula >= 0 && posicao > virgula) {
                qsizetype decimais = 0;
                for (qsizetype i = virgula + 1; i < restante.size() && restante[i].isDigit(); ++i) ++decimais;
                if (decimais >= m_casas) tecla = QChar();
            }
        }
    }
    if (m_somenteNumeros && !tecla.isNull()) FiltrarTeclaNumerica(tecla);
    if (m_maiusculasSemAcento && !tecla.isNull()) NormalizarTecla(tecla);
    if (m_somenteLetras && !tecla.isNull()) FiltrarTeclaLetra(tecla);
}

void SelecionarTudoAoClicar(QLineEdit *edit)
{
    if (!edit) return;
    if (TSelecaoAoClicar *s = SelecaoAoClicar(edit)) s->definirSempre();
    else new TSelecaoAoClicar(edit, true);
}

bool SelecionaTudoAoClicar(const QLineEdit *edit)
{
    const TSelecaoAoClicar *s = SelecaoAoClicar(edit);
    return s && s->sempre();
}

void SelecionarValorAoClicar(QLineEdit *edit)
{
    if (edit && !SelecaoAoClicar(edit)) new TSelecaoAoClicar(edit, false);
}

bool SelecionaValorAoClicar(const QLineEdit *edit) { return SelecaoAoClicar(edit); }
