#pragma once
// The program's help: one local page per topic, "ajuda/<topic>.html" in the program's
// folder, opened in the desktop's browser; without a local page, the online manual at the
// address the program installed at start-up, the topic in the address
// ("<manual>?topico=<topic>"). A topic with neither is named in a notice.
#include <QString>
#include <QUrl>

class TFormBase;

// Where the online manual is read from: the user's setting under this name, else the
// address given at start-up.
inline const QString ChaveEnderecoManual = QStringLiteral("ajuda/manual");

QString ArquivoTopicoAjuda(int topico);
// Installs the online manual (the program does it at start-up; "" removes it).
void InstalarManualAjuda(const QString &enderecoPadrao);
// The manual's address (the user's setting wins); empty while none is installed.
QString EnderecoManualAjuda();
// The address a topic opens in the online manual; empty while no manual is installed.
QUrl EnderecoTopicoAjuda(int topico);
void AbrirTopicoAjuda(int topico);

// The window's "A&juda" (its toolbar or push button named tbAjuda) opens the window's topic
// (topicoAjudaJanela), as F1 does. Nothing when the window has no such button.
void LigarBotaoAjuda(TFormBase *janela);
