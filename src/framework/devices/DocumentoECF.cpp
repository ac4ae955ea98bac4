/*
 * Turns the documents of a fiscal printer into the lines of three tax files (CAT 52, SPED block C
 * and Sintegra), and each document into JSON and back. The three writers pick Z reductions ("RZ")
 * and coupons ("CF") out of one list, matching them by movement date. TotaisLiquidosItens spreads
 * a coupon's discount and increase over its items, and TotalizadoresDia adds those net values by
 * totalizer. The helpers at the top fix the width and padding of every column, so a change in one
 * of them moves columns in more than one file.
 */
#include "framework/devices/DocumentoECF.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <map>
#include <tuple>

namespace {

// Decimals are kept as JSON text, because a JSON number with a fraction would be held as a double
// and could lose its exact value.
QString DecimalJsonECF(const Decimal &d) { return d.paraTexto(); }
// Reads what DecimalJsonECF wrote; a missing key reaches tentarLer as an empty text.
Decimal JsonDecimalECF(const QJsonValue &v)
{
    Decimal d;
    Decimal::tentarLer(v.toString(), d);
    return d;
}

// a value as a whole number of its smallest unit, zero-padded to the width
QString NumeroFixoECF(const Decimal &valor, int casas, int largura)
{
    // Scales by ten for each decimal place, so 12.5 with 2 places and width 8 gives "00001250".
    // The decimal point is implied by the layout and never written.
    Decimal fator(1);
    for (int i = 0; i < casas; ++i) fator *= Decimal(10);
    // The sign is dropped, so a column holds digits only; a value that can be a discount or an
    // increase needs its own column to tell which.
    const long long n = (valor.abs() * fator).arredondado(0).parteInteira();
    return QString::number(n).rightJustified(largura, QLatin1Char('0'), true);
}
QString InteiroFixoECF(long long n, int largura) { return QString::number(n).rightJustified(largura, QLatin1Char('0'), true); }
// Cuts before it pads, so the result is exactly the width whether the text is too long, too short
// or empty.
QString TextoFixoECF(const QString &t, int largura) { return t.left(largura).leftJustified(largura, QLatin1Char(' ')); }
// An invalid date becomes eight zeros, which keeps the columns after it in place.
QString DataFixaECF(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(8, QLatin1Char('0')); }
QString DecimalSped(const Decimal &d, int casas = 2) { return d.paraTextoBR(casas, false); }

// "T1800" -> "1800"; "F" -> "F   "; the cancelled ones "CANC"
QString SituacaoTributariaSintegra(const QString &totalizador)
{
    // A shorter rate is filled on the left, so "T700" gives "0700".
    if (totalizador.startsWith(QLatin1Char('T'))) return totalizador.mid(1).rightJustified(4, QLatin1Char('0'));
    return TextoFixoECF(totalizador, 4);
}
Decimal AliquotaTotalizador(const QString &totalizador)
{
    // The digits after the T are hundredths of a percent: "T1800" is 18.00. Totalizers without a T
    // have no rate and give zero, which makes their tax zero in ICMSTotalizador as well.
    if (!totalizador.startsWith(QLatin1Char('T'))) return Decimal();
    return Decimal::deInteiroEscalado(totalizador.mid(1).toLongLong(), 2);
}
QString CSTTotalizador(const QString &totalizador)
{
    // The codes stand for taxed in full (000), tax already collected by substitution (060), exempt
    // (040) and not taxed (041), the last taking every other totalizer.
    if (totalizador.startsWith(QLatin1Char('T'))) return QStringLiteral("000");
    if (totalizador == QLatin1String("F")) return QStringLiteral("060");
    if (totalizador == QLatin1String("I")) return QStringLiteral("040");
    return QStringLiteral("041");
}
Decimal ICMSTotalizador(const QString &totalizador, const Decimal &valor)
{
    // The tax is cut at the cent, not rounded: 10.55 under "T1800" is 1.899 and gives 1.89.
    return (valor * AliquotaTotalizador(totalizador) / Decimal(100)).truncado(2);
}

// each item's share of the subtotal's discount and increase, the last item taking the rest
std::vector<Decimal> TotaisLiquidosItens(const TDocumentoECF &d)
{
    // Three items of 10.00 with a discount of 10.00 get -3.33 each, which distributes -9.99; the
    // last item takes the remaining -0.01, and the result is 6.67, 6.67 and 6.66, exactly the
    // coupon's 20.00.
    std::vector<Decimal> r;
    const Decimal sub = d.subtotal();
    const Decimal ajuste = d.acrescimo - d.desconto;
    Decimal distribuido;
    int ultimo = -1;
    for (std::size_t i = 0; i < d.itens.size(); ++i) {
        const TItemDocumentoECF &it = d.itens[i];
        if (it.cancelado) {
            // A cancelled item still gets an entry, because callers read this vector with the
            // index of the item.
            r.push_back(Decimal());
            continue;
        }
        // A subtotal of zero would divide by zero; the shares are then zero, and the whole
        // adjustment falls to the last item below.
        const Decimal parte = sub.ehZero() ? Decimal() : (ajuste * it.total() / sub).arredondado(2);
        distribuido += parte;
        r.push_back(it.total() + parte);
        ultimo = int(i);
    }
    // ultimo is the last item not cancelled, and stays -1 when there is none, in which case there
    // is nothing to adjust.
    if (ultimo >= 0) r[std::size_t(ultimo)] += ajuste - distribuido;
    return r;
}

std::vector<TDocumentoECF> DocumentosDia(const std::vector<TDocumentoECF> &docs, const QDate &dia, const QString &tipo)
{
    // Matches on the movement date, not the date of issue: a coupon issued after midnight but
    // belonging to the day before is found under the day before. The order of the list is kept.
    std::vector<TDocumentoECF> r;
    for (const TDocumentoECF &d : docs)
        if (d.movimento == dia && d.tipo == tipo) r.push_back(d);
    return r;
}

QString CabecalhoCAT52(const QString &registro, const TIdentificacaoECF &ecf)
{
    // These columns add up to 46 characters (3, 20, 1, 20 and 2), so each record's own fields
    // start at the 47th.
    return registro + TextoFixoECF(ecf.serie, 20) + QStringLiteral(" ") + TextoFixoECF(ecf.modelo, 20) + QStringLiteral("01");
}

} // namespace

