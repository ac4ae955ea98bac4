/*
 * Checks the bytes of a file of |-separated records in several passes and returns the error
 * messages, an empty list when none was found. The first pass cuts the bytes into lines of fields,
 * keeping a slot for each malformed line so that positions stay those of the file. The next lets
 * C005 records change the field table, then the main pass follows the blocks and counts lines per
 * code and per block. The closing checks compare those counts with what 9900, 9990 and 9999
 * declare, so they must come after it. An error does not stop the run.
 */
#include "VerificadorLFPD.h"

#include <QHash>
#include <QList>

namespace {

// Fields of each record, its code included.
const QHash<QString, int> &CamposPorRegistro()
{
    static const QHash<QString, int> h{
        {"0000", 18}, {"0001", 2},  {"0005", 12}, {"0020", 3},  {"0100", 16}, {"0125", 7},  {"0150", 14}, {"0175", 10},
        {"0200", 5},  {"0400", 3},  {"0450", 3},  {"0990", 2},  {"A001", 3},  {"A990", 2},  {"B001", 3},  {"B990", 2},
        {"C001", 2},  {"C005", 5},  {"C020", 25}, {"C300", 24}, {"C990", 2},  {"D001", 2},  {"D990", 2},  {"E001", 2},
        {"E020", 24}, {"E025", 14}, {"E300", 3},  {"E310", 9},  {"E340", 8},  {"E350", 10}, {"E360", 22}, {"E990", 2},
        {"H001", 2},  {"H020", 3},  {"H990", 2},  {"8001", 3},  {"8990", 2},  {"9001", 2},  {"9900", 3},  {"9990", 2},
        {"9999", 2}};
    return h;
}

const QString kOrdemBlocos = QStringLiteral("0ABCDEH89");

// The block of a record: the first character of its code; the Dravel file's own records
// REG2 and REG3 belong to block C, REG4 and REG5 to block 0.
QChar BlocoDoRegistro(const QString &codigo)
{
    if (codigo == QLatin1String("REG2") || codigo == QLatin1String("REG3")) return u'C';
    if (codigo == QLatin1String("REG4") || codigo == QLatin1String("REG5")) return u'0';
    // Needs a non-empty code. A line of just || yields an empty one, and the caller looks each
    // code up in the field table before it asks for the block.
    return codigo[0];
}

} // namespace

QStringList VerificarArquivoLFPD(const QByteArray &conteudo) { return VerificarArquivoLFPD(conteudo, CamposPorRegistro()); }

