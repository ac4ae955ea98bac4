/*
 * Checks the bytes of a whole Sintegra file and returns the faults as Portuguese messages, going
 * on after a fault so that one call can report many. A first pass walks the lines, testing line
 * end, width, record type, order and fields, and counts the records by type. The last line is then
 * read as record 90 and its declared counts are compared with that tally. A line of wrong width or
 * unknown type is skipped before it is counted, so it can also show up as a difference in the
 * counts.
 */
#include "books/sintegra/VerificadorSintegra.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QSet>

namespace {

// inicio counts from 1, as the manual does; Campo turns it into a byte index.
struct CampoManual {
    int inicio;
    int largura;
    char tipo;   // 'N' digits only, 'X' anything
};

// Record layouts as printed in the manual (position, size, format), one row per field.
const QMap<QString, QList<CampoManual>> &LeiautesManual()
{
    // Built once, on the first call. The key is the record type, with the subtype letter added for
    // record 60 (60M, 60A). Apart from 90, each row's fields follow one another without gaps up to
    // position 126: in record 11 the last field starts at 115 and is 12 wide. A changed width must
    // therefore move the starts after it.
    static const QMap<QString, QList<CampoManual>> m{
        {"10", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 14, 'X'}, {31, 35, 'X'}, {66, 30, 'X'}, {96, 2, 'X'}, {98, 10, 'N'},
                {108, 8, 'N'}, {116, 8, 'N'}, {124, 1, 'X'}, {125, 1, 'X'}, {126, 1, 'X'}}},
        {"11", {{1, 2, 'N'}, {3, 34, 'X'}, {37, 5, 'N'}, {42, 22, 'X'}, {64, 15, 'X'}, {79, 8, 'N'}, {87, 28, 'X'}, {115, 12, 'N'}}},
        {"50", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 14, 'X'}, {31, 8, 'N'}, {39, 2, 'X'}, {41, 2, 'N'}, {43, 3, 'X'}, {46, 6, 'N'},
                {52, 4, 'N'}, {56, 1, 'X'}, {57, 13, 'N'}, {70, 13, 'N'}, {83, 13, 'N'}, {96, 13, 'N'}, {109, 13, 'N'},
                {122, 4, 'N'}, {126, 1, 'X'}}},
        {"53", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 14, 'X'}, {31, 8, 'N'}, {39, 2, 'X'}, {41, 2, 'N'}, {43, 3, 'X'}, {46, 6, 'N'},
                {52, 4, 'N'}, {56, 1, 'X'}, {57, 13, 'N'}, {70, 13, 'N'}, {83, 13, 'N'}, {96, 1, 'X'}, {97, 1, 'X'}, {98, 29, 'X'}}},
        {"54", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 2, 'N'}, {19, 3, 'X'}, {22, 6, 'N'}, {28, 4, 'N'}, {32, 3, 'X'}, {35, 3, 'N'},
                {38, 14, 'X'}, {52, 11, 'N'}, {63, 12, 'N'}, {75, 12, 'N'}, {87, 12, 'N'}, {99, 12, 'N'}, {111, 12, 'N'},
                {123, 4, 'N'}}},
        {"60M", {{1, 2, 'N'}, {3, 1, 'X'}, {4, 8, 'N'}, {12, 20, 'X'}, {32, 3, 'N'}, {35, 2, 'X'}, {37, 6, 'N'}, {43, 6, 'N'},
                 {49, 6, 'N'}, {55, 3, 'N'}, {58, 16, 'N'}, {74, 16, 'N'}, {90, 37, 'X'}}},
        {"60A", {{1, 2, 'N'}, {3, 1, 'X'}, {4, 8, 'N'}, {12, 20, 'X'}, {32, 4, 'X'}, {36, 12, 'N'}, {48, 79, 'X'}}},
        {"60D", {{1, 2, 'N'}, {3, 1, 'X'}, {4, 8, 'N'}, {12, 20, 'X'}, {32, 14, 'X'}, {46, 13, 'N'}, {59, 16, 'N'}, {75, 16, 'N'},
                 {91, 4, 'X'}, {95, 13, 'N'}, {108, 19, 'X'}}},
        {"60I", {{1, 2, 'N'}, {3, 1, 'X'}, {4, 8, 'N'}, {12, 20, 'X'}, {32, 2, 'X'}, {34, 6, 'N'}, {40, 3, 'N'}, {43, 14, 'X'},
                 {57, 13, 'N'}, {70, 13, 'N'}, {83, 12, 'N'}, {95, 4, 'X'}, {99, 12, 'N'}, {111, 16, 'X'}}},
        {"70", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 14, 'X'}, {31, 8, 'N'}, {39, 2, 'X'}, {41, 2, 'N'}, {43, 1, 'X'}, {44, 2, 'X'},
                {46, 6, 'N'}, {52, 4, 'N'}, {56, 13, 'N'}, {69, 14, 'N'}, {83, 14, 'N'}, {97, 14, 'N'}, {111, 14, 'N'}, {125, 1, 'X'},
                {126, 1, 'X'}}},
        {"74", {{1, 2, 'N'}, {3, 8, 'N'}, {11, 14, 'X'}, {25, 13, 'N'}, {38, 13, 'N'}, {51, 1, 'X'}, {52, 14, 'N'}, {66, 14, 'X'},
                {80, 2, 'X'}, {82, 45, 'X'}}},
        {"75", {{1, 2, 'N'}, {3, 8, 'N'}, {11, 8, 'N'}, {19, 14, 'X'}, {33, 8, 'X'}, {41, 53, 'X'}, {94, 6, 'X'}, {100, 5, 'N'},
                {105, 4, 'N'}, {109, 5, 'N'}, {114, 13, 'N'}}},
        {"90", {{1, 2, 'N'}, {3, 14, 'N'}, {17, 14, 'X'}}},   // the pairs are read apart
    };
    return m;
}

