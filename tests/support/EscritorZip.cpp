/*
 * Builds a zip in memory in one pass over the parts. Each part's local header and body go straight
 * to the output, while its central directory entry gathers in a second buffer. That buffer and the
 * end record come last, because they hold offsets known only once the bodies are written.
 */
#include "support/EscritorZip.h"

#include <zlib.h>

namespace {

// Little-endian, low byte first: 0x0403 goes out as 03 04. Bits above the low 16 are dropped.
void u16Zip(QByteArray &b, quint32 v)
{
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

void u32Zip(QByteArray &b, quint32 v)
{
    u16Zip(b, v & 0xFFFF);
    u16Zip(b, v >> 16);
}

// raw deflate (no zlib header), as a zip holds it
QByteArray deflateZip(const QByteArray &dados)
{
    z_stream z{};
    // The negative window bits make zlib leave out its own header and trailer.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room to
    // end; the buffer is cut to the real length afterwards.
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return saida;
}

} // namespace

QByteArray MontarZipTeste(const QList<TParteZipTeste> &partes)
{
    QByteArray zip, central;
    for (const TParteZipTeste &p : partes) {
        const QByteArray nome = p.nome.toUtf8();
        const QByteArray corpo = p.comprimir ? deflateZip(p.dados) : p.dados;
        // The CRC covers the uncompressed bytes, whether the part is stored or deflated.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(p.dados.constData()), uInt(p.dados.size())));
        // Just a negative value selects the real size; a declared 0 is written as 0. The
        // compressed size in the headers stays the real one.
        const quint32 tamanho = quint32(p.tamanhoDeclarado >= 0 ? p.tamanhoDeclarado : p.dados.size());
        // Taken before the local header is appended, as the central entry must point at that
        // header's first byte.
        const quint32 deslocamento = quint32(zip.size());
        const auto cabecalho = [&](QByteArray &b, bool doCentral) {
            u32Zip(b, doCentral ? 0x02014b50 : 0x04034b50);
            if (doCentral) u16Zip(b, 20);   // made by
            u16Zip(b, 20);                  // needed to extract
            u16Zip(b, 0);                   // flags
            u16Zip(b, p.comprimir ? 8 : 0);
            u16Zip(b, 0);                   // time
            u16Zip(b, 0x21);                // date
            u32Zip(b, crc);
            u32Zip(b, quint32(corpo.size()));
            u32Zip(b, tamanho);
            u16Zip(b, quint32(nome.size()));
            u16Zip(b, 0);   // extra
            if (doCentral) {
                u16Zip(b, 0);   // comment
                u16Zip(b, 0);   // disk
                u16Zip(b, 0);   // internal attributes
                u32Zip(b, 0);   // external attributes
                u32Zip(b, deslocamento);
            }
            b += nome;
        };
        cabecalho(zip, false);
        zip += corpo;
        cabecalho(central, true);
    }
    const quint32 inicioCentral = quint32(zip.size());
    zip += central;
    u32Zip(zip, 0x06054b50);
    u16Zip(zip, 0);
    u16Zip(zip, 0);
    u16Zip(zip, quint32(partes.size()));
    u16Zip(zip, quint32(partes.size()));
    u32Zip(zip, quint32(central.size()));
    u32Zip(zip, inicioCentral);
    u16Zip(zip, 0);
    return zip;
}
