/*
 * Attaches input behaviour to existing edits through key and focus routines and an event filter,
 * and builds date edits, so that the register windows need no subclasses of their own.
 */
#include "registers/parties/party/ControlesParceiro.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/net/EnderecoWeb.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>

namespace {
class TDuploCliqueEndereco : public QObject {
public:
    // The edit is the parent, so the filter is destroyed with it.
    TDuploCliqueEndereco(QLineEdit *edit, QString tipo) : QObject(edit), m_edit(edit), m_tipo(std::move(tipo))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_edit && evento->type() == QEvent::MouseButtonDblClick && !m_edit->text().trimmed().isEmpty()) {
            AbrirEnderecoWeb(m_edit->text().trimmed(), m_tipo);
            // Consumes the double click, so the edit does not also select a word; a blank edit
            // keeps its normal behaviour.
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit *m_edit;
    QString m_tipo;
};
} // namespace

void LigarCampoDocumento(QLineEdit *edit, bool comLetras, bool somenteNumeros)
{
    InstalarRotinaEntrada(edit, [](QWidget *w) { EntrarCampoCNPJ(w); });
    // comLetras wins when both flags are true; with neither, no key filter is installed.
    if (comLetras) InstalarRotinaTecla(edit, [](QChar &tecla) { FiltrarTeclaDocumento(tecla); });
    else if (somenteNumeros) InstalarRotinaTecla(edit, [](QChar &tecla) { FiltrarTeclaNumerica(tecla); });
}

void LigarEnderecoWeb(QLineEdit *edit, const QString &tipo) { new TDuploCliqueEndereco(edit, tipo); }

QDateEdit *CriarCampoData(QWidget *pai, const QString &nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}
