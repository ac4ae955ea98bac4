#pragma once
// A thermal label printer seen through its command language: the engine starts a printed row
// of labels, places texts, bar codes and boxes on it and ends it; the printer answers with
// the bytes of that row in its own language (PPLA, PPLB, ZPL II or EPL2). Positions and sizes
// arrive in tenths of a millimetre, as the layouts store them; fonts, magnifications and bar
// widths are the language's own numbers and pass unchanged.
#include <QByteArray>
#include <QString>
#include <memory>

// The printer languages of layetiq.lemodelo.
enum class ModeloEtiqueta { Nenhum = 0, PPLA = 1, PPLB = 2, ZPLII = 3, EPL2 = 4 };

// Orientation 0 normal, 1 rotated 270°, 2 rotated 180°, 3 rotated 90° (as the layouts store it).
struct TextoEtiqueta {
    int orientacao = 0;
    int fonte = 0;            // 0..9 the designators 0..9, 10 and up A, B, ...
    int multiplicadorH = 1;
    int multiplicadorV = 1;
    int vertical = 0;
    int horizontal = 0;
    QString texto;
    int subfonte = 0;
    bool reverso = false;     // white on black
};

struct BarrasEtiqueta {
    int orientacao = 0;
    QString tipo;             // in the language's notation ("E30" EAN-13 in EPL2/PPLB, "E" in ZPL II, "F" in PPLA)
    int larga = 2;
    int fina = 1;
    int vertical = 0;
    int horizontal = 0;
    QString texto;
    int altura = 0;
    bool exibeCodigo = true;
};

struct CaixaEtiqueta {
    int vertical = 0;
    int horizontal = 0;
    int largura = 0;
    int altura = 0;
    int espessuraVertical = 1;
    int espessuraHorizontal = 1;
};

class ImpressoraEtiqueta {
public:
    virtual ~ImpressoraEtiqueta() = default;
    virtual void IniciarEtiqueta() = 0;
    virtual void ImprimirTexto(const TextoEtiqueta &t) = 0;
    virtual void ImprimirBarras(const BarrasEtiqueta &b) = 0;
    virtual void ImprimirCaixa(const CaixaEtiqueta &c) = 0;
    // Ends the printed row (copies of it) and hands over its bytes.
    virtual QByteArray FinalizarEtiqueta(int copias = 1) = 0;
};

// The writer of a layout's language; a model outside 1..4 is refused with a message.
std::unique_ptr<ImpressoraEtiqueta> CriarImpressoraEtiqueta(int lemodelo);

// Dots of a 203 dpi head (8 per millimetre) for a length in tenths of a millimetre.
int DecimosParaPontos(int decimos);
