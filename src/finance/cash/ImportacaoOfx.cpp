/*
 * Turns the bytes of a bank statement into checked statement lines and stores them for one bank
 * box. LerOfx decodes the text, cuts out each transaction block, collects its tags and validates
 * date and amount through DataOfx and ValorOfx, throwing at the first bad transaction. Importar
 * then locks the box, checks its kind, and inserts the lines whose FITID the box does not hold
 * yet. Parsing ends before the transaction starts, so a refused file never reaches the database.
 */
#include "finance/cash/ImportacaoOfx.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QStringDecoder>
#include <optional>

namespace {

// The file's text: UTF-8 when its header says so, Windows-1252/Latin-1 otherwise (what
// Brazilian banks send).
QString TextoOfx(const QByteArray &conteudo)
{
    // Only the first 400 bytes are searched, upper-cased so that encoding="utf-8" matches as well.
    const QByteArray cabecalho = conteudo.left(400).toUpper();
    if (cabecalho.contains("UTF-8") || cabecalho.contains("CHARSET:65001")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(conteudo);
    }
    return QString::fromLatin1(conteudo);
}

// Uses just the leading eight digits: "20240315120000[-3:BRT]" gives 15 March 2024, with time and
// zone dropped and the day never shifted. Short or non-digit text gives a null date and "20240230"
// an invalid one; LerOfx refuses both through isValid.
QDate DataOfx(const QString &valor)
{
    const QString t = valor.trimmed();
    if (t.size() < 8) return {};
    for (int i = 0; i < 8; ++i)
        if (!t.at(i).isDigit()) return {};
    return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
}

// "-1234.56", "1234,56" or "+12": a number with at most one decimal separator.
std::optional<Decimal> ValorOfx(const QString &valor)
{
    static const QRegularExpression formato(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    const QString t = valor.trimmed();
    // A thousands separator fails the match, so "1.234,56" is refused instead of being misread. No
    // value is returned, which keeps bad text distinct from a real zero.
    if (!formato.match(t).hasMatch()) return std::nullopt;
    return Decimal::deTexto(QString(t).replace(u',', u'.').remove(u'+'));
}

} // namespace

QList<TLinhaOfx> LerOfx(const QByteArray &conteudo)
{
    const QString texto = TextoOfx(conteudo);
    if (!texto.contains(QLatin1String("<OFX>"), Qt::CaseInsensitive)) throw Excecao(QStringLiteral("O arquivo não é um extrato OFX."));
    // The lazy group stops at the first closing tag, so neighbouring transactions don't merge; the
    // dot must match line breaks because a block usually spans several lines.
    static const QRegularExpression transacao(QStringLiteral("<STMTTRN>(.*?)</STMTTRN>"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A value ends at the next "<" or at the line end, so "<TRNAMT>-10.50" gives -10.50 with or
    // without a closing tag. Closing tags never match, since "/" is not among the name's
    // characters.
    static const QRegularExpression campo(QStringLiteral("<([A-Za-z0-9.]+)>([^<\\r\\n]*)"));
    QList<TLinhaOfx> linhas;
    int n = 0;
    for (auto it = transacao.globalMatch(texto); it.hasNext();) {
        ++n;
        QHash<QString, QString> valores;
        for (auto c = campo.globalMatch(it.next().captured(1)); c.hasNext();) {
            const auto m = c.next();
            // Nested tags land in the same flat table, and a tag repeated within the transaction
            // keeps its last value.
            valores.insert(m.captured(1).toUpper(), m.captured(2).trimmed());
        }
        const auto invalida = [n](const QString &motivo) {
            return Excecao(QStringLiteral("Lançamento %1 do arquivo OFX inválido: ").arg(n) + motivo + u'.');
        };
        TLinhaOfx l;
        l.data = DataOfx(valores.value(QStringLiteral("DTPOSTED")));
        if (!l.data.isValid()) throw invalida(QStringLiteral("data \"") + valores.value(QStringLiteral("DTPOSTED")) + QStringLiteral("\" não reconhecida"));
        const auto valor = ValorOfx(valores.value(QStringLiteral("TRNAMT")));
        if (!valor) throw invalida(QStringLiteral("valor \"") + valores.value(QStringLiteral("TRNAMT")) + QStringLiteral("\" não reconhecido"));
        // The direction comes from the sign alone, so a zero amount could be neither credit nor
        // debit.
        if (*valor == Decimal(0)) throw invalida(QStringLiteral("valor zero"));
        // "-50,00" becomes type "D" with value 50.00; the sign survives only in tipo.
        l.tipo = *valor < Decimal(0) ? QStringLiteral("D") : QStringLiteral("C");
        l.valor = *valor < Decimal(0) ? -*valor : *valor;
        if (l.valor >= Decimal(10000000000000LL)) throw invalida(QStringLiteral("valor grande demais"));
        l.documento = valores.value(QStringLiteral("CHECKNUM"), valores.value(QStringLiteral("REFNUM"))).left(30);
        l.memo = valores.value(QStringLiteral("MEMO"), valores.value(QStringLiteral("NAME"))).left(254);
        // The cut FITID is both what gets stored and what gets compared, so a long one still
        // matches on a second import.
        l.fitid = valores.value(QStringLiteral("FITID")).left(60);
        linhas << l;
    }
    if (linhas.isEmpty()) throw Excecao(QStringLiteral("O arquivo OFX não tem lançamentos."));
    return linhas;
}

// Read as raw bytes, because the encoding is only decided later from the header.
QList<TLinhaOfx> LerArquivoOfx(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo ") + caminho + QStringLiteral("."));
    return LerOfx(arquivo.readAll());
}

int TImportacaoOfx::Importar(int empresa, int caixa, const QString &caminho) { return Importar(empresa, caixa, LerArquivoOfx(caminho)); }

int TImportacaoOfx::Importar(int empresa, int caixa, const QList<TLinhaOfx> &linhas)
{
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    // The row lock makes two imports into the same box run one after the other; without it both
    // could count zero for a FITID and insert it twice.
    const auto cx = conexao.abrir(QStringLiteral("select cxtipo, cxusaofx from cx where cxcod = :0 for update"), caixa);
    if (cx->vazia()) throw Excecao(QStringLiteral("Caixa %1 não encontrado.").arg(caixa));
    if (ValorTexto(cx->valor(0)).trimmed() != QLatin1String("BANCO") || ValorTexto(cx->valor(1)).trimmed() != QLatin1String("S"))
        throw Excecao(QStringLiteral("O caixa %1 não é um banco que trabalha com extrato OFX.").arg(caixa));
    int novas = 0;
    for (const TLinhaOfx &l : linhas) {
        // The count also sees rows inserted earlier in this loop, so a FITID repeated within the
        // file goes in once. A line without FITID has nothing to compare and is inserted.
        if (!l.fitid.isEmpty() &&
            ValorInteiro(conexao.valor(QStringLiteral("select count(*) from cxmvofx where cxmvofxcxcod = :0 and cxmvofxfitid = :1"),
                                       QVariantList{caixa, l.fitid})) > 0)
            continue;
        // The posting day is stored at midnight, and an empty FITID as null.
        conexao.executar(QStringLiteral("insert into cxmvofx (cxmvofxempparcod, cxmvofxcxcod, cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt,"
                                        " cxmvofxchecknum, cxmvofxmemo, cxmvofxfitid) values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                         QVariantList{empresa, caixa, l.tipo, QDateTime(l.data, QTime(0, 0)), QVariant::fromValue(l.valor), l.documento, l.memo,
                                      l.fitid.isEmpty() ? QVariant() : QVariant(l.fitid)});
        ++novas;
    }
    transacao.confirmar();
    return novas;
}
