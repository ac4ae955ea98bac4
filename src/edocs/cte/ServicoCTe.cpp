/*
 * Carries a list of CT-e codes through billing, XML generation, signing, transmission, query,
 * printing and cancellation. GerarXML bills each code, loads it with CarregarCTe, writes and
 * checks the XML, signs it, saves it and records its key; Enviar runs GerarXML first and then
 * transmits the result held in m_documentos. Consultar and Imprimir start from the recorded key
 * instead, so they need a CT-e that has been generated before. Configurar must succeed before work
 * that needs the settings, since cfg() raises otherwise. Public operations catch Excecao and pass
 * it to Notificar, which raises again when there is no listener.
 */
#include "edocs/cte/ServicoCTe.h"

#include "edocs/cte/DacteCTe.h"
#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/SchemaCTe.h"
#include "edocs/cte/ServicoCTeCancelamento.h"
#include "edocs/cte/ServicoCTeFaturar.h"
#include "edocs/cte/ServicoSefazCTe.h"
#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/LeituraExterna.h"
#include "framework/text/TratamentoTexto.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The CT-e with its company, recipient and one row per linked invoice that has its NF-e
// record and items with packagings; only a numbered CT-e ("FT") of the logged company.
const char *const kConsultaDadosCTe =
    "select emp_uf.ufcodibge as ide_cuf, emp_uf.ufsigla as ide_ufenv, emp_mun.muncodibge as emp_cmun, emp_mun.mundes as emp_xmun,"
    " emp_mun.munufsigla as emp_uf, ctecod, ctecfopcod, ctemodelo, cteserie, ctenum, opnfdes, ctedtemi, ctehrsai, cteobs,"
    " dest_mun.muncodibge as dest_cmun, dest_mun.mundes as dest_xmun, dest_mun.munufsigla as dest_uf,"
    " emp_par.pardes as emit_xnome, emp_par.parfan as emit_xfant, emp_par.parrua as emit_xlgr, emp_par.par_end_numero as emit_nro,"
    " emp_par.par_end_complemento as emit_xcpl, emp_par.parbai as emit_xbairro, emp_par.parcep as emit_cep,"
    " coalesce(emp_par.pardddfone, '') || coalesce(emp_par.parfone, '') as emit_fone, emp_pais.paiscodibge as emit_cpais,"
    " emp_pais.paisdes as emit_xpais, emp_par.parcnpjcpf as emit_cnpjcpf, emp_par.parierg as emit_ie, coalesce(emp.emp_crt, 3) as emit_crt,"
    // the delivery address, or the party's own where the customer has none
    " dest_par.pardes as dest_xnome, coalesce(nullif(trim(cliruaent), ''), dest_par.parrua) as dest_xlgr,"
    " coalesce(nullif(trim(clibaient), ''), dest_par.parbai) as dest_xbairro, coalesce(nullif(trim(clicepent), ''), dest_par.parcep) as dest_cep,"
    " dest_pais.paiscodibge as dest_cpais, dest_pais.paisdes as dest_xpais, dest_par.parcnpjcpf as dest_cnpjcpf,"
    " dest_par.parierg as dest_ie,"
    " coalesce(nullif(trim(clifoneent), ''), coalesce(dest_par.pardddfone, '') || coalesce(dest_par.parfone, '')) as dest_fone,"
    " seg_par.pardes as seg_xseg, cterespseguro as seg_respseg,"
    " ctevl, ctevlmerc, ctecstcod, ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, coalesce(ctexmlchave, '') as ctexmlchave,"
    " nfcod, nfnum, nfserie, coalesce(nfechave, '') as nfechave, round(coalesce(nfpesobruto, 0), 2) as nfpesobruto,"
    " (select coalesce(sum(round(uvepesobruto * nfiqtde, 2)), 0) from nfi join uve on nfiprocod = uveprocod and nfiuvecod = uvecod"
    "   where nfinfcod = nfcod) as uve_pesobruto,"
    " case when coalesce(nfvol, 0) > 0 then round(nfvol, 0) else case when coalesce(nfnumvol, 0) = 0 then 1 else round(nfnumvol, 0) end end as nfvol"
    " from cte"
    " join opnf on opnfcod = cteopnfcod"
    " join emp on ctecod = :0 and ctesta = 'FT' and empparcod = cteempparcod"
    " join par emp_par on emp_par.parcod = empparcod and empparcod = :1"
    " join mun emp_mun on emp_mun.muncod = emp_par.parmuncod"
    " join uf emp_uf on emp_uf.ufsigla = emp_mun.munufsigla"
    " left join pais emp_pais on emp_pais.paiscod = emp_par.parpaiscod"
    " join cli on cliparcod = ctedestparcod"
    " join par dest_par on dest_par.parcod = cliparcod"
    " join mun dest_mun on dest_mun.muncod = climuncodent"
    " left join pais dest_pais on dest_par.parpaiscod = dest_pais.paiscod"
    " join nf on nfctecod = ctecod and nfempparcod = cteempparcod"
    // an invoice without its NF-e record is still one the CT-e carries: refused by name below
    " left join nfe on nfenfcod = nfcod"
    " left join par seg_par on seg_par.parcod = ctesegparcod"
    " left join ctexml on ctexmlctecod = ctecod"
    // every carried invoice is listed, with or without items (its weight is then its own)
    " order by nfcod";

