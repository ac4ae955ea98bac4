/*
 * Carries print bytes from the layouts to a print queue or to a file. AbrirSaidaTexto picks the
 * route from the port name; whichever it picks, text passes through CodificarCP1252 and gathers in
 * one buffer. Nothing leaves that buffer until fechar hands it over whole, so an output destroyed
 * without fechar prints and writes nothing. The two code page functions share one table for the
 * bytes 0x80 to 0x9F.
 */
#include "framework/output/SaidaTexto.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoTexto.h"

namespace {

// Characters of CP1252's 0x80..0x9F block, by byte (0 where the code page has none).
constexpr char16_t kBloco1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Collects the job; the route sends it whole at close.
class TSaidaAcumulada : public TSaidaTexto {
public:
    // This override hides the base's QString overload within these classes. Callers reach that one
    // through the TSaidaTexto pointer AbrirSaidaTexto returns.
    void escrever(const QByteArray &dados) override { m_dados += dados; }

protected:
    QByteArray m_dados;
};

class TSaidaFila : public TSaidaAcumulada {
public:
    // Called only for its check of the queue name; the result is dropped. A bad name thus raises
    // while the output is being opened, not after the whole job has been built.
    explicit TSaidaFila(QString fila) : m_fila(std::move(fila)) { ArgumentosImpressaoRaw(m_fila, 1); }
    bool impressora() const override { return true; }
    // Call it once: m_dados is not emptied here, so a second call would hand over the same job
    // again.
    void fechar() override { ImprimirTextoFila(m_fila, m_dados); }

private:
    QString m_fila;
};

class TSaidaArquivoFixo : public TSaidaAcumulada {
public:
    explicit TSaidaArquivoFixo(QString arquivo) : m_arquivo(std::move(arquivo)) {}
    bool impressora() const override { return false; }
    void fechar() override { GravarArquivoTexto(m_arquivo, m_dados); }

private:
    QString m_arquivo;
};

} // namespace

QByteArray CodificarCP1252(const QString &texto)
{
    // one byte per character, written in place
    QByteArray r(texto.size(), Qt::Uninitialized);
    char *destino = r.data();
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        // In these two ranges the code page and Unicode agree, so the value is the byte: "é"
        // (U+00E9) goes out as 0xE9. The rest is searched in the table: "€" is entry 0 and gives
        // 0x80, "–" is entry 22 and gives 0x96.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *destino++ = char(u);
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 32; ++i)
            if (kBloco1252[i] != 0 && kBloco1252[i] == u) byte = char(0x80 + i);
        *destino++ = byte;
    }
    return r;
}

QString DecodificarCP1252(const QByteArray &dados)
{
    QString r;
    r.reserve(dados.size());
    for (char c : dados) {
        const auto b = static_cast<unsigned char>(c);
        // A zero entry marks an undefined byte: 0x81 reads entry 1, finds 0 and yields U+FFFD.
        if (b >= 0x80 && b < 0xA0) r += QChar(kBloco1252[b - 0x80] ? kBloco1252[b - 0x80] : char16_t(0xFFFD));
        else r += QChar(char16_t(b));
    }
    return r;
}

std::unique_ptr<TSaidaTexto> AbrirSaidaTexto(const QString &porta, const QString &arquivoFixo)
{
    // The fixed name counts for this route only; with a queue it is ignored.
    if (porta == PortaArquivo) return std::make_unique<TSaidaArquivoFixo>(PastaAreaTrabalho() + QLatin1Char('/') + arquivoFixo);
    return std::make_unique<TSaidaFila>(porta);
}
