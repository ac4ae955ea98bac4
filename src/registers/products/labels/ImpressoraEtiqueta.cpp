/*
 * Translates label elements into the command languages of thermal printers, with one class per
 * grammar behind a common interface. A label is built in a fixed order: IniciarEtiqueta resets the
 * buffer, the Imprimir methods append commands to it, and FinalizarEtiqueta adds the copy count
 * and hands the bytes over. Nothing is sent to a printer here. Positions arrive in tenths of a
 * millimetre; PPLA writes them as they are, while the other languages convert them through
 * DecimosParaPontos. CriarImpressoraEtiqueta picks the class from the layout's model number.
 */
#include "registers/products/labels/ImpressoraEtiqueta.h"

#include "framework/core/Excecao.h"

#include <algorithm>

namespace {

// The font designator: 0..9 as digits, 10 and up as letters.
char designadorFonte(int fonte)
{
    if (fonte >= 0 && fonte <= 9) return char('0' + fonte);
    // Font 10 becomes 'A' and 35 becomes 'Z'; anything outside 0 to 35 falls back to font '0'.
    if (fonte >= 10 && fonte < 36) return char('A' + fonte - 10);
    return '0';
}

// Text in the printers' single-byte code page, without line breaks (they end a command).
QByteArray textoImpressora(const QString &texto)
{
    QString t = texto;
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    return t.toLatin1();
}

QByteArray numero(int n, int largura = 0)
{
    // Negative values become 0. The width is a minimum: 7 in width 4 gives "0007", but 12345 stays
    // five digits long, so values for fixed-width records must fit their field.
    return QByteArray::number(std::max(n, 0)).rightJustified(largura, '0');
}

// Datamax-style PPLA in metric mode: the layout's tenths of a millimetre are its own unit.
class TPPLA : public ImpressoraEtiqueta {
public:
    void IniciarEtiqueta() override { m_b = QByteArray("\x02") + "L\r\nm\r\nD11\r\n"; }
    void ImprimirTexto(const TextoEtiqueta &t) override
    {
        // The reverse attribute stays in force until changed, so A2 after the field keeps later
        // elements from being printed in reverse.
        if (t.reverso) m_b += "A5\r\n";
        m_b += rotacao(t.orientacao);
        m_b += designadorFonte(t.fonte);
        m_b += multiplicador(t.multiplicadorH);
        m_b += multiplicador(t.multiplicadorV);
        // Fields are found by position, with vertical before horizontal. Unrotated font 2, both
        // multipliers 1, subfont 0, vertical 50, horizontal 120 and text ABC give
        // 121100000500120ABC.
        m_b += numero(t.subfonte, 3) + numero(t.vertical, 4) + numero(t.horizontal, 4) + textoImpressora(t.texto) + "\r\n";
        if (t.reverso) m_b += "A2\r\n";
    }
    void ImprimirBarras(const BarrasEtiqueta &b) override
    {
        // the bar-code letter in upper case prints the readable code, in lower case hides it
        const QByteArray tipo = b.tipo.toLatin1().left(1);
        m_b += rotacao(b.orientacao);
        m_b += b.exibeCodigo ? tipo.toUpper() : tipo.toLower();
        m_b += multiplicador(b.larga);
        m_b += multiplicador(b.fina);
        m_b += numero(b.altura, 3) + numero(b.vertical, 4) + numero(b.horizontal, 4) + textoImpressora(b.texto) + "\r\n";
    }
    void ImprimirCaixa(const CaixaEtiqueta &c) override
    {
        // The record has no separators, so order and widths matter: vertical, horizontal, then
        // after the B width, height, horizontal thickness and vertical thickness.
        m_b += "1X1100" + numero(0, 1) + numero(c.vertical, 4) + numero(c.horizontal, 4) + 'B' + numero(c.largura, 3) +
               numero(c.altura, 3) + numero(c.espessuraHorizontal, 3) + numero(c.espessuraVertical, 3) + "\r\n";
    }
    QByteArray FinalizarEtiqueta(int copias) override
    {
        m_b += "Q" + numero(copias, 4) + "\r\nE\r\n";
        // Returns the finished label and leaves the buffer empty, so the object can start another
        // one.
        return std::exchange(m_b, {});
    }

private:
    static char rotacao(int o)
    {
        static const char r[] = {'1', '4', '3', '2'};   // 0°, 270°, 180°, 90°
        return (o >= 0 && o <= 3) ? r[o] : '1';
    }
    static char multiplicador(int m)
    {
        if (m >= 1 && m <= 9) return char('0' + m);
        // Multipliers above 9 must still fit one character: 10 is 'A' and 24 is 'O'. Values
        // outside 1 to 24 print at single size.
        if (m >= 10 && m <= 24) return char('A' + m - 10);
        return '1';
    }
    QByteArray m_b;
};

// EPL2 (Zebra) and PPLB (Argox) share the page-mode grammar: A text, B bar code, X box,
// P print; they differ in the start and print commands. Coordinates in dots.
class TLinguagemPaginaEPL : public ImpressoraEtiqueta {
public:
    explicit TLinguagemPaginaEPL(bool epl2) : m_epl2(epl2) {}
    // The EPL2 start has a line break first, which ends any partial command still waiting in the
    // printer. N then clears the image buffer, so nothing of the previous label remains.
    void IniciarEtiqueta() override { m_b = m_epl2 ? QByteArray("\r\nN\r\n") : QByteArray("N\r\n"); }
    void ImprimirTexto(const TextoEtiqueta &t) override
    {
        // Horizontal comes before vertical here, unlike PPLA. Horizontal 120 and vertical 50
        // become 96 and 40 dots, so the command starts with A96,40.
        m_b += 'A' + numero(DecimosParaPontos(t.horizontal)) + ',' + numero(DecimosParaPontos(t.vertical)) + ',' +
               rotacao(t.orientacao) + ',' + designadorFonte(t.fonte) + ',' + numero(t.multiplicadorH) + ',' + numero(t.multiplicadorV) +
               ',' + (t.reverso ? 'R' : 'N') + ",\"" + aspas(t.texto) + "\"\r\n";
    }
    void ImprimirBarras(const BarrasEtiqueta &b) override
    {
        // The narrow bar goes before the wide one, the reverse of the PPLA record.
        m_b += 'B' + numero(DecimosParaPontos(b.horizontal)) + ',' + numero(DecimosParaPontos(b.vertical)) + ',' + rotacao(b.orientacao) +
               ',' + b.tipo.toLatin1() + ',' + numero(b.fina) + ',' + numero(b.larga) + ',' + numero(DecimosParaPontos(b.altura)) + ',' +
               (b.exibeCodigo ? 'B' : 'N') + ",\"" + aspas(b.texto) + "\"\r\n";
    }
    void ImprimirCaixa(const CaixaEtiqueta &c) override
    {
        const int x = DecimosParaPontos(c.horizontal), y = DecimosParaPontos(c.vertical);
        const int espessura = std::max(1, DecimosParaPontos(std::max(c.espessuraVertical, c.espessuraHorizontal)));
        // The box is given by two corners, not by its size: horizontal 100 and width 200 give x =
        // 80 and an end at 80 + 160 = 240. There is one thickness for all sides, so the larger of
        // the two is used, and at least 1 dot.
        m_b += 'X' + numero(x) + ',' + numero(y) + ',' + numero(espessura) + ',' + numero(x + DecimosParaPontos(c.largura)) + ',' +
               numero(y + DecimosParaPontos(c.altura)) + "\r\n";
    }
    QByteArray FinalizarEtiqueta(int copias) override
    {
        m_b += m_epl2 ? "P" + numero(copias) + ",1\r\n" : "P" + numero(copias) + "\r\n";
        return std::exchange(m_b, {});
    }

private:
    static char rotacao(int o)
    {
        static const char r[] = {'0', '3', '2', '1'};   // clockwise quarter turns
        return (o >= 0 && o <= 3) ? r[o] : '0';
    }
    static QByteArray aspas(const QString &texto)
    {
        QByteArray t = textoImpressora(texto);
        // Backslashes are doubled first; in the other order the ones added before quotes would be
        // doubled as well and the quote would end the text early.
        t.replace("\\", "\\\\").replace("\"", "\\\"");
        return t;
    }
    bool m_epl2;
    QByteArray m_b;
};

// ZPL II. The magnifications scale a 10-dot character cell; field data goes through ^FH so
// that "^" and "~" in a description cannot become commands.
class TZPL : public ImpressoraEtiqueta {
public:
    void IniciarEtiqueta() override { m_b = "^XA\r\n^LH0,0\r\n"; }
    void ImprimirTexto(const TextoEtiqueta &t) override
    {
        // Height precedes width, hence the vertical multiplier first: multipliers V 2 and H 1 give
        // 20,10. ^FR has to come before the field data that campo appends.
        m_b += origem(t.horizontal, t.vertical) + "^A" + designadorFonte(t.fonte) + rotacao(t.orientacao) + ',' +
               numero(10 * std::max(1, t.multiplicadorV)) + ',' + numero(10 * std::max(1, t.multiplicadorH)) + (t.reverso ? "^FR" : "") +
               campo(t.texto);
    }
    void ImprimirBarras(const BarrasEtiqueta &b) override
    {
        // Raised to at least 1 because it divides on the next line.
        const int fina = std::max(1, b.fina);
        // ZPL wants a wide-to-narrow ratio from 2.0 to 3.0, kept here in tenths. Narrow 2 and wide
        // 5 give 25, written 2.5; narrow 2 and wide 8 give 40, cut to 3.0.
        const int razao10 = std::clamp(10 * std::max(b.larga, fina) / fina, 20, 30);
        const int altura = DecimosParaPontos(b.altura);
        m_b += origem(b.horizontal, b.vertical) + "^BY" + numero(fina) + ',' + numero(razao10 / 10) + '.' + numero(razao10 % 10) + ',' +
               numero(altura) + "^B" + b.tipo.toLatin1() + rotacao(b.orientacao) + ',' + numero(altura) + ',' + (b.exibeCodigo ? 'Y' : 'N') +
               ",N" + campo(b.texto);
    }
    void ImprimirCaixa(const CaixaEtiqueta &c) override
    {
        const int espessura = std::max(1, DecimosParaPontos(std::max(c.espessuraVertical, c.espessuraHorizontal)));
        m_b += origem(c.horizontal, c.vertical) + "^GB" + numero(DecimosParaPontos(c.largura)) + ',' + numero(DecimosParaPontos(c.altura)) +
               ',' + numero(espessura) + "^FS\r\n";
    }
    QByteArray FinalizarEtiqueta(int copias) override
    {
        // The quantity belongs to the label format, so it must be written before ^XZ closes it.
        m_b += "^PQ" + numero(copias) + "\r\n^XZ\r\n";
        return std::exchange(m_b, {});
    }

private:
    static char rotacao(int o)
    {
        static const char r[] = {'N', 'B', 'I', 'R'};
        return (o >= 0 && o <= 3) ? r[o] : 'N';
    }
    static QByteArray origem(int horizontal, int vertical)
    {
        return "^FO" + numero(DecimosParaPontos(horizontal)) + ',' + numero(DecimosParaPontos(vertical));
    }
    static QByteArray campo(const QString &texto)
    {
        QByteArray d;
        for (char ch : textoImpressora(texto)) {
            // The underscore is the escape sign that ^FH_ announces, so it must be escaped too. A
            // "^" becomes _5E and a "_" becomes _5F.
            if (ch == '^' || ch == '~' || ch == '_') d += '_' + QByteArray::number(uchar(ch), 16).toUpper();
            else d += ch;
        }
        return "^FH_^FD" + d + "^FS\r\n";
    }
    QByteArray m_b;
};

} // namespace

int DecimosParaPontos(int decimos)
{
    // Eight dots per millimetre, rounded to the nearest: 12 tenths is 9.6 dots, and (96 + 5) / 10
    // gives 10; 13 tenths is 10.4 and also gives 10. Negative input gives 0.
    return (std::max(decimos, 0) * 8 + 5) / 10;
}

std::unique_ptr<ImpressoraEtiqueta> CriarImpressoraEtiqueta(int lemodelo)
{
    switch (ModeloEtiqueta(lemodelo)) {
    case ModeloEtiqueta::PPLA: return std::make_unique<TPPLA>();
    case ModeloEtiqueta::PPLB: return std::make_unique<TLinguagemPaginaEPL>(false);
    case ModeloEtiqueta::ZPLII: return std::make_unique<TZPL>();
    case ModeloEtiqueta::EPL2: return std::make_unique<TLinguagemPaginaEPL>(true);
    case ModeloEtiqueta::Nenhum: break;
    }
    // Reached for Nenhum and for numbers matching no case, so a caller gets either a usable
    // object, which it owns, or an exception, never null.
    throw Excecao(QStringLiteral("Modelo de impressora de etiquetas inválido no layout: %1.").arg(lemodelo));
}