// Takes the single item line with the largest quantity over all invoices of the CT-e. Lines are
// not summed by product: two lines of 60 of one product lose to one line of 100 of another.
const char *const kProdutoPredominante =
    "select prodes from pro join nfi on nfiprocod = procod join nf on nfcod = nfinfcod and nfctecod = :0 order by nfiqtde desc limit 1";

// The layout's CST of the stored situation code (its last two digits; the origin is not
// part of a CT-e's CST).
QString cstCTe(const QVariant &valor)
{
    // The remainder by 100 drops the origin digit: "120" gives 20 and returns "20", while "0"
    // returns "00". Text that is not a number, or a remainder outside the list, is refused rather
    // than written to the XML.
    bool ok = false;
    const int c = valor.toString().trimmed().toInt(&ok);
    static const QList<int> conhecidos = {0, 20, 40, 41, 51, 60, 90};
    if (!ok || !conhecidos.contains(c % 100))
        throw Excecao(QStringLiteral("Não foi possível obter a CST com o valor: ") + valor.toString());
    return QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
}

// Goes through a number to restore leading zeros: "1310-100" becomes 1310100 and then "01310100".
// An empty or zero postcode gives empty text, and more than eight digits keep the last eight.
QString cepCTe(const QString &t)
{
    const QString d = ApenasNumeros(t);
    const qlonglong n = d.toLongLong();
    return n > 0 ? QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')).right(8) : QString();
}

// Keeps only the digits of a house number: "12A" gives "12", and "S/N", having none, gives "0".
QString nroCTe(const QString &t)
{
    const QString d = ApenasNumeros(t);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// A party's document and IE: a CPF without IE is "ISENTO"; the IE otherwise digits only
// ("ISENTO" kept).
void documentoParte(TParteCTe &p, const QString &cnpjcpf, const QString &ie, bool isentoParaCPF)
{
    // The digit count alone decides the kind of document: up to 11 digits is a CPF, more is a
    // CNPJ. Both are padded with zeros on the left, so a CNPJ stored as 13 digits gets its leading
    // zero back.
    const QString doc = ApenasNumeros(cnpjcpf);
    if (doc.size() <= 11) p.CPF = doc.rightJustified(11, QLatin1Char('0'));
    else p.CNPJ = doc.rightJustified(14, QLatin1Char('0'));
    const QString ieTexto = ie.trimmed();
    // Tested before the digits are extracted, because extraction would turn "ISENTO" into empty
    // text and lose the exemption.
    if (ieTexto.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) p.IE = QStringLiteral("ISENTO");
    else p.IE = ApenasNumeros(ieTexto);
    // a CPF (11 digits, punctuated or not) without IE
    if (isentoParaCPF && doc.size() <= 11 && p.IE.isEmpty()) p.IE = QStringLiteral("ISENTO");
}

// Trims the text and folds line breaks, tabs and repeated spaces into single spaces, so multi-line
// remarks reach the XML as one line.
QString textoCTe(const QString &t) { return t.simplified(); }


} // namespace

// Defined here and not in the header, where IServicoSefazCTe is only declared: destroying the
// unique_ptr that owns the client needs the complete type.
TServicoCTe::TServicoCTe() = default;
TServicoCTe::~TServicoCTe() = default;

void TServicoCTe::Notificar(const QString &texto, int tipo)
{
    // Callers often reach this from a catch block. Without a listener the error therefore leaves
    // the calling method, and statements after the call, such as the "return false" of GerarXML,
    // do not run.
    if (AoNotificar) AoNotificar(texto, tipo);
    else if (tipo == 1) throw Excecao(texto);
}

// Reducing the key to digits means a key with the "CTe" prefix and a bare one give the same file
// name.
QString TServicoCTe::NomeArquivoXML(const QString &chave) { return ApenasNumeros(chave) + QStringLiteral("-cte.xml"); }

