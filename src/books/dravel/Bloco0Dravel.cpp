// Block 0 of the Dravel fiscal file: the company, the accountant, the supplier of the system,
// the participants, the items with the program's REG4 and REG5, the natures of operation and
// the complementary information.
#include "books/dravel/ContextoDravel.h"

#include "books/dravel/GruposCFOPDravel.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TratamentoTexto.h"

namespace {

using namespace CamposDravel;

const QString kBloco0Dravel = QStringLiteral("0");

// Reduces a code to its digits without leading zeros before fitting it to the width: "00123"
// becomes "123", "000" stops at "0", and a text without digits also counts as "0".
QString Zeros(const QString &texto, int largura)
{
    QString d = ApenasNumeros(texto);
    while (d.size() > 1 && d.startsWith(u'0')) d.remove(0, 1);
    return CodigoTextoLFPD(d.isEmpty() ? QStringLiteral("0") : d, largura);
}

// Writes the records that occur once per file. Two single-row queries feed them, one for the
// company as a party and one for its accountant, and the supplier comes from the context's
// parameters. Empty strings in the lists hold the place of fields that are not filled; removing
// one would shift the fields after it.
void Registros0000a0125(TContextoDravel &ctx)
{
    TSqlDravel s;
    s.t(QStringLiteral("select par.pardes, par.parcnpjcpf, par.parierg, mun.munufsigla, mun.muncod, mun.muncodibge, par.parfan, "
                       "par.parcep, par.parrua, par.parbai, par.parfone, par.parfax, par.paremail "
                       "from par join mun on par.parmuncod = mun.muncod and par.parcod = "))
        .p(ctx.p.empresa);
    auto q = ctx.abrir(s);
    // a company without its row or municipality still gets the records, their fields empty
    const bool ha = !q->vazia();
    // Columns are fetched by their position in the select, from 0, so a change to the select list
    // must be carried into every c(n) below.
    auto c = [&](int i) { return ha ? T(*q, i) : QString(); };
    // Index 1 gives "01"; every other index falls back to "00".
    const QString finalidade = ctx.p.finalidade == 1 ? QStringLiteral("01") : QStringLiteral("00");
    ctx.memo(QStringLiteral("REGISTRO 0000: ABERTURA DO ARQUIVO DIGITAL E IDENTIFICACAO DO CONTRIBUINTE"));
    ctx.gravar(kBloco0Dravel, {QStringLiteral("0000"), QStringLiteral("LFPD"), QStringLiteral("003"), QStringLiteral("002"), finalidade,
                        DataLFPD(ctx.p.inicio), DataLFPD(ctx.p.fim), QStringLiteral("0"), QStringLiteral("0"), c(0), c(1), QString(), QString(),
                        c(3), c(2), c(5), QString(), QString(), QStringLiteral("N")});
    ctx.memo(QStringLiteral("REGISTRO 0001: ABERTURA DO BLOCO 0"));
    ctx.gravar(kBloco0Dravel, {QStringLiteral("0001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO 0005: DADOS COMPLEMENTARES DO CONTRIBUINTE"));
    ctx.gravar(kBloco0Dravel, {QStringLiteral("0005"), c(6), ApenasNumeros(c(7)), c(8), QString(), QString(), c(9), QString(), QString(), c(10), c(11),
                        c(12)});

    ctx.memo(QStringLiteral("REGISTRO 0100: DADOS DO CONTABILISTA"));
    TSqlDravel e;
    e.t(QStringLiteral("select emp_cont_nome, emp_cont_cnpj, emp_cont_cpf, emp_cont_crc, emp_cont_uf, emp_cont_cep, emp_cont_rua, "
                       "emp_cont_bairro, emp_cont_fone, emp_cont_fax, emp_cont_email from emp where empparcod = "))
        .p(ctx.p.empresa);
    auto qe = ctx.abrir(e);
    const bool haEmp = !qe->vazia();
    // Same guard as for the company: without an emp row, record 0100 is still written with its
    // fields empty.
    auto ce = [&](int i) { return haEmp ? T(*qe, i) : QString(); };
    ctx.gravar(kBloco0Dravel, {QStringLiteral("0100"), ce(0), ce(1), ce(2), ce(3), ce(4), ce(5), ce(6), QString(), QString(), ce(7), QString(), QString(),
                        ce(8), ce(9), ce(10)});
    ctx.memo(QStringLiteral("REGISTRO 0125: DADOS DO TECNICO/EMPRESA"));
    // GerarArquivoFiscalDravel has already filled in and checked the supplier, so the fields are
    // written as they stand.
    const TDadosFornecedorSistema &f = ctx.p.fornecedor;
    ctx.gravar(kBloco0Dravel, {QStringLiteral("0125"), f.nome, f.cnpj, f.cpfTecnico, f.telefone, QString(), f.email});
}

// The columns of a participant, from par (alias par), mun and pais.
const QString kColunasParticipante = QStringLiteral(
    "select par.parcod, par.pardes, par.parcnpjcpf, mun.mundes, "
    "case when mun.muncodibge = 9999999 then '' else mun.munufsigla end as uf, par.parierg, "
    "case when mun.muncodibge = 9999999 then 0 else mun.muncodibge end as ibge, par.parcep, par.parrua, par.parbai, par.parfone, "
    "par.parfax, pais.paiscodibge ");
// a party without municipality or country is still a participant of the documents it is in
const QString kJuncoesParticipante = QStringLiteral(" left join pais on pais.paiscod = par.parpaiscod left join mun on mun.muncod = par.parmuncod ");

// Gathers the parties of the invoices, the freight senders, the recipients in cte and the service
// customers into one query. The three main selects share the same column text, so their columns
// line up and UNION merges a party found in several sources; someone who is both an invoice party
// and a service customer is written once.
void Participantes0150(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE"));
    ctx.memo(QStringLiteral("REGISTRO 0175: ENDERECO POR PARTICIPANTE"));
    TSqlDravel q;
    q.t(QStringLiteral("select * from (") + kColunasParticipante + TContextoDravel::origemNotas()
        + QStringLiteral("join par on par.parcod = nf.nfparcod") + kJuncoesParticipante + QStringLiteral("where"));
    ctx.filtroNotas(q, false);
    q.t(QStringLiteral(" union ") + kColunasParticipante + QStringLiteral("from par") + kJuncoesParticipante
        + QStringLiteral("where par.parcod in (select cfrete.cfrete_remetente_cod from cfrete where"));
    ctx.empresaPeriodo(q, QStringLiteral("cfrete.cfrete_empparcod"), QStringLiteral("cfrete.cfrete_demi"));
    q.t(QStringLiteral("union select cte.ctedestparcod from cte join ctexml on ctexml.ctexmlctecod = cte.ctecod where"));
    ctx.empresaPeriodo(q, QStringLiteral("cte.cteempparcod"), QStringLiteral("cte.ctedtemi"));
    // A cte row counts only when its ctesta is not 'AA' and at least one of the four protocol
    // numbers is filled; coalesce makes a null count as empty. Naturezas0400 repeats this
    // condition, and the two must change together so that participants and natures come from the
    // same documents.
    q.t(QStringLiteral("and coalesce(cte.ctesta, '') <> 'AA' and (coalesce(ctexml.ctexml_infdeneg_nprot, '') <> '' "
                       "or coalesce(ctexml.ctexml_infinut_nprot, '') <> '' or coalesce(ctexml.ctexml_infcanc_nprot, '') <> '' "
                       "or coalesce(ctexml.ctexml_infprot_nprot, '') <> '')) union ")
        + kColunasParticipante + QStringLiteral("from serv join par on par.parcod = serv.servcliparcod") + kJuncoesParticipante
        + QStringLiteral("where"));
    ctx.empresaPeriodo(q, QStringLiteral("serv.servempparcod"), QStringLiteral("serv.servcadhorario"));
    q.t(QStringLiteral(") x order by parcod"));
    auto c = ctx.abrir(q);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        const QString doc = T(*c, 2), ie = T(*c, 5);
        // Three conditions must hold together: a document of 14 or 11 characters, a registration
        // that is not null, and one that is not exactly "ISENTO".
        const bool contribuinte = (doc.size() == 14 || doc.size() == 11) && !c->valor(5).isNull() && ie != QLatin1String("ISENTO");
        // The document's length chooses its field: 14 characters go to the fifth, 11 to the sixth,
        // and with another length both stay empty. A missing country or municipality code goes
        // through Zeros as "0".
        ctx.gravar(kBloco0Dravel, {QStringLiteral("0150"), Codigo10(T(*c, 0)), T(*c, 1), Zeros(T(*c, 12), 5), doc.size() == 14 ? doc : QString(),
                            doc.size() == 11 ? doc : QString(), QString(), QString(), T(*c, 4), ie, QString(), Zeros(T(*c, 6), 7), QString(),
                            QString()});
        // The address record carries no participant code, so it has to come right after the 0150
        // it belongs to.
        ctx.gravar(kBloco0Dravel, {QStringLiteral("0175"), Zeros(T(*c, 7), 8), T(*c, 8), QString(), QString(), T(*c, 9), QString(), QString(), T(*c, 10),
                            T(*c, 11), T(*c, 3), QStringLiteral("1"), contribuinte ? QStringLiteral("1") : QStringLiteral("0"),
                            QStringLiteral("0"), QString()});
    }
}

// Builds an SQL expression, not a value: cst is pasted in as a column name and evaluated per row.
// Under 'LR', '02' gives '3', '03' gives '4' and the rest, null included, '2'. Under 'LP' the
// result is '1' whatever the cst, and another or missing regime gives an empty text.
QString RegimeFederal(const QString &cst)
{
    return QStringLiteral("case regtrib.regtribtipo when 'LR' then case ") + cst
           + QStringLiteral(" when '02' then '3' when '03' then '4' else '2' end when 'LP' then '1' else '' end");
}

// Lists the products on the invoices and the services provided in the period, and writes three
// records for each row. Both halves of the union must keep the same 13 columns in the same order,
// as the records pick them by position, 0 to 12. The casts give both halves equal types, and UNION
// merges only rows that are equal in every column.
void Itens0200(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0200: TABELA DE IDENTIFICACAO DO ITEM"));
    TSqlDravel q;
    // The lateral join takes a single unit per product, the 'P' row with the lowest uvecod, since
    // several units would yield several rows for one product. The left joins keep products that
    // lack stock data, a unit or a tax group. The cost is estcustocompra when positive, otherwise
    // estcustoreal: 0 and 12.50 give 12.50.
    q.t(QStringLiteral("select * from (select pro.procod::text as codigo, pro.prodes::text as descricao, uve.uveun::text as un, "
                       "pro.proncm::text as ncm, est.estgenero::text as genero, gt.gtaliqicms::numeric as aliq, "
                       "gt.gtpercredbc::numeric as percred, gt.gtcstcod::text as cst, est.estcstpiscofinscod::text as cstpis, "
                       "cstpiscofins.cstpiscofins_cstdevol::text as cstdevol, est.estnatreceita::text as natreceita, "
                       "case when est.estcustocompra > 0 then est.estcustocompra else coalesce(est.estcustoreal, 0) end::numeric as custo, ")
        + RegimeFederal(QStringLiteral("est.estcstpiscofinscod")) + QStringLiteral(" as regime") + TContextoDravel::origemNotas()
        + QStringLiteral("join nfi on nfi.nfinfcod = nf.nfcod and nfi.nfinfempparcod = nf.nfempparcod "
                         "join pro on pro.procod = nfi.nfiprocod "
                         "left join est on est.estprocod = pro.procod and est.estempparcod = nfi.nfinfempparcod "
                         "left join emp on emp.empparcod = nf.nfempparcod left join regtrib on regtrib.regtribcod = emp.empregtribcod "
                         "left join lateral (select u.uveun from uve u where u.uveprocod = nfi.nfiprocod and u.uvetipo = 'P' "
                         "order by u.uvecod limit 1) uve on true "
                         "left join cstpiscofins on cstpiscofins.cstpiscofins_cod = est.estcstpiscofinscod "
                         "and cstpiscofins.cstpiscofins_regtribcod = regtrib.regtribcod "
                         "left join trib on trib.tribregtribcod = regtrib.regtribcod and trib.tribncm = pro.proncm "
                         "and trib.tribuforig = 'DF' and trib.tribufdest = 'DF' left join gt on gt.gtcod = trib.tribgtcod where"));
    ctx.filtroNotas(q, false);
    // A service takes its tax group from the operation: opnfgtcode when company and customer are
    // in the same state, opnfgtcodi otherwise. A customer with no known state also gets
    // opnfgtcodi, because comparing with null is not true. Columns without a counterpart for
    // services are filled with constants.
    q.t(QStringLiteral(" union select proserv.proservcod::text, proserv.proservdes::text, proserv.proservun::text, proserv.proservncm::text, "
                       "''::text, gt.gtaliqicms::numeric, gt.gtpercredbc::numeric, gt.gtcstcod::text, opnf.opnfpis_cst::text, '98'::text, ''::text, "
                       "0::numeric, ")
        + RegimeFederal(QStringLiteral("opnf.opnfpis_cst"))
        + QStringLiteral(" from serv join servi on servi.serviservcod = serv.servcod and servi.serviservempparcod = serv.servempparcod join proserv on proserv.proservcod = servi.serviproservcod "
                         "join opnf on opnf.opnfcod = serv.servopnfcod "
                         "left join par pe on pe.parcod = serv.servempparcod left join mun me on me.muncod = pe.parmuncod "
                         "left join cli on cli.cliparcod = serv.servcliparcod left join mun mc on mc.muncod = cli.climuncodent "
                         "left join gt on gt.gtcod = case when me.munufsigla = mc.munufsigla then opnf.opnfgtcode else opnf.opnfgtcodi end "
                         "left join emp on emp.empparcod = serv.servempparcod left join regtrib on regtrib.regtribcod = emp.empregtribcod "
                         "where"));
    ctx.empresaPeriodo(q, QStringLiteral("serv.servempparcod"), QStringLiteral("serv.servcadhorario"));
    // The codes were cast to text, so they sort as text: "10" comes before "2".
    q.t(QStringLiteral(") x order by codigo"));
    auto c = ctx.abrir(q);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        ctx.gravar(kBloco0Dravel, {QStringLiteral("0200"), Codigo10(T(*c, 0)), T(*c, 1), T(*c, 4), QString()});
        // The list starts as 59 empty strings and only the positions named below are filled, so
        // the record keeps its length whatever the item lacks.
        QStringList r4(59);
        // Positions count from 1, as in the record, and are lowered by one when stored: 59 goes to
        // index 58, the last. A number above 59 would fall outside the list. The regime fills both
        // 48 and 49, and the two PIS/COFINS codes fill 51 and 52 and again 53 and 54.
        const QList<QPair<int, QString>> campos = {
            {1, QStringLiteral("REG4")}, {2, T(*c, 2)}, {3, V(*c, 11)}, {4, QStringLiteral("0,00")}, {5, ApenasNumeros(T(*c, 3))},
            {6, QStringLiteral("0")}, {7, QStringLiteral("9")}, {8, QStringLiteral("0,00")}, {10, QStringLiteral("0")}, {14, T(*c, 7)},
            {15, V(*c, 5)}, {16, V(*c, 6)}, {17, QStringLiteral("0")}, {19, QStringLiteral("0")}, {23, QStringLiteral("52")},
            {24, QStringLiteral("0")}, {43, QStringLiteral("0")}, {44, QStringLiteral("0")}, {48, T(*c, 12)}, {49, T(*c, 12)},
            {51, T(*c, 8)}, {52, T(*c, 9)}, {53, T(*c, 8)}, {54, T(*c, 9)}, {55, QStringLiteral("01")}, {56, T(*c, 10)},
            {59, QStringLiteral("0")}};
        for (const auto &[n, valor] : campos) r4[n - 1] = valor;
        ctx.gravar(kBloco0Dravel, r4);
        // Neither REG4 nor REG5 names the item, so both must follow its 0200 before the next item
        // starts.
        ctx.gravar(kBloco0Dravel, {QStringLiteral("REG5"), QStringLiteral("DF"), QStringLiteral("0"), V(*c, 5)});
    }
}

