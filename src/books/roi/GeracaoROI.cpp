/*
 * Builds the ROI text file from the company's invoices in a period, one fixed-width line per
 * record. GerarArquivoROI validates the parameters, names and opens the file, then runs the record
 * functions in file order and commits; an exception along the way cancels the file. Those
 * functions share one TGeracaoROI, which runs the queries, writes the lines and keeps the
 * counters. Registro10 must run first, because it stores the company's identifiers that Registro90
 * repeats, and Registro90 last, because it reports the final counts.
 */
#include "books/roi/GeracaoROI.h"

#include "books/LeituraFiscal.h"
#include "books/roi/LeiautesROI.h"
#include "books/sintegra/CamposSintegra.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/FormulaSelecao.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <vector>

namespace {

// The digits of a text read as a number ("0" when none).
QString ComoNumeroROI(const QString &texto)
{
    // For example "(061) 0123" gives "0610123" and then "610123". Stripping stops at the last
    // digit, so "000" becomes "0".
    QString d = ApenasNumeros(texto);
    while (d.size() > 1 && d.front() == u'0') d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// Turns the typed model into a number from 0 to 99: "01" gives 1. An empty text, "1A" or "100"
// throws, which aborts the whole generation.
int ModeloROI(const QString &modelo)
{
    bool ok = false;
    const int n = modelo.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 99) throw Excecao(QStringLiteral("O código do modelo da nota fiscal \"%1\" não é um número de dois dígitos.").arg(modelo));
    return n;
}

// Removes dots, slashes, hyphens and blanks and keeps everything else, letters included, unlike
// ApenasNumeros: "12.3/4-5" becomes "12345".
QString CNPJComoGuardado(const QString &cnpj)
{
    QString r;
    for (QChar c : cnpj.trimmed())
        if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace()) r += c;
    return r;
}

// State shared by the record functions during one generation. It keeps references to the
// parameters and the file and a plain pointer to the database, owning none of them, so all three
// must outlive it.
class TGeracaoROI {
public:
    TGeracaoROI(const TParametrosROI &p, TBancoDados *banco, TArquivoGerado &arquivo) : p(p), m_banco(banco), m_arquivo(arquivo) {}