void TServicoCTe::Configurar()
{
    try {
        // The message of a failed read is kept so that cfg() can repeat the real cause later, when
        // some operation asks for the settings.
        m_erroConfiguracao.clear();
        m_cfg = ConfigurarCTe(EmpresaAtual);
        // Drops the client built from the former settings; the next call of servico() builds one
        // with the new environment and certificate.
        m_servicoIni.reset();
    } catch (const Excecao &e) {
        m_erroConfiguracao = e.mensagem();
        Notificar(e.mensagem(), 1);
    }
}

const TConfiguracaoCTe &TServicoCTe::cfg() const
{
    // Raises the reason kept by Configurar, or the general text when Configurar has not been
    // called. Callers may use the returned reference without a further check.
    if (!m_cfg) throw Excecao(m_erroConfiguracao.isEmpty() ? QString::fromUtf8(MsgSemConfiguracaoCTe) : m_erroConfiguracao);
    return *m_cfg;
}

TArmazemCertificados &TServicoCTe::armazem()
{
    // The workstation's store is opened on first use only, so a store supplied beforehand through
    // DefinirArmazemCertificados is the one used.
    if (!m_armazem) m_armazem = TArmazemCertificados::DaEstacao();
    return *m_armazem;
}

IServicoSefazCTe *TServicoCTe::servico()
{
    // A supplied service takes precedence and stays owned by whoever supplied it. This path
    // returns without reading the settings, so a caller that requires them must call cfg() itself.
    if (m_servico) return m_servico;
    // The client is built once and reused until Configurar resets it, so a changed address or
    // time-out in the INI takes effect only after that.
    if (!m_servicoIni) {
        QSettings ini(m_ini.isEmpty() ? ArquivoININFe() : m_ini, QSettings::IniFormat);
        const QString url = ini.value(QStringLiteral("CTe/URL")).toString().trimmed();
        const int tempo = ini.value(QStringLiteral("CTe/TimeOut"), 30000).toInt();
        QSslConfiguration ssl;
        // The certificate store is consulted only for an https address; any other address leaves
        // the TLS settings at their defaults.
        if (url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) ssl = armazem().ConfiguracaoSSL(cfg().serieCertificado);
        // A time-out that is zero, negative or not a number falls back to 30000, the same value
        // used when the entry is absent.
        m_servicoIni = std::make_unique<TClienteSefazCTe>(url, cfg().tpAmb, tempo > 0 ? tempo : 30000, ssl);
    }
    return m_servicoIni.get();
}

QString TServicoCTe::ArquivoXML(const QString &chave, const QDate &emissao) const
{
    // The folder depends on the emission date, so writer and reader must pass the same one.
    // GerarXML takes it from the loaded document and Imprimir from ctedtemi, which is also the
    // source of the document's date.
    return QDir(PastaMensalCTe(cfg().pastaXml, emissao)).filePath(NomeArquivoXML(chave));
}