Decimal TDocumentoECF::subtotal() const
{
    // Leaves out cancelled items but does not look at the document's own cancelado, so a cancelled
    // coupon still has a total; TotalizadoresDia relies on this to fill "Can-T".
    Decimal s;
    for (const TItemDocumentoECF &i : itens)
        if (!i.cancelado) s += i.total();
    return s;
}

Decimal TDocumentoECF::total() const { return subtotal() - desconto + acrescimo; }

QJsonObject TDocumentoECF::paraJson() const
{
    // The key names must stay equal to those deJson reads: a key renamed on one side alone comes
    // back as an empty or zero value, with no error.
    QJsonArray its, pags;
    for (const TItemDocumentoECF &i : itens)
        its.append(QJsonObject{{QStringLiteral("seq"), i.sequencia},
                               {QStringLiteral("codigo"), i.codigo},
                               {QStringLiteral("descricao"), i.descricao},
                               {QStringLiteral("unidade"), i.unidade},
                               {QStringLiteral("totalizador"), i.totalizador},
                               {QStringLiteral("qtde"), DecimalJsonECF(i.quantidade)},
                               {QStringLiteral("unitario"), DecimalJsonECF(i.valorUnitario)},
                               {QStringLiteral("desconto"), DecimalJsonECF(i.desconto)},
                               {QStringLiteral("cancelado"), i.cancelado}});
    for (const TPagamentoDocumentoECF &p : pagamentos)
        pags.append(QJsonObject{{QStringLiteral("forma"), p.forma}, {QStringLiteral("valor"), DecimalJsonECF(p.valor)}});
    // An invalid date or time is written as an empty text, which deJson reads back as invalid.
    QJsonObject o{{QStringLiteral("tipo"), tipo},
                  {QStringLiteral("coo"), coo},
                  {QStringLiteral("ccf"), ccf},
                  {QStringLiteral("data"), data.toString(Qt::ISODate)},
                  {QStringLiteral("movimento"), movimento.toString(Qt::ISODate)},
                  {QStringLiteral("hora"), hora.toString(QStringLiteral("HH:mm:ss"))},
                  {QStringLiteral("cpfcnpj"), cpfCnpj},
                  {QStringLiteral("itens"), its},
                  {QStringLiteral("pagamentos"), pags},
                  {QStringLiteral("desconto"), DecimalJsonECF(desconto)},
                  {QStringLiteral("acrescimo"), DecimalJsonECF(acrescimo)},
                  {QStringLiteral("cancelado"), cancelado},
                  {QStringLiteral("crz"), crz},
                  {QStringLiteral("cro"), cro},
                  {QStringLiteral("cooinicial"), cooInicial},
                  {QStringLiteral("gt"), DecimalJsonECF(grandeTotal)},
                  {QStringLiteral("vendabruta"), DecimalJsonECF(vendaBruta)}};
    // written only when there is one: the tapes written before keep their lines
    if (!textoSubtotal.isEmpty()) o.insert(QStringLiteral("textosubtotal"), textoSubtotal);
    return o;
}

