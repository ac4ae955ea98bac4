/*
 * Turns query rows into complete NF-e notes in memory. Preencher walks the rows and splits them by
 * invoice: iniciarNota reads the header from the first row, adicionarItem adds each row as an item
 * with its taxes and totals, and finalizarNota closes the note with volumes, payment, additional
 * information and key. These methods share m_nota, the note being built, with m_dados and m_somas
 * as its scratch data, all reset per invoice. Items rely on header values such as the issuer's
 * regime and the recipient's state, so the header must be filled first. An unknown tax code raises
 * an exception and ends the whole fill.
 */
#include "fiscal/edocs/nfe/PreenchimentoNFe.h"

#include "fiscal/edocs/nfe/EscritorNFe.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/Acentos.h"
#include "framework/text/TratamentoTexto.h"

#include <QCoreApplication>
#include <QSet>

namespace {

const int kMaxObsCont = 9;

// Replaces the recipient's name when tpAmb is 2.
QString nomeHomologacao() { return QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"); }

// An entry of the additional information is kept only with a value.
bool temValorObs(const QString &v)
{
    const QString t = v.trimmed();
    return !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("0");
}

// Tax groups hold their values as text, so d2 and d4 set the decimals at the moment a tag is
// added: two for amounts, four for rates and quantities.
QString d2(const Decimal &d) { return d.paraTexto(2); }
QString d4(const Decimal &d) { return d.paraTexto(4); }

// "11" and "3333-4444" give "1133334444". A result with fewer than 6 or more than 14 digits is
// dropped entirely, not cut, since part of a number would be a wrong number.
QString telefone(const QString &ddd, const QString &fone)
{
    const QString f = ApenasNumeros(ddd) + ApenasNumeros(fone);
    return f.size() >= 6 && f.size() <= 14 ? f : QString();
}

// Restores leading zeros lost in storage: "1310-100" becomes "01310100". Longer input keeps its
// last eight digits, and input without digits stays empty rather than becoming "00000000".
QString cep(const QString &texto)
{
    const QString c = ApenasNumeros(texto);
    return c.isEmpty() ? QString() : c.rightJustified(8, QLatin1Char('0')).right(8);
}

// Without a usable date the result is an invalid QDateTime, which callers test with isValid(). A
// missing time alone becomes midnight.
QDateTime dataHora(const QDate &d, const QTime &t)
{
    if (!d.isValid() || EhDataVazia(d)) return {};
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

// Wider than the codes the query sorts into groups: 49 and above are accepted here and take the
// "Outr" group in pisCofins.
const QSet<QString> &cstsPisCofinsConhecidos()
{
    static const QSet<QString> s = {
        QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
        QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("49"),
        QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
        QStringLiteral("55"), QStringLiteral("56"), QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("62"),
        QStringLiteral("63"), QStringLiteral("64"), QStringLiteral("65"), QStringLiteral("66"), QStringLiteral("67"),
        QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("73"), QStringLiteral("74"),
        QStringLiteral("75"), QStringLiteral("98"), QStringLiteral("99")};
    return s;
}

const QSet<QString> &csosnsConhecidos()
{
    static const QSet<QString> s = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("201"),
                                    QStringLiteral("202"), QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("400"),
                                    QStringLiteral("500"), QStringLiteral("900")};
    return s;
}

} // namespace

// Accents go first, then simplified() trims the ends and reduces each run of white space, line
// breaks included, to one space. Callers cut with left() afterwards, so the limit counts cleaned
// characters.
QString LimparTextoNFe(const QString &texto) { return RemoverAcentos(texto).simplified(); }

// The dot becomes a space before RemoverEspacos runs, so "Ped.Interno" and "Plano Pag." leave no
// dot in the field name.
QString CampoObservacaoNFe(const QString &nome)
{
    QString s = RemoverAcentos(nome, false, false);
    s.remove(QLatin1Char('%'));
    s.replace(QLatin1Char('.'), QLatin1Char(' '));
    return RemoverEspacos(s);
}

// Returns the trimmed code only if its length and check digit fit, otherwise an empty text, so an
// internal bar code does not reach the note as a GTIN.
QString GTINValido(const QString &codigo)
{
    const QString g = codigo.trimmed();
    if (!(g.size() == 8 || g.size() == 12 || g.size() == 13 || g.size() == 14)) return {};
    // isDigit() also accepts digits of other scripts, hence the extra limit to ASCII.
    for (QChar c : g)
        if (!c.isDigit() || c.unicode() > 127) return {};
    int soma = 0;
    // Weights 3 and 1 alternate from the digit left of the check digit, which makes one loop serve
    // all four lengths. "12345670": 7*3+6+5*3+4+3*3+2+1*3 = 60, so the check digit is 0. The outer
    // % 10 is needed for exactly this case, where 10 - 0 would give 10.
    for (int i = g.size() - 2, peso = 3; i >= 0; --i, peso = peso == 3 ? 1 : 3) soma += g.at(i).digitValue() * peso;
    return (10 - soma % 10) % 10 == g.back().digitValue() ? g : QString();
}

TPreenchimentoNFe::TPreenchimentoNFe(const TConfiguracaoNFe &config, TParametrosPreenchimentoNFe parametros)
    : m_cfg(config), m_par(std::move(parametros))
{
}

// Closes a note when nfcod changes, so the rows of one invoice must be adjacent; a split invoice
// would become two notes. atual = 0 means that no note is open, so real codes must not be 0. The
// last note has no following change and is closed after the loop. With no rows the result is an
// empty list.
QList<TNotaNFe> TPreenchimentoNFe::Preencher(TConsulta &q)
{
    m_notas.clear();
    int atual = 0;
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const int nfcod = q.inteiro(QStringLiteral("nfcod"));
        if (nfcod != atual) {
            if (atual) finalizarNota();
            iniciarNota(q);
            atual = nfcod;
        }
        adicionarItem(q);
    }
    if (atual) finalizarNota();
    return std::exchange(m_notas, {});
}

