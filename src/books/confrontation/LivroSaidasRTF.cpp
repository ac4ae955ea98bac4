/*
 * Rebuilds invoice records from a listing that holds one cell per line, and adds one entry per
 * invoice number to the caller's list. The period line is read first, since it bounds the later
 * search for parties. Cells are then gathered up to an end mark, and their count, a registered
 * CFOP or a cancellation text decides which layout the record has. Each record carries a range of
 * numbers, which the reader expands.
 */
#include "books/confrontation/LivroSaidasRTF.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/Acentos.h"

namespace {

// Fills the cells a record did not reach; it converts to 0 as a number or an amount and cannot
// equal the cancellation text.
const QString NaoLido = QStringLiteral(".#.");

int InteiroEstritoRTF(const QString &t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(t));
    return v;
}

bool FimDeRegistroRTF(const QString &l)
{
    return l == QLatin1String("0001") || l.startsWith(QString(10, u'-')) || l == QLatin1String("A transportar")
        || l.startsWith(QLatin1String("TOTAL GERAL"));
}

} // namespace

QString MensagemPeriodoConfrontoNaoEncontrado() { return QStringLiteral("Periodo Não Encontrado."); }

TPeriodoConfronto PeriodoLivroSaidasRTF(const QStringList &linhas)
{
    if (linhas.isEmpty()) throw Excecao(MensagemPeriodoConfrontoNaoEncontrado());
    // The empty list was refused above, so the index is at least 0. For "03/2024" the slash is at
    // index 2, the month is "03" and the year "2024".
    const QString l = linhas[std::min<qsizetype>(36, linhas.size()) - 1];
    if (l.size() < 3 || l[2] != u'/') throw Excecao(MensagemPeriodoConfrontoNaoEncontrado());
    const QDate inicio(InteiroEstritoRTF(l.mid(3, 4)), InteiroEstritoRTF(l.left(2)), 1);
    if (!inicio.isValid()) throw Excecao(MensagemPeriodoConfrontoNaoEncontrado());
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

bool CfopRegistradoConfronto(int cfop)
{
    return ExisteRegistro(QStringLiteral("select cfopcod from cfop where cfopcod=:0"), cfop);
}

std::vector<TRegistroSaidaRTF> RegistrosLivroSaidasRTF(const QStringList &linhas, const TCfopRegistrado &cfop,
                                                       const TAvisoLeituraConfronto &aviso)
{
    std::vector<TRegistroSaidaRTF> r;
    // Index 36 is the line after the period line; a listing of 36 lines or fewer yields no
    // records.
    qsizetype i = std::min<qsizetype>(36, linhas.size());
    while (i < linhas.size() && !linhas[i].startsWith(QLatin1String("TOTAL GERAL"))) {
        const QString inicio = linhas[i++];
        if (inicio != QLatin1String("NF") && inicio != QLatin1String("CF")) continue;
        QString e[12];
        for (QString &x : e) x = NaoLido;
        e[1] = inicio.left(2);
        // n is the number of the last cell filled, the start mark being cell 1; the layout tests
        // below depend on it.
        int n = 1;
        while (i < linhas.size() && n < 11) {
            const QString l = linhas[i];
            if (FimDeRegistroRTF(l)) {
                // "TOTAL GERAL" is left unread so that the outer loop meets it and stops; the
                // other end marks are consumed.
                if (!l.startsWith(QLatin1String("TOTAL GERAL"))) ++i;
                break;
            }
            ++i;
            ++n;
            e[n] = n == 2 ? RemoverAcentos(l) : RemoverAcentos(l).remove(u'.').trimmed();
            if (n == 11 && i < linhas.size()) ++i;   // the line after the eleventh is dropped
        }
        const auto ehCfop = [&](int k) { return cfop && cfop(InteiroTrecho(e[k])); };
        const QString cancelada = QStringLiteral("***CANCELADA***");
        // Later tests override earlier ones. A has ten cells and B eight, both with the CFOP in
        // cell 7; E has eleven with the CFOP in cell 6. C and D are cancelled at whatever length,
        // and C has no series cell, so its fields sit one place earlier. Without a cfop function
        // only C and D can match.
        char classe = 0;
        if (ehCfop(7) && n == 10) classe = 'A';
        if (ehCfop(7) && n == 8) classe = 'B';
        if (e[6] == cancelada) classe = 'C';
        if (e[7] == cancelada) classe = 'D';
        if (ehCfop(6) && n == 11) classe = 'E';
        if (!classe) {
            if (aviso) aviso(QStringLiteral("Caso não tratado!"));
            continue;
        }
        TLancamentoConfronto l;
        int faixa = 3;
        const auto valor = [&](int k) { return ValorTrecho(e[k]); };
        switch (classe) {
        case 'A':
            l.serie = e[2]; l.dia = InteiroTrecho(e[4]); l.uf = e[5]; l.valorContabil = valor(6); l.cfop = InteiroTrecho(e[7]);
            l.baseIcms = valor(8); l.aliquota = valor(9); l.icms = valor(10);
            if (l.aliquota > Decimal() && l.baseIcms < l.valorContabil) l.outros = l.valorContabil - l.baseIcms;
            break;
        case 'B':
            l.serie = e[2]; l.dia = InteiroTrecho(e[4]); l.uf = e[5]; l.valorContabil = valor(6); l.cfop = InteiroTrecho(e[7]);
            l.outros = valor(8);
            break;
        case 'C':
            faixa = 2; l.dia = InteiroTrecho(e[3]); l.uf = e[4]; l.cfop = InteiroTrecho(e[5]); l.status = QStringLiteral("EX");
            break;
        case 'D':
            l.serie = e[2]; l.dia = InteiroTrecho(e[4]); l.uf = e[5]; l.cfop = InteiroTrecho(e[6]); l.status = QStringLiteral("EX");
            break;
        default: // 'E'
            l.serie = e[2]; l.dia = InteiroTrecho(e[4]); l.uf = e[5]; l.cfop = InteiroTrecho(e[6]);
            l.baseIcms = valor(7); l.aliquota = valor(8); l.icms = valor(9); l.isento = valor(10); l.outros = valor(11);
            break;
        }
        // Characters 1 to 6 hold the first number and 8 to 13 the last, so "000101-000103" gives
        // 101 and 103.
        r.push_back({l, InteiroTrecho(TrechoLinha(e[faixa], 1, 6)), InteiroTrecho(TrechoLinha(e[faixa], 8, 13))});
    }
    return r;
}

TPeriodoConfronto LerLivroSaidasRTF(const QString &caminho, TListaLancamentos &lista, int empresa,
                                    const TAvisoLeituraConfronto &aviso, const TLocalizarParceiroSaida &localizar,
                                    const TCfopRegistrado &cfop)
{
    const QStringList linhas = LerLinhasListagem(caminho);
    const TPeriodoConfronto periodo = PeriodoLivroSaidasRTF(linhas);   // before any query
    for (const TRegistroSaidaRTF &reg : RegistrosLivroSaidasRTF(linhas, cfop, aviso)) {
        TLancamentoConfronto l = reg.lancamento;
        l.empresa = empresa;
        // The party is searched once, by the first number, and shared by the whole range; 101 to
        // 103 then adds three entries, and a last number below the first adds none.
        if (localizar) std::tie(l.parceiro, l.cnpj) = localizar(reg.primeiro, l.serie, periodo);
        for (int numero = reg.primeiro; numero <= reg.ultimo; ++numero) {
            l.numero = numero;
            lista.acumular(l);
        }
    }
    return periodo;
}
