/*
 * Prints invoices as text forms described by a layout, whose plans of lines and segments read
 * their values through one shared TNotaTexto. EscreverNotasFiscaisTexto opens the chosen invoices
 * and hands them one by one to TExecucaoNotaTexto, which first loads what the form needs, then
 * writes header, body and footer into a byte buffer and flushes it. The layout's functions see the
 * current rows of the open queries, so cursor positions are part of the shared state. The page
 * breaks of ImprimirNota and the count made by TotalPaginasNota follow the same rule and must
 * change together.
 */
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "framework/text/Acentos.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace {

// The column of the current row (-1: no row, or no such column); looked up once per call.
int indiceNaLinha(const TConsulta *q, const char *coluna)
{
    // The end of the result counts as a missing column, so the readers below return an empty value
    // instead of touching a row that is not there.
    if (!q || q->eof()) return -1;
    return q->indiceColuna(QString::fromLatin1(coluna));
}

// As TConsulta::texto, TConsulta::decimal and TConsulta::data read a column by its name.
QString textoColuna(const TConsulta *q, const char *coluna)
{
    const int i = indiceNaLinha(q, coluna);
    if (i < 0) return {};
    const QVariant v = q->valor(i);
    // A Decimal held in a QVariant is a custom type that toString does not convert by itself,
    // hence its own conversion.
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().paraTexto();
    return v.toString();
}

Decimal decimalColuna(const TConsulta *q, const char *coluna)
{
    const int i = indiceNaLinha(q, coluna);
    if (i < 0) return {};
    const QVariant v = q->valor(i);
    if (!v.isValid()) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    Decimal d;
    // Numbers that do not arrive as Decimal are read through their text; a missing column or row
    // has already given a default Decimal.
    Decimal::tentarLer(v.toString(), d);
    return d;
}

