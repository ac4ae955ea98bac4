/*
 * Compares the listing's entries with the system's in two passes and lays the result out as a text
 * report. CompararLancamentos looks up each listing entry in the system, judging the pairs it
 * finds, then looks up each system entry in the listing. It stores finished table lines, not
 * entries, which MontarCriticas puts under headings and GravarCriticas writes to disk. The run's
 * type decides the columns, the comparison rules and the rule widths, so cells, headings and
 * widths must change together.
 */
#include "books/confrontation/ComparacaoConfronto.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"

namespace {

QString CentroCritica(const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("c"), false); }
QString DireitaCritica(const QString &t, int w) { return AlinharTexto(t, w, QStringLiteral("d"), false); }
QString ValorCritica(const Decimal &v) { return v.paraTextoBR(2, true); }
QString HifensCritica(int n) { return RepetirCaractere(QLatin1Char('-'), n); }

// From the CFOP to the other amount, the cells shared by every line.
QString CelulasFinais(const TLancamentoConfronto &l)
{
    // The cells take 98 characters and the bars between them 7, so this part is 105 wide before
    // its closing bar. The widths 133, 140 and 155 used further down include it.
    return CentroCritica(l.cnpj, 18) + u'|' + CentroCritica(QString::number(l.cfop), 4) + u'|' + DireitaCritica(ValorCritica(l.valorContabil), 15) + u'|'
         + DireitaCritica(ValorCritica(l.baseIcms), 13) + u'|' + DireitaCritica(ValorCritica(l.aliquota), 5) + u'|' + DireitaCritica(ValorCritica(l.icms), 13) + u'|'
         + DireitaCritica(ValorCritica(l.isento), 15) + u'|' + DireitaCritica(ValorCritica(l.outros), 15) + u'|';
}

QString LinhaDivergencia(const TLancamentoConfronto &l, const QString &rotulo, bool rtf)
{
    // Between the outer bars the line is 140 wide: 6 for the label, its bar, and the 133 of a
    // not-found line. The three RTF cells add 4 characters and a bar each, which makes 155.
    QString s = u'|' + CentroCritica(rotulo, 6) + u'|' + CentroCritica(QString::number(l.numero), 9) + u'|' + CentroCritica(l.serie, 5) + u'|';
    if (rtf) s += CentroCritica(QString::number(l.dia), 4) + u'|' + CentroCritica(l.uf, 4) + u'|' + CentroCritica(l.status, 4) + u'|';
    return s + CentroCritica(QString::number(l.parceiro), 11) + u'|' + CelulasFinais(l);
}

QString LinhaNaoEncontrada(const TLancamentoConfronto &l)
{
    // Day, state and status are left out in RTF runs too, so the not-found sections keep a single
    // width: 9 + 5 + 11, three bars and the 105 of the final cells make 133.
    return u'|' + CentroCritica(QString::number(l.numero), 9) + u'|' + CentroCritica(l.serie, 5) + u'|' + CentroCritica(QString::number(l.parceiro), 11)
         + u'|' + CelulasFinais(l);
}

QString ReguaCritica(int n) { return u'|' + HifensCritica(n) + u'|'; }

// To the cent, a half taken to the even digit.
bool IguaisCentavos(const Decimal &a, const Decimal &b) { return a.arredondadoPar(2) == b.arredondadoPar(2); }
// Compares the amounts as the critique prints them, so a pair reported for an amount shows two
// different texts.
bool IguaisTexto(const Decimal &a, const Decimal &b) { return ValorCritica(a) == ValorCritica(b); }

// The arguments are not interchangeable: f is the listing's entry and s the system's, and f
// decides whether the exempt and other amounts are tested. Day, state and status play no part
// here.
bool ConferePRN(const TLancamentoConfronto &f, const TLancamentoConfronto &s)
{
    if (!IguaisCentavos(f.valorContabil, s.valorContabil) || !IguaisCentavos(f.baseIcms, s.baseIcms)
        || !IguaisCentavos(f.icms, s.icms))
        return false;
    // Tested only when the listing has a positive amount: 50.00 against 0 diverges, while 0
    // against 50.00 passes. The next line does the same for the other amount.
    if (f.isento > Decimal() && !IguaisCentavos(f.isento, s.isento)) return false;
    if (f.outros > Decimal() && !IguaisCentavos(f.outros, s.outros)) return false;
    // Unlike the amounts, the rate is compared without rounding.
    return f.empresa == s.empresa && f.parceiro == s.parceiro && f.cfop == s.cfop && f.serie == s.serie
        && f.aliquota == s.aliquota;
}