TDocumentoECF TDocumentoECF::deJson(const QJsonObject &o)
{
    // Keys that are absent do not fail: texts come back empty, whole numbers 0, flags false and
    // arrays without elements. This is what lets lines written before a key existed still be read.
    TDocumentoECF d;
    d.tipo = o.value(QStringLiteral("tipo")).toString();
    d.coo = o.value(QStringLiteral("coo")).toInt();
    d.ccf = o.value(QStringLiteral("ccf")).toInt();
    d.data = QDate::fromString(o.value(QStringLiteral("data")).toString(), Qt::ISODate);
    d.movimento = QDate::fromString(o.value(QStringLiteral("movimento")).toString(), Qt::ISODate);
    d.hora = QTime::fromString(o.value(QStringLiteral("hora")).toString(), QStringLiteral("HH:mm:ss"));
    d.cpfCnpj = o.value(QStringLiteral("cpfcnpj")).toString();
    for (const QJsonValue &v : o.value(QStringLiteral("itens")).toArray()) {
        const QJsonObject i = v.toObject();
        TItemDocumentoECF it;
        it.sequencia = i.value(QStringLiteral("seq")).toInt();
        it.codigo = i.value(QStringLiteral("codigo")).toString();
        it.descricao = i.value(QStringLiteral("descricao")).toString();
        it.unidade = i.value(QStringLiteral("unidade")).toString();
        it.totalizador = i.value(QStringLiteral("totalizador")).toString();
        it.quantidade = JsonDecimalECF(i.value(QStringLiteral("qtde")));
        it.valorUnitario = JsonDecimalECF(i.value(QStringLiteral("unitario")));
        it.desconto = JsonDecimalECF(i.value(QStringLiteral("desconto")));
        it.cancelado = i.value(QStringLiteral("cancelado")).toBool();
        d.itens.push_back(it);
    }
    for (const QJsonValue &v : o.value(QStringLiteral("pagamentos")).toArray())
        d.pagamentos.push_back({v.toObject().value(QStringLiteral("forma")).toString(), JsonDecimalECF(v.toObject().value(QStringLiteral("valor")))});
    d.desconto = JsonDecimalECF(o.value(QStringLiteral("desconto")));
    d.acrescimo = JsonDecimalECF(o.value(QStringLiteral("acrescimo")));
    d.cancelado = o.value(QStringLiteral("cancelado")).toBool();
    d.crz = o.value(QStringLiteral("crz")).toInt();
    d.cro = o.value(QStringLiteral("cro")).toInt();
    d.cooInicial = o.value(QStringLiteral("cooinicial")).toInt();
    d.grandeTotal = JsonDecimalECF(o.value(QStringLiteral("gt")));
    d.vendaBruta = JsonDecimalECF(o.value(QStringLiteral("vendabruta")));
    // paraJson leaves this key out when the text is empty, and an absent key gives the same empty
    // text here.
    d.textoSubtotal = o.value(QStringLiteral("textosubtotal")).toString();
    return d;
}

std::map<QString, Decimal> TotalizadoresDia(const std::vector<TDocumentoECF> &cupons)
{
    // A std::map keeps the totalizers sorted by name, so "Can-T" comes before "F", "I", "N" and
    // the "T" rates, and the writers that number or list them get the same order on each run.
    std::map<QString, Decimal> t;
    for (const TDocumentoECF &d : cupons) {
        // The caller may pass other kinds of document; a Z reduction, for one, must not count as a
        // sale.
        if (d.tipo != QLatin1String("CF")) continue;
        if (d.cancelado) {
            // A cancelled coupon goes whole into "Can-T", under none of its items' totalizers. An
            // item cancelled inside a valid coupon is not added to any totalizer.
            t[QStringLiteral("Can-T")] += d.total();
            continue;
        }
        const std::vector<Decimal> liquidos = TotaisLiquidosItens(d);
        for (std::size_t i = 0; i < d.itens.size(); ++i)
            if (!d.itens[i].cancelado) t[d.itens[i].totalizador] += liquidos[i];
    }
    return t;
}

