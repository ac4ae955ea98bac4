/*
 * Turns the accounting office's printed book of entries into entries of a TListaLancamentos. The
 * file is split into lines, InterpretarLivroEntradasPRN cuts the fields out by column position,
 * and LerLivroEntradasPRN then adds the company and the party before accumulating each record.
 * Parsing finishes before the first party lookup, because the lookup needs the book's period.
 * Unreadable numbers in the entries count as zero, whereas a file that cannot be opened or a
 * missing or invalid period raises an exception.
 */
#include "books/confrontation/LivroEntradasPRN.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PadraoPesquisa.h"
#include "framework/session/Sessao.h"

#include <QFile>

// Columns count from 1 and both ends are included: columns 2 to 4 of "ABCDEF" give "BCD". A line
// that ends before p gives an empty text, and one that ends before q gives what there is, so
// callers need no length check to avoid reading past the end.
QString TrechoLinha(const QString &linha, int p, int q)
{
    if (p > linha.size()) return {};
    return linha.mid(p - 1, q - p + 1);
}

// Anything that is not a plain integer gives 0, including an empty text and a number with a plus
// sign.
int InteiroTrecho(const QString &trecho)
{
    int i = 0;
    while (i < trecho.size() && trecho[i] == u' ') ++i;
    bool ok = false;
    const int v = trecho.mid(i).toInt(&ok);
    return ok && !trecho.mid(i).contains(u'+') ? v : 0;
}

// Dots are taken as thousands separators and the comma as the decimal mark: "1.234,56" becomes
// "1234.56" before it is read. Empty text, a second comma or an unreadable number gives zero.
Decimal ValorTrecho(const QString &trecho)
{
    QString t = trecho;
    t.remove(u'.');
    t = t.trimmed();
    if (t.isEmpty() || t.count(u',') > 1) return Decimal();
    t.replace(u',', u'.');
    Decimal d;
    return Decimal::tentarLer(t, d) ? d : Decimal();
}