TDocumentoCTe TServicoCTe::CarregarCTe(int ctecod)
{
    // The result has one row per linked invoice, with the CT-e's own columns repeated in each.
    // Header, parties and values are read from the first row; only the cargo totals and NF-e keys
    // need the loop further down.
    const auto q = AbrirConsulta(QString::fromLatin1(kConsultaDadosCTe), {ctecod, EmpresaAtual});
    // No rows can mean several things: a wrong company, a CT-e not yet billed, a missing joined
    // record or no invoice. Only the last has a remedy the user can be told, so it is checked
    // separately.
    if (q->vazia()) {
        // the CT-e itself exists but carries no invoice: said so, the user links them first
        if (ExisteRegistro(QStringLiteral("select 1 from cte where ctecod = :0 and cteempparcod = :1"), {ctecod, EmpresaAtual}) &&
            !ExisteRegistro(QStringLiteral("select 1 from nf where nfctecod = :0 and nfempparcod = :1"), {ctecod, EmpresaAtual}))
            throw Excecao(QStringLiteral("O CT-e Código: %1 não tem nenhuma nota fiscal vinculada. Informe as notas fiscais transportadas e "
                                         "gere o XML novamente.").arg(ctecod));
        throw Excecao(QStringLiteral("Não foi possível encontrar dados para o CT-e Código: %1").arg(ctecod));
    }
    TDocumentoCTe d;
    d.ctecod = ctecod;
    // identification
    d.cUF = q->inteiro(QStringLiteral("ide_cuf"));
    d.CFOP = q->inteiro(QStringLiteral("ctecfopcod"));
    d.natOp = textoCTe(q->texto(QStringLiteral("opnfdes")));
    bool ok = false;
    // Model and series are stored as text but the document holds numbers; text that does not
    // convert is refused with the stored value in the message.
    d.mod = q->texto(QStringLiteral("ctemodelo")).trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("\"%1\" não é um modelo válido").arg(q->texto(QStringLiteral("ctemodelo"))));
    d.serie = q->texto(QStringLiteral("cteserie")).trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("\"%1\" não é uma série válida").arg(q->texto(QStringLiteral("cteserie"))));
    d.nCT = q->inteiro(QStringLiteral("ctenum"));
    const QDate emissao = q->data(QStringLiteral("ctedtemi"));
    const QTime hora = q->nulo(QStringLiteral("ctehrsai")) ? QTime(0, 0) : q->valor(QStringLiteral("ctehrsai")).toTime();
    // A missing or invalid departure time becomes midnight, and rebuilding the time from hour,
    // minute and second drops any fraction.
    d.dhEmi = QDateTime(emissao, hora.isValid() ? QTime(hora.hour(), hora.minute(), hora.second()) : QTime(0, 0));
    d.tpAmb = cfg().tpAmb;
    // The issue and the start of the carriage are both placed in the company's own municipality;
    // the end is the recipient's delivery municipality.
    d.cMunEnv = d.cMunIni = q->inteiro(QStringLiteral("emp_cmun"));
    d.xMunEnv = d.xMunIni = textoCTe(q->texto(QStringLiteral("emp_xmun")));
    d.UFEnv = d.UFIni = q->texto(QStringLiteral("ide_ufenv")).trimmed();
    d.cMunFim = q->inteiro(QStringLiteral("dest_cmun"));
    d.xMunFim = textoCTe(q->texto(QStringLiteral("dest_xmun")));
    d.UFFim = q->texto(QStringLiteral("dest_uf")).trimmed();
    // the issuer is also the sender and the shipper
    TParteCTe empresa;
    documentoParte(empresa, q->texto(QStringLiteral("emit_cnpjcpf")), q->texto(QStringLiteral("emit_ie")), true);
    empresa.xNome = textoCTe(q->texto(QStringLiteral("emit_xnome")));
    empresa.xFant = textoCTe(q->texto(QStringLiteral("emit_xfant")));
    empresa.fone = ApenasNumeros(q->texto(QStringLiteral("emit_fone")));
    empresa.ender = {textoCTe(q->texto(QStringLiteral("emit_xlgr"))), nroCTe(q->texto(QStringLiteral("emit_nro"))),
                     textoCTe(q->texto(QStringLiteral("emit_xcpl"))), textoCTe(q->texto(QStringLiteral("emit_xbairro"))), d.xMunIni, d.UFIni,
                     cepCTe(q->texto(QStringLiteral("emit_cep"))), textoCTe(q->texto(QStringLiteral("emit_xpais"))), d.cMunIni,
                     q->inteiro(QStringLiteral("emit_cpais"))};
    d.emitente = d.rem = d.exped = empresa;
    // Replaces the IE for the issuer alone. An "ISENTO" set by documentoParte becomes empty here,
    // while the sender and the shipper, copied the line before, keep it.
    d.emitente.IE = ApenasNumeros(q->texto(QStringLiteral("emit_ie")));
    d.CRT = q->inteiro(QStringLiteral("emit_crt"));
    // A tax regime outside 1 to 4 is treated as 3, the same default the query uses when the
    // company has none.
    if (d.CRT < 1 || d.CRT > 4) d.CRT = 3;
    // the recipient is also the receiver and the taker
    TParteCTe cliente;
    documentoParte(cliente, q->texto(QStringLiteral("dest_cnpjcpf")), q->texto(QStringLiteral("dest_ie")), true);
    cliente.xNome = textoCTe(q->texto(QStringLiteral("dest_xnome")));
    cliente.fone = ApenasNumeros(q->texto(QStringLiteral("dest_fone")));
    // The query brings no house number or complement for the recipient, so these are always "0"
    // and empty.
    cliente.ender = {textoCTe(q->texto(QStringLiteral("dest_xlgr"))), QStringLiteral("0"), QString(), textoCTe(q->texto(QStringLiteral("dest_xbairro"))),
                     d.xMunFim, d.UFFim, cepCTe(q->texto(QStringLiteral("dest_cep"))), textoCTe(q->texto(QStringLiteral("dest_xpais"))), d.cMunFim,
                     q->inteiro(QStringLiteral("dest_cpais"))};
    d.dest = d.receb = cliente;
    // Follows from what documentoParte left in the IE: "ISENTO" gives 2, an empty IE gives 9,
    // digits give 1. A customer with a CPF and no IE was marked "ISENTO" there and so gets 2,
    // while one with a CNPJ and no IE gets 9.
    d.indIEToma = cliente.IE == QLatin1String("ISENTO") ? 2 : (cliente.IE.isEmpty() ? 9 : 1);
    // values and ICMS
    d.vTPrest = d.vRec = q->decimal(QStringLiteral("ctevl")).arredondado(2);
    d.CST = cstCTe(q->valor(QStringLiteral("ctecstcod")));
    d.vBC = q->decimal(QStringLiteral("ctebcicms")).arredondado(2);
    d.pICMS = q->decimal(QStringLiteral("ctealiqicms")).arredondado(2);
    d.vICMS = q->decimal(QStringLiteral("ctevlicms")).arredondado(2);
    d.pRedBC = q->decimal(QStringLiteral("ctepercredbcicms")).arredondado(2);
    // insurance: 4.00 has no group of its own; the responsible must still be one of the layout's
    const QString resp = q->texto(QStringLiteral("seg_respseg")).trimmed();
    // Exactly one character from '0' to '5' is accepted, so an empty value is refused as well.
    // Checking the character first makes the conversion to a number below certain to succeed.
    if (resp.size() != 1 || resp[0] < QLatin1Char('0') || resp[0] > QLatin1Char('5'))
        throw Excecao(QStringLiteral("Não foi possível obter o Responsável pelo segudo com o valor : ") + resp);
    d.respSeg = resp.toInt();
    d.xSeg = textoCTe(q->texto(QStringLiteral("seg_xseg")));
    d.xObs = textoCTe(q->texto(QStringLiteral("cteobs")));
    // cargo and the invoices' keys
    d.vCarga = q->decimal(QStringLiteral("ctevlmerc")).arredondado(2);
    d.proPred = textoCTe(ValorTexto(SelecionarValor(QString::fromLatin1(kProdutoPredominante), ctecod)));
    Decimal peso;
    qlonglong volumes = 0;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const Decimal bruto = q->decimal(QStringLiteral("nfpesobruto"));
        // An invoice's own gross weight wins, and the weight computed from its items is used only
        // when the former is not positive. Weights 100.50 and 0, with 20.25 from the second
        // invoice's items, add up to 120.75.
        peso += bruto > Decimal(0) ? bruto : q->decimal(QStringLiteral("uve_pesobruto"));
        volumes += q->decimal(QStringLiteral("nfvol")).arredondado(0).paraTexto(0).toLongLong();
        const QString chave = ApenasNumeros(q->texto(QStringLiteral("nfechave")));
        // Each linked invoice must have a full 44-digit key; one without it stops the whole CT-e,
        // since leaving it out would declare less cargo than is linked.
        if (chave.size() != 44)
            throw Excecao(QStringLiteral("A nota %1 série %2 ligada ao CT-e não tem chave de acesso de NF-e.")
                              .arg(q->inteiro(QStringLiteral("nfnum")))
                              .arg(q->texto(QStringLiteral("nfserie")).trimmed()));
        d.chavesNFe << chave;
        // the predominant product is read from the invoices' items
        if (!ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), q->inteiro(QStringLiteral("nfcod")))))
            throw Excecao(QStringLiteral("A nota %1 série %2 ligada ao CT-e não tem itens: o produto predominante do CT-e vem dos itens das notas.")
                              .arg(q->inteiro(QStringLiteral("nfnum")))
                              .arg(q->texto(QStringLiteral("nfserie")).trimmed()));
    }
    // Two quantities are declared, both summed over all the invoices: weight rounded to two places
    // and volumes as a whole number.
    d.infQ = {{QStringLiteral("01"), QStringLiteral("PESO BRUTO"), peso.arredondado(2)},
              {QStringLiteral("03"), QStringLiteral("VOLUME"), Decimal(volumes)}};
    // Delivery is forecast for the day after emission.
    d.dPrev = emissao.addDays(1);
    // the key: drawn once, taken again from the one recorded
    q->primeiro();
    const QString gravada = ApenasNumeros(q->texto(QStringLiteral("ctexmlchave")));
    if (gravada.size() == 44) {
        // In a 44-digit access key, the 35 digits before this point hold state, month, issuer,
        // model, series, number and emission type. The next eight are the numeric code and the
        // last is the check digit. Reusing the recorded code lets a new generation arrive at the
        // same key.
        d.cCT = gravada.mid(35, 8);
    } else {
        // The code is derived from ctecod, so repeated runs agree: 123 gives "00000123". If that
        // equals the document number, adding 50000000 gives "50000123", which cannot equal it as
        // well.
        d.cCT = QStringLiteral("%1").arg(ctecod % 100000000, 8, 10, QLatin1Char('0'));
        if (d.cCT.toInt() == d.nCT) d.cCT = QStringLiteral("%1").arg((ctecod + 50000000) % 100000000, 8, 10, QLatin1Char('0'));
    }
    MontarChaveCTe(d);
    // The Id is "CTe" followed by the key, hence mid(3). If data that form the key, such as the
    // number or the emission month, changed after it was recorded, the rebuilt key differs and
    // loading stops instead of producing a second key for the same CT-e.
    if (gravada.size() == 44 && d.Id.mid(3) != gravada)
        throw Excecao(QStringLiteral("A chave gravada do CT-e %1 (%2) não confere com os dados atuais (%3).").arg(ctecod).arg(gravada, d.Id.mid(3)));
    QSettings ini(m_ini.isEmpty() ? ArquivoININFe() : m_ini, QSettings::IniFormat);
    d.qrCode = QRCodeCTe(ini.value(QStringLiteral("CTe/URLQRCode"), QStringLiteral("https://dfe-portal.svrs.rs.gov.br/cte/qrCode")).toString().trimmed(),
                         d.Id.mid(3), d.tpAmb);
    return d;
}