// Works on printed amounts and adds day, state and status to the comparison. The rate counts only
// in the run by items.
bool ConfereRTF(const TLancamentoConfronto &f, const TLancamentoConfronto &s, TTipoConfronto tipo)
{
    const bool porItens = tipo == TTipoConfronto::SaidasRTFItens;
    const QString ex = QStringLiteral("EX");
    // One "EX" is enough to enter this branch, but both must have it to agree, so "EX" against
    // another status diverges. Amounts, CFOP, day and state are not looked at, and the partner
    // only in the run by items.
    if (f.status == ex || s.status == ex)
        return f.empresa == s.empresa && (!porItens ? true : f.parceiro == s.parceiro) && f.serie == s.serie
            && f.status == s.status;
    if (!IguaisTexto(f.valorContabil, s.valorContabil) || !IguaisTexto(f.baseIcms, s.baseIcms)
        || !IguaisTexto(f.icms, s.icms))
        return false;
    if (f.isento > Decimal() && !IguaisTexto(f.isento, s.isento)) return false;
    if (f.outros > Decimal() && !IguaisTexto(f.outros, s.outros)) return false;
    return f.empresa == s.empresa && f.parceiro == s.parceiro && f.cfop == s.cfop && f.serie == s.serie
        && (!porItens || f.aliquota == s.aliquota) && f.dia == s.dia && f.uf == s.uf && f.status == s.status;
}

QString TituloCriticas(TTipoConfronto tipo)
{
    const bool entradas = tipo == TTipoConfronto::EntradasPRN || tipo == TTipoConfronto::EntradasRTF;
    return entradas ? QStringLiteral("ANALISE DAS NOTAS DE ENTRADA") : QStringLiteral("ANALISE DAS NOTAS DE SAIDA");
}

QString SegundoTitulo(TTipoConfronto tipo)
{
    return tipo == TTipoConfronto::SaidasPRN ? QStringLiteral("NOTA NAO ENCONTRADA NO ZORVANE")
                                             : QStringLiteral("NOTA NAO ENCONTRADA NO SISTEMA");
}

// The cells must keep the order and widths of LinhaDivergencia (rotulo true) and
// LinhaNaoEncontrada (both flags false), or the headings would no longer stand over their columns.
QString CabecalhoColunas(bool rotulo, bool rtf)
{
    QString s = QStringLiteral(" |");
    if (rotulo) s += QString(6, u' ') + u'|';
    s += CentroCritica(QStringLiteral("Nota"), 9) + u'|' + CentroCritica(QStringLiteral("Serie"), 5) + u'|';
    if (rtf) s += CentroCritica(QStringLiteral("Dia"), 4) + u'|' + CentroCritica(QStringLiteral("UF"), 4) + u'|' + CentroCritica(QStringLiteral("Sta"), 4) + u'|';
    return s + CentroCritica(QStringLiteral("Parceiro"), 11) + u'|' + CentroCritica(QStringLiteral("CNPJ"), 18) + u'|' + CentroCritica(QStringLiteral("CFOP"), 4)
         + u'|' + CentroCritica(QStringLiteral("Val.Contab."), 15) + u'|' + CentroCritica(QStringLiteral("Base ICMS"), 13) + u'|'
         + CentroCritica(QStringLiteral("Aliq"), 5) + u'|' + CentroCritica(QStringLiteral("ICMS"), 13) + u'|' + CentroCritica(QStringLiteral("Isento"), 15)
         + u'|' + CentroCritica(QStringLiteral("Outros"), 15) + u'|';
}

void SecaoCritica(QStringList &saida, const QStringList &linhas, const QString &titulo, int largura, bool rotulo, bool rtf)
{
    // A section without lines leaves no heading, so a run where everything agrees gives only the
    // report's title and its end mark.
    if (linhas.isEmpty()) return;
    saida << QStringLiteral(" ") << u' ' + ReguaCritica(largura) << QStringLiteral(" |") + CentroCritica(titulo, largura) + u'|'
          << u' ' + ReguaCritica(largura) << CabecalhoColunas(rotulo, rtf) << u' ' + ReguaCritica(largura);
    // The stored lines begin at their bar; the blank added here lines them up with the rules and
    // headings.
    for (const QString &l : linhas) saida << u' ' + l;
}

} // namespace

