/*
 * Turns values into the lines of a record file and keeps the tally that closes it. The field
 * functions format or clean one value, LinhaLFPD joins the fields into one encoded line, and
 * TEscritorLFPD counts a record before sending its line to the device. A block's records go
 * through gravar and encerrarBloco closes it; gravarBloco9 must come last, because it reports the
 * counters as they then stand.
 */
#include "books/lfpd/RegistrosLFPD.h"

#include "framework/core/Excecao.h"
#include "framework/output/SaidaTexto.h"

#include <QIODevice>
#include <QRegularExpression>

// The search goes by record code alone and the entry keeps the block of its first use, so a code
// must belong to one block.
void TContadorRegistros::ContarRegistro(const QString &bloco, const QString &registro)
{
    for (TLista &e : m_lista)
        if (e.registro == registro) {
            ++e.quantidade;
            return;
        }
    m_lista.append(TLista{bloco, registro, 1});
}

int TContadorRegistros::TotalRegistrosBloco(const QString &bloco) const
{
    int total = 0;
    for (const TLista &e : m_lista)
        if (e.bloco == bloco) total += e.quantidade;
    return total;
}

int TContadorRegistros::TotalRegistrosArquivo() const
{
    int total = 0;
    for (const TLista &e : m_lista) total += e.quantidade;
    return total;
}

namespace {
bool TemSeparadorLFPD(const QString &valor)
{
    for (const QChar *c = valor.constData(), *fim = c + valor.size(); c != fim; ++c)
        if (c->unicode() == u'|' || c->unicode() == u'\r' || c->unicode() == u'\n') return true;
    return false;
}
} // namespace

QString CampoLFPD(const QString &valor)
{
    // most values hold none: they are shared as they are, not copied
    if (!TemSeparadorLFPD(valor)) return valor;
    QString r = valor;
    for (QChar &c : r)
        if (c == u'|' || c == u'\r' || c == u'\n') c = u' ';
    return r;
}

QString ValorLFPD(const Decimal &valor, int casas) { return valor.paraTextoBR(casas, false); }

QString CodigoLFPD(qlonglong valor, int digitos)
{
    // The width is a minimum: 42 in 5 digits gives 00042, but a longer number is written whole and
    // widens the field.
    return QStringLiteral("%1").arg(valor, digitos, 10, QLatin1Char('0'));
}

QString CodigoTextoLFPD(const QString &digitos, int largura) { return digitos.rightJustified(largura, u'0'); }

QString DataLFPD(const QDate &data) { return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString(); }

Decimal LerValorDigitadoLFPD(const QString &texto)
{
    // Takes "1234,5" but refuses "1.234,50" and "12.5", which therefore count as 0.
    static const QRegularExpression numero(QStringLiteral("^-?\\d+(,\\d+)?$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return Decimal(0);
    Decimal d;
    return Decimal::tentarLer(QString(t).replace(u',', u'.'), d) ? d : Decimal(0);
}

void AcrescentarCampoLFPD(QString &linha, const QString &valor)
{
    linha += CampoLFPD(valor);
    linha += u'|';
}

void AcrescentarCampoLFPD(QByteArray &linha, QByteArrayView utf8)
{
    // plain ASCII goes in runs, each separator made a blank
    const char *c = utf8.data(), *fim = c + utf8.size(), *trecho = c;
    for (; c != fim; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        // Bytes of a multi-byte UTF-8 character are all 0x80 or more, so no separator hides inside
        // one and the loop stops on a character boundary.
        if (b >= 0x80) break;
        if (b == '|' || b == '\r' || b == '\n') {
            linha.append(trecho, c - trecho);
            linha += ' ';
            trecho = c + 1;
        }
    }
    // The pending run goes out before the decoded rest: for "A|Bç", "A" and a blank are already
    // in, "B" is added here and "ç" follows.
    linha.append(trecho, c - trecho);
    // the rest from its first letter beyond ASCII: decoded and written as the text form is
    if (c != fim) linha += CodificarCP1252(CampoLFPD(QString::fromUtf8(c, fim - c)));
    linha += '|';
}

QByteArray LinhaLFPD(const QStringList &campos)
{
    // 3 is the opening "|" plus CR LF; cleaning keeps a field's length, so the reserve fits the
    // line.
    qsizetype tamanho = 3;
    for (const QString &c : campos) tamanho += c.size() + 1;
    QString linha;
    linha.reserve(tamanho);
    linha += u'|';
    for (const QString &c : campos) AcrescentarCampoLFPD(linha, c);
    linha += QStringLiteral("\r\n");
    return CodificarCP1252(linha);
}

void TEscritorLFPD::escreverLinha(const QStringList &campos)
{
    const QByteArray bytes = LinhaLFPD(campos);
    // A short write counts as a failure too, and m_linhas grows only once the whole line was
    // accepted.
    if (m_saida.write(bytes) != bytes.size()) throw Excecao(m_saida.errorString());
    ++m_linhas;
}

void TEscritorLFPD::gravar(const QString &bloco, const QStringList &campos)
{
    m_contadores.ContarRegistro(bloco, campos.value(0));
    escreverLinha(campos);
}

void TEscritorLFPD::encerrarBloco(const QString &bloco)
{
    const QString registro = bloco + QStringLiteral("990");
    // Counted before the total is taken, so the closing line includes itself: 4 earlier records
    // give 5.
    m_contadores.ContarRegistro(bloco, registro);
    escreverLinha({registro, QString::number(m_contadores.TotalRegistrosBloco(bloco))});
}

void TEscritorLFPD::GravarRegistros9900()
{
    const int n = m_contadores.lista().size();
    for (int i = 0; i < n; ++i) {
        m_contadores.ContarRegistro(QStringLiteral("9"), QStringLiteral("9900"));
        // Read after the count above: when i reaches the 9900 entry itself, its number already
        // includes this line.
        const TLista e = m_contadores.lista().at(i);
        escreverLinha({QStringLiteral("9900"), e.registro, QString::number(e.quantidade)});
    }
}

void TEscritorLFPD::gravarBloco9()
{
    const QString nove = QStringLiteral("9");
    gravar(nove, {QStringLiteral("9001"), QStringLiteral("0")});
    // the two 9900 lines of 9990 and 9999 written after the counters' own
    m_contadores.ContarRegistro(nove, QStringLiteral("9900"));
    m_contadores.ContarRegistro(nove, QStringLiteral("9900"));
    GravarRegistros9900();
    escreverLinha({QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
    m_contadores.ContarRegistro(nove, QStringLiteral("9990"));
    escreverLinha({QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
    // the second count stands for the 9999 line
    m_contadores.ContarRegistro(nove, QStringLiteral("9990"));
    escreverLinha({QStringLiteral("9990"), QString::number(m_contadores.TotalRegistrosBloco(nove))});
    escreverLinha({QStringLiteral("9999"), QString::number(m_contadores.TotalRegistrosArquivo())});
}