bool TServicoCTe::GerarXML()
{
    try {
        if (m_codigos.isEmpty()) throw Excecao(QStringLiteral("Não foram informados CTe's para envio"));
        // Read before the billing loop so that missing settings stop the run before any CT-e is
        // numbered or billed.
        const TConfiguracaoCTe &c = cfg();
        // Every code is billed before any is loaded, because the load query accepts only status
        // "FT". An error here ends the whole run, and nothing is generated.
        for (const QString &codigo : m_codigos) TServicoCTeFaturar(codigo.toInt()).Faturar();
        m_documentos.clear();
        QList<TDocumentoCTe> docs;
        bool falhou = false;
        for (const QString &codigo : m_codigos) {
            // A CT-e that fails to load is reported and the others go on. The failure is
            // remembered, though: the method then returns false even if the rest is written.
            try {
                docs << CarregarCTe(codigo.toInt());
            } catch (const Excecao &e) {
                falhou = true;
                Notificar(QStringLiteral("Problema ao Gerar CT-e:") + codigo + QStringLiteral("\r\n") + e.mensagem(), 1);
            }
        }
        if (docs.isEmpty()) return false;
        Notificar(QStringLiteral("Gerando..."), 0);
        // Filled in the order of docs, so both lists share the same index; the signing loop relies
        // on this to find each document's emission date.
        for (const TDocumentoCTe &d : docs) m_documentos << Gerado{d.ctecod, d.Id.mid(3), EscreverCTe(d)};
        Notificar(QStringLiteral("Validando..."), 0);
        // All documents pass the structural check while unsigned, before the certificate is opened
        // or any file written, so one bad document stops the batch early.
        for (const Gerado &g : m_documentos) {
            const QStringList erros = VerificarEstruturaCTe(g.xml, false);
            if (!erros.isEmpty()) throw Excecao(QStringLiteral("CT-e %1 fora do leiaute:\r\n").arg(g.ctecod) + erros.join(QStringLiteral("\r\n")));
        }
        Notificar(QStringLiteral("Assinando..."), 0);
        QStringList gravados;
        const TCertificadoA1 cert = armazem().Localizar(c.serieCertificado);
        for (int i = 0; i < m_documentos.size(); ++i) {
            Gerado &g = m_documentos[i];
            // The signature refers to the infCte element by its Id, which is "CTe" plus the key.
            // The signed text replaces the unsigned one, so the list holds exactly what is saved
            // and later transmitted.
            g.xml = TAssinadorXML::Assinar(g.xml, QStringLiteral("infCte"), QStringLiteral("CTe") + g.chave, cert, armazem().senha());
            const QStringList erros = VerificarEstruturaCTe(g.xml, true);
            if (!erros.isEmpty()) throw Excecao(QStringLiteral("CT-e %1 fora do leiaute:\r\n").arg(g.ctecod) + erros.join(QStringLiteral("\r\n")));
            // The schema check comes after signing because the official schema requires the
            // signature element. Both checks precede the write, so a refused document leaves no
            // file.
            ExigirSchemaCTe(g.xml, QStringLiteral("CT-e %1").arg(g.ctecod));
            const QString arquivo = ArquivoXML(g.chave, docs[i].dhEmi.date());
            QDir().mkpath(QFileInfo(arquivo).absolutePath());
            TArquivoGerado f(arquivo);
            // A short write counts as a failure just like a failed open or commit, so a truncated
            // XML is never reported as saved.
            if (!f.open(QIODevice::WriteOnly) || f.write(g.xml) != g.xml.size() || !f.commit())
                throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
            gravados << QStringLiteral("XML do CT-e %1: %2").arg(g.ctecod).arg(QDir::toNativeSeparators(arquivo));
        }
        // Keys are recorded only once every file has been signed and written. An error in the loop
        // above therefore records no key for any document of the run, although files written
        // before it stay on disk.
        for (const Gerado &g : m_documentos) {
            Notificar(QStringLiteral("Atualizando Chave...") + QStringLiteral("CTe") + g.chave, 0);
            // a recorded key is never replaced
            ExecutarComando(QStringLiteral("insert into ctexml (ctexmlctecod, ctexmlchave, ctexmlcadusuparcod, ctexmlcadhorario) values (:0, :1, :2, localtimestamp) "
                                           "on conflict (ctexmlctecod) do update set ctexmlchave = excluded.ctexmlchave, "
                                           "ctexmlaltusuparcod = excluded.ctexmlcadusuparcod, ctexmlalthorario = localtimestamp "
                                           "where trim(coalesce(ctexml.ctexmlchave, '')) = ''"),
                            {g.ctecod, g.chave, ParceiroUsuarioLogado});
        }
        // The documents that loaded already have their files and keys at this point, but false
        // keeps Enviar from transmitting an incomplete batch.
        if (falhou) return false;
        // the files written, named before the success line
        for (const QString &linha : std::as_const(gravados)) Notificar(linha, 0);
        Notificar(QStringLiteral("Arquivo Gerado"), 3);
        return true;
    } catch (const Excecao &e) {
        Notificar(e.mensagem(), 1);
        return false;
    }
}