// Reads the invoice-level columns from the row the query stands on and does not move it; Preencher
// hands the same row to adicionarItem next. The three resets keep items, totals and weights of the
// previous invoice out of this one.
void TPreenchimentoNFe::iniciarNota(TConsulta &q)
{
    m_nota = TNotaNFe();
    m_dados = DadosNota();
    m_somas = Somas();
    TNotaNFe &n = m_nota;
    n.nfcod = q.inteiro(QStringLiteral("nfcod"));

    TIdeNFe &i = n.ide;
    i.cUF = q.inteiro(QStringLiteral("emi_cUF"));
    i.nNF = q.inteiro(QStringLiteral("nNF"));
    // Reuses the random part of the key already recorded, so generating an invoice again does not
    // draw a new code. Only an invoice without a usable key gets a fresh one.
    const QString cNF = CodigoNumericoDaChave(q.texto(QStringLiteral("nfechave_atual")));
    i.cNF = cNF.isEmpty() ? SortearCodigoNumericoNFe(i.nNF) : cNF;
    i.natOp = LimparTextoNFe(q.texto(QStringLiteral("natOp"))).left(60);
    i.serie = q.texto(QStringLiteral("serie")).trimmed().toInt();
    const QTime hora = q.dataHora(QStringLiteral("nfcadhorario")).time();
    i.dhEmi = dataHora(q.data(QStringLiteral("dEmi")), hora);
    const QVariant hs = q.valor(QStringLiteral("hSaiEnt"));
    // A missing exit time falls back to the registration time, the same one used for the issue. An
    // exit earlier than the issue is then dropped rather than sent.
    i.dhSaiEnt = dataHora(q.data(QStringLiteral("dSaiEnt")), hs.isValid() ? hs.toTime() : hora);
    if (i.dhSaiEnt.isValid() && i.dhSaiEnt < i.dhEmi) i.dhSaiEnt = {};
    i.tpNF = q.inteiro(QStringLiteral("tpNF"));
    i.cMunFG = q.inteiro(QStringLiteral("emi_cMun"));
    i.tpImp = m_cfg.tpImp;
    // The caller counts emission types from 0, the layout from 1: 0 becomes 1 (normal), 3 becomes
    // 4 and 4 becomes 5.
    i.tpEmis = m_par.tipoEmissao + 1;
    i.tpAmb = m_cfg.tpAmb;
    m_dados.devolucaoFornecedor = q.texto(QStringLiteral("ehDevolucaoFornecedor")) == QLatin1String("S");
    // Purpose 4 marks a return, and finalizarNota then writes a payment without value. The flag
    // also lets icms supply a missing CSOSN.
    i.finNFe = m_dados.devolucaoFornecedor ? 4 : 1;
    i.procEmi = 0;
    i.verProc = QStringLiteral("Zorvane");
    // Contingency time and reason belong to contingency emission only, so a normal note leaves
    // both unset.
    if (i.tpEmis != 1) {
        i.dhCont = m_par.contingencia;
        i.xJust = m_par.justificativa.trimmed().left(256);
    }

    TEmitenteNFe &e = n.emitente;
    e.CNPJ = ApenasAlfanumericos(q.texto(QStringLiteral("emi_CNPJ")));
    e.xNome = LimparTextoNFe(q.texto(QStringLiteral("emi_xNome"))).left(60);
    e.xFant = LimparTextoNFe(q.texto(QStringLiteral("emi_xFant"))).left(60);
    e.ender.xLgr = LimparTextoNFe(q.texto(QStringLiteral("emi_xLgr"))).left(60);
    e.ender.nro = LimparTextoNFe(q.texto(QStringLiteral("emi_nro")));
    e.ender.xCpl = LimparTextoNFe(q.texto(QStringLiteral("emi_xCpl")));
    e.ender.xBairro = LimparTextoNFe(q.texto(QStringLiteral("emi_xBairro"))).left(60);
    e.ender.cMun = q.inteiro(QStringLiteral("emi_cMun"));
    e.ender.xMun = LimparTextoNFe(q.texto(QStringLiteral("emi_xMun"))).left(60);
    e.ender.UF = LimparTextoNFe(q.texto(QStringLiteral("emi_UF")));
    e.ender.CEP = cep(q.texto(QStringLiteral("emi_CEP")));
    e.ender.fone = telefone(q.texto(QStringLiteral("emi_dddfone")), q.texto(QStringLiteral("emi_fone")));
    e.IE = ApenasNumeros(q.texto(QStringLiteral("emi_IE")));
    e.CRT = q.inteiro(QStringLiteral("emp_crt"));
    // icms chooses its whole set of tax groups by this value, so anything outside 1 to 4 is
    // treated as the normal regime.
    if (e.CRT < 1 || e.CRT > 4) e.CRT = 3;

    TDestinatarioNFe &d = n.dest;
    const QString doc = ApenasAlfanumericos(q.texto(QStringLiteral("dest_CNPJ")));
    const QString ieDest = q.texto(QStringLiteral("dest_IE")).trimmed();
    d.ender.xLgr = LimparTextoNFe(q.texto(QStringLiteral("dest_xLgr"))).left(60);
    d.ender.nro = LimparTextoNFe(q.texto(QStringLiteral("dest_nro")));
    d.ender.xCpl = LimparTextoNFe(q.texto(QStringLiteral("dest_xCpl")));
    d.ender.xBairro = LimparTextoNFe(q.texto(QStringLiteral("dest_xBairro"))).left(60);
    d.ender.cMun = q.inteiro(QStringLiteral("dest_cMun"));
    d.ender.xMun = LimparTextoNFe(q.texto(QStringLiteral("dest_xMun"))).left(60);
    d.ender.UF = LimparTextoNFe(q.texto(QStringLiteral("dest_UF")));
    d.ender.CEP = cep(q.texto(QStringLiteral("dest_CEP")));
    d.ender.fone = telefone(q.texto(QStringLiteral("dest_dddfone")), q.texto(QStringLiteral("dest_fone")));
    d.email = q.texto(QStringLiteral("dest_email")).trimmed();
    if (m_cfg.tpAmb == 2) {
        // the test environment's rules: fixed name, the authority's test CNPJ, no IE
        d.xNome = nomeHomologacao();
        d.CNPJ = QStringLiteral("99999999000191");
        d.IE.clear();
        d.indIEDest = 9;
    } else {
        d.xNome = LimparTextoNFe(q.texto(QStringLiteral("dest_xNome"))).left(60);
        // Eleven characters make a CPF; every other length, empty included, goes to CNPJ.
        if (doc.size() == 11) d.CPF = doc;
        else d.CNPJ = doc;
        d.IE = ApenasNumeros(ieDest);
        // "ISENTO" is tested on the raw text because its digits-only form is empty, like that of a
        // missing registration. Results: "ISENTO" gives 2, no digits gives 9, a number gives 1.
        if (ieDest.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) d.indIEDest = 2;
        else d.indIEDest = d.IE.isEmpty() ? 9 : 1;
    }
    // Needs both addresses filled above. Recipient in "EX" gives 3 (abroad), the issuer's own
    // state gives 1, any other state gives 2.
    i.idDest = d.ender.UF == QLatin1String("EX") ? 3 : (d.ender.UF == e.ender.UF ? 1 : 2);
    // A recipient with a CPF, or one that is not an ICMS taxpayer (9), counts as a final consumer.
    // In the test environment indIEDest is 9, so the result is 1 there.
    i.indFinal = (!d.CPF.isEmpty() || d.indIEDest == 9) ? 1 : 0;

    const QVariant devol = q.valor(QStringLiteral("nfdevolnfcod"));
    // Only an invoice that stores the code of a returned one gets a reference.
    if (devol.isValid()) referenciar(devol.toInt());
    cobrar(q);

    m_dados.opnfcpr = q.texto(QStringLiteral("opnfcpr")).trimmed();
    m_dados.carregamento = q.texto(QStringLiteral("carregamento"));
    m_dados.fantasia = q.texto(QStringLiteral("dest_xParcod")) + QStringLiteral(" - ") + q.texto(QStringLiteral("dest_xFant")).trimmed();
    m_dados.rcades = q.texto(QStringLiteral("rcades")).trimmed();
    m_dados.rcacel = q.texto(QStringLiteral("rcacel")).trimmed();
    m_dados.pvcod = q.texto(QStringLiteral("pvcod"));
    m_dados.obs = q.texto(QStringLiteral("nfobs"));
    m_dados.motNome = q.texto(QStringLiteral("mot_xNome"));
    m_dados.motCPF = q.texto(QStringLiteral("mot_CPF"));
    m_dados.pedcli = q.texto(QStringLiteral("pedcli"));
    m_dados.plano = q.texto(QStringLiteral("plano"));
    // the invoice's own weights and volumes count once; without them the items' packaging
    m_dados.pesoBruto = q.decimal(QStringLiteral("nf_pesobruto"));
    m_dados.pesoLiquido = q.decimal(QStringLiteral("nf_pesoliq"));
    m_dados.volumes = q.decimal(QStringLiteral("nfvol"));

    TTransporteNFe &t = n.transp;
    t.modFrete = q.inteiro(QStringLiteral("modFrete"));
    const QString cnpjTransp = q.texto(QStringLiteral("transp_CNPJ")).trimmed();
    // The query writes '0' for a missing document, so the length tells a real one (11 or 14
    // digits) from the filler. Vehicle data is read inside this block and is therefore left out
    // when there is no carrier.
    if (cnpjTransp.size() > 10) {
        t.temTransportadora = true;
        const QString docT = ApenasAlfanumericos(cnpjTransp);
        if (docT.size() == 11) t.transporta.CPF = docT;
        else t.transporta.CNPJ = docT;
        t.transporta.xNome = LimparTextoNFe(q.texto(QStringLiteral("transp_xNome"))).left(60);
        const QString ieT = q.texto(QStringLiteral("transp_IE")).trimmed();
        t.transporta.IE = ieT.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ISENTO") : ApenasNumeros(ieT);
        // Undoes the query's '0' filler, which would otherwise appear as a registration number.
        if (t.transporta.IE == QLatin1String("0")) t.transporta.IE.clear();
        t.transporta.xEnder = LimparTextoNFe(q.texto(QStringLiteral("transp_xEnder"))).left(60);
        t.transporta.xMun = LimparTextoNFe(q.texto(QStringLiteral("transp_xMun"))).left(60);
        const QString ufT = LimparTextoNFe(q.texto(QStringLiteral("transp_UF")));
        // The query's '.' for a missing state fails the two-letter test and is left empty.
        t.transporta.UF = ufT.size() == 2 ? ufT : QString();
        t.placa = ApenasAlfanumericos(q.texto(QStringLiteral("vei_placa")));
        t.UFVeiculo = LimparTextoNFe(q.texto(QStringLiteral("vei_UF")));
        t.RNTC = LimparTextoNFe(q.texto(QStringLiteral("vei_rntc")));
    }
}