// The index in this list is the rank used for the order check. A type listed here without a row in
// LeiautesManual is still reported, as having an unknown layout.
const QStringList kOrdemManual = {"10", "11", "50", "51", "53", "54", "55", "56", "57", "60", "61", "70", "71",
                                  "74", "75", "76", "77", "85", "86", "88", "90"};

const QSet<QString> kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};

// Blanks, signs and an empty value all fail, so a numeric field has to be filled with zeros.
bool Digitos(const QByteArray &b)
{
    for (char c : b)
        if (c < '0' || c > '9') return false;
    return !b.isEmpty();
}

// The digits are tested first, then the calendar: 20230230 is all digits but names no day and
// fails.
bool DataValida(const QByteArray &b) { return Digitos(b) && QDate::fromString(QString::fromLatin1(b), QStringLiteral("yyyyMMdd")).isValid(); }

// Campo(linha, 96, 2) returns the bytes at indexes 95 and 96.
QByteArray Campo(const QByteArray &linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

} // namespace

QStringList VerificarArquivoSintegra(const QByteArray &conteudo)
{
    QStringList erros;
    if (conteudo.isEmpty()) return {QStringLiteral("arquivo vazio")};
    if (!conteudo.endsWith("\r\n")) erros << QStringLiteral("a última linha não termina em CR LF");
    QList<QByteArray> linhas = conteudo.split('\n');
    // A final LF leaves an empty piece after the split. Without removing it, linhas.size() would
    // be one too many for the record 90 total.
    if (linhas.last().isEmpty()) linhas.removeLast();
    QMap<QString, int> contagem;
    int ordemAnterior = -1;
    int n = 0;
    // The line is a copy, so chopping its CR leaves linhas as it was; the last line has its CR
    // taken off again further down.
    for (QByteArray linha : linhas) {
        ++n;
        const QString onde = QStringLiteral("linha %1").arg(n);
        if (!linha.endsWith('\r')) {
            erros << onde + QStringLiteral(": sem CR antes do LF");
        } else {
            linha.chop(1);
        }
        if (linha.contains('\r')) erros << onde + QStringLiteral(": CR no meio da linha");
        // The fixed positions read below, up to index 125, need the full width, hence the skip.
        if (linha.size() != 126) {
            erros << onde + QStringLiteral(": %1 posições em vez de 126").arg(linha.size());
            continue;
        }
        const QString tipo = QString::fromLatin1(linha.left(2));
        const int ordem = kOrdemManual.indexOf(tipo);
        if (ordem < 0) {
            erros << onde + QStringLiteral(": tipo de registro desconhecido \"%1\"").arg(tipo);
            continue;
        }
        // Equal ranks pass, since a type may repeat. The rank is then taken over even from a
        // misplaced line: in 50, 74, 54, 54 just the first 54 is reported.
        if (ordem < ordemAnterior) erros << onde + QStringLiteral(": registro %1 fora da ordem do manual").arg(tipo);
        ordemAnterior = ordem;
        contagem[tipo] += 1;
        if (n == 1 && tipo != QLatin1String("10")) erros << onde + QStringLiteral(": o arquivo não começa pelo registro 10");
        if (n == 2 && tipo != QLatin1String("11")) erros << onde + QStringLiteral(": o segundo registro não é o 11");
        // record 60 has one layout per subtype
        const QString chave = tipo == QLatin1String("60") ? tipo + QChar::fromLatin1(linha.at(2)) : tipo;
        // For an unknown key value() gives an empty list and the field loop does nothing, so this
        // message is what reports the record.
        if (!LeiautesManual().contains(chave)) erros << onde + QStringLiteral(": leiaute do registro %1 desconhecido").arg(chave);
        for (const CampoManual &c : LeiautesManual().value(chave)) {
            const QByteArray v = Campo(linha, c.inicio, c.largura);
            if (c.tipo == 'N' && !Digitos(v))
                erros << onde + QStringLiteral(": registro %1, posição %2: \"%3\" não é numérico").arg(tipo).arg(c.inicio).arg(QString::fromLatin1(v));
        }
        if (tipo == QLatin1String("10")) {
            if (!DataValida(Campo(linha, 108, 8)) || !DataValida(Campo(linha, 116, 8))) erros << onde + QStringLiteral(": período inválido");
            if (!kUFs.contains(QString::fromLatin1(Campo(linha, 96, 2)))) erros << onde + QStringLiteral(": UF inválida");
            // These indexes count from 0: 123, 124 and 125 are positions 124, 125 and 126.
            if (!QByteArray("123").contains(linha.at(123)) || !QByteArray("123").contains(linha.at(124)) ||
                !QByteArray("1235").contains(linha.at(125)))
                erros << onde + QStringLiteral(": convênio, natureza ou finalidade inválidos");
        } else if (tipo == QLatin1String("50") || tipo == QLatin1String("53")) {
            if (!DataValida(Campo(linha, 31, 8))) erros << onde + QStringLiteral(": data inválida");
            if (!kUFs.contains(QString::fromLatin1(Campo(linha, 39, 2)))) erros << onde + QStringLiteral(": UF inválida");
            if (linha.at(55) != 'P' && linha.at(55) != 'T') erros << onde + QStringLiteral(": emitente inválido");
            // Records 50 and 53 share their layout up to position 95; the status is at position
            // 126 in the first and 96 in the second.
            const char sit = tipo == QLatin1String("50") ? linha.at(125) : linha.at(95);
            if (!QByteArray("NSEX2").contains(sit)) erros << onde + QStringLiteral(": situação inválida");
            if (tipo == QLatin1String("53") && Campo(linha, 98, 29) != QByteArray(29, ' ')) erros << onde + QStringLiteral(": brancos preenchidos");
        } else if (tipo == QLatin1String("54")) {
            if (Campo(linha, 35, 3) == "000") erros << onde + QStringLiteral(": item zero");
        } else if (tipo == QLatin1String("90")) {
            // Also catches a second record 90, because the earlier one is not on the last line.
            if (n != linhas.size()) erros << onde + QStringLiteral(": registro 90 antes do fim");
        }
    }
    // record 90: pairs of type and count from position 31 up to the blanks, then the count of 90s
    const QByteArray ultima = linhas.isEmpty() ? QByteArray() : linhas.last().chopped(linhas.last().endsWith('\r') ? 1 : 0);
    if (ultima.size() == 126 && ultima.startsWith("90")) {
        QMap<QString, int> declarados;
        // Stays -1 when there is no pair 99, which can never equal the number of lines.
        int total = -1;
        int p = 31;
        // A pair takes ten positions, p to p + 9. Starting at 31, the ninth begins at 111 and ends
        // at 120; a tenth would pass 126, so the loop ends there.
        while (p + 9 <= 126 && Campo(ultima, p, 2) != "  ") {
            const QString t = QString::fromLatin1(Campo(ultima, p, 2));
            const QByteArray q = Campo(ultima, p + 2, 8);
            if (!Digitos(q) || !Digitos(t.toLatin1())) {
                erros << QStringLiteral("registro 90: par inválido na posição %1").arg(p);
                break;
            }
            // Type 99 carries the total of lines and is kept out of the counts by type. Eight
            // digits fit an int.
            if (t == QLatin1String("99")) total = q.toInt();
            else declarados[t] = q.toInt();
            // the manual totals only the types the file holds
            if (q.toInt() == 0) erros << QStringLiteral("registro 90: tipo %1 declarado sem registros").arg(t);
            p += 10;
        }
        // Stops at 125 because position 126 holds the number of records 90.
        for (int i = p; i < 126; ++i)
            if (ultima.at(i - 1) != ' ') {
                erros << QStringLiteral("registro 90: posição %1 deveria estar em branco").arg(i);
                break;
            }
        if (ultima.at(125) != '1') erros << QStringLiteral("registro 90: número de registros 90 diferente de 1");
        for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
            // Pairs for 10, 11 and 90 are not required here, but the loop over declarados checks
            // them if they are present.
            if (it.key() == QLatin1String("10") || it.key() == QLatin1String("11") || it.key() == QLatin1String("90")) continue;
            // The default -1 tells a type that was not declared from one declared as zero.
            if (declarados.value(it.key(), -1) != it.value())
                erros << QStringLiteral("registro 90: %1 declara %2, o arquivo tem %3").arg(it.key()).arg(declarados.value(it.key(), -1)).arg(it.value());
        }
        // The other direction: a type declared but absent from the file counts as 0 here.
        for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
            if (it.value() != contagem.value(it.key()))
                erros << QStringLiteral("registro 90: %1 declara %2, o arquivo tem %3").arg(it.key()).arg(it.value()).arg(contagem.value(it.key()));
        // The total takes in all lines: 10, 11, 50, 50 and 90 need 50 declared as 2 and 99 as 5.
        if (total != linhas.size()) erros << QStringLiteral("registro 90: total %1, o arquivo tem %2 linhas").arg(total).arg(linhas.size());
    } else {
        erros << QStringLiteral("o arquivo não termina pelo registro 90");
    }
    return erros;
}

QStringList VerificarArquivoSintegraEmDisco(const QString &caminho)
{
    QFile f(caminho);
    // Opened without the Text flag, so that CR LF reaches the check unchanged.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("arquivo não encontrado: ") + caminho};
    return VerificarArquivoSintegra(f.readAll());
}
