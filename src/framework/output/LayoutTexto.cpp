#include "framework/output/LayoutTexto.h"

QString AlinharTexto(const QString &texto, int largura, const QString &modo, bool cortar)
{
    const qsizetype d = largura - texto.size();
    if (d < 0 && cortar) {
        if (modo == QLatin1String("e") || modo == QLatin1String("c")) return texto.left(largura);
        return texto.right(largura);
    }
    if (modo == QLatin1String("e")) return d > 0 ? texto + QString(d, u' ') : texto;
    if (modo == QLatin1String("d")) return d > 0 ? QString(d, u' ') + texto : texto;
    if (modo == QLatin1String("c")) {
        if (d <= 0) return texto;
        const qsizetype h = d / 2;
        return QString(h, u' ') + texto + QString(d - h, u' ');   // the odd blank on the right
    }
    return texto;
}

void AcrescentarAlinhado(QString &linha, const QString &texto, int largura, char modo, bool cortar)
{
    if (modo != 'e' && modo != 'd' && modo != 'c') {
        linha += texto;
        return;
    }
    const qsizetype d = largura - texto.size();
    if (d < 0) {
        if (!cortar) linha += texto;
        else if (modo == 'd') linha += QStringView(texto).right(largura);
        else linha += QStringView(texto).left(largura);
        return;
    }
    const qsizetype esquerda = modo == 'd' ? d : modo == 'c' ? d / 2 : 0;   // the odd blank on the right
    linha.append(QString(esquerda, u' '));
    linha += texto;
    linha.append(QString(d - esquerda, u' '));
}

QString RepetirCaractere(QChar caractere, int quantidade) { return QString(quantidade > 1 ? quantidade : 1, caractere); }

namespace {

// Blanks and control characters at both ends go, as a printed line needs.
QString aparar(const QString &s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && s[i] <= u' ') ++i;
    while (f > i && s[f - 1] <= u' ') --f;
    return s.mid(i, f - i);
}

} // namespace

QStringList QuebrarTexto(const QString &original, int largura, bool juntarLinhas, bool manterLinhasVazias)
{
    QString texto = original;
    if (juntarLinhas) texto.replace(QLatin1String("\r\n"), QLatin1String(" "));
    QStringList linhas;
    QString linha;
    auto emitir = [&] {
        const QString t = aparar(linha);
        if (!t.isEmpty() || manterLinhasVazias) linhas << t;
        linha.clear();
    };

    const qsizetype n = texto.size();
    qsizetype pos = 0;
    while (pos < n) {
        // a word takes its first character whatever it is (the blank that ended the previous
        // word), then everything up to the next blank; a line feed never enters a word
        QString palavra;
        bool quebra = false;
        if (texto[pos] != u'\n') palavra += texto[pos];
        ++pos;
        while (pos < n && texto[pos] != u' ') {
            const QChar c = texto[pos++];
            if (c == u'\r' && !juntarLinhas) {
                quebra = true;
                break;
            }
            if (c != u'\n') palavra += c;
        }
        if (linha.size() + palavra.size() >= largura || quebra) {
            if (linha.size() + palavra.size() <= largura) {
                linha += palavra;
                emitir();
            } else {
                // the line so far goes out (unless there is nothing on it) and the word
                // starts the next one; a line break the word carried ends that line too
                if (!aparar(linha).isEmpty()) emitir();
                linha = palavra;
                if (quebra) emitir();
            }
        } else {
            linha += palavra;
        }
    }
    if (!aparar(linha).isEmpty()) emitir();
    return linhas;
}