// Adds at most one reference to the note. The returned invoice must belong to the same company and
// have an nfe row; otherwise nothing is added and no error is raised.
void TPreenchimentoNFe::referenciar(int nfdevolnfcod)
{
    auto r = AbrirConsulta(QStringLiteral("select ufcodibge, nfdtemi, parcnpjcpf, nfnum, nfserie, nfechave from nf "
                                          "join nfe on nfenfcod = nfcod join par on parcod = nfparcod "
                                          "join mun on muncod = parmuncod join uf on ufsigla = munufsigla "
                                          "where nfcod = :0 and nfempparcod = :1"),
                           {nfdevolnfcod, m_cfg.empresa});
    if (r->vazia() || r->inteiro(QStringLiteral("nfnum")) <= 0) return;
    TReferenciaNFe ref;
    const QString chave = r->texto(QStringLiteral("nfechave")).trimmed();
    // The access key alone identifies the returned invoice, so the other fields are filled only
    // when there is no key. The "NFe" prefix is removed because refNFe takes the bare key.
    if (!chave.isEmpty()) {
        ref.refNFe = chave.startsWith(QLatin1String("NFe")) ? ChaveSemPrefixo(chave) : chave;
    } else {
        ref.cUF = r->inteiro(QStringLiteral("ufcodibge"));
        // Year and month in two digits each: March 2024 gives "2403".
        ref.AAMM = r->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("yyMM"));
        ref.CNPJ = ApenasAlfanumericos(r->texto(QStringLiteral("parcnpjcpf")));
        ref.serie = r->texto(QStringLiteral("nfserie")).trimmed().toInt();
        ref.nNF = r->inteiro(QStringLiteral("nfnum"));
    }
    m_nota.ide.refs.append(ref);
}

