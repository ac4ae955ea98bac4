#pragma once
// What the callers make of the fiscal printer's answers: the message of a known return code,
// the text lines of the status bytes, and the cash drawer.
#include <QString>
#include <QStringList>
#include <optional>

class QPlainTextEdit;
class IImpressoraFiscal;

// The box a known failure code shows.
struct TMensagemRetornoECF {
    int codigo = 0;
    QString texto;
    QString titulo;     // "Erro" or "Atenção"
    bool erro = false;  // error icon; otherwise information
};
// The message of a code, none for success and for every code the table does not know.
std::optional<TMensagemRetornoECF> MensagemRetornoBematech(int codigo);
// Shows the code's message in the system's message box and answers false; true without a box
// for any other code (success included).
bool VerificarRetornoBematech(int codigo);

// The lines of the set bits, ST1 from bit 7 down to bit 0, then ST2 the same way; none unless
// the printer acknowledged (ACK 6).
QStringList LinhasStatusMFD(int ack, int st1, int st2);
// The printer's status as text lines, also added to the memo when one is given. A NAK (ACK 21)
// shows its message and gives no line; the program runs on.
QStringList StatusImpressoraMFD(QPlainTextEdit *memo = nullptr);
QStringList StatusImpressoraMFD(IImpressoraFiscal &impressora, QPlainTextEdit *memo = nullptr);

// True when the printer reports the drawer open (state 0); a printer that does not answer
// leaves the drawer counted as closed.
bool GavetaAberta();
bool GavetaAberta(IImpressoraFiscal &impressora);
// Opens the drawer; the library's code.
int AcionarGaveta();
int AcionarGaveta(IImpressoraFiscal &impressora);