QString RotuloSistemaConfronto(TTipoConfronto tipo)
{
    return tipo == TTipoConfronto::EntradasRTF || tipo == TTipoConfronto::SaidasPRN ? QStringLiteral("Talvik")
                                                                                     : QStringLiteral("Zorvane");
}

QString NomeArquivoCriticas(TTipoConfronto tipo)
{
    const bool entradas = tipo == TTipoConfronto::EntradasPRN || tipo == TTipoConfronto::EntradasRTF;
    return entradas ? QStringLiteral("Critica - Notas de Entrada.txt") : QStringLiteral("Critica - Notas de Saida.txt");
}

TCriticasConfronto CompararLancamentos(const TListaLancamentos &arquivo, const TListaLancamentos &sistema,
                                       TTipoConfronto tipo, const TAvisoNumeroConfronto &aviso)
{
    TCriticasConfronto r;
    const bool rtf = FamiliaRTF(tipo);
    const QString rotulo = RotuloSistemaConfronto(tipo);
    for (int i = 0; i < arquivo.tamanho(); ++i) {
        const TLancamentoConfronto &f = arquivo.at(i);
        if (rtf && aviso) aviso(f.numero);
        // A null result means that the system has no matching entry; rtf is passed to the lookup
        // in both passes, so that they match by the same mode.
        const TLancamentoConfronto *s = sistema.localizar(f, rtf);
        if (!s) {
            // Each entry adds its line and a rule, and a divergence adds three strings, so the
            // size of these lists is not a count of invoices.
            r.naoNoSistema << LinhaNaoEncontrada(f) << ReguaCritica(133);
            continue;
        }
        const bool confere = rtf ? ConfereRTF(f, *s, tipo) : ConferePRN(f, *s);
        if (!confere)
            r.divergencias << LinhaDivergencia(f, QStringLiteral("Arq"), rtf) << LinhaDivergencia(*s, rotulo, rtf)
                           << ReguaCritica(rtf ? 155 : 140);
    }
    for (int i = 0; i < sistema.tamanho(); ++i) {
        const TLancamentoConfronto &s = sistema.at(i);
        if (rtf && aviso) aviso(s.numero);
        // Amounts are not compared again, since the first pass has already judged the pairs.
        if (!arquivo.localizar(s, rtf)) r.naoNoArquivo << LinhaNaoEncontrada(s) << ReguaCritica(133);
    }
    return r;
}

QByteArray MontarCriticas(const TCriticasConfronto &c, const QDate &inicio, const QDate &fim, TTipoConfronto tipo)
{
    const bool rtf = FamiliaRTF(tipo);
    const QString igual = RepetirCaractere(QLatin1Char('='), 143);
    QStringList l;
    l << igual << CentroCritica(TituloCriticas(tipo), 143)
      << QStringLiteral("Período avaliado: ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ate ")
             + fim.toString(QStringLiteral("dd/MM/yyyy"))
      << QStringLiteral("Críticas:") << igual;
    // The width repeats the one CompararLancamentos chose for its rules, and both follow from
    // FamiliaRTF of the same type; a critique built with another type would be misaligned.
    SecaoCritica(l, c.divergencias, QStringLiteral("DIVERGENCIA DE VALORES"), rtf ? 155 : 140, true, rtf);
    SecaoCritica(l, c.naoNoSistema, SegundoTitulo(tipo), 133, false, false);
    SecaoCritica(l, c.naoNoArquivo, QStringLiteral("NOTA NAO ENCONTRADA NO ARQUIVO"), 133, false, false);
    l << QStringLiteral(" ") << CentroCritica(QStringLiteral("================= FIM ================="), 143);
    // join puts CR LF only between lines, so the last one gets its own here.
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QString GravarCriticas(const TCriticasConfronto &criticas, const QDate &inicio, const QDate &fim, TTipoConfronto tipo)
{
    // The name depends only on entries or outputs, so runs of different layouts on the same side
    // use the same path.
    const QString arquivo = PastaAreaTrabalho() + u'/' + NomeArquivoCriticas(tipo);
    return GravarArquivoTexto(arquivo, MontarCriticas(criticas, inicio, fim, tipo));
}