QDate dataColuna(const TConsulta *q, const char *coluna)
{
    const int i = indiceNaLinha(q, coluna);
    // No row, no column or a null gives an invalid QDate, which callers test with isValid before
    // formatting.
    if (i < 0 || q->nulo(i)) return {};
    const QVariant v = q->valor(i);
    if (!v.isValid()) return DataVazia();
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QString montarSegmentos(const QList<TSegmentoNota> &segmentos, const TNotaTexto &n)
{
    QString linha;
    linha.reserve(160);
    // A segment without a value function still goes through the alignment with an empty text and
    // its width. The 160 reserved above is capacity, not a limit on the line.
    for (const TSegmentoNota &s : segmentos) AcrescentarAlinhado(linha, s.valor ? s.valor(n) : QString(), s.largura, s.alinhamento, s.corta);
    return linha;
}

// The codes arrive as one array parameter, so a code repeated in the list still selects its
// invoice once, and the order by decides the printing order, not the list. The left join keeps an
// invoice whose operation has no layout row; its eollaycod is then 0.
const QString kConsultaNotas = QStringLiteral(
    "select nfcod, opnfnat, coalesce(opnfdes, '') as opnfdes, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfdemi, nfdsai, "
    "coalesce(nfbcicms, 0) as nfbcicms, coalesce(nfvicms, 0) as nfvicms, coalesce(nfbcicmssub, 0) as nfbcicmssub, "
    "coalesce(nfvicmssub, 0) as nfvicmssub, coalesce(nfvp, 0) as nfvp, coalesce(nfvf, 0) as nfvf, coalesce(nfvs, 0) as nfvs, "
    "coalesce(nfvodesp, 0) as nfvodesp, coalesce(nfvipi, 0) as nfvipi, coalesce(nfvc, 0) as nfvc, coalesce(nfpesol, 0) as nfpesol, "
    "coalesce(nfpesob, 0) as nfpesob, coalesce(nfpvcarcod, 0) as nfpvcarcod, nfsta, coalesce(eollaycod, 0) as eollaycod, "
    "coalesce(nfobs, '') as nfobs, coalesce(nfdevnum, 0) as nfdevnum, coalesce(nfdevserie, '') as nfdevserie, "
    "coalesce(nf_qtde_cestas, 0) as nf_qtde_cestas, coalesce(opnftopnfcod, '') as opnftopnfcod, coalesce(nftf, '') as nftf, "
    "coalesce(nfveicod, 0) as nfveicod, coalesce(nftranspcod, 0) as nftranspcod, coalesce(nfmotcod, 0) as nfmotcod, "
    "coalesce(nfvodesc, 0) as nfvodesc "
    "from nf join opnf on opnfcod = nfopnfcod "
    "left join eol on eolopnfcod = nfopnfcod and eolempparcod = nfempparcod "
    "where nfcod = any(cast(:0 as integer[])) order by nfnum, nfpvcarcod, nfcod");

// a customer gives its delivery address; any other party (a supplier of a return) its own
const QString kConsultaCliente = QStringLiteral(
    "select p.parcod as cliparcod, coalesce(p.pardes, '') as pardes, coalesce(p.parcnpjcpf, '') as parcnpjcpf, "
    "coalesce(p.parierg, '') as parierg, coalesce(p.parfan, '') as parfan, "
    "coalesce(case when c.cliparcod is null then p.parrua else c.cliruaent end, '') as cliruaent, "
    "coalesce(case when c.cliparcod is null then p.parbai else c.clibaient end, '') as clibaient, "
    "coalesce(case when c.cliparcod is null then p.parcep else c.clicepent end, '') as clicepent, "
    "coalesce(m.mundes, '') as mundes, "
    "coalesce(case when c.cliparcod is null then p.parfone else c.clifoneent end, '') as clifoneent, "
    "coalesce(m.munufsigla, '') as munufsigla, "
    "case when c.cliparcod is null then 'S' else coalesce(c.clicontricms, '') end as clicontricms, "
    "coalesce(c.cliloccod, 0) as cliloccod, coalesce(c.clihoraent, ' ') as clihoraent, "
    "case when c.clientsab = 'S' then 'SIM' else 'NAO' end as sabado "
    "from par p left join cli c on c.cliparcod = p.parcod "
    "left join mun m on m.muncod = case when c.cliparcod is null then p.parmuncod else c.climuncodent end "
    "where p.parcod = :0");

// The parameters follow chaveNota: number, series, party, company. Instalments in status D are
// left out. The cast holds the document type to 5 characters, exactly the length of "CH/DH". The
// order by fixes the sequence in which the grid is filled.
const QString kConsultaParcelas = QStringLiteral(
    "select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cast(case when tctdoc = 'CH' then 'CH/DH' else coalesce(tctdoc, '') end as varchar(5)) as fpgto "
    "from cpr join cprpg on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
    "join tc on tccod = cprpgtccod order by cprpgcprcod, cprpgcod");

// Inner joins: a loading without a carrier, or a carrier without a municipality, gives no row, and
// the carrier's texts are then read as empty.
const QString kConsultaTransportadora = QStringLiteral(
    "select coalesce(pardes, '') as pardes, cartf, coalesce(parcnpjcpf, '') as parcnpjcpf, coalesce(parrua, '') as parrua, "
    "coalesce(parbai, '') as parbai, coalesce(mundes, '') as mundes, coalesce(munufsigla, '') as munufsigla, coalesce(parierg, '') as parierg "
    "from car join par on carcod = :0 and carempparcod = :1 and carparcod = parcod join mun on parmuncod = muncod");

// the invoice's carrier, or its driver when it names none
const QString kConsultaTransportadoraNota = QStringLiteral(
    "select coalesce(pardes, '') as pardes, coalesce(parcnpjcpf, '') as parcnpjcpf, coalesce(parrua, '') as parrua, "
    "coalesce(parbai, '') as parbai, coalesce(mundes, '') as mundes, coalesce(munufsigla, '') as munufsigla, coalesce(parierg, '') as parierg "
    "from par join mun on parcod = :0 and parmuncod = muncod");

// Has the same joins and conditions as kConsultaParcelas, so it gives the full number of
// instalments when a layout brings a narrower statement of its own. A change of the conditions
// belongs in both.
const QString kContarParcelas = QStringLiteral(
    "select count(*) from cpr join cprpg on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' join tc on tccod = cprpgtccod");

// An aggregate without group by returns one row even for an invoice without items, so both columns
// can be read without testing for the end.
const QString kConsultaCfop = QStringLiteral(
    "select count(distinct nfigtcfopcod), coalesce(min(nfigtcfopcod), 0) from nfi "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3");

// The name and mobile number come from the party in pvparcod, the order's representative, not from
// the customer of the invoice.
const QString kConsultaPedido = QStringLiteral(
    "select pvparcod, coalesce(pardes, '') as pardes, coalesce(pvpedcli, '') as pvpedcli, coalesce(cast(pvcodrem as varchar), '') as pvcodrem, "
    "coalesce(parcel, '') as parcel, pvdlanc from pv join par on pvcod = :0 and pvempparcod = :1 and pvparcod = parcod");

// Unlike the statements above, the three message queries take the party first, then number, series
// and company. The trim test also drops null messages, since comparing null is never true. This
// one needs the party to be registered in forn.
const QString kMensagensFiscaisFornecedor = QStringLiteral(
    "select distinct(nfigtmens) as nfigtmens from nfi join forn on nfinfparcod = forparcod where trim(nfigtmens) <> '' "
    "and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 order by 1");

// The join on clicontricms makes this return nothing for a party that is not a customer marked
// "S".
const QString kMensagensFiscaisContribuinte = QStringLiteral(
    "select distinct(nfigtmens) as nfigtmens from nfi join cli on nfinfparcod = cliparcod and clicontricms = 'S' "
    "where trim(nfigtmens) <> '' and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 order by 1");

// Same parameters as the two before, but without a condition on the party's registration.
const QString kMensagensFiscaisTodas = QStringLiteral(
    "select distinct(nfigtmens) as nfigtmens from nfi where trim(nfigtmens) <> '' "
    "and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 order by 1");

bool ehDevolucao(const QString &tipo) { return tipo == QLatin1String("DF") || tipo == QLatin1String("AR"); }

// One run: the statements set once and reopened per invoice, the output and the state of the
// invoice being written.
class TExecucaoNotaTexto {
public:
    // m_n keeps pointers to this object's own item and instalment queries, so moving their cursors
    // changes what the layout's functions read. The layout and the output are held by reference
    // and must outlive the run. A layout may replace the instalment statement and its count; empty
    // texts select the defaults.
    TExecucaoNotaTexto(const TLayoutNotaTexto &layout, const QTime &hora, TSaidaTexto &saida)
        : m_layout(layout), m_saida(saida), m_parcelas(layout.consultaParcelas.isEmpty() ? kConsultaParcelas : layout.consultaParcelas),
          m_itens(layout.consultaItens), m_cfop(kConsultaCfop),
          m_fornecedor(kMensagensFiscaisFornecedor), m_contribuinte(kMensagensFiscaisContribuinte), m_todas(kMensagensFiscaisTodas),
          m_contarParcelas(layout.consultaContagemParcelas.isEmpty() ? kContarParcelas : layout.consultaContagemParcelas)
    {
        m_n.layout = &layout;
        m_n.hora = hora.toString(QStringLiteral("hh:mm:ss"));
        m_n.itens = &m_itens;
        m_n.parcela = &m_parcelas;
        // Read once for the run and for the session's company, not for the company of each
        // invoice.
        m_mensagemEmpresa = ValorTexto(SelecionarValor(QStringLiteral("select confmensnf from conf where confempparcod = :0"), EmpresaAtual));
    }

    void ImprimirNota(const TConsulta &nf, TResultadoNotasTexto &r)
    {
        // The pointer is set first because PrepararNota and the layout's functions read the
        // invoice through it.
        m_n.nf = &nf;
        PrepararNota(r);
        m_n.pagina = 1;
        ImprimirCabecalho();
        // ImprimirItem adds to this total as the body goes out, so it has to start from zero for
        // each invoice.
        m_n.quantidadeTotal = Decimal();
        const QList<TLinhaCorpoNota> corpo = m_corpo;
        bool itensAcabaram = false;
        for (const TLinhaCorpoNota &l : corpo) {
            // The separator comes once, before the first notes line; a body without notes gets it
            // after the loop. It does not advance contadorItens.
            if (l.tipo == TLinhaCorpoNota::Observacao && !itensAcabaram) {
                itensAcabaram = true;
                if (m_layout.separadorAposItens) EscreverNaLinha(QStringLiteral(" "), 0);
            }
            // An invoice whose lines fill the form exactly is never broken; otherwise the last
            // folgaQuebra places stay free. With 20 per form and a folga of 1, 19 item lines go
            // out and the next line opens a new form when contadorItens is 20, while an invoice of
            // exactly 20 lines stays on one.
            if (!(m_n.linhasNota == m_n.itensPorFormulario || m_n.contadorItens <= m_n.itensPorFormulario - m_layout.folgaQuebra)) {
                // the new form's header sees the item that opens it
                if (l.item >= 0 && l.tipo != TLinhaCorpoNota::Agrupamento) m_itens.irPara(l.item);
                // Tells the break whether it falls among the notes, which can have a mark line of
                // their own.
                quebrarPagina(l.tipo == TLinhaCorpoNota::Observacao);
            }
            ImprimirItem(l);
        }
        if (!itensAcabaram && m_layout.separadorAposItens) EscreverNaLinha(QStringLiteral(" "), 0);
        // Kind 1 closes the last form; the earlier ones were closed by quebrarPagina with the
        // continuation footer.
        ImprimirRodape(1);
    }

    void escreverSetup()
    {
        // Goes straight to the output instead of the buffer, so it precedes all the invoices and
        // is sent once per run. A file receives it only when the layout asks for it.
        if (!m_layout.preparo.isEmpty() && (m_saida.impressora() || m_layout.preparoNoArquivo)) m_saida.escrever(m_layout.preparo);
    }
    void avancoNota()
    {
        // Appended to the buffer, so it must be called before descarregar to leave together with
        // its invoice.
        if (m_saida.impressora() || m_layout.avancoNotaNoArquivo) m_dados += '\x0c';
    }
    void descarregar()
    {
        // Flushing after each invoice means that the ones already delivered stay delivered if a
        // later invoice throws; the unfinished one is never sent.
        m_saida.escrever(m_dados);
        m_dados.clear();
    }

private:
    void escreverBruto(const QString &texto)
    {
        // Does not touch contadorLinhas: callers that want the line counted add to it themselves.
        m_dados += CodificarCP1252(texto);
        m_dados += "\r\n";
    }

    void EscreverNaLinha(const QString &texto, int linha)
    {
        if (linha != 0)
            while (m_n.contadorLinhas < linha - 1) {
                escreverBruto(QStringLiteral(" "));
                ++m_n.contadorLinhas;
            }
        if (linha != 0 && m_saida.impressora() && m_layout.linhasSO.contains(linha)) m_dados += '\x0e';
        escreverBruto(QString(m_layout.margem, QLatin1Char(' ')) + texto);
        ++m_n.contadorLinhas;
    }

    void escreverLinhaPlano(const TLinhaNota &l)
    {
        if (l.quando && !l.quando(m_n)) return;
        const QString texto = montarSegmentos(l.segmentos, m_n);
        // An uncounted line takes paper without moving the counter, so the targets after it fall
        // one physical line lower.
        if (l.naoContada) escreverBruto(texto);
        else EscreverNaLinha(texto, l.linha);
    }

    void escreverPlano(const TPlanoNota &plano)
    {
        for (const TLinhaNota &l : plano) escreverLinhaPlano(l);
    }

    // kind 1: the full footer of the invoice's last page; any other: the continuation footer
    void ImprimirRodape(int tipo) { escreverPlano(tipo == 1 ? m_layout.rodape : m_layout.rodapeContinua); }

    void ImprimirCabecalho()
    {
        // These bytes are repeated at the start of every form, unlike the setup, which is sent
        // once.
        if (!m_layout.inicioCabecalho.isEmpty() && (m_saida.impressora() || m_layout.inicioCabecalhoNoArquivo)) m_dados += m_layout.inicioCabecalho;
        // Both counters restart with each form: lines from 0, because none is written yet, and
        // items from 1, the place the next item will take.
        m_n.contadorLinhas = 0;
        m_n.contadorItens = 1;
        // An empty group means that the layout has no instalment grid, so there is nothing left to
        // place.
        bool parcelasFeitas = m_layout.parcelas.grupo.isEmpty();
        // a header without an instalment grid reads the first instalment
        if (parcelasFeitas) m_parcelas.primeiro();
        for (const TLinhaNota &l : m_layout.cabecalho) {
            if (!parcelasFeitas && l.linha > m_layout.parcelas.linha) {
                ImprimirParcelas();
                parcelasFeitas = true;
            }
            escreverLinhaPlano(l);
        }
        // Covers a header in which no line is aimed below the grid.
        if (!parcelasFeitas) ImprimirParcelas();
    }

    // Fills the grid row by row, keeping the unfinished row in pendente. With 3 per line and 2
    // lines at most, 5 instalments give a row of three and one of two; with 8, the last two are
    // counted but not written.
    void ImprimirParcelas()
    {
        const TParcelasNota &p = m_layout.parcelas;
        int naLinha = 0, linhas = 0, total = 0;
        QString pendente;
        // Rows after the first may carry a different prefix; when none is given they repeat the
        // first one.
        const auto prefixo = [&p](int linhas) { return linhas > 0 && !p.prefixoSeguinte.isEmpty() ? p.prefixoSeguinte : p.prefixo; };
        // Set before the loop so that the group's value functions can already use the number of
        // instalments listed.
        m_n.parcelasListadas = m_parcelas.quantidadeLinhas();
        for (m_parcelas.primeiro(); !m_parcelas.eof(); m_parcelas.proximo()) {
            m_n.parcelaNumero = ++total;
            // Skips instead of leaving the loop, so the count goes on past the rows that fit.
            if (linhas >= p.maxLinhas) continue;
            if (naLinha > 0) pendente += p.separador;
            pendente += montarSegmentos(p.grupo, m_n);
            if (++naLinha == p.porLinha) {
                // Only the first row is aimed at the grid's line; the others follow it directly.
                EscreverNaLinha(prefixo(linhas) + pendente, linhas == 0 ? p.linha : 0);
                ++linhas;
                naLinha = 0;
                pendente.clear();
            }
        }
        // Writes the incomplete last row. With escreveVazia a row holding just the prefix is also
        // written when there are no instalments, or when they ended on a full row and there is
        // still room: 3 instalments at 3 per line with 2 lines allowed give a second, empty row.
        if (!pendente.isEmpty() || (p.escreveVazia && naLinha == 0 && linhas < p.maxLinhas))
            EscreverNaLinha(prefixo(linhas) + pendente, linhas == 0 ? p.linha : 0);
        m_parcelasTotal = total;
    }

    void ImprimirItem(const TLinhaCorpoNota &l)
    {
        switch (l.tipo) {
        // Notes leave contadorItens alone, so they do not use up item places, although linhasNota
        // counts them.
        case TLinhaCorpoNota::Observacao: EscreverNaLinha(l.texto, m_layout.linhaNotas); return;
        case TLinhaCorpoNota::Agrupamento:
            // Here l.item is an index into agrupamentos, not a row of the item query, which is why
            // the page break does not move the item cursor for this type. The pointer stays good
            // only while that list is unchanged.
            m_n.agrupamento = &m_n.agrupamentos.at(l.item);
            escreverLinhas(m_layout.agrupamento, m_layout.linhaItens);
            m_n.quantidadeTotal += m_n.agrupamento->quantidade;
            ++m_n.contadorItens;
            return;
        case TLinhaCorpoNota::ResumoCesta:
            // The summary takes an item place but adds nothing to the total quantity.
            escreverLinhas(m_layout.resumoCesta, m_layout.linhaItens);
            ++m_n.contadorItens;
            return;
        case TLinhaCorpoNota::ComponenteCesta:
        case TLinhaCorpoNota::Item:
            // The cursor must be on the item before its plan is built, since the segments read the
            // current row.
            m_itens.irPara(l.item);
            escreverLinhas(l.tipo == TLinhaCorpoNota::Item ? m_layout.item : m_layout.componenteCesta, m_layout.linhaItens);
            m_n.quantidadeTotal += m_itens.decimal(QStringLiteral("nfiqtde"));
            ++m_n.contadorItens;
            // The continuation lines are written without testing for a break, so an item and its
            // continuations stay on the same form, even when they run past the limit. Each takes
            // an item place.
            for (const QString &s : l.seguintes) {
                EscreverNaLinha(s, m_layout.linhaItens);
                ++m_n.contadorItens;
            }
            return;
        }
    }

    // a one-line plan of the body written at the body's line
    void escreverLinhas(const TPlanoNota &plano, int linha)
    {
        // Only the segments are used: the plan line's own target, condition and uncounted mark
        // have no effect here. The first body line is padded down to the given line and later
        // ones, already past it, follow at once.
        for (const TLinhaNota &l : plano) EscreverNaLinha(montarSegmentos(l.segmentos, m_n), linha);
    }

    void quebrarPagina(bool entreNotas)
    {
        // a layout without a mark line carries it in its continuation footer
        const QString marca = entreNotas && !m_layout.marcaNotas.isEmpty() ? m_layout.marcaNotas : m_layout.marcaItens;
        // The order matters: mark and continuation footer belong to the old form, then comes the
        // form feed, and the page number grows before the new header prints it. That header also
        // restarts both counters.
        if (!marca.isEmpty()) EscreverNaLinha(marca, m_layout.linhaMarca);
        ImprimirRodape(2);
        if (m_saida.impressora() || m_layout.avancoQuebraNoArquivo) m_dados += '\x0c';
        ++m_n.pagina;
        ImprimirCabecalho();
    }

    QVariantList chaveNota() const
    {
        // This order is the parameter order of the instalment, count and CFOP statements, and the
        // layout's item statement receives it too.
        return {m_n.nfInteiro("nfnum"), m_n.nfTexto("nfserie"), m_n.nfInteiro("nfparcod"), m_n.nfInteiro("nfempparcod")};
    }

    // Loads everything the form shows before a single line is written: CFOP, party, notes,
    // instalments, items, carrier and order. Then it builds m_corpo and counts its lines and
    // pages. The order of the steps matters because the layout's functions called along the way
    // read what earlier steps left in m_n.
    void PrepararNota(TResultadoNotasTexto &r)
    {
        const QVariantList chave = chaveNota();
        // CFOP
        m_cfop.definirParametros(chave);
        m_cfop.executar();
        m_cfop.primeiro();
        // Two different codes give "Diversos", the single code 5102 gives "5102", and items
        // without a code give "0".
        m_n.cfop = ValorInteiro(m_cfop.valor(0)) > 1 ? QStringLiteral("Diversos") : QString::number(ValorInteiro(m_cfop.valor(1)));
        // the customer: each party of the run read once
        const int parceiro = m_n.nfInteiro("nfparcod");
        // Consecutive invoices of the same party keep the pointers already set; the start value -1
        // makes the first invoice load its own.
        if (m_parceiro != parceiro) {
            auto cliente = m_clientes.find(parceiro);
            if (cliente == m_clientes.end()) {
                TClienteNota c;
                c.linha = std::make_unique<TConsulta>(kConsultaCliente);
                c.linha->definirParametros(parceiro);
                c.linha->executar();
                c.linha->primeiro();
                c.substituto = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(ufie, '') from uf where ufsigla = :0"),
                                                          textoColuna(c.linha.get(), "munufsigla")));
                cliente = m_clientes.emplace(parceiro, std::move(c)).first;
            }
            // Points into a map node that is never erased during the run, so it survives the
            // insertion of further parties.
            m_n.cliente = cliente->second.linha.get();
            m_n.substituto = cliente->second.substituto;
            m_parceiro = parceiro;
        }
        // notes
        QStringList fontes;
        const QString tipo = m_n.nfTexto("opnftopnfcod").trimmed();
        // In this mode only DF counts as a return, so an AR gets neither its own notes nor the
        // supplier's messages.
        const bool aposBranco = m_layout.observacao == TObservacaoNota::DevolucaoAposBranco;
        const bool devolucao = aposBranco ? tipo == QLatin1String("DF") : ehDevolucao(tipo);
        if (!aposBranco && (m_layout.observacao == TObservacaoNota::Sempre || devolucao)) fontes << m_n.nfTexto("nfobs");
        // The single blank becomes an empty line between the invoice's notes and the messages; the
        // mode tested above puts the notes below it.
        fontes << QStringLiteral(" ");
        if (aposBranco && devolucao) fontes << m_n.nfTexto("nfobs");
        if (m_layout.mensagensFiscais != TMensagensFiscaisNota::Nenhuma) {
            // A return takes the supplier's messages whatever the layout's choice; other invoices
            // take all messages or just those of a customer marked "S".
            TConsulta &q = devolucao ? m_fornecedor
                           : m_layout.mensagensFiscais == TMensagensFiscaisNota::TodasOuFornecedor ? m_todas
                                                                                                   : m_contribuinte;
            // Reorders the key, number, series, party, company, into party, number, series,
            // company, as the message statements expect.
            q.definirParametros(QVariantList{chave.value(2), chave.value(0), chave.value(1), chave.value(3)});
            q.executar();
            for (q.primeiro(); !q.eof(); q.proximo()) fontes << q.texto(QStringLiteral("nfigtmens"));
        }
        fontes << m_mensagemEmpresa;
        if (m_layout.observacao == TObservacaoNota::Ultima) fontes << m_n.nfTexto("nfobs");
        if (m_layout.notasFinais) fontes << m_layout.notasFinais(m_n);
        QString notas = fontes.join(QStringLiteral("\r\n"));
        if (m_layout.removerAcentosNotas) notas = RemoverAcentos(notas, false, false);
        // A layout with its own notes replaces the whole text gathered above, and the accent
        // removal does not reach it.
        QStringList linhasNotas = m_layout.notasProprias ? QuebrarTexto(m_layout.notasProprias(m_n), m_layout.larguraNotas, false, m_layout.notasPropriasVazias)
                                                         : QuebrarTexto(notas, m_layout.larguraNotas, true, true);
        if (m_layout.linhaEmBrancoAntesNotas) linhasNotas.prepend(QStringLiteral(" "));
        // instalments and items
        m_parcelas.definirParametros(chave);
        // Instalments and items are run before the layout's functions below, which may walk
        // through them.
        m_parcelas.executar();
        m_itens.definirParametros(chave);
        m_itens.executar();
        m_itens.primeiro();
        // items per form of the operation's layout (checked before the run)
        m_n.itensPorFormulario = itensPorFormulario(m_n.nfInteiro("nfopnfcod"), m_n.nfInteiro("nfempparcod"));
        // carrier of the loading (or the invoice's carrier, else its driver), each read once
        m_n.transportadora = m_layout.transportadoraDaNota
                                 ? &lerUmaVez(m_transportadoras, kConsultaTransportadoraNota,
                                              {m_n.nfInteiro("nftranspcod") >= 1 ? m_n.nfInteiro("nftranspcod") : m_n.nfInteiro("nfmotcod")})
                                 : &lerUmaVez(m_transportadoras, kConsultaTransportadora, {m_n.nfInteiro("nfpvcarcod"), m_n.nfInteiro("nfempparcod")});
        // Any value other than "C", an empty one included, gives "2".
        m_n.fretePagador = m_n.nfTexto("nftf").trimmed() == QLatin1String("C") ? QStringLiteral("1") : QStringLiteral("2");
        // the order of the first item
        m_n.pedido = {};
        // m_n is reused for the whole run, so what belongs to one invoice is cleared here;
        // lidosNaExecucao is not cleared, as it is meant to last.
        m_n.valores.clear();
        m_n.agrupamentos.clear();
        m_n.agrupamento = nullptr;
        // Reads the first row, where the cursor was left after running the items. An invoice
        // without items gives 0, and then no order is looked up.
        const int pedidoPrimeiro = m_itens.vazia() ? 0 : m_itens.inteiro(QStringLiteral("nfippcod"));
        m_n.pedidoUltimoItem = 0;
        if (!m_itens.vazia()) {
            // Visits the last row for its order and goes back to the first, so that the layout's
            // functions start from there.
            m_itens.irPara(m_itens.quantidadeLinhas() - 1);
            m_n.pedidoUltimoItem = m_itens.inteiro(QStringLiteral("nfippcod"));
            m_itens.primeiro();
        }
        if (pedidoPrimeiro > 0) {
            const TConsulta &pedido = lerUmaVez(m_pedidos, kConsultaPedido, {pedidoPrimeiro, m_n.nfInteiro("nfempparcod")});
            if (!pedido.eof()) {
                m_n.pedido.representante = pedido.inteiro(QStringLiteral("pvparcod"));
                m_n.pedido.nome = pedido.texto(QStringLiteral("pardes"));
                m_n.pedido.pedidoCliente = pedido.texto(QStringLiteral("pvpedcli"));
                m_n.pedido.remessa = pedido.texto(QStringLiteral("pvcodrem"));
                m_n.pedido.celular = pedido.texto(QStringLiteral("parcel"));
                const QDate d = dataColuna(&pedido, "pvdlanc");
                m_n.pedido.data = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            }
        }
        // Runs after the queries are loaded and before the body is built, so values stored here
        // can be used by the functions called below.
        if (m_layout.preparar) m_layout.preparar(m_n);
        // the body: items (or the layout's own), then the notes lines
        m_corpo.clear();
        // The layout may supply the whole body; otherwise there is one entry per item row, holding
        // the row number used later to move the cursor.
        if (m_layout.corpo) m_corpo = m_layout.corpo(m_n);
        else
            for (int i = 0; i < m_itens.quantidadeLinhas(); ++i) m_corpo.append({TLinhaCorpoNota::Item, i, {}, {}});
        // These lines become notes lines like the others, so they share the notes' target line and
        // their rule for breaks.
        if (m_layout.linhasAposNotas) linhasNotas << m_layout.linhasAposNotas(m_n);
        if (m_layout.linhasAntesNotas) linhasNotas = m_layout.linhasAntesNotas(m_n) + linhasNotas;
        for (const QString &l : linhasNotas) m_corpo.append({TLinhaCorpoNota::Observacao, -1, l, {}});
        // Counts all that the body takes: 10 items, one of them with 2 continuation lines, and 3
        // notes lines give 15, plus the layout's extras. ImprimirNota compares this number with
        // the form's capacity to allow the exact fit.
        m_n.linhasNota = int(m_corpo.size()) + (m_layout.linhasExtras ? m_layout.linhasExtras(m_n) : 0);
        for (const TLinhaCorpoNota &l : m_corpo) m_n.linhasNota += int(l.seguintes.size());
        m_n.totalPaginas = TotalPaginasNota(m_corpo, m_n.itensPorFormulario, m_layout.folgaQuebra, m_n.linhasNota);
        // instalments that do not fit the form, told at the end of the run
        // (a form that lists some kinds only leaves the others off too)
        const int listadas = m_parcelas.quantidadeLinhas();
        int parcelas = listadas;
        // A layout's own statement may list fewer instalments than the invoice has, so the full
        // number is counted separately.
        if (!m_layout.consultaParcelas.isEmpty()) {
            m_contarParcelas.definirParametros(chave);
            m_contarParcelas.executar();
            m_contarParcelas.primeiro();
            parcelas = ValorInteiro(m_contarParcelas.valor(0));
        }
        // The layout's explicit capacity wins; without it the grid gives it, such as 3 per line by
        // 2 lines for 6. With neither, -1 turns the report off.
        const int cabem = m_layout.parcelasCabem >= 0 ? m_layout.parcelasCabem
                          : m_layout.parcelas.grupo.isEmpty() ? -1
                                                                : m_layout.parcelas.porLinha * m_layout.parcelas.maxLinhas;
        // Reports instalments beyond the grid as well as those the statement left out. With room
        // for 6, 4 listed and 5 existing, 5 exceeds the smaller value 4 and the invoice is
        // reported. Number 1234 of series 1 appears as "001234-1 (5 parcelas)".
        if (cabem >= 0 && parcelas > std::min(cabem, listadas))
            r.parcelasOmitidas << QStringLiteral("%1-%2 (%3 parcelas)")
                                      .arg(m_n.nfInteiro("nfnum"), 6, 10, QLatin1Char('0'))
                                      .arg(m_n.nfTexto("nfserie").trimmed())
                                      .arg(parcelas);
    }

    // Remembers the value for each operation and company. The lowest layout code is taken, as in
    // VerificarItensPorFormulario; the two must agree, or the check would approve a different form
    // from the one used.
    int itensPorFormulario(int operacao, int empresa)
    {
        const QString chave = QStringLiteral("%1/%2").arg(operacao).arg(empresa);
        auto it = m_itensPorForm.constFind(chave);
        if (it != m_itensPorForm.cend()) return *it;
        const int n = ValorInteiro(SelecionarValor(QStringLiteral("select elqinf from el join eol on eolopnfcod = :0 and eolempparcod = :1 "
                                                                  "and eollaycod = ellaycod and eolempparcod = elempparcod order by ellaycod limit 1"),
                                                   QVariantList{operacao, empresa}));
        m_itensPorForm.insert(chave, n);
        return n;
    }

    // A register's statement (carrier, order) run once per run for each set of values; its
    // result stays on its first row.
    using TLidas = std::map<QString, std::unique_ptr<TConsulta>>;
    // The key holds the parameters but not the statement, so a map must serve one statement only.
    // m_transportadoras respects this because the layout, fixed for the run, chooses between its
    // two. The result is shared, hence the const reference, and it stays valid while the map
    // lives.
    static const TConsulta &lerUmaVez(TLidas &lidas, const QString &sql, const QVariantList &parametros)
    {
        QString chave;
        for (const QVariant &p : parametros) chave += p.toString() + QLatin1Char('/');
        auto it = lidas.find(chave);
        if (it == lidas.end()) {
            auto q = std::make_unique<TConsulta>(sql);
            q->definirParametros(parametros);
            q->executar();
            q->primeiro();
            it = lidas.emplace(chave, std::move(q)).first;
        }
        return *it->second;
    }

    // Owns the party's query, so the row m_n points to lives as long as the run.
    struct TClienteNota {
        std::unique_ptr<TConsulta> linha;
        QString substituto;   // the issuer's registration in the party's state
    };

    const TLayoutNotaTexto &m_layout;
    TSaidaTexto &m_saida;
    TConsulta m_parcelas, m_itens, m_cfop, m_fornecedor, m_contribuinte, m_todas, m_contarParcelas;
    // These maps keep their nodes in place when they grow, and pointers and references to their
    // results rely on that.
    std::map<int, TClienteNota> m_clientes;
    TLidas m_transportadoras, m_pedidos;
    TNotaTexto m_n;
    QList<TLinhaCorpoNota> m_corpo;
    // The output of the invoice in progress, emptied by descarregar.
    QByteArray m_dados;
    QString m_mensagemEmpresa;
    QHash<QString, int> m_itensPorForm;
    // No party loaded yet.
    int m_parceiro = -1;
    int m_parcelasTotal = 0;
};

} // namespace