    void escrever(const TLeiauteFixo &l, std::initializer_list<TValorFixo> valores)
    {
        const QByteArray bytes = CodificarLinhaFixa(l, MontarLinhaFixa(l, valores));
        // A short write counts as an error just like a failed one, so a full disk ends the
        // generation instead of leaving a truncated record. The line is counted only after it was
        // written.
        if (m_arquivo.write(bytes) != bytes.size()) throw Excecao(m_arquivo.errorString());
        ++linhas;
    }
    // The values answer the placeholders :0, :1 and so on by position. The query comes back
    // already open, and the caller owns it.
    std::unique_ptr<TConsulta> abrir(const QString &sql, const QVariantList &valores)
    {
        auto q = std::make_unique<TConsulta>(sql, m_banco);
        q->definirParametros(valores);
        q->abrir();
        return q;
    }
    // The invoice query of a kind with the window's extra conditions (formula, series,
    // cancellation), their values bound after the kind's own; read through a server cursor, so
    // a month of many invoices keeps one batch in memory.
    std::unique_ptr<TCursorConsulta> notas(const QString &condicoes, QVariantList valores, const QString &ordem)
    {
        // The selected columns are read by position through the cRoi... enum, so a column added or
        // moved here must be matched there. The left joins keep invoices whose partner has no cli
        // row or no municipality. The state comes from muent when there is a cli row and it has
        // one, otherwise from mun. ordem and condicoes are spliced in as text, so callers pass
        // only fixed SQL in them.
        QString sql = QStringLiteral("select nf.nfcod, coalesce(nf.nfnum, 0), coalesce(nf.nfserie, ''), nf.nfparcod, coalesce(par.parcnpjcpf, ''), "
                                     "coalesce(par.parierg, ''), nf.nfdemi, "
                                     "case when cli.cliparcod is null then coalesce(mun.munufsigla, '') "
                                     "else coalesce(muent.munufsigla, mun.munufsigla, '') end, "
                                     "cli.cliparcod is not null, coalesce(cli.clicontricms, ''), coalesce(nf.nfdevnum, 0), coalesce(nf.nfdevserie, ''), "
                                     "coalesce(nf.nfdevpar, 0) "
                                     "from opnf join nf on opnf.opnfcod = nf.nfopnfcod join par on par.parcod = nf.nfparcod "
                                     "left join mun on mun.muncod = par.parmuncod left join cli on cli.cliparcod = par.parcod "
                                     "left join mun muent on muent.muncod = cli.climuncodent where ");
        sql += condicoes;
        // one placeholder per statement: the values are bound in the order they are appended
        sql += QStringLiteral(" and nf.nfdemi between ");
        // Both days are included. Only the date part of p.inicio and p.fim is used, so their times
        // have no effect on the selection.
        sql += ParametroSQL(valores, p.inicio.date());
        sql += QStringLiteral(" and ");
        sql += ParametroSQL(valores, p.fim.date());
        sql += QStringLiteral(" and nf.nfempparcod = ");
        sql += ParametroSQL(valores, p.empresa);
        sql += u' ';
        // From here the text and its values travel together in f, which is what the cursor
        // receives; later conditions have to append to f.sql and f.valores.
        TFiltroSQL f{sql, valores};
        if (!itensFormula.isEmpty()) {
            const TFiltroSQL numero = MontarFiltroSelecao(QStringLiteral("nf.nfnum"), itensFormula);
            // The parentheses make "not" cover the whole formula rather than its first item: with
            // "6; 12-20" and p.diferentes, every number except 6 and 12 to 20 is wanted.
            JuntarFiltroSQL(f, p.diferentes ? QStringLiteral("and (not ") : QStringLiteral("and ("), numero, QStringLiteral(") "));
        }
        if (!p.serie.isEmpty()) {
            f.sql += QStringLiteral("and nf.nfserie = ");
            f.sql += ParametroSQL(f.valores, p.serie);
            f.sql += u' ';
        }
        // The other purposes add no condition on nfsta.
        if (p.finalidade == TFinalidadeROI::Cancelamento) f.sql += QStringLiteral("and nf.nfsta = 'EX' ");
        f.sql += QStringLiteral("order by ") + ordem;
        auto cursor = std::make_unique<TCursorConsulta>(f.sql, QVariant(f.valores), 2000, m_banco);
        cursor->abrir();
        return cursor;
    }

    // Items of an invoice summed per (CFOP, rate), in the order first met.
    struct TGrupo {
        int cfop = 0;
        Decimal aliquota, total, base, icms, isento, outros;
    };
    // Items 5102 at 18% with base 100, 5102 at 12% with base 50, and 5102 at 18% with base 30 give
    // two groups: 5102/18 with base 130 and ICMS 23.40, then 5102/12 with base 50 and ICMS 6. An
    // invoice without items gives an empty vector, and so no record.
    std::vector<TGrupo> grupos(int nfcod)
    {
        auto q = abrir(QStringLiteral("select coalesce(nfigtcfopcod, 0), coalesce(nfialiqicms, 0), coalesce(nfivt, 0) + coalesce(nfivdesprat, 0) + "
                                      "coalesce(nfivret, 0) - coalesce(nfivdesc, 0), coalesce(nfivbcicms, 0), coalesce(nfivisento, 0), "
                                      "coalesce(nfivoutros, 0) from nfi where nfinfcod = :0 order by nficod"),
                       {nfcod});
        std::vector<TGrupo> r;
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int cfop = ValorInteiro(q->valor(0));
            const Decimal aliq = ValorDecimal(q->valor(1));
            auto it = std::find_if(r.begin(), r.end(), [&](const TGrupo &g) { return g.cfop == cfop && g.aliquota == aliq; });
            if (it == r.end()) {
                r.push_back({cfop, aliq, {}, {}, {}, {}, {}});
                // push_back may move the vector's storage, which invalidates the old iterator, so
                // it is taken again.
                it = r.end() - 1;
            }
            const Decimal base = ValorDecimal(q->valor(3));
            it->total += ValorDecimal(q->valor(2));
            it->base += base;
            // The tax is worked out from the item's rate and base, not read from a column, and is
            // added up here without rounding.
            it->icms += aliq / Decimal(100) * base;
            it->isento += ValorDecimal(q->valor(4));
            it->outros += ValorDecimal(q->valor(5));
        }
        return r;
    }

    const TParametrosROI &p;
    QStringList itensFormula;
    int linhas = 0;
    // One counter per detail record type, reported by Registro90. linhas also counts records 10,
    // 11 and 90, so it ends equal to the total written there.
    int r50 = 0, r52 = 0, r53 = 0, r54 = 0, r75 = 0;
    QString cnpjEmpresa, ieEmpresa;