// Called after nfcod is set, since the search uses it. The instalments become m_nota.dup, and
// whether that list is empty later decides the form of payment in finalizarNota.
void TPreenchimentoNFe::cobrar(TConsulta &q)
{
    // the invoice's receivable title, found by the invoice itself (or, for titles written
    // without it, by party, number and series as separate values)
    auto c = AbrirConsulta(QStringLiteral("select cprpgdvenc, cprpgv, cprpgtccod from cpr "
                                          "join cprpg on cprcod = cprpgcprcod and cprpgcprempparcod = cprempparcod "
                                          "where cprempparcod = :0 and (cprnfcod = :1 or (cprnfcod is null and cprparcod = :2 "
                                          "and cprdocnum = :3 and trim(cprdocserie) = trim(:4))) "
                                          "order by cprpgdvenc, cprpgcod"),
                           {m_cfg.empresa, m_nota.nfcod, q.inteiro(QStringLiteral("nfparcod")), q.inteiro(QStringLiteral("nfnum")),
                            q.texto(QStringLiteral("nfserie"))});
    if (c->vazia()) return;
    // Read before the loop, so the charge type comes from the first instalment, the one due
    // earliest. A code below 1 gives ".", which temValorObs treats as no value.
    const int tc = c->inteiro(QStringLiteral("cprpgtccod"));
    m_dados.cobranca = tc < 1 ? QStringLiteral(".")
                              : ValorTexto(SelecionarValor(QStringLiteral("select (case when tcdes is null then '.' else tcdes end) as tcdes "
                                                                          "from tc where tccod =:0"),
                                                           tc));
    int n = 0;
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TDuplicataNFe d;
        // Numbers the instalments "001", "002" and so on in due-date order. vOrig and vLiq grow by
        // the same amount, so the two stay equal here.
        d.nDup = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
        d.dVenc = c->data(QStringLiteral("cprpgdvenc"));
        d.vDup = c->decimal(QStringLiteral("cprpgv"));
        m_nota.vOrig += d.vDup;
        m_nota.vLiq += d.vDup;
        m_nota.dup.append(d);
    }
}

