#include "framework/input/CompCtrl.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool controleDeEntrada(const QWidget *c)
{
    return qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c) || qobject_cast<const QPlainTextEdit *>(c)
           || qobject_cast<const QTextEdit *>(c) || qobject_cast<const QAbstractSpinBox *>(c);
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

TCompCtrl *TCompCtrl::SomenteValorDecimal() { return ligar(m_valorDecimal); }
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
    }
    if (m_somenteNumeros && !tecla.isNull()) FiltrarTeclaNumerica(tecla);
    if (m_maiusculasSemAcento && !tecla.isNull()) NormalizarTecla(tecla);
    if (m_somenteLetras && !tecla.isNull()) FiltrarTeclaLetra(tecla);
}