private:
    TBancoDados *m_banco;
    TArquivoGerado &m_arquivo;
};

// The coalesce keeps invoices whose operation has no type: a null compared with "not in" would be
// neither true nor false and the row would drop out. This set and kCondDevolucoes cannot overlap,
// since they ask for different values of opnfnat.
const char *const kCondSaidas = "opnf.opnfnat = 'S' and opnf.opnfsta in ('GC', 'C') and coalesce(opnf.opnftopnfcod, '') not in ('DC', 'AJ')";
const char *const kCondDevolucoes = "opnf.opnfnat = 'E' and opnf.opnfsta in ('GC', 'C') and opnf.opnftopnfcod = 'DC'";

// Columns of the invoice query.
enum { cRoiNfcod, cRoiNum, cRoiSerie, cRoiPar, cRoiCnpj, cRoiIe, cRoiDemi, cRoiUf, cRoiCliente, cRoiContr, cRoiDevNum, cRoiDevSerie, cRoiDevPar };

void Registro10(TGeracaoROI &g)
{
    auto q = g.abrir(QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(parierg, ''), coalesce(pardes, ''), coalesce(mundes, ''), "
                                    "coalesce(munufsigla, ''), coalesce(parfax, '') from par join mun on parcod = :0 and parmuncod = muncod"),
                     {g.p.empresa});
    // The join with mun is an inner one, so a company without a valid municipality fails here as
    // well as one that does not exist.
    if (q->quantidadeLinhas() != 1)
        throw Excecao(QStringLiteral("A empresa %1 não tem o cadastro completo para o registro 10 do ROI.").arg(g.p.empresa));
    // Kept for Registro90, which repeats both values without querying again.
    g.cnpjEmpresa = CNPJComoGuardado(ValorTexto(q->valor(0)));
    g.ieEmpresa = ApenasNumeros(ValorTexto(q->valor(1)));
    g.escrever(LeiauteROI10(), {"10", g.cnpjEmpresa, g.ieEmpresa, ValorTexto(q->valor(2)), ValorTexto(q->valor(3)), ValorTexto(q->valor(4)),
                                ComoNumeroROI(ValorTexto(q->valor(5))), DataFixa(g.p.inicio.date()), DataFixa(g.p.fim.date()), "00",
                                CodigoFinalidadeROI(g.p.finalidade)});
}

void Registro11(TGeracaoROI &g)
{
    auto q = g.abrir(QStringLiteral("select coalesce(parrua, ''), coalesce(parbai, ''), coalesce(parcep, ''), coalesce(empcontdes, '') "
                                    "from par join emp on parcod = :0 and empparcod = parcod"),
                     {g.p.empresa});
    if (q->quantidadeLinhas() != 1)
        throw Excecao(QStringLiteral("A empresa %1 não tem o cadastro completo para o registro 11 do ROI.").arg(g.p.empresa));
    // The postal code is cut to its first eight digits before leading zeros are dropped; an empty
    // one becomes "0".
    g.escrever(LeiauteROI11(), {"11", ValorTexto(q->valor(0)), "00000", BrancosFixos(), ValorTexto(q->valor(1)),
                                ComoNumeroROI(ApenasNumeros(ValorTexto(q->valor(2))).left(8)), ValorTexto(q->valor(3)), "000000000000"});
}