// Builds the item from the current row, adds it to the note's totals and appends it last. nItem is
// taken from the list size before the append, so items count from 1 without gaps.
void TPreenchimentoNFe::adicionarItem(TConsulta &q)
{
    TItemNFe it;
    it.nItem = m_nota.det.size() + 1;
    if (m_cfg.codigoProduto == 0) it.cProd = q.texto(QStringLiteral("cProd_cod"));
    else if (m_cfg.codigoProduto == 1) it.cProd = LimparTextoNFe(q.texto(QStringLiteral("cProd_ref")));
    // The same code serves the commercial and the taxable unit; an invalid bar code leaves both
    // empty.
    it.cEAN = GTINValido(q.texto(QStringLiteral("cEAN")));
    it.cEANTrib = it.cEAN;
    it.xProd = LimparTextoNFe(q.texto(QStringLiteral("xProd"))).left(120);
    it.NCM = ApenasNumeros(q.texto(QStringLiteral("proncm")));
    it.CFOP = q.texto(QStringLiteral("CFOP"));
    it.uCom = LimparTextoNFe(q.texto(QStringLiteral("uCom"))).left(6);
    it.uTrib = it.uCom;
    it.qCom = q.decimal(QStringLiteral("qCom"));
    // Taxable unit, quantity and unit price are copied from the commercial ones, so both pairs
    // multiply to the same product value.
    it.qTrib = it.qCom;
    it.vUnCom = q.decimal(QStringLiteral("vUnCom"));
    it.vUnTrib = it.vUnCom;
    it.vProd = q.decimal(QStringLiteral("vProd"));
    it.vDesc = q.decimal(QStringLiteral("vDesc"));
    it.vFrete = q.decimal(QStringLiteral("frete_vFrete"));
    it.vOutro = q.decimal(QStringLiteral("vOutro"));
    // This CFOP gets the fuel group. The state of consumption comes from the recipient, which
    // iniciarNota has already filled.
    if (it.CFOP == QLatin1String("6661")) {
        it.temCombustivel = true;
        it.comb.cProdANP = QStringLiteral("650101001");
        it.comb.descANP = it.xProd.left(95);
        it.comb.UFCons = m_nota.dest.ender.UF;
    }
    icms(it, q);
    const Decimal vIPI = q.decimal(QStringLiteral("ipi_vIPI"));
    // Without an IPI amount the group stays empty, and the total further down grows by zero or
    // less.
    if (vIPI > Decimal(0)) {
        it.ipi.grupo = QStringLiteral("IPITrib");
        it.ipi.add(QStringLiteral("CST"), q.texto(QStringLiteral("ipi_CST")));
        it.ipi.add(QStringLiteral("vBC"), d2(q.decimal(QStringLiteral("ipi_vBC"))));
        it.ipi.add(QStringLiteral("pIPI"), d4(q.decimal(QStringLiteral("ipi_pIPI"))));
        it.ipi.add(QStringLiteral("vIPI"), d2(vIPI));
    }
    pisCofins(it, q);

    TTotalNFe &t = m_nota.total;
    // Adds up the text written into the group, not the query's value, so each total equals the sum
    // of the rounded amounts shown on the items. An empty answer adds nothing: an item with CST 40
    // has no vBC and leaves the base total as it was.
    auto somar = [](Decimal &soma, const TGrupoImpostoNFe &g, const char *tag) {
        const QString v = g.valor(QString::fromLatin1(tag));
        if (!v.isEmpty()) soma += Decimal::deTexto(v);
    };
    somar(t.vBC, it.icms, "vBC");
    somar(t.vICMS, it.icms, "vICMS");
    somar(t.vBCST, it.icms, "vBCST");
    somar(t.vST, it.icms, "vICMSST");
    t.vProd += it.vProd;
    t.vFrete += it.vFrete;
    t.vDesc += it.vDesc;
    t.vIPI += vIPI;
    somar(t.vPIS, it.pis, "vPIS");
    somar(t.vCOFINS, it.cofins, "vCOFINS");
    t.vOutro += it.vOutro;
    // The query repeats the invoice total on each row, so it is assigned; adding it would multiply
    // it by the number of items.
    t.vNF = q.decimal(QStringLiteral("vNF"));
    // Kept apart from the invoice's own weights; finalizarNota uses these sums only where the
    // invoice has none.
    m_somas.pesoBrutoItens += q.decimal(QStringLiteral("item_pesobruto"));
    m_somas.pesoLiquidoItens += q.decimal(QStringLiteral("item_pesoliq"));
    m_nota.det.append(it);
}

