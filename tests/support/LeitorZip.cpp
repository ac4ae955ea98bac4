/*
 * Finds a zip's entries through its central directory instead of walking the local headers. Both
 * public functions read the whole file and let diretorio parse it; LerEntradaZip then follows the
 * offset of the first entry with the name, and copies or inflates its bytes.
 */
#include "support/LeitorZip.h"
#include "support/LerArquivo.h"

#include <QFile>
#include <QtEndian>
#include <zlib.h>

namespace {

quint16 u16(const QByteArray &d, qsizetype p) { return qFromLittleEndian<quint16>(d.constData() + p); }
quint32 u32(const QByteArray &d, qsizetype p) { return qFromLittleEndian<quint32>(d.constData() + p); }

struct Entrada {
    QString nome;
    quint16 metodo;
    quint32 comprimido, tamanho, local;
};

QList<Entrada> diretorio(const QByteArray &d)
{
    QList<Entrada> r;
    qsizetype fim = -1;
    // Searched backwards because the end record closes the file and takes 22 bytes, or more with a
    // comment. Under 22 bytes the loop does not run and the list is empty.
    for (qsizetype p = d.size() - 22; p >= 0; --p)
        if (u32(d, p) == 0x06054b50) {
            fim = p;
            break;
        }
    if (fim < 0) return r;
    const int n = u16(d, fim + 10);
    qsizetype p = u32(d, fim + 16);
    for (int i = 0; i < n && p + 46 <= d.size() && u32(d, p) == 0x02014b50; ++i) {
        const quint16 nl = u16(d, p + 28), el = u16(d, p + 30), cl = u16(d, p + 32);
        r << Entrada{QString::fromUtf8(d.mid(p + 46, nl)), u16(d, p + 10), u32(d, p + 20), u32(d, p + 24), u32(d, p + 42)};
        // The three variable fields follow the 46 fixed bytes: an 8-byte name with no extra or
        // comment puts the next entry at p + 54.
        p += 46 + nl + el + cl;
    }
    return r;
}

} // namespace

QStringList EntradasZip(const QString &arquivo)
{
    QStringList r;
    for (const Entrada &e : diretorio(LerArquivo(arquivo))) r << e.nome;
    return r;
}

QByteArray LerEntradaZip(const QString &arquivo, const QString &nome)
{
    const QByteArray d = LerArquivo(arquivo);
    for (const Entrada &e : diretorio(d)) {
        if (e.nome != nome) continue;
        // The lengths are read again from the local header, whose extra field may differ from the
        // central one. With the header at 0, an 8-byte name and no extra, the data starts at 38.
        const qsizetype dados = e.local + 30 + u16(d, e.local + 26) + u16(d, e.local + 28);
        const QByteArray comprimidos = d.mid(dados, e.comprimido);
        if (e.metodo == 0) return comprimidos;
        QByteArray saida(qsizetype(e.tamanho), Qt::Uninitialized);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(comprimidos.constData()));
        z.avail_in = uInt(comprimidos.size());
        z.next_out = reinterpret_cast<Bytef *>(saida.data());
        z.avail_out = uInt(saida.size());
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        // Data that inflates to more than the announced size does not fit the buffer, never
        // reaches Z_STREAM_END and gives an empty result.
        return r == Z_STREAM_END ? saida : QByteArray();
    }
    return {};
}