QStringList VerificarArquivoLFPD(const QByteArray &conteudo, const QHash<QString, int> &camposPorRegistro)
{
    QStringList erros;
    if (!conteudo.endsWith("\r\n")) erros << QStringLiteral("o arquivo não termina em CR LF");
    QList<QByteArray> brutas = conteudo.split('\n');
    // The final LF leaves an empty piece behind it that is not a line. Empty content ends with no
    // lines and gets two errors, the missing CR LF and the missing 9999.
    if (!brutas.isEmpty() && brutas.last().isEmpty()) brutas.removeLast();
    QList<QStringList> linhas;
    for (int i = 0; i < brutas.size(); ++i) {
        const QByteArray &b = brutas[i];
        if (!b.endsWith('\r')) erros << QStringLiteral("linha %1 sem CR").arg(i + 1);
        const QString l = QString::fromLatin1(b.endsWith('\r') ? b.chopped(1) : b);
        if (!l.startsWith(u'|') || !l.endsWith(u'|')) {
            erros << QStringLiteral("linha %1 não está entre |").arg(i + 1);
            // The empty slot still counts towards the total that 9999 must declare, while the
            // later loops pass over it.
            linhas << QStringList();
            continue;
        }
        // The outer bars go first, so |0990|4| gives the two fields 0990 and 4.
        linhas << l.mid(1, l.size() - 2).split(u'|');
    }
    // A copy, because C005 changes the table for this file only. A C005 that names C020 with first
    // new field 26 and a count of 2 gives 26 - 1 + 2 = 27 fields in place of 25.
    QHash<QString, int> campos = camposPorRegistro;
    // additional fields declared by C005: record, first new field, how many
    for (const QStringList &f : linhas)
        if (f.value(0) == QLatin1String("C005") && f.size() == 5) campos[f[2]] = f[3].toInt() - 1 + f[4].toInt();
    QHash<QString, int> porCodigo;
    QHash<QChar, int> porBloco;
    QList<QString> ordemCodigos;
    int blocoAtual = -1;
    QChar aberto;
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList &f = linhas[i];
        if (f.isEmpty()) continue;
        const QString codigo = f[0];
        // An unknown record enters no count per code or block, so a 9900 that names it is reported
        // further down as well.
        if (!campos.contains(codigo)) {
            erros << QStringLiteral("linha %1: registro %2 desconhecido").arg(i + 1).arg(codigo);
            continue;
        }
        if (f.size() != campos[codigo])
            erros << QStringLiteral("linha %1: %2 com %3 campos em vez de %4").arg(i + 1).arg(codigo).arg(f.size()).arg(campos[codigo]);
        const QChar bloco = BlocoDoRegistro(codigo);
        const int indice = kOrdemBlocos.indexOf(bloco);
        if (indice < blocoAtual) erros << QStringLiteral("linha %1: bloco %2 fora de ordem").arg(i + 1).arg(bloco);
        if (indice != blocoAtual) {
            // a block opens with its x001 (block 0 with 0000 before it)
            const bool abre = codigo.mid(1) == QLatin1String("001") || codigo == QLatin1String("0000");
            if (!abre) erros << QStringLiteral("linha %1: bloco %2 aberto por %3").arg(i + 1).arg(bloco).arg(codigo);
            if (blocoAtual >= 0 && !aberto.isNull())
                erros << QStringLiteral("bloco %1 sem encerramento").arg(aberto);
            // Moves back as well as forward, so a block out of order is reported at its first line
            // and not again at each line that follows.
            blocoAtual = indice;
            aberto = bloco;
        }
        if (!porCodigo.contains(codigo)) ordemCodigos << codigo;
        ++porCodigo[codigo];
        ++porBloco[bloco];
        // The count already holds the closing line itself: 0000, 0001, 0005 and 0990 make 4. Block
        // 9 waits until the loop is over, because the 9999 after 9990 belongs to its count too.
        if (codigo.mid(1) == QLatin1String("990") && bloco != u'9') {
            if (f.value(1).toInt() != porBloco[bloco])
                erros << QStringLiteral("%1 com %2, o bloco tem %3 linhas").arg(codigo, f.value(1)).arg(porBloco[bloco]);
            aberto = QChar();
        }
        if (codigo == QLatin1String("9999")) aberto = QChar();
    }
    if (!aberto.isNull()) erros << QStringLiteral("bloco %1 sem encerramento").arg(aberto);
    // 9900: one per code with its count, 9990 and 9999 against the lines
    QHash<QString, int> declarados;
    for (const QStringList &f : linhas)
        if (f.value(0) == QLatin1String("9900")) {
            if (declarados.contains(f.value(1))) erros << QStringLiteral("9900 repetido para %1").arg(f.value(1));
            declarados[f.value(1)] = f.value(2).toInt();
        }
    // Goes by first appearance, so the messages follow the file. A code without a 9900 reads as
    // -1, which no count can equal.
    for (const QString &c : ordemCodigos)
        if (declarados.value(c, -1) != porCodigo[c])
            erros << QStringLiteral("9900 de %1 declara %2, o arquivo tem %3").arg(c).arg(declarados.value(c, -1)).arg(porCodigo[c]);
    for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
        if (!porCodigo.contains(it.key())) erros << QStringLiteral("9900 de %1, que não está no arquivo").arg(it.key());
    const QStringList ultima = linhas.isEmpty() ? QStringList() : linhas.last();
    if (ultima.value(0) != QLatin1String("9999") || ultima.value(1).toInt() != linhas.size())
        erros << QStringLiteral("9999 não conta as %1 linhas").arg(linhas.size());
    for (const QStringList &f : linhas)
        if (f.value(0) == QLatin1String("9990") && f.value(1).toInt() != porBloco[u'9'])
            erros << QStringLiteral("9990 com %1, o bloco 9 tem %2").arg(f.value(1)).arg(porBloco[u'9']);
    return erros;
}