// The issuer's regime decides which code counts: CRT 1 and 4 use the CSOSN and return early, the
// others use the CST. Tags are added in layout order, with origin and code first, then own ICMS,
// then substitution, so the order of the add calls matters.
void TPreenchimentoNFe::icms(TItemNFe &it, TConsulta &q)
{
    TGrupoImpostoNFe &g = it.icms;
    auto v = [&](const char *alias) { return q.decimal(QString::fromLatin1(alias)); };
    const int crt = m_nota.emitente.CRT;
    if (crt == 1 || crt == 4) {
        // Simples Nacional (and MEI): the CSOSN groups, origin 0
        QString csosn = q.texto(QStringLiteral("CSOSN")).trimmed();
        // A return to the supplier may carry a CST but no CSOSN; it then takes 900, whose group
        // shows all the tax values of the return. In any other case a missing or unknown CSOSN
        // raises.
        if (m_dados.devolucaoFornecedor && !q.texto(QStringLiteral("icms_CST")).trimmed().isEmpty() && csosn.isEmpty())
            csosn = QStringLiteral("900");
        if (!csosnsConhecidos().contains(csosn)) throw TErroPreenchimentoNFe(QStringLiteral("Erro ao obter CSOSN: %1?").arg(csosn));
        // Several codes share a group, but the CSOSN tag keeps the item's own code: 400 is written
        // in ICMSSN102 with CSOSN 400, and 203 in ICMSSN202 with CSOSN 203.
        const QString grupoSN = csosn == QLatin1String("103") || csosn == QLatin1String("300") || csosn == QLatin1String("400")
                                    ? QStringLiteral("102")
                                    : (csosn == QLatin1String("203") ? QStringLiteral("202") : csosn);
        g.grupo = QStringLiteral("ICMSSN") + grupoSN;
        g.add(QStringLiteral("orig"), QStringLiteral("0"));
        g.add(QStringLiteral("CSOSN"), csosn);
        // For groups 201 and 202 the substitution tags are written with zero values instead of the
        // item's; only group 900 below reads the stored ones.
        auto st = [&] {
            g.add(QStringLiteral("modBCST"), QStringLiteral("4"));
            g.add(QStringLiteral("pMVAST"), d4(Decimal()));
            g.add(QStringLiteral("pRedBCST"), d4(Decimal()));
            g.add(QStringLiteral("vBCST"), d2(Decimal()));
            g.add(QStringLiteral("pICMSST"), d4(Decimal()));
            g.add(QStringLiteral("vICMSST"), d2(Decimal()));
        };
        auto credito = [&] {
            g.add(QStringLiteral("pCredSN"), d4(v("icms_pCredSN")));
            g.add(QStringLiteral("vCredICMSSN"), d2(v("icms_vCredICMSSN")));
        };
        // Groups 102 and 500 match no branch and keep just origin and CSOSN.
        if (grupoSN == QLatin1String("101")) {
            credito();
        } else if (grupoSN == QLatin1String("201")) {
            st();
            credito();
        } else if (grupoSN == QLatin1String("202")) {
            st();
        } else if (grupoSN == QLatin1String("900")) {
            g.add(QStringLiteral("modBC"), QStringLiteral("0"));
            g.add(QStringLiteral("vBC"), d2(v("icms_vBC")));
            g.add(QStringLiteral("pRedBC"), d4(v("icms_pRedBC")));
            g.add(QStringLiteral("pICMS"), d4(v("icms_pICMS")));
            g.add(QStringLiteral("vICMS"), d2(v("icms_vICMS")));
            g.add(QStringLiteral("modBCST"), QStringLiteral("4"));
            g.add(QStringLiteral("pMVAST"), d4(v("icms_pMVAST")));
            g.add(QStringLiteral("pRedBCST"), d4(v("icms_pRedBCST")));
            g.add(QStringLiteral("vBCST"), d2(v("icms_vBCST")));
            g.add(QStringLiteral("pICMSST"), d4(v("icms_pICMSST")));
            g.add(QStringLiteral("vICMSST"), d2(v("icms_vICMSST")));
            credito();
        }
        return;
    }
    // normal regime (CRT 3, and CRT 2 which the layout treats alike): the CST groups
    const QString cst = q.texto(QStringLiteral("icms_CST")).trimmed();
    const int grupo = q.inteiro(QStringLiteral("icms_CST_Grupo"));
    const int origem = q.inteiro(QStringLiteral("icms_orig"));
    const int modBC = q.inteiro(QStringLiteral("icms_modBC"));
    const int modBCST = q.inteiro(QStringLiteral("icms_modBCST"));
    auto base = [&](bool reducao) {
        // The query may also answer 9 or 999, which are not calculation modes of the layout. Only
        // 1 and 3 pass, and anything else is written as 3.
        g.add(QStringLiteral("modBC"), QString::number(modBC == 1 || modBC == 3 ? modBC : 3));
        if (reducao) g.add(QStringLiteral("pRedBC"), d4(v("icms_pRedBC")));
        g.add(QStringLiteral("vBC"), d2(v("icms_vBC")));
        g.add(QStringLiteral("pICMS"), d4(v("icms_pICMS")));
        g.add(QStringLiteral("vICMS"), d2(v("icms_vICMS")));
    };
    auto st = [&] {
        g.add(QStringLiteral("modBCST"), QString::number(modBCST == 5 ? 5 : 4));
        // With mode 5 the ST base is a set reference value, so margin and reduction do not apply
        // and are left out.
        if (modBCST != 5) {
            g.add(QStringLiteral("pMVAST"), d4(v("icms_pMVAST")));
            g.add(QStringLiteral("pRedBCST"), d4(v("icms_pRedBCST")));
        }
        g.add(QStringLiteral("vBCST"), d2(v("icms_vBCST")));
        g.add(QStringLiteral("pICMSST"), d4(v("icms_pICMSST")));
        g.add(QStringLiteral("vICMSST"), d2(v("icms_vICMSST")));
    };
    // CSTs 41 and 50 arrive here as group 40, so all three share ICMS40 and the CST tag tells them
    // apart.
    switch (grupo) {
    case 0: g.grupo = QStringLiteral("ICMS00"); break;
    case 10: g.grupo = QStringLiteral("ICMS10"); break;
    case 20: g.grupo = QStringLiteral("ICMS20"); break;
    case 30: g.grupo = QStringLiteral("ICMS30"); break;
    case 40: g.grupo = QStringLiteral("ICMS40"); break;
    case 51: g.grupo = QStringLiteral("ICMS51"); break;
    case 60: g.grupo = QStringLiteral("ICMS60"); break;
    case 70: g.grupo = QStringLiteral("ICMS70"); break;
    default: g.grupo = QStringLiteral("ICMS90"); break;
    }
    // Origins run from 0 to 8; a value outside that range is written as 0.
    g.add(QStringLiteral("orig"), QString::number(origem >= 0 && origem <= 8 ? origem : 0));
    g.add(QStringLiteral("CST"), cst);
    // Decides the content of each group: 20, 51 and 70 show the base reduction, 10, 30 and 70 the
    // substitution, and 30 has no own ICMS. Groups 40, 60 and the default add nothing beyond
    // origin and CST.
    switch (grupo) {
    case 0: base(false); break;
    case 10: base(false); st(); break;
    case 20: base(true); break;
    case 30: st(); break;
    case 51: base(true); break;
    case 70: base(true); st(); break;
    default: break;
    }
}