// Answers a layout's repeated lookups from memory: each statement with its parameters reaches the
// database once per run, and an empty answer is remembered too. Data changed during the run is not
// read again.
QVariant TNotaTexto::selecionarNaExecucao(const QString &sql, const QVariantList &parametros)
{
    QString chave = sql;
    // The separator character keeps lists apart that would otherwise join into the same text, such
    // as 1 and 23 against 12 and 3.
    for (const QVariant &p : parametros) chave += QLatin1Char('\x1f') + p.toString();
    auto it = lidosNaExecucao.constFind(chave);
    if (it == lidosNaExecucao.cend()) it = lidosNaExecucao.insert(chave, SelecionarValor(sql, parametros));
    return *it;
}

// These accessors read the row on which the shared query stands at the moment of the call, so an
// item's text is right only after irPara. Without a row, or for a column the query does not have,
// the text comes back empty.
QString TNotaTexto::nfTexto(const char *coluna) const { return textoColuna(nf, coluna); }
int TNotaTexto::nfInteiro(const char *coluna) const
{
    // Tests the row only; unlike the other accessors, it leaves the search for the column to the
    // query.
    if (!nf || nf->eof()) return 0;
    return nf->inteiro(QString::fromLatin1(coluna));
}
Decimal TNotaTexto::nfDecimal(const char *coluna) const { return decimalColuna(nf, coluna); }
QDate TNotaTexto::nfData(const char *coluna) const { return dataColuna(nf, coluna); }
QString TNotaTexto::clienteTexto(const char *coluna) const { return textoColuna(cliente, coluna); }
QString TNotaTexto::itemTexto(const char *coluna) const { return textoColuna(itens, coluna); }
Decimal TNotaTexto::itemDecimal(const char *coluna) const { return decimalColuna(itens, coluna); }
QString TNotaTexto::transportadoraTexto(const char *coluna) const { return textoColuna(transportadora, coluna); }
QString TNotaTexto::parcelaTexto(const char *coluna) const { return textoColuna(parcela, coluna); }
Decimal TNotaTexto::parcelaDecimal(const char *coluna) const { return decimalColuna(parcela, coluna); }
QDate TNotaTexto::parcelaData(const char *coluna) const { return dataColuna(parcela, coluna); }