// Writes one record per (CFOP, rate) group of each outgoing invoice, so an invoice with two rates
// gives two records sharing the same header fields.
void Registros50(TGeracaoROI &g)
{
    auto n = g.notas(QString::fromLatin1(kCondSaidas), {}, QStringLiteral("nf.nfnum, nf.nfserie, nf.nfparcod, nf.nfcod"));
    // Checked once before any row is read, so a bad model stops the generation even when the
    // period has no invoices.
    const int modelo = ModeloROI(g.p.modeloNF);
    while (n->proximo()) {
        const QString classe = ClasseClienteROI(n->valor(cRoiCliente).toBool(), ValorTexto(n->valor(cRoiContr)));
        auto gs = g.grupos(ValorInteiro(n->valor(cRoiNfcod)));
        // newest group first
        for (auto it = gs.rbegin(); it != gs.rend(); ++it) {
            g.escrever(LeiauteROI50(), {"50", CNPJComoGuardado(ValorTexto(n->valor(cRoiCnpj))), ApenasNumeros(ValorTexto(n->valor(cRoiIe))),
                                        DataFixa(n->valor(cRoiDemi).toDate()), ValorTexto(n->valor(cRoiUf)), modelo, ValorTexto(n->valor(cRoiSerie)),
                                        NumeroNotaSintegra(n->valor(cRoiNum).toLongLong()), it->cfop, classe, ValorFixo2(it->total), ValorFixo2(it->base),
                                        ValorFixo2(it->icms), ValorFixo2(it->isento), ValorFixo2(it->outros), ValorFixo2(it->aliquota),
                                        BrancosFixos()});
            ++g.r50;
        }
    }
}

void Registros52(TGeracaoROI &g)
{
    auto n = g.notas(QString::fromLatin1(kCondDevolucoes), {}, QStringLiteral("nf.nfnum, nf.nfserie, nf.nfparcod, nf.nfcod"));
    const int modelo = ModeloROI(g.p.modeloNFDev), modeloDevolvida = ModeloROI(g.p.modeloNF);
    while (n->proximo()) {
        // Looks up the items of the invoice being returned by number, series, partner and company,
        // because the return carries those rather than its nfcod.
        auto d = g.abrir(QStringLiteral("select distinct coalesce(nfigtcfopcod, 0), coalesce(nfialiqicms, 0) from nfi where nfinfnum = :0 "
                                        "and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by 1, 2"),
                         {n->valor(cRoiDevNum), n->valor(cRoiDevSerie), n->valor(cRoiDevPar), g.p.empresa});
        // Just the first row is used, the lowest CFOP and then the lowest rate: with 5102/12 and
        // 5102/18 it is 5102/12. If the returned invoice is not found, both fields are written as
        // zero and the record still goes out. Every group of the return repeats the same pair.
        const int cfopDev = d->vazia() ? 0 : ValorInteiro(d->valor(0));
        const Decimal aliqDev = d->vazia() ? Decimal() : ValorDecimal(d->valor(1));
        for (const auto &gr : g.grupos(ValorInteiro(n->valor(cRoiNfcod)))) {
            g.escrever(LeiauteROI52(), {"52", CNPJComoGuardado(ValorTexto(n->valor(cRoiCnpj))), ApenasNumeros(ValorTexto(n->valor(cRoiIe))),
                                        DataFixa(n->valor(cRoiDemi).toDate()), ValorTexto(n->valor(cRoiUf)), modelo, ValorTexto(n->valor(cRoiSerie)),
                                        NumeroNotaSintegra(n->valor(cRoiNum).toLongLong()), gr.cfop, ValorFixo2(gr.aliquota), ValorFixo2(gr.total),
                                        ValorFixo2(gr.base), ValorFixo2(gr.icms), modeloDevolvida, ValorTexto(n->valor(cRoiDevSerie)),
                                        NumeroNotaSintegra(n->valor(cRoiDevNum).toLongLong()), cfopDev, ValorFixo2(aliqDev), BrancosFixos()});
            ++g.r52;
        }
    }
}