QStringList RegistrosCAT52(const TIdentificacaoECF &ecf, const QDate &dia, const std::vector<TDocumentoECF> &documentos)
{
    QStringList l;
    const std::vector<TDocumentoECF> reducoes = DocumentosDia(documentos, dia, QStringLiteral("RZ"));
    const std::vector<TDocumentoECF> cupons = DocumentosDia(documentos, dia, QStringLiteral("CF"));
    // With more than one reduction on the day, the last in the list gives the number; with none,
    // the E01 line carries zeros.
    const int crz = reducoes.empty() ? 0 : reducoes.back().crz;
    // E01: the printer and the period of the file
    l << QStringLiteral("E01") + TextoFixoECF(ecf.serie, 20) + QStringLiteral(" ") + TextoFixoECF(ecf.tipo, 7) + TextoFixoECF(ecf.marca, 20)
             + TextoFixoECF(ecf.modelo, 20) + TextoFixoECF(QStringLiteral("01.00.00"), 10) + DataFixaECF(QDate(2020, 1, 1)) + QStringLiteral("000000")
             + QStringLiteral("001") + QString(14, QLatin1Char('0')) + QStringLiteral("CAT") + InteiroFixoECF(crz, 6) + InteiroFixoECF(crz, 6)
             + DataFixaECF(dia) + DataFixaECF(dia) + TextoFixoECF(QStringLiteral("01.00.00"), 8) + TextoFixoECF(QStringLiteral("AC1704 01.00"), 15);
    // A day without a Z reduction has no E12 or E13, but the E01 and the coupons' records are
    // still written.
    for (const TDocumentoECF &z : reducoes) {
        // E12: the Z reduction of the day
        l << CabecalhoCAT52(QStringLiteral("E12"), ecf) + InteiroFixoECF(z.crz, 6) + InteiroFixoECF(z.coo, 6) + InteiroFixoECF(z.cro, 6)
                 + DataFixaECF(z.movimento) + DataFixaECF(z.data) + z.hora.toString(QStringLiteral("HHmmss")) + NumeroFixoECF(z.vendaBruta, 2, 14)
                 + QStringLiteral("N");
        // E13: its partial totals
        for (const auto &[totalizador, valor] : TotalizadoresDia(cupons))
            l << CabecalhoCAT52(QStringLiteral("E13"), ecf) + InteiroFixoECF(z.crz, 6) + TextoFixoECF(totalizador, 7) + NumeroFixoECF(valor, 2, 13);
    }
    // Cancelled coupons are listed too, marked "S" in their E14. A cancelled item likewise keeps
    // its E15, with its quantity and total moved to the cancelled columns and zero in the total
    // column.
    for (const TDocumentoECF &c : cupons) {
        // E14: the coupon
        l << CabecalhoCAT52(QStringLiteral("E14"), ecf) + InteiroFixoECF(c.ccf, 6) + InteiroFixoECF(c.coo, 6) + DataFixaECF(c.data)
                 + NumeroFixoECF(c.subtotal(), 2, 14) + NumeroFixoECF(c.desconto, 2, 13) + QStringLiteral("V") + NumeroFixoECF(c.acrescimo, 2, 13)
                 + QStringLiteral("V") + NumeroFixoECF(c.total(), 2, 14) + (c.cancelado ? QStringLiteral("S") : QStringLiteral("N"))
                 + NumeroFixoECF(Decimal(), 2, 13) + QStringLiteral("D") + TextoFixoECF(QString(), 40)
                 + QString(c.cpfCnpj).remove(QRegularExpression(QStringLiteral("\\D"))).rightJustified(14, QLatin1Char('0'));
        // E15: its items
        for (const TItemDocumentoECF &i : c.itens)
            l << CabecalhoCAT52(QStringLiteral("E15"), ecf) + InteiroFixoECF(c.coo, 6) + InteiroFixoECF(c.ccf, 6) + InteiroFixoECF(i.sequencia, 3)
                     + TextoFixoECF(i.codigo, 14) + TextoFixoECF(i.descricao, 100) + NumeroFixoECF(i.quantidade, 3, 7) + TextoFixoECF(i.unidade, 3)
                     + NumeroFixoECF(i.valorUnitario, 2, 8) + NumeroFixoECF(i.desconto, 2, 8) + NumeroFixoECF(Decimal(), 2, 8)
                     + NumeroFixoECF(i.cancelado ? Decimal() : i.total(), 2, 14) + TextoFixoECF(i.totalizador, 7)
                     + (i.cancelado ? QStringLiteral("S") : QStringLiteral("N")) + NumeroFixoECF(i.cancelado ? i.quantidade : Decimal(), 3, 7)
                     + NumeroFixoECF(i.cancelado ? i.total() : Decimal(), 2, 13) + NumeroFixoECF(Decimal(), 2, 13) + QStringLiteral("TT32");
        // E21: its payments
        for (const TPagamentoDocumentoECF &p : c.pagamentos)
            l << CabecalhoCAT52(QStringLiteral("E21"), ecf) + InteiroFixoECF(c.coo, 6) + InteiroFixoECF(c.ccf, 6) + InteiroFixoECF(0, 6)
                     + TextoFixoECF(p.forma, 15) + NumeroFixoECF(p.valor, 2, 13) + QStringLiteral("N") + NumeroFixoECF(Decimal(), 2, 13);
    }
    return l;
}