// Refuses forms with fewer than 2 items before they reach the break rule. With 1 per form and a
// folga of 1 the limit would be 0, and contadorItens, which starts at 1, would break the form
// before each line of a longer invoice.
void VerificarItensPorFormulario(const TLayoutNotaTexto &layout, const QList<int> &notas)
{
    if (notas.isEmpty()) return;
    // One row per operation and capacity among the chosen invoices, however many invoices share
    // them.
    const auto q = AbrirConsulta(QStringLiteral("select distinct nfopnfcod, "
                                                "(select elqinf from el join eol on eolopnfcod = nfopnfcod and eolempparcod = nfempparcod "
                                                "and eollaycod = ellaycod and eolempparcod = elempparcod order by ellaycod limit 1) as qinf "
                                                "from nf where nfcod = any(cast(:0 as integer[])) order by nfopnfcod"),
                                 ArrayInteirosSQL(notas));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        // A null, from a missing layout or an empty field, is told apart from a number that is too
        // low so that the message can name the case.
        if (!q->nulo(1) && ValorInteiro(q->valor(1)) >= 2) continue;
        const QString valor = q->nulo(1) ? QStringLiteral("não informada") : QString::number(ValorInteiro(q->valor(1)));
        // Stops at the first operation that fails, in the order of their codes.
        throw Excecao(QStringLiteral("O layout %1 da operação %2 não tem uma quantidade de itens por formulário válida (%3; o mínimo é 2). "
                                     "Corrija o layout e imprima novamente.")
                          .arg(layout.codigo)
                          .arg(ValorInteiro(q->valor(0)))
                          .arg(valor));
    }
}

