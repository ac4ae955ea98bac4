/*
 * Turns one text line of a SPED or Sintegra file into one row: a table name, a pointer to its
 * column list and the values in the same order. LerLinhaSPED takes the fields in sequence and
 * needs the lines in file order, because the serial, day and coupon number of earlier records
 * reach later rows through TContextoSPED. LerLinhaSintegra keeps no state and cuts fields by
 * position. Column and value are matched by place alone, so a change to a column list needs the
 * same change where the values are appended. Numeric fields are read either strictly, raising
 * Excecao, or with a default.
 */
#include "counter/ecf/LinhasECF.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/text/ArredondamentoValores.h"

namespace {

// The context columns come first, in the order in which the contexto lambda of LerLinhaSPED gives
// their values: first day, last day, serial, CFOP, day of the C405. In sped_c425, for example,
// sped_c425_dti is first and sped_c425_cod_item sixth. The loop over nomes stops at a null
// pointer, so the array must end with one.
QStringList ColunasECF(const QString &tabela, const char *const *nomes, bool contexto, bool diaReducao = true)
{
    QStringList c;
    if (contexto) {
        c << tabela + QStringLiteral("_dti") << tabela + QStringLiteral("_dtf") << tabela + QStringLiteral("_c400_ecf_fab")
          << tabela + QStringLiteral("_cfop");
        if (diaReducao) c << tabela + QStringLiteral("_c405_dt_doc");
    }
    for (; *nomes; ++nomes) c << tabela + u'_' + QString::fromLatin1(*nomes);
    return c;
}

// Each use defines a function that builds its list on the first call and afterwards returns the
// same static object. TLinhaECF holds only a pointer to that list, which stays valid because the
// object lives until the program ends.
#define ZV_COLUNAS_ECF(var, tabela, contexto, dia, ...)                                       \
    const QStringList &var()                                                                 \
    {                                                                                        \
        static const char *const nomes[] = {__VA_ARGS__, nullptr};                           \
        static const QStringList c = ColunasECF(QStringLiteral(tabela), nomes, contexto, dia); \
        return c;                                                                            \
    }

// sped_c400 takes no context columns because its own fields hold the serial, the period and the
// CFOP. sped_c405 leaves out the shared day column because its own dt_doc is that day, in the same
// fifth place.
ZV_COLUNAS_ECF(ColunasC400, "sped_c400", false, false, "cod_mod", "ecf_mod", "ecf_fab", "ecf_cx", "dti", "dtf", "cfop")
ZV_COLUNAS_ECF(ColunasC405, "sped_c405", true, false, "dt_doc", "cro", "crz", "num_coo_fin", "gt_fin", "vl_brt")
ZV_COLUNAS_ECF(ColunasC410, "sped_c410", true, true, "vl_pis", "vl_cofins")
ZV_COLUNAS_ECF(ColunasC420, "sped_c420", true, true, "cod_tot_par", "vlr_acum_tot", "nr_tot", "descr_nr_tot")
ZV_COLUNAS_ECF(ColunasC425, "sped_c425", true, true, "cod_item", "qtd", "unid", "vl_item", "vl_pis", "vl_cofins")
ZV_COLUNAS_ECF(ColunasC460, "sped_c460", true, true, "cod_mod", "cod_sit", "num_doc", "dt_doc", "vl_doc", "vl_pis", "vl_cofins", "cpf_cnpj",
               "nom_adq")
ZV_COLUNAS_ECF(ColunasC470, "sped_c470", true, true, "cod_item", "qtd", "qtd_canc", "unid", "vl_item", "cst_icms", "cfop_reg", "aliq_icms",
               "vl_pis", "vl_cofins", "c460_num_doc")
ZV_COLUNAS_ECF(ColunasC490, "sped_c490", true, true, "cst_icms", "cfop_reg", "aliq_icms", "vl_opr", "vl_bc_icms", "vl_icms", "cod_obs")
ZV_COLUNAS_ECF(Colunas60M, "sint60m", false, false, "tip", "subtip", "dtemi", "numserie", "numordem", "modelodocfiscal", "contadoridia",
               "contadorfdia", "contadorz", "contadorreinicio", "valorvendabruta", "totalgeral")
ZV_COLUNAS_ECF(Colunas60A, "sint60a", false, false, "tip", "subtip", "dtemi", "numserie", "staliq", "totalparcial", "excluido", "isento", "staliqcod")
ZV_COLUNAS_ECF(Colunas60D, "sint60d", false, false, "tip", "subtip", "dtemi", "numserie", "codpro", "qtde", "valor", "bcicms", "staliq", "vicms", "staliqcod")
ZV_COLUNAS_ECF(Colunas60I, "sint60i", false, false, "tip", "subtip", "dtemi", "numserie", "modelodocfiscal", "numordem", "numitem", "codpro",
               "qtde", "valor", "bcicms", "staliq", "vicms", "excluido", "staliqcod")
ZV_COLUNAS_ECF(Colunas60R, "sint60r", false, false, "tip", "subtip", "mes", "ano", "codpro", "qtde", "valor", "bcicms", "staliq", "staliqcod")
ZV_COLUNAS_ECF(Colunas75, "sint75", false, false, "tip", "dti", "dtf", "codpro", "codncm", "desc", "un", "aliqipi", "aliqicms", "percredbcicms",
               "bcicmsst")
#undef ZV_COLUNAS_ECF

// --- conversions

int InteiroECF(const QString &texto)
{
    // Strict reading: blanks around the number are accepted, but an empty field raises just as a
    // non-numeric one does.
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return v;
}

// Tolerant counterpart of InteiroECF: an empty, non-numeric or overflowing text gives padrao
// instead of an error.
int InteiroOuPadraoECF(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

Decimal DecimalECF(const QString &texto)
{
    Decimal d;
    if (!Decimal::tentarLer(texto.trimmed(), d)) throw Excecao(QStringLiteral("'%1' não é um valor decimal válido").arg(texto));
    return d;
}

Decimal DecimalOuPadraoECF(const QString &texto, const Decimal &padrao)
{
    Decimal d;
    const QString t = texto.trimmed();
    return !t.isEmpty() && Decimal::tentarLer(t, d) ? d : padrao;
}

QVariant V(const Decimal &d) { return QVariant::fromValue(d); }

// Day first, without separators: "05032024" is 5 March 2024. An empty field raises, so a caller
// with an optional date tests for that before the call, as the C460 branch does.
QDate DataSPED(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("ddMMyyyy"));
    if (!d.isValid()) throw Excecao(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

// An invalid QDate stands for "no date" and becomes a null value. This is how a detail record read
// before any C405 gets a null day.
QVariant DataOuNuloECF(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

// --- Sintegra positions, counted from 1
QString Pos(const QString &linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// The file writes amounts without a decimal point, so the digits are divided by the scale:
// "0012345" gives 123.45 here and 12.345 in Milesimos. A blank, non-numeric or cut-off field
// counts as 0 and raises nothing.
Decimal Centesimos(const QString &linha, int de, int ate) { return DecimalOuPadraoECF(Pos(linha, de, ate), Decimal(0)) / Decimal(100); }
Decimal Milesimos(const QString &linha, int de, int ate) { return DecimalOuPadraoECF(Pos(linha, de, ate), Decimal(0)) / Decimal(1000); }
// A tax code that is no number (F, I, N, CANC) is stored as 12.00.
Decimal Aliquota(const QString &linha, int de, int ate) { return DecimalOuPadraoECF(Pos(linha, de, ate), Decimal(1200)) / Decimal(100); }

// The value of n ASCII digits from position de (counted from 1), or -1 when any is no digit.
int DigitosSintegra(const QString &linha, int de, int n)
{
    // A line that ends before the last digit wanted gives -1 here, which also keeps the loop
    // inside the string.
    if (de - 1 + n > linha.size()) return -1;
    int v = 0;
    for (int i = de - 1; i < de - 1 + n; ++i) {
        const char16_t c = linha[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// ano, mes and dia are the positions where each part starts, not the values. With 4, 8 and 10, a
// line "60M20240315..." gives 15 March 2024. When the direct reading fails, the parts are put
// together as dd/MM/yyyy and parsed once more, and that text is the one shown in the error.
QDate DataSintegra(const QString &linha, int ano, int mes, int dia)
{
    // eight digits, the usual case, read straight (a date of every line, the parser is costly)
    const int a = DigitosSintegra(linha, ano, 4), m = DigitosSintegra(linha, mes, 2), di = DigitosSintegra(linha, dia, 2);
    if (a > 0 && m >= 0 && di >= 0 && QDate::isValid(a, m, di)) return QDate(a, m, di);
    const QString texto = Pos(linha, dia, dia + 1) + u'/' + Pos(linha, mes, mes + 1) + u'/' + Pos(linha, ano, ano + 3);
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw Excecao(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

// The ICMS a line leaves at 0 while base and rate say otherwise: cut to two places.
Decimal ICMSCalculado(const Decimal &lido, const Decimal &base, const Decimal &aliquota)
{
    // A positive value read from the line is kept, and so is a zero when base or rate gives
    // nothing to calculate from. Otherwise base 33.33 at 18 gives 5.9994, stored as 5.99.
    if (lido > Decimal(0) || base <= Decimal(0) || aliquota <= Decimal(0)) return lido;
    return TruncarCasas(2, aliquota / Decimal(100) * base);
}

// Gives the first four values of 60M, 60A, 60D and 60I: type, subtype, date and serial. The
// callers append from position 32 on. 60R holds a month and year instead of a date and 75 has two
// dates, so those two build their whole list themselves.
QVariantList CabecalhoSintegra(const QString &linha)
{
    return {InteiroOuPadraoECF(Pos(linha, 1, 2), 60), Pos(linha, 3, 3), DataSintegra(linha, 4, 8, 10), Pos(linha, 12, 31)};
}

} // namespace

// The last day is found by going to the first of the next month and one day back, so month length,
// leap years and December need no special case: 2/2024 gives 1 to 29 February.
TPeriodoECF TPeriodoECF::DoMes(int mes, int ano)
{
    const QDate inicio(ano, mes, 1);
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

// Consumes resto: "|C460|2D|00|" returns "C460" and leaves "|2D|00|". Once the text is used up,
// further calls keep returning an empty string. A line with too few fields therefore raises only
// where a strict conversion meets the empty text.
QString ProximoCampoSPED(QString &resto)
{
    resto.remove(0, 1);
    const qsizetype fim = resto.indexOf(u'|');
    const QString campo = fim < 0 ? resto : resto.left(fim);
    resto = fim < 0 ? QString() : resto.mid(fim);
    return campo;
}

// Reads and updates ctx, so one context must serve the whole file, line by line from the top. Each
// call to campo() moves on by one field, which makes the order of the calls the order of the
// fields; they stand in separate declarations or statements to keep that order fixed.
std::optional<TLinhaECF> LerLinhaSPED(const QString &linha, TContextoSPED &ctx, const TPeriodoECF &periodo, int cfop, bool arquivoExistente)
{
    const QString registro = linha.mid(1, 4);
    static const QStringList registros{QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C410"), QStringLiteral("C420"),
                                       QStringLiteral("C425"), QStringLiteral("C460"), QStringLiteral("C470"), QStringLiteral("C490")};
    // Other records leave before ctx is touched. The list also guards the last branch below, which
    // takes whatever is left as C490: a record added here needs its own branch.
    if (!registros.contains(registro)) return std::nullopt;
    QString resto = linha;
    ProximoCampoSPED(resto);   // the record's name
    const auto campo = [&resto] { return ProximoCampoSPED(resto); };
    const auto contexto = [&](int cfopLinha) {
        return QVariantList{periodo.inicio, periodo.fim, ctx.serie, cfopLinha, DataOuNuloECF(ctx.diaReducao)};
    };
    TLinhaECF l;
    if (registro == QLatin1String("C400")) {
        const QString mod = campo(), ecfMod = campo(), fab = campo(), cx = campo();
        ctx.serie = fab;
        l = {QStringLiteral("sped_c400"), &ColunasC400(), {mod, ecfMod, fab, cx, periodo.inicio, periodo.fim, cfop}};
    } else if (registro == QLatin1String("C405")) {
        const QDate dia = DataSPED(campo());
        ctx.diaReducao = dia;
        // The same five leading values that contexto gives, with the day just read in fifth place.
        QVariantList v{periodo.inicio, periodo.fim, ctx.serie, cfop, dia};
        const int cro = InteiroECF(campo()), crz = InteiroECF(campo()), coo = InteiroECF(campo());
        const Decimal gt = DecimalECF(campo()), bruto = DecimalECF(campo());
        v << cro << crz << coo << V(gt) << V(bruto);
        l = {QStringLiteral("sped_c405"), &ColunasC405(), v};
    } else if (registro == QLatin1String("C410")) {
        QVariantList v = contexto(cfop);
        const Decimal pis = DecimalECF(campo()), cofins = DecimalECF(campo());
        v << V(pis) << V(cofins);
        l = {QStringLiteral("sped_c410"), &ColunasC410(), v};
    } else if (registro == QLatin1String("C420")) {
        QVariantList v = contexto(cfop);
        const QString codigo = campo();
        const Decimal valor = DecimalECF(campo());
        // The only number of this record that may be missing: it is stored as 0, while an empty
        // amount raises.
        const int nr = InteiroOuPadraoECF(campo(), 0);
        v << codigo << V(valor) << nr << campo();
        l = {QStringLiteral("sped_c420"), &ColunasC420(), v};
    } else if (registro == QLatin1String("C425")) {
        QVariantList v = contexto(cfop);
        const QString item = campo();
        const Decimal qtd = DecimalECF(campo());
        const QString unid = campo();
        const Decimal valor = DecimalECF(campo()), pis = DecimalECF(campo()), cofins = DecimalECF(campo());
        v << item << V(qtd) << unid << V(valor) << V(pis) << V(cofins);
        l = {QStringLiteral("sped_c425"), &ColunasC425(), v};
    } else if (registro == QLatin1String("C460")) {
        QVariantList v = contexto(cfop);
        const QString mod = campo(), sit = campo(), numero = campo(), data = campo();
        // Kept as text and converted twice: an unreadable number is stored as 0 in this row, but
        // raises when a C470 needs it to point to its coupon. A C470 before any C460 raises for
        // the same reason.
        ctx.numeroCupom = numero;
        const Decimal valor = DecimalOuPadraoECF(campo(), Decimal(0)), pis = DecimalOuPadraoECF(campo(), Decimal(0)),
                      cofins = DecimalOuPadraoECF(campo(), Decimal(0));
        QString documento = campo();
        if (arquivoExistente && (documento == QString(14, u'0') || documento == QString(11, u'0'))) documento.clear();
        v << mod << sit << InteiroOuPadraoECF(numero, 0) << (data.trimmed().isEmpty() ? DataOuNuloECF(QDate()) : QVariant(DataSPED(data)))
          << V(valor) << V(pis) << V(cofins) << documento << campo();
        l = {QStringLiteral("sped_c460"), &ColunasC460(), v};
    } else if (registro == QLatin1String("C470")) {
        const QString item = campo();
        const Decimal qtd = DecimalOuPadraoECF(campo(), Decimal(0)), canc = DecimalOuPadraoECF(campo(), Decimal(0));
        const QString unid = campo();
        const Decimal valor = DecimalECF(campo());
        const QString cst = campo(), cfopTexto = campo();
        // The line's own CFOP always goes to cfop_reg; arquivoExistente decides only the context
        // column. With import CFOP 5102 and a line of 5405, the context column gets 5405 when it
        // is true and 5102 when it is false. That is why contexto is called only after this field
        // is read.
        const int cfopLinha = InteiroECF(cfopTexto);
        const Decimal aliq = DecimalECF(campo()), pis = DecimalECF(campo()), cofins = DecimalECF(campo());
        const int cupom = InteiroECF(ctx.numeroCupom);
        QVariantList v = contexto(arquivoExistente ? cfopLinha : cfop);
        v << item << V(qtd) << V(canc) << unid << V(valor) << cst << cfopLinha << V(aliq) << V(pis) << V(cofins) << cupom;
        l = {QStringLiteral("sped_c470"), &ColunasC470(), v};
    } else {
        const QString cst = campo();
        const int cfopLinha = InteiroECF(campo());
        const Decimal aliq = DecimalECF(campo()), opr = DecimalECF(campo()), base = DecimalECF(campo()), icms = DecimalECF(campo());
        QVariantList v = contexto(arquivoExistente ? cfopLinha : cfop);
        v << cst << cfopLinha << V(aliq) << V(opr) << V(base) << V(icms) << campo();
        l = {QStringLiteral("sped_c490"), &ColunasC490(), v};
    }
    return l;
}

std::optional<TLinhaECF> LerLinhaSintegra(const QString &linha)
{
    // A line shorter than its type code matches nothing and is skipped. In the records below,
    // counters and order numbers are strict, while amounts and quantities fall back to 0.
    const QString tipo = linha.left(3);
    if (tipo == QLatin1String("60M")) {
        QVariantList v = CabecalhoSintegra(linha);
        v << InteiroECF(Pos(linha, 32, 34)) << Pos(linha, 35, 36) << InteiroECF(Pos(linha, 37, 42)) << InteiroECF(Pos(linha, 43, 48))
          << InteiroECF(Pos(linha, 49, 54)) << InteiroECF(Pos(linha, 55, 57)) << V(Centesimos(linha, 58, 73)) << V(Centesimos(linha, 74, 89));
        return TLinhaECF{QStringLiteral("sint60m"), &Colunas60M(), v};
    }
    if (tipo == QLatin1String("60A")) {
        QVariantList v = CabecalhoSintegra(linha);
        const QString st = Pos(linha, 32, 35);
        // The code sets two flags besides the rate: "CANC" gives excluido S and isento N, "I   "
        // gives excluido N and isento S, and "1800" gives N in both with a rate of 18.00.
        const bool cancelado = st == QLatin1String("CANC");
        v << V(Aliquota(linha, 32, 35)) << V(Centesimos(linha, 36, 47)) << (cancelado ? QStringLiteral("S") : QStringLiteral("N"))
          << (!cancelado && st.trimmed() == QLatin1String("I") ? QStringLiteral("S") : QStringLiteral("N")) << st;
        return TLinhaECF{QStringLiteral("sint60a"), &Colunas60A(), v};
    }
    if (tipo == QLatin1String("60D")) {
        QVariantList v = CabecalhoSintegra(linha);
        // Base and rate are read first because the ICMS may have to be calculated from them: base
        // 50.00, rate "1700" and an ICMS of zeros store 8.50.
        const Decimal base = Centesimos(linha, 75, 90), aliq = Aliquota(linha, 91, 94);
        v << Pos(linha, 32, 45) << V(Milesimos(linha, 46, 58)) << V(Centesimos(linha, 59, 74)) << V(base) << V(aliq)
          << V(ICMSCalculado(Centesimos(linha, 95, 107), base, aliq)) << Pos(linha, 91, 94);
        return TLinhaECF{QStringLiteral("sint60d"), &Colunas60D(), v};
    }
    if (tipo == QLatin1String("60I")) {
        QVariantList v = CabecalhoSintegra(linha);
        const Decimal base = Centesimos(linha, 83, 94), aliq = Aliquota(linha, 95, 98);
        v << Pos(linha, 32, 33) << InteiroECF(Pos(linha, 34, 39)) << InteiroECF(Pos(linha, 40, 42)) << Pos(linha, 43, 56)
          << V(Milesimos(linha, 57, 69)) << V(Centesimos(linha, 70, 82)) << V(base) << V(aliq) << V(ICMSCalculado(Centesimos(linha, 99, 110), base, aliq))
          << (Pos(linha, 95, 98) == QLatin1String("CANC") ? QStringLiteral("S") : QStringLiteral("N")) << Pos(linha, 95, 98);
        return TLinhaECF{QStringLiteral("sint60i"), &Colunas60I(), v};
    }
    if (tipo == QLatin1String("60R")) {
        const QVariantList v{InteiroOuPadraoECF(Pos(linha, 1, 2), 60), Pos(linha, 3, 3), InteiroECF(Pos(linha, 4, 5)), InteiroECF(Pos(linha, 6, 9)),
                             Pos(linha, 10, 23), V(Milesimos(linha, 24, 36)), V(Centesimos(linha, 37, 52)), V(Centesimos(linha, 53, 68)),
                             V(Aliquota(linha, 69, 72)), Pos(linha, 69, 72)};
        return TLinhaECF{QStringLiteral("sint60r"), &Colunas60R(), v};
    }
    if (linha.startsWith(QLatin1String("75"))) {
        // The rates use Centesimos and not Aliquota, so a blank one is 0 here and not 12.00.
        // Product code and unit lose their padding; the NCM and the description keep theirs.
        const QVariantList v{InteiroOuPadraoECF(Pos(linha, 1, 2), 75), DataSintegra(linha, 3, 7, 9), DataSintegra(linha, 11, 15, 17),
                             Pos(linha, 19, 32).trimmed(), Pos(linha, 33, 40), Pos(linha, 41, 93), Pos(linha, 94, 99).trimmed(),
                             V(Centesimos(linha, 100, 104)), V(Centesimos(linha, 105, 108)), V(Centesimos(linha, 109, 113)),
                             V(Centesimos(linha, 114, 126))};
        return TLinhaECF{QStringLiteral("sint75"), &Colunas75(), v};
    }
    return std::nullopt;
}