QStringList RegistrosSpedC(const TIdentificacaoECF &ecf, const QDate &inicio, const QDate &fim, const QString &cfop,
                           const std::vector<TDocumentoECF> &documentos)
{
    QStringList l;
    // Written once and before the loop, so a period without any reduction still answers this one
    // line.
    l << QStringLiteral("|C400|2D|%1|%2|001|").arg(ecf.tipo, ecf.serie.trimmed());
    for (const TDocumentoECF &z : documentos) {
        // Both ends of the period are included. The reductions drive the loop, so coupons of a day
        // without one do not appear in the result.
        if (z.tipo != QLatin1String("RZ") || z.movimento < inicio || z.movimento > fim) continue;
        const std::vector<TDocumentoECF> cupons = DocumentosDia(documentos, z.movimento, QStringLiteral("CF"));
        l << QStringLiteral("|C405|%1|%2|%3|%4|%5|%6|")
                 .arg(z.movimento.toString(QStringLiteral("ddMMyyyy")))
                 .arg(z.cro)
                 .arg(z.crz)
                 .arg(z.coo)
                 .arg(DecimalSped(z.grandeTotal), DecimalSped(z.vendaBruta));
        l << QStringLiteral("|C410|0,00|0,00|");
        // Counts taxed totalizers only. "F", "T0700" and "T1800" give the codes "F1", "01T0700"
        // and "02T1800", and the index column stays empty for "F".
        int indice = 0;
        for (const auto &[totalizador, valor] : TotalizadoresDia(cupons)) {
            const bool tributado = totalizador.startsWith(QLatin1Char('T'));
            // The increment happens here, before the C420 line below reads indice, so the code and
            // the index column carry the same number.
            const QString codigo = tributado ? QStringLiteral("%1%2").arg(++indice, 2, 10, QLatin1Char('0')).arg(totalizador)
                                             : (totalizador == QLatin1String("Can-T") ? totalizador : totalizador + QStringLiteral("1"));
            l << QStringLiteral("|C420|%1|%2|%3||").arg(codigo, DecimalSped(valor), tributado ? QString::number(indice) : QString());
        }
        std::map<std::tuple<QString, QString>, Decimal> analitico;   // (CST, totalizer) -> value
        for (const TDocumentoECF &c : cupons) {
            // A cancelled coupon gets status 02 and a zero value, and the continue below leaves it
            // without item lines.
            l << QStringLiteral("|C460|2D|%1|%2|%3|%4|0,00|0,00|%5||")
                     .arg(c.cancelado ? QStringLiteral("02") : QStringLiteral("00"))
                     .arg(c.coo, 6, 10, QLatin1Char('0'))
                     .arg(c.data.toString(QStringLiteral("ddMMyyyy")), DecimalSped(c.cancelado ? Decimal() : c.total()), c.cpfCnpj);
            if (c.cancelado) continue;
            const std::vector<Decimal> liquidos = TotaisLiquidosItens(c);
            for (std::size_t k = 0; k < c.itens.size(); ++k) {
                const TItemDocumentoECF &i = c.itens[k];
                // A cancelled item keeps its line: its quantity is repeated in the cancelled
                // column, and its value is the zero TotaisLiquidosItens gave it.
                l << QStringLiteral("|C470|%1|%2|%3|%4|%5|%6|%7|%8|0,00|0,00|")
                         .arg(i.codigo, DecimalSped(i.quantidade, 3), DecimalSped(i.cancelado ? i.quantidade : Decimal(), 3), i.unidade,
                              DecimalSped(liquidos[k]), CSTTotalizador(i.totalizador), cfop, DecimalSped(AliquotaTotalizador(i.totalizador)));
                // Only valid items are added up, under both CST and totalizer, so two rates that
                // share CST 000 get separate C490 lines.
                if (!i.cancelado) analitico[{CSTTotalizador(i.totalizador), i.totalizador}] += liquidos[k];
            }
        }
        for (const auto &[chave, valor] : analitico) {
            const auto &[cst, totalizador] = chave;
            const bool tributado = totalizador.startsWith(QLatin1Char('T'));
            // The tax is worked out on the sum, so cents are cut once: two items of 10.55 under
            // "T1800" add to 21.10 and give 3.79, where cutting each would give 1.89 twice, or
            // 3.78. Untaxed totalizers get a zero base.
            l << QStringLiteral("|C490|%1|%2|%3|%4|%5|%6||")
                     .arg(cst, cfop, DecimalSped(AliquotaTotalizador(totalizador)), DecimalSped(valor), DecimalSped(tributado ? valor : Decimal()),
                          DecimalSped(ICMSTotalizador(totalizador, valor)));
        }
    }
    return l;
}