// Sends the setup once, then goes through the invoices in the query's order. The count is of
// invoices found, so a code that matches no row does not enter it.
TResultadoNotasTexto EscreverNotasFiscaisTexto(const TLayoutNotaTexto &layout, const QList<int> &notas, const QTime &hora, TSaidaTexto &saida)
{
    TResultadoNotasTexto r;
    TExecucaoNotaTexto ex(layout, hora, saida);
    ex.escreverSetup();
    TConsulta nf(kConsultaNotas);
    nf.definirParametros(ArrayInteirosSQL(notas));
    nf.executar();
    for (nf.primeiro(); !nf.eof(); nf.proximo()) {
        ex.ImprimirNota(nf, r);
        ++r.notas;
        // The form feed has to enter the buffer before the flush, or it would leave with the next
        // invoice and be lost after the last one.
        ex.avancoNota();
        ex.descarregar();
    }
    return r;
}

// Repeats the break rule of ImprimirNota without printing, so the total is known when the first
// header goes out. With 20 per form and a folga of 1, 25 plain items take 19 and 6 places: 2
// pages.
int TotalPaginasNota(const QList<TLinhaCorpoNota> &corpo, int itensPorFormulario, int folgaQuebra, int linhasNota)
{
    // A negative linhasNota means that the caller has no count of its own, and the entries of the
    // body are used.
    if ((linhasNota >= 0 ? linhasNota : corpo.size()) == itensPorFormulario) return 1;
    int paginas = 1, contador = 1;
    for (const TLinhaCorpoNota &l : corpo) {
        if (contador > itensPorFormulario - folgaQuebra) {
            ++paginas;
            contador = 1;
        }
        // Notes can open a page but do not fill one; an item takes one place plus one for each
        // continuation line.
        if (l.tipo != TLinhaCorpoNota::Observacao) contador += 1 + int(l.seguintes.size());
    }
    return paginas;
}