void TServicoCTe::Enviar()
{
    try {
        // GerarXML has already reported its own error, so nothing is added here. A single CT-e
        // that fails to load also ends the sending of the others.
        if (!GerarXML()) return;
        if (m_documentos.isEmpty()) throw Excecao(QStringLiteral("Não foi encontrado nenhum conhecimento"));
        Notificar(QStringLiteral("Enviando CTe"), 0);
        // The documents are copied and the member cleared before the first transmission, so
        // nothing remains queued whichever way the loop ends.
        const QList<Gerado> documentos = m_documentos;
        m_documentos.clear();
        for (const Gerado &g : documentos) {
            const TRetornoSefazNFe r = servico()->Autorizar(g.xml);
            // A failed transmission ends the loop: documents already sent stay sent, and the
            // remaining ones are not tried.
            if (!r.ok) throw Excecao(r.erro);
            // An empty protocol stands in when the answer has none, so the lines below can be
            // built without further checks.
            const TProtocoloNFe prot = r.protocolos.isEmpty() ? TProtocoloNFe() : r.protocolos.first();
            Notificar(QStringLiteral("Envio CTe"), 0);
            Notificar(QStringLiteral("tpAmb: ") + QString::number(r.tpAmb), 0);
            Notificar(QStringLiteral("verAplic: ") + r.verAplic, 0);
            Notificar(QStringLiteral("cStat: ") + QString::number(r.cStat), 0);
            // The state is read from the first two digits of the access key, not from the answer.
            Notificar(QStringLiteral("cUF: ") + g.chave.left(2), 0);
            Notificar(QStringLiteral("xMotivo: ") + r.xMotivo, 0);
            Notificar(QStringLiteral("xMsg: ") + (prot.xMotivo.isEmpty() ? QString() : QString::number(prot.cStat) + QStringLiteral(" - ") + prot.xMotivo), 0);
            Notificar(QStringLiteral("Recibo: ") + r.nRec, 0);
            Notificar(QStringLiteral("Protocolo: ") + prot.nProt, 0);
            if (r.protocolos.isEmpty()) Notificar(QStringLiteral("Nenhuma informação de retorno encontrada."), 0);
            else
                for (int i = 0; i < r.protocolos.size(); ++i) Notificar(QStringLiteral("Gravando retorno."), 0);
        }
    } catch (const Excecao &e) {
        m_documentos.clear();
        Notificar(e.mensagem(), 1);
    }
}

