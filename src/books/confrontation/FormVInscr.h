#pragma once
// "Listar Inscrição Estadual Inválida" (menu keys formvinscr and formvlnscr): "&Listar" asks
// the printer and its copies and writes the listing of invalid state registrations once per
// copy, to the printer queue or, for "<Arquivo>", to the desktop's "InscricoesInvalidas.txt"
// opened in the editor. The window writes nothing; "&Sair" and Esc close.
#include "framework/forms/FormBase.h"

class QToolButton;

class TFormVInscr : public TFormBase {
    Q_OBJECT
public:
    explicit TFormVInscr(QWidget *pai = nullptr);

    void tbGerarClick();
    // One whole listing to the destination (a queue, or PortaArquivo).
    void ListarInscricoesInvalidas(const QString &destino);

    QToolButton *tbGerar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
};