QString MensagemNotasFiscaisImpressas(int quantidade)
{
    // Zero also takes the plural form.
    return quantidade == 1 ? QStringLiteral("Foi impressa 1 Nota Fiscal.") : QStringLiteral("Foram impressas %1 Notas Fiscais.").arg(quantidade);
}

QString MensagemParcelasOmitidas(const QStringList &notas, int cabem)
{
    // Separate sentence for the singular; cabem is the number that fits the form.
    if (cabem == 1)
        return QStringLiteral("O formulário comporta 1 parcela; as demais não foram impressas nas notas fiscais: %1.").arg(notas.join(QStringLiteral(", ")));
    return QStringLiteral("O formulário comporta %1 parcelas; as demais não foram impressas nas notas fiscais: %2.")
        .arg(cabem)
        .arg(notas.join(QStringLiteral(", ")));
}

QString MensagemBoletosOmitidos(const QStringList &notas, int cabem)
{
    // A negative capacity means that no limit is known, and the parenthesis is left out.
    const QString limite = cabem >= 0 ? QStringLiteral(" (até %1)").arg(cabem) : QString();
    return QStringLiteral("O formulário lista só as parcelas de boleto%1; as demais não foram impressas nas notas fiscais: %2.")
        .arg(limite, notas.join(QStringLiteral(", ")));
}

// These three builders differ in the alignment letter alone. The function is moved into the
// segment and called later, for each line built, so it must not hold references to short-lived
// data.
TSegmentoNota SegEsq(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta) { return {largura, 'e', corta, std::move(valor)}; }
TSegmentoNota SegDir(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta) { return {largura, 'd', corta, std::move(valor)}; }
TSegmentoNota SegCen(int largura, std::function<QString(const TNotaTexto &)> valor, bool corta) { return {largura, 'c', corta, std::move(valor)}; }
TSegmentoNota SegBrancos(int largura)
{
    // The value already has the full width in blanks, so it does not depend on padding.
    return {largura, 'n', false, [largura](const TNotaTexto &) { return QString(largura, QLatin1Char(' ')); }};
}
TSegmentoNota SegTexto(const QString &texto)
{
    // Width 0 because the text gives the segment its length. It is captured by value, so the
    // segment outlives the caller's string.
    return {0, 'n', false, [texto](const TNotaTexto &) { return texto; }};
}