QStringList RegistrosSintegra(const TIdentificacaoECF &ecf, int mes, int ano, int mascara, const std::vector<TDocumentoECF> &documentos)
{
    // mascara chooses the records by bits that add up: 1 for 60M, 2 for 60A, 4 for 60D, 8 for 60I,
    // 16 for 60R and 32 for 75. So 3 asks for 60M and 60A, and 63 for all six.
    QStringList l;
    const QString serie = TextoFixoECF(ecf.serie, 20);
    struct Resumo {
        Decimal qtde, valor;
    };
    // These two maps live across the whole month and feed the 60R and 75 records after the loop.
    std::map<std::tuple<QString, QString>, Resumo> mensal;           // (product, totalizer)
    std::map<QString, TItemDocumentoECF> produtos;
    // Going a month ahead and a day back finds the last day whatever the month's length, and
    // December passes into the next year correctly.
    QDate primeiro(ano, mes, 1), ultimo = primeiro.addMonths(1).addDays(-1);
    for (const TDocumentoECF &z : documentos) {
        if (z.tipo != QLatin1String("RZ") || z.movimento < primeiro || z.movimento > ultimo) continue;
        const QString data = DataFixaECF(z.movimento);
        const std::vector<TDocumentoECF> cupons = DocumentosDia(documentos, z.movimento, QStringLiteral("CF"));
        // The trailing spaces bring each record of this method to 126 characters; a column made
        // wider must take its extra characters from that filler.
        if (mascara & 1)
            l << QStringLiteral("60M") + data + serie + QStringLiteral("001") + QStringLiteral("2D") + InteiroFixoECF(z.cooInicial, 6)
                     + InteiroFixoECF(z.coo, 6) + InteiroFixoECF(z.crz, 6) + InteiroFixoECF(z.cro, 3) + NumeroFixoECF(z.vendaBruta, 2, 16)
                     + NumeroFixoECF(z.grandeTotal, 2, 16) + QString(37, QLatin1Char(' '));
        // "Can-T" is told apart here because SituacaoTributariaSintegra would only cut it to
        // "Can-".
        if (mascara & 2)
            for (const auto &[totalizador, valor] : TotalizadoresDia(cupons))
                l << QStringLiteral("60A") + data + serie
                         + (totalizador == QLatin1String("Can-T") ? QStringLiteral("CANC") : SituacaoTributariaSintegra(totalizador))
                         + NumeroFixoECF(valor, 2, 12) + QString(79, QLatin1Char(' '));
        // Declared inside the loop, so the daily sums start empty with each reduction.
        std::map<std::tuple<QString, QString>, Resumo> diario;
        // Runs whatever mascara asks for, since 60D, 60R and 75 depend on the sums made here even
        // when no 60I is wanted.
        for (const TDocumentoECF &c : cupons) {
            const std::vector<Decimal> liquidos = TotaisLiquidosItens(c);
            for (std::size_t k = 0; k < c.itens.size(); ++k) {
                const TItemDocumentoECF &i = c.itens[k];
                const bool fora = c.cancelado || i.cancelado;
                const QString st = fora ? QStringLiteral("CANC") : SituacaoTributariaSintegra(i.totalizador);
                // A line that is out of the sale shows the item's own total, because a cancelled
                // item's net value is zero in liquidos; a valid one shows its net value.
                const Decimal valor = fora ? i.total() : liquidos[k];
                // The base stays zero for untaxed totalizers and for cancelled lines, while valor
                // still shows their amount.
                const Decimal base = i.totalizador.startsWith(QLatin1Char('T')) && !fora ? valor : Decimal();
                if (mascara & 8)
                    l << QStringLiteral("60I") + data + serie + QStringLiteral("2D") + InteiroFixoECF(c.coo, 6) + InteiroFixoECF(i.sequencia, 3)
                             + TextoFixoECF(i.codigo, 14) + NumeroFixoECF(i.quantidade, 3, 13) + NumeroFixoECF(valor, 2, 13) + NumeroFixoECF(base, 2, 12)
                             + st + NumeroFixoECF(fora ? Decimal() : ICMSTotalizador(i.totalizador, base), 2, 12) + QString(16, QLatin1Char(' '));
                // Placed after the 60I line: cancelled items are listed there but enter neither
                // the sums nor the product list.
                if (fora) continue;
                // The key holds the totalizer too, so a product sold under two rates on one day
                // gets two 60D lines.
                Resumo &r = diario[{i.codigo, i.totalizador}];
                r.qtde += i.quantidade;
                r.valor += valor;
                Resumo &m = mensal[{i.codigo, i.totalizador}];
                m.qtde += i.quantidade;
                m.valor += valor;
                // emplace keeps the first item seen for a code, so a later sale with another
                // description, unit or rate does not change the product's 75 record.
                produtos.emplace(i.codigo, i);
            }
        }
        if (mascara & 4)
            for (const auto &[chave, r] : diario) {
                const auto &[codigo, totalizador] = chave;
                // The whole net value is taxed under a "T" totalizer and none of it under the
                // others; the tax is then cut once, on the day's sum for the product.
                const Decimal base = totalizador.startsWith(QLatin1Char('T')) ? r.valor : Decimal();
                l << QStringLiteral("60D") + data + serie + TextoFixoECF(codigo, 14) + NumeroFixoECF(r.qtde, 3, 13) + NumeroFixoECF(r.valor, 2, 16)
                         + NumeroFixoECF(base, 2, 16) + SituacaoTributariaSintegra(totalizador) + NumeroFixoECF(ICMSTotalizador(totalizador, base), 2, 13)
                         + QString(19, QLatin1Char(' '));
            }
    }
    // Waits until all reductions have been read, since the month's sums are complete only then. It
    // has no tax column, unlike 60D.
    if (mascara & 16)
        for (const auto &[chave, r] : mensal) {
            const auto &[codigo, totalizador] = chave;
            const Decimal base = totalizador.startsWith(QLatin1Char('T')) ? r.valor : Decimal();
            l << QStringLiteral("60R") + InteiroFixoECF(mes, 2) + InteiroFixoECF(ano, 4) + TextoFixoECF(codigo, 14) + NumeroFixoECF(r.qtde, 3, 13)
                     + NumeroFixoECF(r.valor, 2, 16) + NumeroFixoECF(base, 2, 16) + SituacaoTributariaSintegra(totalizador) + QString(54, QLatin1Char(' '));
        }
    // One line for each product code sold in the month, valid from its first day to its last; the
    // rate of "T1800" is written as "1800".
    if (mascara & 32)
        for (const auto &[codigo, i] : produtos)
            l << QStringLiteral("75") + DataFixaECF(primeiro) + DataFixaECF(ultimo) + TextoFixoECF(codigo, 14) + QString(8, QLatin1Char('0'))
                     + TextoFixoECF(i.descricao, 53) + TextoFixoECF(i.unidade, 6) + NumeroFixoECF(Decimal(), 2, 5)
                     + NumeroFixoECF(AliquotaTotalizador(i.totalizador), 2, 4) + NumeroFixoECF(Decimal(), 2, 5) + NumeroFixoECF(Decimal(), 2, 13);
    return l;
}
