/*
 * Turns the fixed-column lines of an outputs listing into entries, then adds them to the caller's
 * list with a company and a party. Parsing ends before the list is touched, so a listing refused
 * with an exception adds nothing to it. The month read from the listing also bounds the invoice
 * search that supplies each party, and it is what the reader hands back.
 */
#include "books/confrontation/LivroSaidasPRN.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>

namespace {

int InteiroEstritoSaidas(const QString &t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(t));
    return v;
}

// A line shorter than minimo gives an empty field, which the conversions read as 0, so a column
// cut off by the line's end is not read from a fragment.
QString CampoSaida(const QString &linha, int p, int q, int minimo)
{
    return linha.size() >= minimo ? TrechoLinha(linha, p, q) : QString();
}

} // namespace

TLivroEntradasLido InterpretarLivroSaidasPRN(const QStringList &linhas)
{
    TLivroEntradasLido r;
    bool temPeriodo = false;
    for (const QString &linha : linhas) {
        if (TrechoLinha(linha, 25, 40) == QLatin1String("TOTAL DO PERIODO")) break;
        if (!temPeriodo && linha.left(5) == QLatin1String("FOLHA")) {
            const QDate inicio(InteiroEstritoSaidas(QStringLiteral("20") + TrechoLinha(linha, 63, 64)),
                               InteiroEstritoSaidas(TrechoLinha(linha, 60, 61)), 1);
            if (!inicio.isValid()) throw Excecao(QStringLiteral("O mês da linha \"FOLHA\" não é válido."));
            // A month forward and a day back finds the last day at any month length: "02" and "24"
            // give 2024-02-01, then 2024-03-01, then 2024-02-29.
            r.periodo = {inicio, inicio.addMonths(1).addDays(-1)};
            temPeriodo = true;
        }
        if (linha.left(5) != QLatin1String("NF   ")) continue;
        TLancamentoConfronto l;
        l.serie = TrechoLinha(linha, 6, 9).trimmed();
        l.numero = InteiroTrecho(TrechoLinha(linha, 10, 15));
        l.valorContabil = ValorTrecho(CampoSaida(linha, 57, 72, 72));
        l.cfop = InteiroTrecho(CampoSaida(linha, 74, 86, 86).trimmed());
        l.baseIcms = ValorTrecho(CampoSaida(linha, 93, 108, 108));
        l.aliquota = ValorTrecho(CampoSaida(linha, 109, 115, 115));
        l.icms = ValorTrecho(CampoSaida(linha, 116, 130, 129));
        l.isento = ValorTrecho(CampoSaida(linha, 131, 145, 140));
        l.outros = ValorTrecho(CampoSaida(linha, 146, 161, 160));
        // Under 160 characters the last column was not read, so its amount is derived. At a
        // positive rate, value 1000, base 600 and exempt 0 give 400; with exempt 400 the parts
        // already add up to 1000 and the result is 0.
        if (linha.size() < 160) {
            const bool calcula = l.aliquota > Decimal() && l.baseIcms < l.valorContabil
                              && l.baseIcms + l.isento != l.valorContabil;
            l.outros = calcula ? l.valorContabil - l.baseIcms : Decimal();
        }
        r.registros.push_back(l);
    }
    if (!temPeriodo) throw Excecao(MensagemSemPeriodoConfronto());
    return r;
}

std::pair<int, QString> LocalizarParceiroSaida(int numero, const QString &serie, const TPeriodoConfronto &periodo)
{
    const QVariantList v = SelecionarValor(
        QStringLiteral("select nfparcod,parcnpjcpf from par join nf on nfparcod=parcod and nfnum=:0 and nfserie=:1 "
                       "and (nfdlan between :2 and :3) and nfempparcod=:4 "
                       "join opnf on opnfnat='S' and opnfesp='NF' and opnfcod=nfopnfcod limit 1"),
        {numero, serie, QDateTime(periodo.inicio, QTime(0, 0, 0)), QDateTime(periodo.fim, QTime(23, 59, 59)), EmpresaAtual})
                               .toList();
    if (v.size() < 2) return {0, QString()};
    return {v[0].toInt(), v[1].toString()};
}

TPeriodoConfronto LerLivroSaidasPRN(const QString &caminho, TListaLancamentos &lista, int empresa,
                                    const TLocalizarParceiroSaida &localizar)
{
    const TLivroEntradasLido lido = InterpretarLivroSaidasPRN(LerLinhasListagem(caminho));
    for (TLancamentoConfronto l : lido.registros) {
        l.empresa = empresa;
        if (localizar) std::tie(l.parceiro, l.cnpj) = localizar(l.numero, l.serie, lido.periodo);
        lista.acumular(l);
    }
    return lido.periodo;
}