// Lists the operations used by invoices, freight bills, cte and services. An invoice's operation
// enters when at least one of its items has a registered CFOP from the group list, however many
// items match. UNION leaves one row per operation even when several sources use it.
void Naturezas0400(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO 0400: TABELA DE NATUREZA DA OPERACAO"));
    TSqlDravel q;
    q.t(QStringLiteral("select * from (select opnf.opnfcod, opnf.opnfdes") + TContextoDravel::origemNotas()
        + QStringLiteral("where exists (select 1 from nfi join cfop on cfop.cfopcod = nfi.nficfopcod where nfi.nfinfcod = nf.nfcod "
                         "and nfi.nfinfempparcod = nf.nfempparcod and nfi.nficfopcod "))
        .grupo(GruposCFOPDravel::ListaCFOPsAtoCotepe())
        .t(QStringLiteral(") and"));
    ctx.filtroNotas(q, true);
    // The other three sources only supply codes to the "in" list, and the description is read from
    // opnf, so a document without an operation code adds no row.
    q.t(QStringLiteral(" union select opnf.opnfcod, opnf.opnfdes from opnf where opnf.opnfcod in (select cfrete.cfrete_opnfcod from cfrete where"));
    ctx.empresaPeriodo(q, QStringLiteral("cfrete.cfrete_empparcod"), QStringLiteral("cfrete.cfrete_demi"));
    q.t(QStringLiteral("union select cte.cteopnfcod from cte join ctexml on ctexml.ctexmlctecod = cte.ctecod where"));
    ctx.empresaPeriodo(q, QStringLiteral("cte.cteempparcod"), QStringLiteral("cte.ctedtemi"));
    q.t(QStringLiteral("and coalesce(cte.ctesta, '') <> 'AA' and (coalesce(ctexml.ctexml_infdeneg_nprot, '') <> '' "
                       "or coalesce(ctexml.ctexml_infinut_nprot, '') <> '' or coalesce(ctexml.ctexml_infcanc_nprot, '') <> '' "
                       "or coalesce(ctexml.ctexml_infprot_nprot, '') <> '') union select serv.servopnfcod from serv where"));
    ctx.empresaPeriodo(q, QStringLiteral("serv.servempparcod"), QStringLiteral("serv.servcadhorario"));
    q.t(QStringLiteral(")) x order by opnfcod"));
    auto c = ctx.abrir(q);
    for (c->primeiro(); !c->eof(); c->proximo()) ctx.gravar(kBloco0Dravel, {QStringLiteral("0400"), T(*c, 0), T(*c, 1)});
}

} // namespace

// Writes the records of block 0 in ascending order and closes the block last, after which nothing
// more may be written to it.
void EscreverBloco0Dravel(TContextoDravel &ctx)
{
    Registros0000a0125(ctx);
    Participantes0150(ctx);
    Itens0200(ctx);
    Naturezas0400(ctx);
    ctx.memo(QStringLiteral("REGISTRO 0450: TABELA DE INFORMAÇÃO COMPLEMENTAR/OBSERVAÇÃO"));
    // Only adjustments above zero are declared. The description is padded with blanks or cut to
    // exactly 100 characters: one of 30 gains 70 blanks, one of 120 loses its last 20 characters.
    for (const TAjusteDravel &a : AjustesDravel(ctx, false))
        if (a.valor > Decimal(0)) ctx.gravar(kBloco0Dravel, {QStringLiteral("0450"), a.codigo, a.descricao.leftJustified(100, u' ', true)});
    ctx.memo(QStringLiteral("REGISTRO 0990: ENCERRAMENTO DO BLOCO 0"));
    ctx.encerrarBloco(kBloco0Dravel);
}