// One lambda builds both taxes, because they share the CST, the group and the base columns of the
// query; only the rate and value aliases differ. The tax name also forms the tags, so "PIS" gives
// "PISAliq", "pPIS" and "vPIS".
void TPreenchimentoNFe::pisCofins(TItemNFe &it, TConsulta &q)
{
    const QString cst = q.texto(QStringLiteral("pis_CST")).trimmed();
    const QString grupo = q.texto(QStringLiteral("pis_grupo"));
    auto montar = [&](TGrupoImpostoNFe &g, const char *nome, const char *aliq, const char *aliqProd, const char *valor) {
        // An empty CST is not in the list either, so an item without one stops the fill with this
        // message instead of producing an incomplete group.
        if (!cstsPisCofinsConhecidos().contains(cst))
            throw TErroPreenchimentoNFe(QStringLiteral("Erro ao encontrar o valor do CST %1\r\nValor Buscado : %2")
                                            .arg(QString::fromLatin1(nome), cst));
        const QString prefixo = QString::fromLatin1(nome);
        const QString tagAliq = QStringLiteral("p") + prefixo;
        const QString tagValor = QStringLiteral("v") + prefixo;
        g.add(QStringLiteral("CST"), cst);
        if (grupo == QLatin1String("Aliq")) {
            g.grupo = prefixo + QStringLiteral("Aliq");
            g.add(QStringLiteral("vBC"), d2(q.decimal(QStringLiteral("pis_vBC"))));
            g.add(tagAliq, d4(q.decimal(QString::fromLatin1(aliq))));
            g.add(tagValor, d2(q.decimal(QString::fromLatin1(valor))));
        } else if (grupo == QLatin1String("Qtde")) {
            g.grupo = prefixo + QStringLiteral("Qtde");
            g.add(QStringLiteral("qBCProd"), d4(q.decimal(QStringLiteral("pis_qBCProd"))));
            g.add(QStringLiteral("vAliqProd"), d4(q.decimal(QString::fromLatin1(aliqProd))));
            g.add(tagValor, d2(q.decimal(QString::fromLatin1(valor))));
        } else if (grupo == QLatin1String("NT")) {
            // An untaxed item carries the CST alone, so adicionarItem finds no value to add to the
            // totals.
            g.grupo = prefixo + QStringLiteral("NT");
        } else {
            // the other CSTs: the layout asks a base, a rate and the value
            g.grupo = prefixo + QStringLiteral("Outr");
            g.add(QStringLiteral("vBC"), d2(q.decimal(QStringLiteral("pis_vBC"))));
            g.add(tagAliq, d4(q.decimal(QString::fromLatin1(aliq))));
            g.add(tagValor, d2(q.decimal(QString::fromLatin1(valor))));
        }
    };
    montar(it.pis, "PIS", "pis_pPIS", "pis_vAliqProd", "pis_vPIS");
    montar(it.cofins, "COFINS", "cofins_pCOFINS", "cofins_vAliqProd", "cofins_vCOFINS");
}

