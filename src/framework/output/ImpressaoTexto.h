#pragma once
// Where text-mode prints go: raw to a CUPS queue ("lp -d NAME -o raw", the bytes on its
// standard input, never through a shell) or, for the port "<Arquivo>", to a text file on
// the desktop opened with the desktop's editor.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The port the printer chooser returns when the print goes to a file.
inline const QString PortaArquivo = QStringLiteral("<Arquivo>");

// The program that queues raw jobs ("lp" from the PATH unless another was set: a relocated
// installation, tests).
QString ProgramaImpressao();
void DefinirProgramaImpressao(const QString &programa);

// The arguments of a raw job of the queue: "-d NAME -o raw -n COPIES". A queue name that CUPS
// cannot hold (empty, blanks, control characters, "/", "\", "#", a leading "-") and copies
// outside 1..999 are refused with a message.
QStringList ArgumentosImpressaoRaw(const QString &fila, int copias);

// Sends the bytes (already in the printer's encoding, control codes included) to the queue;
// waits for the spooler to take them. A spooler that is missing or refuses the job raises a
// message naming the queue and the spooler's answer.
void ImprimirTextoFila(const QString &fila, const QByteArray &dados, int copias = 1);

// Writes the bytes to "<desktop>/<titulo> dd-MM-yyyy hhmmss.txt" (server time), whole or not
// at all, opens it with the desktop's editor and returns its path.
QString GravarTextoAreaTrabalho(const QByteArray &dados, const QString &titulo);
// The same for a file of a fixed path: an earlier file is replaced whole (or kept when the
// write fails).
QString GravarArquivoTexto(const QString &arquivo, const QByteArray &dados);

// The route of a port returned by the chooser: the file for PortaArquivo (copies do not
// apply), the queue otherwise. Returns the file written, or "" for a queue.
QString EnviarTextoImpressora(const QString &porta, const QByteArray &dados, int copias = 1,
                              const QString &titulo = QStringLiteral("Impressao"));
// The same, the file port writing a fixed name on the desktop ("Pedido.txt"), an earlier
// file replaced whole.
QString EnviarTextoImpressora(const QString &porta, const QByteArray &dados, const QString &arquivoFixo, int copias);