void Registros53(TGeracaoROI &g)
{
    // notas appends its own "and" conditions after this text, so the parentheses around the "or"
    // are needed; without them the period and company would limit only one of its sides.
    auto n = g.notas(QStringLiteral("coalesce(nf.nfvicmssub, 0) > 0 and opnf.opnfsta in ('GC', 'C') and coalesce(opnf.opnftopnfcod, '') <> 'AJ' "
                                    "and (opnf.opnfnat = 'S' or opnf.opnftopnfcod = 'DC')"),
                     {}, QStringLiteral("nf.nfnum, nf.nfserie, nf.nfcod"));
    const int modelo = ModeloROI(g.p.modeloNF);
    while (n->proximo()) {
        // One row per CFOP, ordered by its first item: 5405 with base 100, 5403 with 40 and 5405
        // with 20 give 5405 with 120, then 5403 with 40. The where clause already leaves out null
        // bases, so that sum needs no coalesce. An invoice with no such item writes nothing.
        auto i = g.abrir(QStringLiteral("select coalesce(nfigtcfopcod, 0), sum(nfivbcicmsret), sum(coalesce(nfivret, 0)) from nfi where nfinfcod = :0 "
                                        "and nfivbcicmsret > 0 group by 1 order by min(nficod)"),
                         {n->valor(cRoiNfcod)});
        const QString classe = ClasseClienteROI(n->valor(cRoiCliente).toBool(), ValorTexto(n->valor(cRoiContr)));
        for (i->primeiro(); !i->eof(); i->proximo()) {
            g.escrever(LeiauteROI53(), {"53", CNPJComoGuardado(ValorTexto(n->valor(cRoiCnpj))), ApenasNumeros(ValorTexto(n->valor(cRoiIe))),
                                        DataFixa(n->valor(cRoiDemi).toDate()), ValorTexto(n->valor(cRoiUf)), modelo, ValorTexto(n->valor(cRoiSerie)),
                                        NumeroNotaSintegra(n->valor(cRoiNum).toLongLong()), ValorInteiro(i->valor(0)), classe,
                                        ValorFixo2(ValorDecimal(i->valor(1))), ValorFixo2(ValorDecimal(i->valor(2))), "0000000000000",
                                        BrancosFixos()});
            ++g.r53;
        }
    }
}

// Writes one record per invoice item, without grouping. It is called once for outgoing invoices
// and once for returns, and both calls add to the same r54.
void Itens54(TGeracaoROI &g, const char *condicao, int modelo)
{
    auto n = g.notas(QString::fromLatin1(condicao), {}, QStringLiteral("nf.nfnum, nf.nfserie, nf.nfparcod, nf.nfcod"));
    qlonglong anterior = -1;
    int item = 0;
    while (n->proximo()) {
        // nfipprocod takes precedence over nfiprocod, both for the code written and for finding
        // the stock row. The left join keeps an item whose product has no stock row in this
        // company; its estitem is then 0.
        auto i = g.abrir(QStringLiteral("select coalesce(i.nfigtcfopcod, 0), coalesce(i.nfigtcst, ''), coalesce(i.nfiitem, 0), coalesce(e.estitem, 0), "
                                        "coalesce(i.nfipprocod, i.nfiprocod, 0), coalesce(i.nfiqtde, 0), coalesce(i.nfivt, 0) + coalesce(i.nfivdesprat, 0), "
                                        "coalesce(i.nfivbcicms, 0), coalesce(i.nfivbcicmsret, 0), coalesce(i.nfivipi, 0), coalesce(i.nfialiqicms, 0) "
                                        "from nfi i left join est e on e.estprocod = coalesce(i.nfipprocod, i.nfiprocod) and e.estempparcod = :0 "
                                        "where i.nfinfcod = :1 order by i.nficod"),
                         {g.p.empresa, n->valor(cRoiNfcod)});
        const qlonglong numero = n->valor(cRoiNum).toLongLong();
        for (i->primeiro(); !i->eof(); i->proximo()) {
            if (numero != anterior) item = 0;
            anterior = numero;
            // Column 3 is the value from the product's stock row, column 2 the one saved on the
            // invoice item; the "Item TARE" check box decides between them.
            const int tare = ValorInteiro(i->valor(g.p.itemTARE ? 3 : 2));
            g.escrever(LeiauteROI54(), {"54", CNPJComoGuardado(ValorTexto(n->valor(cRoiCnpj))), modelo, ValorTexto(n->valor(cRoiSerie)),
                                        NumeroNotaSintegra(numero), ValorInteiro(i->valor(0)), ValorTexto(i->valor(1)), ++item,
                                        QString::number(tare), QString::number(ValorInteiro(i->valor(4))), QuantidadeFixa3(ValorDecimal(i->valor(5))),
                                        ValorFixo2(ValorDecimal(i->valor(6))), "000000000000", ValorFixo2(ValorDecimal(i->valor(7))),
                                        ValorFixo2(ValorDecimal(i->valor(8))), ValorFixo2(ValorDecimal(i->valor(9))),
                                        ValorFixo2(ValorDecimal(i->valor(10)))});
            ++g.r54;
        }
    }
}

