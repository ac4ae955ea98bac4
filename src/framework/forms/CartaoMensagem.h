#pragma once
// Message cards of the main window's start page: a picture by kind, the message lines, and
// links that open routines by their menu key.
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <functional>

class QScrollArea;
class QWidget;

// Makes the names of the cards' components unique; it only grows.
inline int ContadorComponentesCartao = 0;

// Height of a card of n lines and m link elements.
int AlturaCartaoMensagem(int linhas, int elementosLinks);
// Picture of a kind: 2 with bit 8, else 1 with bit 4, else 0 with bit 0x80, else none (-1).
int ImagemCartaoMensagem(int tipo);

using AbrirRotinaMenu = std::function<void(const QString &chaveMenu)>;

// Builds one card at the bottom of the scroll box. Links are pairs (shown text, menu key);
// a click on a link calls abrirRotina with its key. The pictures are the main data module's
// message images; none given, the platform's information, warning and error icons.
QWidget *CriarCartaoMensagem(QScrollArea *caixa, QWidget *formPrincipal, int tipo, const QStringList &links,
                             const QStringList &linhas, const AbrirRotinaMenu &abrirRotina,
                             const QList<QPixmap> &imagens = {});
