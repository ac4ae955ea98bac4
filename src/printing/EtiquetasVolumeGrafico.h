#pragma once
// The volume labels of an order's invoices drawn on the page (the print manager's
// "ETIQUETA_VOLUME", parameter P_PVCOD): one label per volume of each invoice of the order
// that is not cancelled, two labels across and seven down an A4 page.
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QWidget;

struct TEtiquetaVolume {
    int nota = 0;
    QString nome, rua, bairro, cidade;
    int volume = 0, volumes = 0;
    QList<QString> linhas() const;   // the label's text, line by line
};

// The labels of the order's invoices (their volumes: nfvol, or nfnumvol when it is empty or
// 0), in invoice number order; raises "Não existe nada a ser impresso." when there is none.
QList<TEtiquetaVolume> EtiquetasVolumePedido(int pedido);

// Draws the labels on the device, a new page every 14 labels; returns the page count.
int DesenharEtiquetasVolume(QPagedPaintDevice &dispositivo, const QList<TEtiquetaVolume> &etiquetas);

// Writes the labels as a PDF file (aside, then renamed into place).
void GravarEtiquetasVolumePDF(const QList<TEtiquetaVolume> &etiquetas, const QString &arquivo);

// The print preview of the order's labels.
void VisualizarEtiquetasVolume(int pedido, QWidget *pai = nullptr);