// Record 75: every stock row of the company whose product is offered in price book 1, one record
// per packaging; the description is section, brand and subsection.
void Registros75(TGeracaoROI &g)
{
    // When the option is off r75 stays 0, and Registro90 still reports type 75 with that count.
    if (!g.p.tipo75) return;
    // The day comes from the database clock, and the same day fills both date fields of the
    // record; the chosen period plays no part here.
    auto hoje = g.abrir(QStringLiteral("select current_date"), {});
    const QDate dia = hoje->valor(0).toDate();
    // Blank parts turn into null, which concat_ws skips: section "A", no brand and subsection "C"
    // give "A C" with a single space. The last column is the price times the packaging's
    // multiplier, so 2.50 with 12 gives 30.00, but only when gtaliqicmsret is above zero;
    // otherwise it is 0. A missing multiplier counts as 1.
    auto q = g.abrir(QStringLiteral("select distinct p.procod, u.uvecod, trim(concat_ws(' ', nullif(trim(s.segdes), ''), nullif(trim(m.marcasdes), ''), "
                                    "nullif(trim(ss.ssegdes), ''))), coalesce(u.uveun, ''), coalesce(e.estitem, 0), coalesce(gt.gtcst, ''), "
                                    "coalesce(gt.gtaliqicms, 0), coalesce(gt.gtpercrbcicms, 0), "
                                    "case when coalesce(gt.gtaliqicmsret, 0) > 0 then round(coalesce(t.tp_preco_venda, 0) * coalesce(u.uvemult, 1), 2) "
                                    "else 0 end "
                                    "from est e join pro p on p.procod = e.estprocod "
                                    "join tabelas_preco t on t.tp_pro_codigo = p.procod and t.tp_lp_codigo = 1 and t.tp_disp = 'S' "
                                    "join uve u on u.uveprocod = p.procod left join seg s on s.segcod = p.prosegcod "
                                    "left join marcas m on m.marcascod = p.promarcascod left join sseg ss on ss.ssegcod = u.uvessegcod "
                                    "left join gt on gt.gtcod = e.estgtcode where e.estempparcod = :0 order by p.procod, u.uvecod"),
                     {g.p.empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        g.escrever(LeiauteROI75(), {"75", DataFixa(dia), DataFixa(dia), QString::number(ValorInteiro(q->valor(0))), BrancosFixos(),
                                    ValorTexto(q->valor(2)), ValorTexto(q->valor(3)), QString::number(ValorInteiro(q->valor(4))),
                                    ValorTexto(q->valor(5)), "0000", ValorFixo2(ValorDecimal(q->valor(6))), ValorFixo2(ValorDecimal(q->valor(7))),
                                    ValorFixo2(ValorDecimal(q->valor(8)))});
        ++g.r75;
    }
}

void Registro90(TGeracaoROI &g)
{
    // The 3 stands for records 10, 11 and this one: with four records 50, six records 54 and none
    // of the others, the total is 13.
    const int total = g.r50 + g.r52 + g.r53 + g.r54 + g.r75 + 3;
    g.escrever(LeiauteROI90(), {"90", g.cnpjEmpresa, g.ieEmpresa, "10", 1, "11", 1, "50", g.r50, "52", g.r52, "53", g.r53, "54", g.r54, "75", g.r75,
                                "00000000000000000", total, "1"});
}

} // namespace

// One text for both the window's check and the generator's, so the user reads the same message
// from either.
QString MensagemDatasROI() { return QStringLiteral("A data inicial deve ser anterior ou igual a data final."); }

// The numbers match the 01, 04 and 05 shown in the window's list. A value other than the two
// named, including an index cast from an unselected combo, falls to 1.
int CodigoFinalidadeROI(TFinalidadeROI finalidade)
{
    switch (finalidade) {
    case TFinalidadeROI::RetificacaoCorretiva: return 4;
    case TFinalidadeROI::Cancelamento: return 5;
    default: return 1;
    }
}