QStringList LerLinhasListagem(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    // Latin-1 maps one byte to one character, which keeps the column positions equal to the byte
    // positions in the file.
    QString texto = QString::fromLatin1(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(u'\n');
    // A final line break would otherwise leave an extra empty line at the end.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

QString MensagemSemPeriodoConfronto()
{
    return QStringLiteral("O arquivo não tem a linha \"FOLHA\" com o período do livro.");
}

namespace {

// Strict counterpart of InteiroTrecho: the period must not quietly become zero, so bad text
// throws.
int InteiroEstritoConfronto(const QString &t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(t));
    return v;
}

TPeriodoConfronto PeriodoMesConfronto(const QString &mes, const QString &ano)
{
    const QDate inicio(InteiroEstritoConfronto(ano), InteiroEstritoConfronto(mes), 1);
    if (!inicio.isValid()) throw Excecao(QStringLiteral("\"%1/%2\" não é um mês válido.").arg(mes, ano));
    // The last day is the day before the next month's first: for 02/2024, 1 March less one day
    // gives 29 February.
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

bool FimDoPeriodoEntradas(const QString &linha) { return TrechoLinha(linha, 25, 40) == QLatin1String("TOTAL DO PERIODO"); }

// Leading zeros are dropped before the length is judged, so zero padding does not count:
// "00123456000178" shrinks to 12 digits and is padded back to 14. Results of up to 11 digits are
// padded to 11.
QString DocumentoListagem(const QString &trecho)
{
    QString d;
    for (QChar c : trecho.trimmed())
        if (c.isDigit()) d += c;
    while (d.startsWith(u'0')) d.remove(0, 1);
    return d.size() >= 12 ? d.rightJustified(14, u'0') : d.rightJustified(11, u'0');
}

// The rate may come with a dot as its decimal mark, which ValorTrecho would delete: "18.00" would
// be read as 1800. Turning the dot into a comma first gives 18.
Decimal AliquotaListagem(const QString &trecho)
{
    QString t = trecho.trimmed();
    t.replace(u'.', u',');
    return ValorTrecho(t);
}

bool FechaBlocoEntradas(const QString &linha)
{
    const QString ini = linha.left(10).toUpper();
    return ini == QLatin1String("OBSERVACAO") || ini == QString(10, u'-');
}

} // namespace

// The outer loop looks for entry lines until the period's total or the end of the list; the inner
// one consumes an entry's block. Both move the same index i, so each line is passed once.
TLivroEntradasLido InterpretarLivroEntradasPRN(const QStringList &linhas)
{
    TLivroEntradasLido r;
    bool temPeriodo = false;
    int i = 0;
    while (i < linhas.size() && !FimDoPeriodoEntradas(linhas[i])) {
        const QString linha = linhas[i];
        // Only the first "FOLHA" line sets the period; those of later pages are skipped. The year
        // has two digits in the file and is completed with "20".
        if (!temPeriodo && linha.left(5) == QLatin1String("FOLHA")) {
            r.periodo = PeriodoMesConfronto(TrechoLinha(linha, 56, 57), QStringLiteral("20") + TrechoLinha(linha, 59, 60));
            temPeriodo = true;
        }
        // An entry starts with a digit from 0 to 9 in the first column; headings, rules and blank
        // lines are passed over.
        if (linha.isEmpty() || !linha[0].isDigit() || linha[0].unicode() > '9') {
            ++i;
            continue;
        }
        TLancamentoConfronto l;
        l.serie = TrechoLinha(linha, 20, 23).trimmed();
        l.numero = InteiroTrecho(TrechoLinha(linha, 24, 29).trimmed());
        l.cnpj = DocumentoListagem(TrechoLinha(linha, 40, 55));
        l.cfop = InteiroTrecho(TrechoLinha(linha, 78, 86).trimmed());
        // A line that stops before column 72 leaves the amount at zero instead of reading a cut
        // number.
        if (linha.size() >= 72) l.valorContabil = ValorTrecho(TrechoLinha(linha, 63, 72));
        // the block of fiscal values, from the entry line to its closing line
        while (i < linhas.size() && !FechaBlocoEntradas(linhas[i])) {
            QString atual = linhas[i];
            const int codigo = atual.size() >= 93 ? InteiroTrecho(TrechoLinha(atual, 93, 93).trimmed()) : 0;
            if (codigo >= 1 && codigo <= 3) {
                // The values sit either further along the same line or on the next one. On a long
                // line the base is at columns 97 + 94 = 191 to 205; when the line ends by column
                // 94, the next line is taken and the same field is at 97 to 111. If there is no
                // next line, the values read as zero.
                int d = 94;
                if (atual.size() <= 94) {
                    ++i;
                    atual = i < linhas.size() ? linhas[i] : QString();
                    d = 0;
                }
                if (codigo == 1) {
                    l.baseIcms = ValorTrecho(TrechoLinha(atual, 97 + d, 111 + d));
                    l.aliquota = AliquotaListagem(TrechoLinha(atual, 112 + d, 118 + d));
                    l.icms = ValorTrecho(TrechoLinha(atual, 118 + d, 131 + d));
                } else if (codigo == 2) {
                    l.isento = ValorTrecho(TrechoLinha(atual, 97 + d, 111 + d));
                } else {
                    l.outros = ValorTrecho(TrechoLinha(atual, 97 + d, 111 + d));
                }
            }
            ++i;
        }
        r.registros.push_back(l);
        ++i; // the closing line
    }
    if (!temPeriodo) throw Excecao(MensagemSemPeriodoConfronto());
    return r;
}

// Searches the month's entry invoices first and the freight bills only when no invoice gives a
// party; 0 means neither did. Stored documents are stripped to digits to compare with the
// listing's, and the leading % lets an 11-digit document match the end of a longer one.
int LocalizarParceiroEntrada(int numero, const QString &serie, const QString &cnpj, const TPeriodoConfronto &periodo)
{
    const QString padrao = u'%' + EscaparLike(cnpj);
    const QDateTime inicio(periodo.inicio, QTime(0, 0, 0));
    const QDateTime fim(periodo.fim, QTime(23, 59, 59));
    const int parceiro = SelecionarValor(
        QStringLiteral("select nfparcod from par join nf on regexp_replace(parcnpjcpf, '[^0-9]', '', 'g') like :0 escape '\\' "
                       "and nfparcod=parcod and nfnum=:1 and nfserie=:2 and (nfdlan between :3 and :4) and nfempparcod=:5 "
                       "join opnf on opnfnat='E' and opnfesp='NF' and opnfcod=nfopnfcod limit 1"),
        {padrao, numero, serie, inicio, fim, EmpresaAtual}).toInt();
    if (parceiro != 0) return parceiro;
    return SelecionarValor(
               QStringLiteral("select parcod from cfrete join par on cfrete_conhecimento=:0 and cfrete_serie=:1 "
                              "and (cfrete_dlan between :2 and :3) and cfrete_empparcod=:4 and cfrete_fornecedor_cod=parcod "
                              "and regexp_replace(parcnpjcpf, '[^0-9]', '', 'g') like :5 escape '\\' limit 1"),
               {numero, serie, inicio.date(), fim.date(), EmpresaAtual, padrao})
        .toInt();
}

// The caller supplies the party lookup; without one the party stays 0. Records with the same exact
// key are summed by acumular, so the list can end up shorter than the book. The period is returned
// for the caller's use.
TPeriodoConfronto LerLivroEntradasPRN(const QString &caminho, TListaLancamentos &lista, int empresa,
                                      const TLocalizarParceiroEntrada &localizar)
{
    const TLivroEntradasLido lido = InterpretarLivroEntradasPRN(LerLinhasListagem(caminho));
    for (TLancamentoConfronto l : lido.registros) {
        l.empresa = empresa;
        l.parceiro = localizar ? localizar(l.numero, l.serie, l.cnpj, lido.periodo) : 0;
        lista.acumular(l);
    }
    return lido.periodo;
}