// Runs after the last item, because weights and payment need the finished totals. The key is built
// once the identification is complete, and the note is appended only then, since the list receives
// a copy.
void TPreenchimentoNFe::finalizarNota()
{
    TNotaNFe &n = m_nota;
    TVolumeNFe vol;
    vol.qVol = m_dados.volumes;
    vol.esp = QStringLiteral("VOLUMES");
    vol.marca = QStringLiteral("DIVERSOS");
    vol.nVol = QStringLiteral("N/A");
    // Gross and net are decided separately. With an invoice weight of 0 and items of 12.5 and 7.5,
    // the volume shows 20; a positive invoice weight is used alone, not added to the items.
    vol.pesoB = m_dados.pesoBruto > Decimal(0) ? m_dados.pesoBruto : m_somas.pesoBrutoItens;
    vol.pesoL = m_dados.pesoLiquido > Decimal(0) ? m_dados.pesoLiquido : m_somas.pesoLiquidoItens;
    n.transp.vol = {vol};

    TPagamentoNFe p;
    // Tested before the instalments, so a return that has titles still declares no payment.
    if (n.ide.finNFe == 3 || n.ide.finNFe == 4) {
        p.tPag = QStringLiteral("90");   // returns carry no payment
    } else if (!n.dup.isEmpty()) {
        p.indPag = 1;
        p.tPag = QStringLiteral("99");
        // Payment type 99 needs a description. The charge type supplies it, and "Duplicata" stands
        // in when that is empty, "." or "0".
        p.xPag = temValorObs(m_dados.cobranca) ? LimparTextoNFe(m_dados.cobranca).left(60) : QStringLiteral("Duplicata");
        p.vPag = n.total.vNF;
    } else {
        p.vPag = n.total.vNF;
    }
    n.pag = {p};
    informacoesAdicionais();
    MontarChaveNFe(n);
    m_notas.append(n);
}

// Fills the note's free fields, in order of priority: once kMaxObsCont entries exist, later calls
// add nothing.
void TPreenchimentoNFe::informacoesAdicionais()
{
    auto &obs = m_nota.obsCont;
    auto adicionar = [&obs](const char *campo, const QString &texto) {
        // Empty values use up no place, so later entries move up. If all ten candidates of the
        // general layout have a value, the tenth, "Plano Pag.", is left out.
        if (!temValorObs(texto) || obs.size() >= kMaxObsCont) return;
        obs.append({CampoObservacaoNFe(QString::fromUtf8(campo)).left(20), texto.trimmed().left(60)});
    };
    QString textoObs = m_dados.obs;
    // "\r\n" is replaced first so that it becomes one space; handled character by character it
    // would leave two.
    textoObs.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Breaking at 55 keeps each line under the 60 characters at which adicionar cuts, so no words
    // are lost at that limit.
    const QStringList linhas = temValorObs(textoObs) ? QuebrarTexto(textoObs, 55, true, false) : QStringList();
    if (m_cfg.layoutDanfe == 7) {
        // This layout shows only the invoice's own remarks, as Obs1 to at most Obs9. The temporary
        // byte array lives until the call ends, so the pointer stays valid inside adicionar.
        for (int i = 0; i < linhas.size(); ++i) adicionar(QStringLiteral("Obs%1").arg(i + 1).toLatin1().constData(), linhas.at(i));
        return;
    }
    // Charge type and payment plan are shown only for operations marked 'S'.
    const bool geraContas = m_dados.opnfcpr == QLatin1String("S");
    adicionar("Carregamento", m_dados.carregamento);
    if (geraContas) adicionar("Cobranca", m_dados.cobranca);
    adicionar("Fantasia", m_dados.fantasia);
    QString rca = m_dados.rcades;
    if (temValorObs(m_dados.rcacel)) rca += QStringLiteral(" cel: ") + m_dados.rcacel;
    adicionar("RCA", rca);
    adicionar("Ped.Interno", m_dados.pvcod);
    // Here the remarks get at most two lines, about 110 characters; the rest of the text is not
    // shown.
    if (linhas.size() > 0) adicionar("Obs1", linhas.at(0));
    if (linhas.size() > 1) adicionar("Obs2", linhas.at(1));
    if (temValorObs(m_dados.motNome)) {
        const QString nome = LimparTextoNFe(m_dados.motNome);
        // Layouts 4 and 5 show the driver's name without the CPF. Elsewhere name and CPF form one
        // text, and the 60-character cut applies to both together.
        adicionar("Motorista", m_cfg.layoutDanfe == 4 || m_cfg.layoutDanfe == 5 ? nome : nome + QStringLiteral(" - CPF: ") + m_dados.motCPF);
    }
    adicionar("Ped.Cliente", m_dados.pedcli);
    if (geraContas) adicionar("Plano Pag.", m_dados.plano);
}