void TServicoCTe::Consultar()
{
    for (const QString &codigo : m_codigos) {
        // The try sits inside the loop so that, with a listener, an error in one CT-e does not
        // stop the query of the next. Without a listener the first error leaves the loop.
        try {
            ConsultarCTe(codigo.toInt());
        } catch (const Excecao &e) {
            Notificar(e.mensagem(), 1);
        }
    }
}

void TServicoCTe::ConsultarCTe(int ctecod)
{
    const QString chave = ApenasNumeros(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(ctexmlchave, '') from ctexml where ctexmlctecod = :0"), ctecod)));
    Notificar(QStringLiteral("Consultando CTe chave: ") + chave, 0);
    // A CT-e whose key has not been recorded ends here, before any contact with the authority.
    if (chave.size() != 44) throw Excecao(QStringLiteral("Não foi possível realizar a Consulta:") + chave);
    // Called only for its exception: a service supplied from outside would otherwise be used even
    // with no settings loaded.
    cfg();
    const TRetornoSefazNFe r = servico()->Consultar(chave);
    if (!r.ok) throw Excecao(QStringLiteral("Não foi possível realizar a Consulta:") + chave + QStringLiteral("\r\n") + r.erro);
    // Only status 100, authorised, with a protocol number is recorded. Any other status changes
    // nothing in the database and just reaches the listener as the authority's reason.
    if (r.cStat == 100 && !r.protocolos.isEmpty() && !r.protocolos.first().nProt.isEmpty()) {
        // The protocol must name the key that was asked for, so that another document's
        // authorisation is never stored on this CT-e.
        if (r.protocolos.first().chNFe != chave) throw Excecao(QStringLiteral("Não foi possível realizar a Consulta:") + chave);
        GravarProtocolo(ctecod, r.protocolos.first().nProt, r.cStat, r.protocolos.first().dhRecbto, r.xMotivo);
    }
    Notificar(r.xMotivo, 0);
}

void TServicoCTe::GravarProtocolo(int ctecod, const QString &protocolo, int cStat, const QDateTime &recebimento, const QString &motivo)
{
    // The receipt time is stored as text, in the form that Imprimir later prints unchanged, and
    // the reason is cut to 254 characters. This is an update only: the row must exist already, as
    // it does for ConsultarCTe, which has just read the key from it.
    ExecutarComando(QStringLiteral("update ctexml set ctexml_infprot_nprot = :0, ctexml_infprot_dhrecbto = :1, ctexml_infprot_msg = :2, "
                                   "ctexml_infprot_cstat = :3, ctexmlaltusuparcod = :4, ctexmlalthorario = localtimestamp where ctexmlctecod = :5"),
                    {protocolo, recebimento.toString(QStringLiteral("dd/MM/yyyy hh:mm")), motivo.left(254), QString::number(cStat),
                     ParceiroUsuarioLogado, ctecod});
}

QStringList TServicoCTe::Imprimir()
{
    QStringList arquivos;
    // Here the try encloses the whole loop, unlike in Consultar: the first failure ends the
    // printing, and with a listener the PDFs made so far are still returned.
    try {
        Notificar(QStringLiteral("Iniciando Impressão"), 0);
        for (const QString &codigo : m_codigos) {
            const auto q = AbrirConsulta(QStringLiteral("select ctedtemi, coalesce(ctexmlchave, '') as chave, coalesce(ctexml_infprot_nprot, '') as nprot, "
                                                        "coalesce(ctexml_infprot_dhrecbto, '') as dh from cte left join ctexml on ctexmlctecod = ctecod "
                                                        "where ctecod = :0"),
                                         codigo.toInt());
            if (q->vazia()) throw Excecao(QStringLiteral("Não foi possível encontrar o CT-e Código: ") + codigo);
            const QString arquivo = ArquivoXML(q->texto(QStringLiteral("chave")), q->data(QStringLiteral("ctedtemi")));
            // The key is tested as well as the file, since an empty key would still give a file
            // name, made of the suffix alone.
            if (q->texto(QStringLiteral("chave")).trimmed().isEmpty() || !QFile::exists(arquivo))
                throw Excecao(QStringLiteral("Não foi possível carregar o arquivo do CT-e: ") + arquivo);
            const QByteArray xml = LerArquivoExterno(arquivo, TamanhoMaximoNFeFornecedor);
            const QString nprot = q->texto(QStringLiteral("nprot")).trimmed();
            // Number and receipt time form one text, parted by a space. It stays empty for a CT-e
            // with no recorded authorisation, which is printed all the same.
            const QString protocolo = nprot.isEmpty() ? QString() : nprot + QLatin1Char(' ') + q->texto(QStringLiteral("dh")).trimmed();
            Notificar(QStringLiteral("Imprimindo CTe:") + arquivo, 0);
            // Removes the four characters of ".xml", so "…-cte.xml" gives "…-cte.pdf" in the same
            // folder. Printing again targets the same name.
            const QString pdf = arquivo.left(arquivo.size() - 4) + QStringLiteral(".pdf");
            SalvarDactePDF(xml, protocolo, pdf);
            Notificar(QStringLiteral("DACTE gerado: ") + QDir::toNativeSeparators(pdf), 0);
            arquivos << pdf;
        }
    } catch (const Excecao &e) {
        Notificar(e.mensagem(), 1);
    }
    return arquivos;
}

void TServicoCTe::Cancelar(int ctecod, const QString &justificativa)
{
    try {
        // The helper works through this object and so shares its settings, certificates and
        // client. The success line is reached only when it returns without raising.
        TServicoCTeCancelamento(*this).Cancelar(ctecod, justificativa);
        Notificar(QStringLiteral("CTe cancelado com sucesso"), 3);
    } catch (const Excecao &e) {
        Notificar(e.mensagem(), 1);
    }
}
