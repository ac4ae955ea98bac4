/*
 * Turns a cheque's data into the byte stream of its face and passes that stream to the chosen
 * port. The bank number picks a layout, and the layout fixes the column widths, the blank lines
 * and the control codes of each printed line. Lines gather in one buffer that is handed over
 * complete, so a bank without a layout raises its exception before anything is sent. The port also
 * decides whether the printer set-up bytes lead the stream.
 */
#include "finance/cash/FaceCheque.h"

#include "framework/core/Excecao.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/Acentos.h"
#include "framework/text/NomeMes.h"
#include "framework/text/PorExtenso.h"

namespace {

constexpr char kEsc = 27;
constexpr char kSo = 14;
constexpr char kDc4 = 20;
constexpr char kFf = 12;
constexpr char kSi = 15;

enum class LayoutCheque { A, B, C, D, Nenhum };

// Both the public check and the builder ask this function, so a bank added here is accepted by
// both at once. Banks sharing a layout get the same face.
LayoutCheque layoutDoBanco(int banco)
{
    switch (banco) {
    case 1:
    case 3: return LayoutCheque::A;
    case 237:
    case 399: return LayoutCheque::B;
    case 70: return LayoutCheque::C;
    case 341: return LayoutCheque::D;
    default: return LayoutCheque::Nenhum;
    }
}

// The amount as "#,#00.00": thousands point, decimal comma, at least two whole digits.
QString valorFaceCheque(const Decimal &valor)
{
    // 5,3 becomes "5,30", whose comma sits at index 1, so a zero goes in front: "05,30". "12,00"
    // has its comma at index 2 and stays as it is.
    QString texto = valor.arredondado(2).paraTextoBR(2, true);
    if (texto.indexOf(QLatin1Char(',')) == 1) texto.prepend(QLatin1Char('0'));
    return texto;
}

// Lines of a face: each one ends in CR LF; the text goes out in Latin-1.
class TFaceChequeTexto {
public:
    // Adds no CR LF, so set-up bytes join the start of the next printed line instead of using up a
    // line of the form.
    void bruto(const QByteArray &bytes) { m_bytes += bytes; }
    void linha(const QByteArray &prefixo, const QString &texto = QString())
    {
        // The prefix skips the Latin-1 conversion, which keeps control codes apart from text.
        m_bytes += prefixo;
        m_bytes += texto.toLatin1();
        m_bytes += "\r\n";
    }
    void linha(const QString &texto) { linha(QByteArray(), texto); }
    void branco(int quantas = 1)
    {
        for (int i = 0; i < quantas; ++i) linha(QStringLiteral(" "));
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The layouts fill this by position, as in {67, 7, 21, 12}, so reordering the fields would
// silently shift the date on each form.
struct TLarguraData {
    int cidade, dia, mes, ano;
};

QString linhaLocalData(const TDadosFaceCheque &d, const TLarguraData &l)
{
    // With the widths of layout A the four parts take 67 + 7 + 21 + 12 = 107 columns. The month is
    // upper-cased but its accents are not removed, unlike the amount in words.
    return AlinharTexto(d.cidade, l.cidade, QStringLiteral("d"), true)
           + AlinharTexto(QString::number(d.data.day()), l.dia, QStringLiteral("c"), true)
           + AlinharTexto(NomeMesMinusculo(d.data.month()).toUpper(), l.mes, QStringLiteral("c"), true)
           + AlinharTexto(QString::number(d.data.year()), l.ano, QStringLiteral("d"), true);
}

QString alinharSemCortar(const QString &texto, int largura, const char *modo)
{
    return AlinharTexto(texto, largura, QString::fromLatin1(modo), false);
}

} // namespace

QStringList MontarExtensoCheque(int recuo, int largura, int linhas, const Decimal &valor)
{
    // The indent is part of the text, so it shortens the first line only: with recuo 12 and
    // largura 100, line one holds 88 characters of words and line two up to 100.
    const QString texto = QString(qMax(0, recuo), QLatin1Char(' '))
                          + RemoverAcentos(ValorPorExtenso(true, valor)).toUpper();
    QStringList saida;
    for (int i = 0; i < linhas; ++i) {
        QString linha = texto.mid(i * largura, largura);
        // The filler restarts with "-" on each line: "  DEZ" at width 10 gives "  DEZ-x-x-". Past
        // the end of the text mid() returns an empty string, and the whole line becomes filler.
        for (int p = 0; linha.size() < largura; ++p) linha += (p % 2 == 0) ? QLatin1Char('-') : QLatin1Char('x');
        saida << linha;
    }
    return saida;
}

bool LayoutChequeConfigurado(int banco)
{
    return layoutDoBanco(banco) != LayoutCheque::Nenhum;
}

QByteArray MontarFaceCheque(const TDadosFaceCheque &d, bool paraImpressora)
{
    const LayoutCheque layout = layoutDoBanco(d.banco);
    if (layout == LayoutCheque::Nenhum)
        throw Excecao(QStringLiteral("O Layout de cheque para este banco Não está configurado!"));
    const QString valor = valorFaceCheque(d.valor);
    const QByteArray esc(1, kEsc);
    TFaceChequeTexto f;
    // Only this block depends on the target. SO, DC4, the final form feed and the spacing changes
    // of layout D are written for a file as well.
    if (paraImpressora) {
        const char avanco = (layout == LayoutCheque::B || layout == LayoutCheque::C) ? 2 : 1;
        f.bruto(esc + 'J' + QByteArray(1, avanco));
        // The zero needs a one-byte array: as a string literal it would count as empty and the
        // command would lose its argument.
        f.bruto(esc + 'x' + QByteArray(1, '\0'));
        f.bruto(esc + 'P');
        f.bruto(esc + QByteArray(1, kSi));
        f.bruto(esc + '0');
    }
    const QByteArray so(1, kSo), dc4(1, kDc4);
    switch (layout) {
    case LayoutCheque::A: {
        f.linha(so, alinharSemCortar(valor, 53, "d"));
        f.linha(dc4, QStringLiteral(" "));
        for (const QString &l : MontarExtensoCheque(12, 100, 2, d.valor)) {
            f.linha(l);
            f.branco();
        }
        f.linha(QStringLiteral("   ") + alinharSemCortar(d.nominal, 110, "e"));
        f.branco();
        f.linha(linhaLocalData(d, {67, 7, 21, 12}));
        f.branco(8);
        break;
    }
    case LayoutCheque::B: {
        f.linha(so, alinharSemCortar(valor, 52, "d"));
        f.linha(dc4, QStringLiteral(" "));
        for (const QString &l : MontarExtensoCheque(10, 100, 2, d.valor)) {
            f.linha(l);
            f.branco();
        }
        f.linha(alinharSemCortar(d.nominal, 110, "e"));
        f.branco();
        f.linha(linhaLocalData(d, {65, 9, 22, 8}));
        f.branco(6);
        break;
    }
    // Layout C writes the words and the payee twice, first ten columns in and then from the left
    // edge. Each line of words therefore takes three printed lines, two copies and a blank.
    case LayoutCheque::C: {
        f.linha(so, QStringLiteral(" "));
        f.linha(alinharSemCortar(valor, 76, "d"));
        f.linha(dc4, QStringLiteral(" "));
        for (const QString &l : MontarExtensoCheque(5, 62, 2, d.valor)) {
            f.linha(QString(10, QLatin1Char(' ')) + l);
            f.linha(l);
            f.branco();
        }
        f.branco();
        f.linha(QString(10, QLatin1Char(' ')) + alinharSemCortar(d.nominal, 62, "e"));
        f.linha(alinharSemCortar(d.nominal, 72, "e"));
        f.branco();
        f.linha(linhaLocalData(d, {48, 5, 16, 8}));
        f.branco(6);
        break;
    }
    case LayoutCheque::D: {
        f.bruto(esc + '1');
        f.linha(so, alinharSemCortar(valor, 52, "d"));
        f.linha(dc4 + esc + '0', QStringLiteral(" "));
        bool primeira = true;
        for (const QString &l : MontarExtensoCheque(12, 92, 2, d.valor)) {
            // Only the first line of words switches the spacing with ESC 1; it stays in force for
            // the second line until ESC 0 goes out with the payee.
            f.linha(primeira ? QByteArray(esc + '1') : QByteArray(), l);
            f.branco();
            primeira = false;
        }
        f.branco();
        f.linha(esc + '0', alinharSemCortar(d.nominal, 110, "e"));
        f.branco();
        f.linha(linhaLocalData(d, {69, 5, 21, 9}));
        f.branco(7);
        break;
    }
    case LayoutCheque::Nenhum: break;
    }
    f.linha(QByteArray(1, kFf));
    return f.bytes();
}

QString ImprimirChequeTexto(const QString &porta, const TDadosFaceCheque &dados)
{
    const bool arquivo = porta == PortaArquivo;
    const QByteArray bytes = MontarFaceCheque(dados, !arquivo);
    return EnviarTextoImpressora(porta, bytes, QStringLiteral("cheque.txt"), 1);
}
