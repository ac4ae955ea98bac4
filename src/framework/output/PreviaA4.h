#pragma once
// The print preview of a report drawn in code on A4: the pages on the system's printer as it
// is set (its copies and its own settings), the orientation given, A4, margins 0, positions in
// centimetres. The window opens in its normal state; "Imprimir" sends the pages straight to
// that printer: neither a printer nor a page set-up dialog is offered.
#include "framework/output/PaginaDesenhada.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QPrintPreviewWidget;
class QPushButton;

class TPreviaA4 : public QDialog {
    Q_OBJECT
public:
    TPreviaA4(const QString &titulo, QPageLayout::Orientation orientacao, TDesenhoPaginas desenhar, QWidget *pai = nullptr);
    // A report that paints the printer itself (the listings).
    TPreviaA4(const QString &titulo, QPageLayout::Orientation orientacao, std::function<void(QPrinter *)> pintar, QWidget *pai = nullptr);

    QPrinter &Impressora() { return m_impressora; }
    // The pages to the printer, no dialog.
    void Imprimir();

    QPrintPreviewWidget *Previa;
    QPushButton *btImprimir, *btAnterior, *btProxima, *btAmpliar, *btReduzir, *btFechar;

private:
    QPrinter m_impressora;
    std::function<void(QPrinter *)> m_pintar;
};