QString ArquivoROI(const QString &pasta, const QString &cnpj, const QDateTime &momento)
{
    QString r = pasta;
    // Accepts a folder ending in either kind of slash and adds a separator only when it has none.
    if (!r.endsWith(u'/') && !r.endsWith(u'\\')) r += QDir::separator();
    // The time goes down to the second, so runs in different seconds get different names.
    return r + QStringLiteral("ROI") + cnpj + momento.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".txt");
}

// Only a partner with a cli row and a filled value other than "S" gives 'F': "N" gives 'F', while
// "S", blank or no cli row gives 'C'. The comparison is case-sensitive, so "s" gives 'F'.
QChar ClasseClienteROI(bool cliente, const QString &clicontricms)
{
    const QString c = clicontricms.trimmed();
    return !cliente || c.isEmpty() || c == QLatin1String("S") ? u'C' : u'F';
}

TResultadoROI GerarArquivoROI(const TParametrosROI &p)
{
    // The window makes the same checks, but they are repeated here so the function also holds when
    // called directly.
    if (p.fim.date() < p.inicio.date()) throw Excecao(MensagemDatasROI());
    if (p.pasta.trimmed().isEmpty() || !QFileInfo(p.pasta).isDir()) throw Excecao(QStringLiteral("Local Inexistente."));
    // the formula's items, each of a known shape (the window has shown its message already)
    QStringList itens;
    // Empty pieces are skipped, so "6;;8" gives two items and a blank formula gives none, in which
    // case notas adds no number condition.
    for (const QString &item : NormalizarFormula(p.formula).split(u';', Qt::SkipEmptyParts)) {
        static const QStringList formas{QStringLiteral("n"), QStringLiteral("ntn"), QStringLiteral("ctn"), QStringLiteral("ntc")};
        if (!formas.contains(PadraoFormula(item))) throw Excecao(QStringLiteral("Sintaxe da fórmula incorreta."));
        itens << item;
    }
    // A database given by the caller wins; otherwise the current one is used.
    TBancoDados *banco = p.banco ? p.banco : TControleTransacao::ObterDatabase();
    if (!banco) throw Excecao(QStringLiteral("Sem conexão com o banco de dados."));

    TLeituraFiscal leitura(banco, QStringLiteral("o arquivo ROI"));
    QDateTime momento = p.momento;
    // A time supplied by the caller fixes the file name; otherwise the database clock supplies it,
    // without fractions of a second.
    if (!momento.isValid()) {
        TConsulta agora(QStringLiteral("select localtimestamp(0)"), banco);
        agora.abrir();
        momento = agora.valor(0).toDateTime();
    }
    TConsulta cnpj(QStringLiteral("select coalesce(parcnpjcpf, '') from par where parcod = :0"), banco);
    cnpj.definirParametros(p.empresa);
    cnpj.abrir();
    TResultadoROI r;
    // the CNPJ without its punctuation: a "/" cannot be part of a file name
    r.arquivo = ArquivoROI(p.pasta, cnpj.vazia() ? QString() : CNPJComoGuardado(ValorTexto(cnpj.valor(0))), momento);
    TArquivoGerado arquivo(r.arquivo);
    if (!arquivo.open(QIODevice::WriteOnly)) throw Excecao(arquivo.errorString());
    try {
        TGeracaoROI g(p, banco, arquivo);
        g.itensFormula = itens;
        Registro10(g);
        Registro11(g);
        Registros50(g);
        Registros52(g);
        Registros53(g);
        Itens54(g, kCondSaidas, ModeloROI(p.modeloNF));
        Itens54(g, kCondDevolucoes, ModeloROI(p.modeloNF));
        Registros75(g);
        Registro90(g);
        // Closed after the last query and before the commit, still inside the try, so an error
        // raised here cancels the file as well.
        leitura.encerrar();
        r.linhas = g.linhas;
        // A commit that fails throws too, so the caller gets a result only for a file that was
        // completed.
        if (!arquivo.commit()) throw Excecao(arquivo.errorString());
    } catch (...) {
        // The partial file is given up first and the same exception passed on, so the caller can
        // still show its cause.
        arquivo.cancelWriting();
        throw;
    }
    return r;
}
