#pragma once
// The DANFE of an authorised note drawn with QPainter: issuer and identification, the access
// key with its Code-128C bar code, the authorisation protocol, recipient, tax totals,
// carrier, items (quantities and prices with two decimals) and additional information, page
// after page. Portrait or landscape; margins of 0.7 cm.
#include "edocs/nfe/NotaNFe.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRectF;

struct TDadosDanfe {
    QString protocolo;   // "nProt dd/MM/yyyy hh:mm:ss"; "" before authorisation
    QString logo;        // an image file, optional
    bool paisagem = false;
};

// Draws the note on the device (one page after another); the number of pages.
int DesenharDanfe(QPagedPaintDevice &dispositivo, const TNotaNFe &nota, const TDadosDanfe &dados);
// The DANFE as a PDF file (written whole or not at all). Raises when it cannot be written.
void SalvarDanfePDF(const TNotaNFe &nota, const TDadosDanfe &dados, const QString &arquivo);
// The 44 digits in groups of four, as printed.
QString ChaveFormatadaDanfe(const QString &chave);

// Pieces the auxiliary documents (DANFE, DACTE) share: the key's Code-128C bar code inside a
// rectangle, a font of `pt` points on the painter's device, and a bordered box with a small
// caption and its value (the value's font shrinks to fit).
void DesenharCodigoBarrasChave(QPainter &p, const QRectF &r, const QString &chave);
void FonteDocumentoAuxiliar(QPainter &p, double pt, bool negrito = false);
void CaixaDocumentoAuxiliar(QPainter &p, const QRectF &r, const QString &titulo, const QString &valor, int alinhamento = 0x0001);
